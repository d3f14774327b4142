// The length-measurement sensor link: switches the sensor on and off for patterns that allow its presser foot and turns its counts into measured lengths for the operations registry.
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CSwcLMSSensorCBStates.h"

#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/CMsgLMSValueChanged.h"

#include "TCSI/CObservableReactive.h"

#include <cstdint>

class OMThread;

namespace SWC {

class CSwcOperations;
class ISewingController;

// Runs on the sewing controller's thread. Switching and counts are handled
// at once; the wait for an allowing pattern and the presser-foot signal are
// queued, at most one of each waiting. Counts are published only while the
// sensor is on.
class CSwcLMSSensorCB : public TCSI::CObservableReactive,
                        public ASwcObject,
                        public LMSI::CMsgLMSValueChanged::CMsgLMSValueChangedReceiver,
                        public LMSI::CMsgLMSActivate::CMsgLMSActivateSender {
public:
    // Thousandths of a millimetre per count unless `SEW_LMS_TOOL_RESOLUTION` says otherwise.
    static constexpr std::int32_t kDefaultToolResolution = 333;

    // A null controller asserts.
    CSwcLMSSensorCB(ISewingController* controller, OMThread* thread);
    ~CSwcLMSSensorCB() override;
    CSwcLMSSensorCB(const CSwcLMSSensorCB&) = delete;
    CSwcLMSSensorCB& operator=(const CSwcLMSSensorCB&) = delete;

    const char* getReactiveName() const override { return "CSwcLMSSensorCB"; }

    // Warns " CSwcLMSSensorCB::startBehavior() failed !!!" when refused.
    virtual bool startBehavior();
    virtual void setOperations(CSwcOperations* operations);
    // On at once when the current pattern allows the sensor's presser foot;
    // otherwise the sensor waits for a later call that finds one.
    virtual void sensorOn();
    virtual void sensorOff();
    virtual void signalLmsPresserFootPossible();
    // A count measured by the sensor.
    virtual void setValue(std::int32_t counts);
    // Truncated thousandths of a millimetre over the length of one count.
    std::int32_t millimetresToCounts(float millimetres);
    // The sensor's presser foot is named in the recommendation or the
    // alternatives of the current position.
    static bool isLmsPresserFootAllowed();

    void onMsgLMSValueChanged(const LMSI::CMsgLMSValueChanged& message) override;

    // Actions of the states.
    void switchSensor(bool on);
    void publishLength(std::int32_t counts, bool asChangeRequest);

    OMState& getInactiveState() { return m_inactive; }
    OMState& getWaitState() { return m_waitForLmsPresserFootNotification; }
    OMState& getActiveState() { return m_active; }

private:
    void refreshToolResolution();
    void takeCounts(std::int32_t counts, bool asChangeRequest);

    ISewingController* itsISewingController;
    CSwcOperations* itsCSwcOperations{nullptr};
    std::int32_t lmsToolResolution{kDefaultToolResolution};
    OMState m_working;
    CSwcLMSSensorCB_inactive m_inactive;
    CSwcLMSSensorCB_waitForLmsPresserFootNotification m_waitForLmsPresserFootNotification;
    CSwcLMSSensorCB_active m_active;
};

}  // namespace SWC
