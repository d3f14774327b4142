// The common part of every upper-shaft controller: turns the operator's and the client's requests into moves of the main drive and reports back.
#pragma once

#include "USCI/CMsgUSCState.h"
#include "USCI/IUpperShaftControl.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVCheckConditionSet.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "CCVI/CMsgCCVIgnoreConditionSet.h"
#include "CMDI/CCmdExecuter.h"
#include "KICI/CMsgKICActivateLED.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace USC {

class CCheckKickbackPosition;

// Configuration "USC_UpperShaftControl" (object 1): MinMSSSpeed, PosSpeed,
// FadingSpeed, WaitStartMs, StopImmediateAtConditionFailed. Every receiver
// is bound to the thread that constructs the controller (its owner thread);
// the derived controller's state machine implements the triggered
// operations (`to...`) and takes each inside the call that triggers it.
// The base keeps no state of its own beyond its members.
class CUpperShaftControl : public USCI::IUpperShaftControl,
                           public MSSI::CMsgMSSSet::CMsgMSSSetReceiver,
                           public MSSI::CMsgMSSResult::CMsgMSSResultSender,
                           public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                           public UMSI::CMsgUMSResult::CMsgUMSResultReceiver,
                           public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartSender,
                           public SERI::IComplexType,
                           public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetSender,
                           public CCVI::CMsgCCVCheckConditionSet::CMsgCCVCheckConditionSetSender,
                           public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver,
                           public CCVI::CMsgCCVIgnoreConditionSet::CMsgCCVIgnoreConditionSetSender,
                           public MSSI::CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionReceiver,
                           public KICI::CMsgKICActivateLED::CMsgKICActivateLEDSender,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
                           public CMDI::CCmdExecuter::ICmdExecuterCB,
                           public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
                           public USCI::CMsgUSCState::CMsgUSCStateSender,
                           public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                           public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                           public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "USC_UpperShaftControl";
    static constexpr const char* kParamSetName = "USC";
    static constexpr const char* kNeedleStopTop = "USC_NeedleStopTop";
    static constexpr const char* kNeedleStopBottom = "USC_NeedleStopBottom";
    static constexpr const char* kBigWindow = "USCT_BigWindow";
    static constexpr const char* kKickbackWindow = "USC_Kickback";
    static constexpr const char* kDefaultConditionSet = "USC_Default";
    static constexpr std::uint32_t kUnlimited = 2147483647u;
    static constexpr std::uint32_t kSlowPositionSpeed = 55;
    static constexpr const char* kStartScript = "startupscripts.zip|_action_startusc.xml";
    static constexpr const char* kStopScript = "startupscripts.zip|_action_stopusc.xml";
    static constexpr const char* kKickbackScript = "startupscripts.zip|_action_startkickback.xml";
    static constexpr const char* kResumeScript = "startupscripts.zip|_action_resumeusc.xml";

    // The manual speed sensor's states (State of `CMsgMSSSet` and `CMsgMSSResult`).
    enum EMSSState : std::int32_t {
        kMSSAbort = -1,
        kMSSStop = 0,
        kMSSStartFC = 1,
        kMSSStartSU = 2,
        kMSSChange = 3,
        kMSSActivate = 4,
        kMSSDeactivate = 5,
        kMSSKickback = 6,
        kMSSActivateUB = 7,
        kMSSStopNozero = 8,
    };

    // Reports every start and stop of the shaft exactly once.
    class CMachineStateObserver;

    ~CUpperShaftControl() override;
    CUpperShaftControl(const CUpperShaftControl&) = delete;
    CUpperShaftControl& operator=(const CUpperShaftControl&) = delete;

    // IComplexType: the configuration.
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // IUpperShaftControl operations the base implements.
    void disableStart() override;
    void enableStart() override;
    void registerStartedCallback(USCI::IUpperShaftControlCB& callback) override;
    void registerStoppedCallback(USCI::IUpperShaftControlCB& callback) override;
    USCI::IUpperShaftControlCB* unregisterStartedCallback(USCI::IUpperShaftControlCB& callback) override;
    USCI::IUpperShaftControlCB* unregisterStoppedCallback(USCI::IUpperShaftControlCB& callback) override;
    void setMaxSpeed(std::uint32_t rpm) override;
    void setRunCondition(const std::string& conditionSet) override;
    void setStartCondition(const std::string& conditionSet) override;

    // The kickback-position check tells whether the shaft stands in "USC_Kickback".
    virtual void onKickbackWindowChanged(bool inside);

    // Triggered operations: each controller's state machine takes the ones
    // it uses; the base's assertion marks one a controller forgot.
    virtual void toChangeMaxSpeed();
    virtual void toConditionsFailed();
    virtual void toConditionsOk();
    virtual void toDisableStart();
    virtual void toEnableStart();
    virtual void toEnterSubmode() {}
    virtual void toLeaveSubmode() {}
    virtual void toMSSAbort();
    virtual void toMSSChange();
    virtual void toMSSKickback() { answerStop(); }
    virtual void toMSSKickbackEnd() {}
    virtual void toMSSStart();
    virtual void toMSSStop();
    virtual void toMSSStopNozero();
    virtual void toPresserFootIsDown() {}
    virtual void toPresserFootIsUp() {}
    virtual void toScriptFailed() {}
    virtual void toScriptOk() {}
    virtual void toStartAccept();
    virtual void toStop();
    virtual void toTimerReceived();
    virtual void toUMSControlLost() {}
    virtual void toUMSResultSoftStop();
    virtual void toUMSResultStart();
    virtual void toUMSResultStop();

    // MinMSSSpeed + request % of (max - MinMSSSpeed), unsigned, truncating.
    virtual std::uint32_t getMSSSpeed();
    // The controller's top speed.
    virtual std::uint32_t getMaxSpeed() = 0;
    // Called by the machine-state observer.
    virtual void onMachineSoftStopped() { notifyStopped(true); }
    virtual void onMachineStarted() { notifyStarted(); }
    virtual void onMachineStopped() { notifyStopped(false); }
    // The limit is lowered to `getMaxSpeed`; re-commands when it matters.
    virtual void setSpeedLimit(std::uint32_t limit);
    virtual void notifyStarted();
    virtual void notifyStopped(bool softStop);

    // The moves; each remembers its message id as the last move id.
    virtual void moveForKickback();
    virtual void reportActivation();
    virtual void startRun(std::uint32_t rotations);
    virtual void positionSlowToNeedleStopTop();
    virtual void positionToNeedleStop(bool rereadStopPosition);
    virtual void moveToBigWindow();

    // Message handlers (owner thread).
    void onMsgMSSSet(const MSSI::CMsgMSSSet& message) override;
    void onMsgUMSResult(const UMSI::CMsgUMSResult& message) override;
    void onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message) override;
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& /*message*/) override {}
    void onScriptFailed() override { toScriptFailed(); }
    void onScriptSuccessful() override { toScriptOk(); }

    // Condition sets: the checks carry Query 0.
    void checkStartConditions();
    void checkAndAssertRunConditions();
    void checkAndAssertKickbackConditions();
    void ignoreRunConditions();
    // Scripts: a run answers false when its script did not load.
    void loadStartScript();
    void loadStopScript();
    void loadKickbackScript();
    void loadResumeScript();
    bool runStartScript();
    bool runStopScript();
    bool runKickbackScript();
    bool runResumeScript();
    // Answers to the manual speed sensor, with the last request id.
    void answerStop();
    void answerStartFC();
    void answerStopNozero();
    // LEDs 3, 4 and 5.
    void showStartRefusedLeds();
    void showReadyLeds();
    void showPausedLeds();
    void showNoLeds();
    // Parameter 54 has a value and it is false / true.
    bool isPresserFootDown() const;
    bool isPresserFootUp() const;
    // The State and Value of the last `CMsgMSSSet` delivered in the system.
    static bool isLastMSSSet(std::int32_t state, std::uint32_t value);
    // Parameter 374 exists.
    static bool isParameterPresent();
    void detachConditionResults();

    // Needle stop window by parameter 39 of the set "USC": true "USC_NeedleStopTop".
    static const char* preselectedNeedleStop();
    // The same by another bool parameter of the set "USC".
    static const char* preselectedNeedleStop(std::int32_t parameterId);

    // For the controllers and tests.
    std::uint32_t getMinMSSSpeed() const { return m_minMSSSpeed; }
    std::uint32_t getPosSpeed() const { return m_posSpeed; }
    std::uint32_t getFadingSpeed() const { return m_fadingSpeed; }
    bool getStopImmediateAtConditionFailed() const { return m_stopImmediateAtConditionFailed; }
    std::uint32_t getSpeedLimit() const { return m_speedLimit; }
    std::uint32_t getCommandedSpeed() const { return m_commandedSpeed; }
    std::uint32_t getMaxSpeedRestriction() const { return m_maxSpeedRestriction; }
    std::int32_t getLastMoveId() const { return m_lastMoveId; }
    std::int32_t getLastResultReason() const { return m_lastResultReason; }
    std::int32_t getLastRequestId() const { return m_lastRequestId; }
    std::uint32_t getLastRequestValue() const { return m_lastRequestValue; }
    const std::string& getStopWindow() const { return m_stopWindow; }
    const std::string& getStartCondition() const { return m_startCondition; }
    const std::string& getRunCondition() const { return m_runCondition; }
    const std::string& getKickbackCondition() const { return m_kickbackCondition; }
    bool isStartDisabled() const { return m_startDisabled; }
    CMachineStateObserver* getMachineStateObserver() const { return m_machineStateObserver.get(); }

    // Drops the process's set "USC" (tests that run several systems).
    static void releaseParamSet();

