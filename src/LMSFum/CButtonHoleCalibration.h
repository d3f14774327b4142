// The service routine that finds the sensitivities of the length sensor's two light channels by swinging the fabric feed under the foot.
#pragma once

#include "LMSFum/CButtonHoleCalibrationStates.h"

#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "FFYI/CMsgFFYCalibrate.h"
#include "FFYI/CMsgFFYMoveToPositionSteps.h"
#include "FFYI/CMsgFFYWorkFeedStateChanged.h"
#include "IOPI/IInterruptCB.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"

#include <cstdint>
#include <string>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace LMSFum {

class CLMSFumConfiguration;
class CSensitivityAdjust;

// Made with new by the length-measurement manager on its thread when the
// machine enters sub-mode 109, and ended by itself after the manager's
// terminate request. A start command checks "LMS_ButtonHoleCalibration";
// then each channel's sensitivity is raised in steps of 20 until the
// counter sees the swinging feed, lowered in steps of 5 until it does not,
// and raised in steps of 1 until it does again. "Stop" or a terminate
// request ends a run with the feed at 0 and "Failed". The results are
// stored (the configuration, then 268, 269, 264 and the defaults of 191 and
// 192) only when the configuration could be stored.
class CButtonHoleCalibration : public TCSI::CObservableReactive,
                               public IOPI::IInterruptCB,
                               public FFYI::CMsgFFYCalibrate::CMsgFFYCalibrateSender,
                               public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                               public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender,
                               public FFYI::CMsgFFYMoveToPositionSteps::CMsgFFYMoveToPositionStepsSender,
                               public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender,
                               public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver,
                               public FFYI::CMsgFFYWorkFeedStateChanged::CMsgFFYWorkFeedStateChangedReceiver,
                               public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver {
public:
    enum ECalibrationState : std::uint32_t {
        eCS_InitSensitivity = 0,
        eCS_CoraseAdjustA = 1,
        eCS_FineAdjustA = 2,
        eCS_CoraseAdjustB = 3,
        eCS_FineAdjustB = 4,
    };

    static constexpr const char* kConditionSetName = "LMS_ButtonHoleCalibration";
    static constexpr std::uint32_t kSignalCounts = 16;
    static constexpr std::uint32_t kMaxSensitivity = 220;
    static constexpr std::uint32_t kMinSensitivity = 10;
    static constexpr std::uint32_t kInitStep = 20;
    static constexpr std::uint32_t kMargin = 10;
    static constexpr std::uint32_t kCoarseStep = 5;
    static constexpr std::uint32_t kNoSignalSweeps = 5;
    static constexpr std::uint32_t kFeedInitializationMs = 1000;
    static constexpr std::uint32_t kMoveTimeoutMs = 5000;
    static constexpr std::uint32_t kFailedAnswerDelayMs = 1000;
    static constexpr std::int32_t kChannelAParameterId = 191;
    static constexpr std::int32_t kChannelBParameterId = 192;
    static constexpr std::int32_t kMoveAtOnce = 1;
    // The test responses.
    static constexpr std::uint32_t kRunning = 1;
    static constexpr std::uint32_t kPassed = 3;
    static constexpr std::uint32_t kFailed = 4;

    CButtonHoleCalibration(OMThread* thread, CLMSFumConfiguration& configuration, CSensitivityAdjust& adjust);
    ~CButtonHoleCalibration() override;

    const char* getReactiveName() const override { return "CButtonHoleCalibration"; }

    // Starts the behaviour, reloads the configuration, takes the stored
    // sensitivities, opens the counter input and makes the parameters 191
    // and 192; a failure fails the token.
    void initialize(SYMI::CTokenRef token);
    // The manager lets the routine go; it ends itself.
    void terminate(SYMI::CTokenRef token);
    void onUnregistered(bool unregistered);

    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override;
    void onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message) override;
    void onMsgFFYWorkFeedStateChanged(const FFYI::CMsgFFYWorkFeedStateChanged& message) override;
    void onInterrupt() override;

    // Whether the counter moved by at least 16 since the last check.
    bool isSignalDetected();

    // Actions of the states.
    void switchFilterOffIfEnabled();
    void switchFilterOnIfEnabled();
    void checkConditions();
    // The feed's range from its latest state; false when no state was published.
    bool postStepperRange();
    void takeStepperRange(std::int32_t lower, std::int32_t upper);
    void beginRun();
    void prepareStep();
    // True when the search has finished.
    bool evaluateStep();
    void checkCompletion();
    void storeResults();
    void moveFeedTo(std::int32_t position);
    void answer(std::uint32_t response);
    void recalibrateFeed();
    void setFailure() { m_failure = true; }
    void endItself();
    void traceError(const char* text);

    bool isSuccess() const { return m_success; }
    bool isFailure() const { return m_failure; }
    std::uint32_t getCalibrationDelayMs() const;
    ECalibrationState getPhase() const { return m_phase; }
    std::uint32_t getFinalA() const { return m_finalA; }
    std::uint32_t getFinalB() const { return m_finalB; }
    void setFinalA(std::uint32_t value) { m_finalA = value; }
    void setFinalB(std::uint32_t value) { m_finalB = value; }
    std::int32_t getMoveDistance() const { return m_moveDistance; }
    std::int32_t getFeedRange() const { return m_feedRange; }

    OMState& getIdleState() { return m_idle; }
    OMState& getStartedState() { return m_started; }
    OMState& getConditionsValidState() { return m_conditionsValid; }
    OMState& getRunningState() { return m_running; }
    OMState& getCalibratingState() { return m_calibrating; }
    OMState& getDelayState() { return m_delay; }
    OMState& getDoneState() { return m_done; }
    OMState& getFailedState() { return m_failed; }
    OMState& getRootCalibratingState() { return m_rootCalibrating; }
    OMState& getWaitForTerminateState() { return m_waitForTerminate; }

