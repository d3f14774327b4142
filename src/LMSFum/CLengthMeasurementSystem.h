// Reads the length sensor's counter once per stitch while the sewing controller measures, and reports each movement.
#pragma once

#include "LMSFum/CLengthMeasurementSystemStates.h"

#include "LMSI/CMsgLMSActivate.h"
#include "LMSI/CMsgLMSValueChanged.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SYMI/CTokenRef.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSImmediatelyBeforeStart.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace LMSFum {

class CLMSFumConfiguration;
class CSensitivityAdjust;

// Made on the component's thread; the messages become events taken at once
// on that thread. The window "LMS_ReadPosition" is registered only while
// "SEW_LENGTH_CONTROL_MODE" (82) has a value, so readings come only while the
// sewing controller controls the length.
class CLengthMeasurementSystem : public OMReactive,
                                 public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                                 public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                                 public UMSI::CMsgUMSImmediatelyBeforeStart::CMsgUMSImmediatelyBeforeStartReceiver,
                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                                 public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                                 public MSGI::CMsgTimer::CMsgTimerReceiver,
                                 public LMSI::CMsgLMSActivate::CMsgLMSActivateReceiver,
                                 public LMSI::CMsgLMSValueChanged::CMsgLMSValueChangedSender {
public:
    static constexpr const char* kWindowName = "LMS_ReadPosition";
    static constexpr const char* kCounterName = "diLmsAbCounter";
    static constexpr const char* kCounterFallbackName = "diLmsCount";
    static constexpr std::int32_t kLengthControlModeId = 82;
    static constexpr std::int32_t kLmsRequiredId = 372;

    explicit CLengthMeasurementSystem(OMThread* thread = nullptr);
    ~CLengthMeasurementSystem() override;

    const char* getReactiveName() const override { return "CLengthMeasurementSystem"; }

    void setAdjust(CSensitivityAdjust* adjust) { m_adjust = adjust; }
    void setConfiguration(CLMSFumConfiguration* configuration) { m_configuration = configuration; }

    // The counter input, else its fallback; a missing one is an Error line.
    bool resolveRelations();
    void doInitialize(SYMI::CTokenRef token);
    // Sets the sensitivities for measuring (active) or for the foot
    // recognition (stored values with "Offset9mmCorrection", limited) and
    // broadcasts 372 with `active`.
    void configureSensitivity(bool active);
    // The movement since the last reading, the short way round the counter.
    std::int32_t readDelta();

    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;
    void onMsgUMSImmediatelyBeforeStart(const UMSI::CMsgUMSImmediatelyBeforeStart& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onMsgLMSActivate(const LMSI::CMsgLMSActivate& message) override;

    bool isWindowRegistered() const { return m_windowRegistered; }
    std::uint32_t getCounterRange() const { return m_range; }

    // Actions of the states.
    void sendDelta();
    void dropStandstillMovement();
    void startStopDelay();
    void stopStopDelay();
    OMState& getIdleState() { return m_idle; }
    OMState& getOnControlState() { return m_onControl; }
    OMState& getMeasuringState() { return m_measuring; }
    OMState& getWaitEndState() { return m_waitEnd; }

private:
    void take(OMEventId id);

    std::uint32_t m_range{0};
    std::uint32_t m_halfRange{0};
    std::int32_t m_last{0};
    bool m_windowRegistered{false};
    bool m_voting{false};
    CLMSFumConfiguration* m_configuration{nullptr};
    CSensitivityAdjust* m_adjust{nullptr};
    IOPI::IDigitalInput* m_counter{nullptr};

    CLengthMeasurementSystem_Working m_working;
    CLengthMeasurementSystem_Idle m_idle;
    CLengthMeasurementSystem_OnControl m_onControl;
    CLengthMeasurementSystem_Measuring m_measuring;
    CLengthMeasurementSystem_waitEnd m_waitEnd;
};

}  // namespace LMSFum
