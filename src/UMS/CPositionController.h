// The main drive's command interpreter: runs, positions or stops the shaft for each move request, through the start gates and under every speed limit.
#pragma once

#include "UMS/CExceptionConsumer.h"
#include "UMS/CImmediatelyBeforeStartControl.h"
#include "UMS/CMinTimeManager.h"
#include "UMS/CPositionControllerStates.h"
#include "UMS/CWindowCB.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"
#include "CCVI/CMsgCCVLimit.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMEvent.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace PARI {
class CPublicParamSetPacker;
}

namespace UMS {

class CBlockingController;
class CDisableStartManager;
class CManager2Encoder;
class CSpeedDistanceManager;
class CUSSControl;
class IDriveCommand;

enum EPositionControllerEventId : OMEventId {
    toConfirmStartId = OMFirstTriggeredOperationId,
    toDenyStartId = OMFirstTriggeredOperationId + 1,
    toExceptionStartId = OMFirstTriggeredOperationId + 2,
    toExceptionStopId = OMFirstTriggeredOperationId + 3,
    toStartAcceptId = OMFirstTriggeredOperationId + 4,
    toStartRefuseId = OMFirstTriggeredOperationId + 5,
    toUMSreceivedNewCommandId = OMFirstTriggeredOperationId + 7,
    toUMSwindowReachedId = OMFirstTriggeredOperationId + 8,
};

// Configuration "UMS_CPositionController" (object 1) with the speed-distance
// list inside; the parameter set "UMS". Everything runs on the main drive's
// thread; every event is taken inside the call that makes it, so a request
// has been handled completely when `onMsgUMSMoveToWindow` returns.
//
// Each request is answered with `CMsgUMSResult` (Id, State, Left, Reason):
// (1, 0) started; (0, 0) ended, (0, 5) ended with SoftStop; (-1, 3)
// replaced; (-1, 4) start disabled or the minimal window time not kept in
// time, and a target that no window has; (-1, 5) no safety-circuit clock;
// (-1, 6) ended by an exception stop.
class CPositionController final : public OMReactive,
                                  public UMSI::CMsgUMSResult::CMsgUMSResultSender,
                                  public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowReceiver,
                                  public CWindowCB,
                                  public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender,
                                  public SERI::IComplexType,
                                  public CCVI::CMsgCCVLimit::CMsgCCVLimitReceiver,
                                  public IMinTimeClient,
                                  public IStartVoteCB,
                                  public IExceptionStopClient {
public:
    static constexpr const char* kClassName = "UMS_CPositionController";
    static constexpr const char* kParamSetName = "UMS";
    static constexpr const char* kStopName = "STOP";
    static constexpr const char* kSpeedLimitName = "Speed";
    static constexpr const char* kAccelerationLimitName = "Acceleration";
    static constexpr std::int32_t kUnlimited = 2147483647;
    static constexpr std::int32_t kAccelerationThreshold = 100;
    static constexpr std::int32_t kSpeedLimitParamId = 49;

    // The request being executed, or the last one received.
    struct SCommand {
        std::int32_t direction{0};
        std::int32_t id{0};
        std::int32_t acceleration{0};
        std::uint32_t speed{0};
        std::int32_t rotations{0};
        bool softStop{false};
        std::string windowName;
    };

    explicit CPositionController(OMThread* thread);
    ~CPositionController() override;

    const char* getReactiveName() const override { return "CPositionController"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Resolve relations: the motor stage and the minimal-time manager.
    void setRelations(IDriveCommand* drive, CMinTimeManager* minTimes);
    // "UMS_CPositionController" and the parameter set "UMS"; the AND of both.
    bool readConfiguration();
    // The exception consumer (its registration may fail the token), the
    // blocking controller's start, the safety-clock control, the limit
    // registrations, "diSpeed2" and the current limits. A missing
    // "diSpeed2" is an Error line: the approach to a window then counts as
    // too fast.
    void initialize(SYMI::CTokenRef token);
    // Starts the state machine; asserts on the framework's main thread.
    bool startController();

    void onMsgUMSMoveToWindow(const UMSI::CMsgUMSMoveToWindow& message) override;
    void onMsgCCVLimit(const CCVI::CMsgCCVLimit& message) override;
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* clientData) override;
    // The minimal-time manager's limit, lowered to parameter 49.
    void setMaxSpeedLimit(std::int32_t rpm, bool useBrake) override;
    // The minimal-time manager answers inside its own dispatch: the answer is
    // queued to the controller (on the same thread), so the two never take
    // each other's events while both are dispatching.
    void onStartAccept() override;
    void onStartRefuse() override;
    void onStartConfirmed() override { take(toConfirmStartId); }
    void onStartDenied() override { take(toDenyStartId); }
    // The stop of the manager's fatal-error step and of the exception
    // consumer, and the consumer's run to its window.
    void exceptionStop() override { take(toExceptionStopId); }
    void exceptionStart() override { take(toExceptionStartId); }

    // The steps of a command (public for the tests).
    bool prepareCommand();
    bool takeCommand();
    void applySpeed();
    void reapplyLimits();
    bool isApproachSlowEnough();
    std::int32_t shortestDirection();

    CDisableStartManager& getDisableStartManager() const { return *m_disableStart; }
    CImmediatelyBeforeStartControl& getStartVote() const { return *m_startVote; }
    CSpeedDistanceManager& getSpeedDistanceManager() const { return *m_speedDistance; }
    CUSSControl* getUSSControl() const { return m_ussControl.get(); }
    CBlockingController& getBlockingController() const { return *m_blocking; }
    // Null before the initialise step.
    CExceptionConsumer* getExceptionConsumer() const { return m_consumer.get(); }
    const SCommand& getCurrentCommand() const { return m_current; }
    CManager2Encoder* getTargetWindow() const { return m_targetWindow; }
    std::int32_t getMinTimeLimit() const { return m_minTimeLimit; }
    std::int32_t getSpeedLimit() const { return m_limitSpeed; }
    std::int32_t getAccelerationLimit() const { return m_limitAcceleration; }
    bool getStopAfterOneRotation() const { return m_stopAfterOneRotation; }
    std::uint32_t getExceptionSpeed() const { return m_exceptionSpeed; }
    std::uint32_t getMinTimeAcc() const { return m_minTimeAcc; }
    bool isInState(CPositionControllerState::EId state) const;

private:
    friend class CPositionControllerState;

    void take(EPositionControllerEventId id);
    void sendResult(const SCommand& command, std::int32_t state, std::int32_t reason);
    void unregisterTarget();
    std::int32_t limitedSpeed(bool withStartLimits) const;
    std::int32_t rampStep(std::int32_t acceleration, std::int32_t speed) const;
    void command(std::int32_t speed, std::int32_t acceleration);
    void requestClock(bool keep);
    void releaseClock();
    bool requestClockOk(bool keep);

    // The actions of the states.
    void finishMove();
    void stopAfterException();
    void startMove();
    void refuseStart();
    void startException();
    bool replaceCommandWhileStarting();
    bool replaceCommandWhileMoving();
    void replaceCommandInException();
    void askBeforeStart();
    void wantStart();
    void cancelStart();
    void enterWaitForCommand();
    void exitWaitForCommand();
    void startBlockingCheck();
    void stopBlockingCheck();
    void sendDriveState(std::int32_t state) { sendMsgUMSDriveState(state); }

    // Configuration.
    std::uint32_t m_exceptionSpeed{100};
    std::uint32_t m_timeoutMs{0};
    std::uint32_t m_minTimeAcc{20};
    bool m_stopAfterOneRotation{true};

    SCommand m_pending;
    SCommand m_current;
    CManager2Encoder* m_targetWindow{nullptr};
    // The current command names a window that does not exist.
    bool m_unknownTarget{false};
    std::int32_t m_sign{1};
    std::uint32_t m_moveSpeed{0};
    std::int32_t m_minTimeLimit{kUnlimited};
    bool m_useBrake{false};
    std::int32_t m_limitSpeed{kUnlimited};
    std::int32_t m_limitAcceleration{kUnlimited};

    std::unique_ptr<CDisableStartManager> m_disableStart;
    std::unique_ptr<CImmediatelyBeforeStartControl> m_startVote;
    std::unique_ptr<CSpeedDistanceManager> m_speedDistance;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_paramSet;
    std::unique_ptr<CUSSControl> m_ussControl;
    std::unique_ptr<CBlockingController> m_blocking;
    std::unique_ptr<CExceptionConsumer> m_consumer;
    IDriveCommand* m_drive{nullptr};
    CMinTimeManager* m_minTimes{nullptr};
    IOPI::IDigitalInput* m_speedInput{nullptr};

    // The minimal-time manager's answers, queued; at most one is outstanding.
    OMEvent m_startAcceptEvent{toStartAcceptId};
    OMEvent m_startRefuseEvent{toStartRefuseId};

    CPositionControllerState m_waitForCommand;
    CPositionControllerState m_waitForImmediatelyBeforeStart;
    CPositionControllerState m_waitForMinTimeMgr;
    CPositionControllerState m_moving;
    CPositionControllerState m_waitForWindowReached;
    CPositionControllerState m_exception;
};

}  // namespace UMS
