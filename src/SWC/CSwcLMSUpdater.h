// The length-measurement updater: adds the measured lengths into the recordable segment of the pattern and asks for the segment change when the recorded length is long enough.
#pragma once

#include "SWC/CSwcLMSUpdaterStates.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"
#include "TCSI/CObservableReactive.h"

#include <cstdint>

class OMThread;

namespace SWC {

// One instance for the component, made by the first sewing controller on
// its thread and deleted with it; everything runs on that thread. The
// activation and the lengths are handled at once; entering and leaving a
// recordable segment are queued, at most one of each waiting.
class CSwcLMSUpdater : public TCSI::CObservableReactive,
                       public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    explicit CSwcLMSUpdater(OMThread* thread);
    ~CSwcLMSUpdater() override;
    CSwcLMSUpdater(const CSwcLMSUpdater&) = delete;
    CSwcLMSUpdater& operator=(const CSwcLMSUpdater&) = delete;

    const char* getReactiveName() const override { return "CSwcLMSUpdater"; }

    // Makes and starts the instance unless one exists: true when it made
    // it. Whoever made it calls `destroyInstance`, which deletes it.
    static bool createInstance(OMThread* thread);
    static void destroyInstance();
    // The instance; asserts when there is none.
    static CSwcLMSUpdater* getInstance();
    // The instance or null.
    static CSwcLMSUpdater* findInstance();
    // The lengths a segment change waits before it takes effect: 1 at
    // program start, shared by every instance.
    static std::int32_t getSegmentChangeDelay();
    static void resetSegmentChangeDelay();

    // Warns " CSwcLMSUpdater::startBehavior() failed !!!" when refused.
    bool startBehavior();

    void activateLms();
    void deactivateLms();
    void enterRecordableSegment();
    void exitRecordableSegment();
    // A measured length (`SEW_LMS_CURRENT_LENGTH`).
    void updateLmsValue(const PARI::CParameterRef& length);

    std::int32_t getRecordPattern() const { return recordPattern; }
    std::int32_t getRecordSegment() const { return recordSegment; }

    // Actions of the states.
    void forgetRecordedSegment();
    void addLength(const PARI::CParameterRef& length);

    OMState& getInactiveState() { return m_inactiveLMS; }
    OMState& getActiveState() { return m_activeLMS; }
    OMState& getIdleState() { return m_idle; }
    OMState& getLastValueConsumedState() { return m_lastLMSValueConsumed; }
    OMState& getWaitingOnFirstValueState() { return m_waitingOnFirstLMSValue; }
    OMState& getAdditionalValueState() { return m_additionalLMSValue; }

private:
    void trigger(OMEventId id, const char* name, const PARI::CParameterRef& length = PARI::CParameterRef());
    // Adds the length into the recorded segment; answers the sum's value.
    bool accumulate(const PARI::CParameterRef& length, double& sum);
    void requestSegmentChangeIfReached(double recorded);
    void followSegment();

    std::int32_t recordPattern{-1};
    std::int32_t recordSegment{-1};
    CSwcLMSUpdater_inactiveLMS m_inactiveLMS;
    CSwcLMSUpdater_activeLMS m_activeLMS;
    CSwcLMSUpdater_nonRecordableSegment m_nonRecordableSegment;
    CSwcLMSUpdater_idle m_idle;
    CSwcLMSUpdater_lastLMSValueConsumed m_lastLMSValueConsumed;
    CSwcLMSUpdater_waitingOnFirstLMSValue m_waitingOnFirstLMSValue;
    CSwcLMSUpdater_additionalLMSValue m_additionalLMSValue;
};

}  // namespace SWC