protected:
    // Steps 1 to 7 of the construction: members, the set "USC" once per
    // process, the configuration, the parameter listeners, LEDs, item 76.
    CUpperShaftControl();

    // The derived controller makes both on its owner thread.
    void createKickbackPositionCheck();
    void createMachineStateObserver(OMThread* thread);
    CCheckKickbackPosition* getKickbackPositionCheck() const { return m_kickbackPositionCheck.get(); }

    void setSpeedLimitValue(std::uint32_t limit) { m_speedLimit = limit; }
    void setStopWindow(const char* window) { m_stopWindow = window; }
    // Sends one move and keeps its id.
    void sendMove(const std::string& window, std::int32_t direction, std::uint32_t rotations, std::uint32_t speed);
    void sendMove(const std::string& window, bool softStop, std::int32_t direction, std::uint32_t rotations,
                  std::uint32_t speed);
    // Sends one move as given and answers its id; the caller decides whether
    // it becomes the last move id.
    std::int32_t sendMoveRequest(const std::string& window, bool softStop, std::int32_t direction,
                                 std::uint32_t rotations, std::uint32_t speed);
    void setLastMoveId(std::int32_t id) { m_lastMoveId = id; }
    void setCommandedSpeed(std::uint32_t speed) { m_commandedSpeed = speed; }
    // The request of a `CMsgMSSSet` kept as the last one (its id is echoed in every answer).
    void rememberRequest(const MSSI::CMsgMSSSet& message);
    USCI::IUpperShaftControlCB* getStartedCallback() const { return m_startedCallback; }
    // Sets a session variable of the start script; false when it did not load.
    bool setStartScriptVariable(const std::string& name, double value);