private:
    void post(OMEvent* event);
    void setPhase(ECalibrationState phase, const char* name);
    void setChannelA(std::uint32_t value);
    void setChannelB(std::uint32_t value);
    void traceInfo(const std::string& text);
    // Adds the correction to a final sensitivity, at most 220.
    std::uint32_t corrected(std::uint32_t value, const char* text);
    bool storeConfiguration();

    CLMSFumConfiguration& m_configuration;
    CSensitivityAdjust& m_adjust;
    IOPI::IDigitalInput* m_counter{nullptr};
    bool m_success{false};
    bool m_failure{false};
    ECalibrationState m_phase{eCS_InitSensitivity};
    bool m_direction{false};
    std::uint32_t m_finalA{0};
    std::uint32_t m_finalB{0};
    std::uint32_t m_currentA{0};
    std::uint32_t m_currentB{0};
    std::uint32_t m_lastCounter{0};
    std::int32_t m_moveDistance{10};
    std::int32_t m_feedRange{10};
    std::uint32_t m_noSignalCount{0};
    PARI::CParameterRef m_channelAParameter;
    PARI::CParameterRef m_channelBParameter;

    CButtonHoleCalibration_idle m_idle;
    CButtonHoleCalibration_started m_started;
    CButtonHoleCalibration_ConditionsValid m_conditionsValid;
    CButtonHoleCalibration_running m_running;
    CButtonHoleCalibration_waitForFFYInitialization m_waitForFFYInitialization;
    CButtonHoleCalibration_calibrating m_calibrating;
    CButtonHoleCalibration_delay m_delay;
    CButtonHoleCalibration_done m_done;
    CButtonHoleCalibration_failed m_failed;
    CButtonHoleCalibration_ROOT_calibrating m_rootCalibrating;
    CButtonHoleCalibration_waitForTerminate m_waitForTerminate;
};

}  // namespace LMSFum