private:
    void setMinMSSSpeedFromParameter();
    void broadcastMinSpeed();
    // Makes, loads and keeps one executer; null when the script did not load.
    CMDI::CCmdExecuter* loadScript(const char* path);
    bool runScript(CMDI::CCmdExecuter* executer);
    void sendLeds(bool led3, bool led4, bool led5, bool ledFourLast);

    std::int32_t m_lastRequestId{0};
    std::int32_t m_lastRequestState{kMSSDeactivate};
    std::uint32_t m_lastRequestValue{0};
    std::uint32_t m_commandedSpeed{0};
    std::int32_t m_lastMoveId{0};
    std::string m_stopWindow{kNeedleStopTop};
    std::string m_kickbackCondition{kKickbackWindow};
    std::string m_startCondition{kDefaultConditionSet};
    std::uint32_t m_fadingSpeed{60};
    std::uint32_t m_minMSSSpeed{5};
    bool m_stopImmediateAtConditionFailed{true};
    std::int32_t m_lastResultReason{0};
    std::uint32_t m_maxSpeedRestriction{kUnlimited};
    std::uint32_t m_posSpeed{25};
    std::uint32_t m_speedLimit{kUnlimited};
    std::int32_t m_waitStartMs{0};
    std::string m_runCondition{kDefaultConditionSet};
    std::uint16_t m_objectId{1};
    bool m_startDisabled{false};
    std::unique_ptr<CCheckKickbackPosition> m_kickbackPositionCheck;
    CMDI::CCmdExecuterSet m_scripts;
    CMDI::CCmdExecuter* m_kickbackScript{nullptr};
    CMDI::CCmdExecuter* m_resumeScript{nullptr};
    CMDI::CCmdExecuter* m_startScript{nullptr};
    CMDI::CCmdExecuter* m_stopScript{nullptr};
    std::unique_ptr<CMachineStateObserver> m_machineStateObserver;
    USCI::IUpperShaftControlCB* m_startedCallback{nullptr};
    USCI::IUpperShaftControlCB* m_stoppedCallback{nullptr};
};

// Move ids are sequence numbers that wrap: `a` came after `b`.
bool isNewerMoveId(std::int32_t a, std::int32_t b);

}  // namespace USC
