// The upper-shaft controller of regular sewing: start request to run, stop request to the needle stop, and the kickback.
#pragma once

#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlSWCStates.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace USC {

// Made by the manager for type 0 on the owner thread, which is also the
// thread of its state machine; the manager starts the machine. Every event
// is taken inside the call that makes it. Soft stops are not supported.
class CUpperShaftControlSWC : public OMReactive, public CUpperShaftControl {
public:
    // While fading, the fading speed stays the limit whatever is requested.
    class CFadingLimit {
    public:
        std::uint32_t reset(std::uint32_t value);
        std::uint32_t setRequested(std::uint32_t value);
        std::uint32_t setFading(std::uint32_t value);
        bool isFading() const { return m_fadingActive; }

    private:
        std::uint32_t m_fadingSpeed{kUnlimited};
        bool m_fadingActive{false};
        std::uint32_t m_requestedLimit{kUnlimited};
    };

    explicit CUpperShaftControlSWC(OMThread* thread);
    ~CUpperShaftControlSWC() override;

    const char* getReactiveName() const override { return "CUpperShaftControlSWC"; }

    // IUpperShaftControl.
    void cancelFading() override;
    void toStartFading() override;
    void reduceToFadingSpeed() override;
    void startKickback() override;
    void stopAtNeedleBottom(bool softStop) override;
    void stopAtPreselectedNeedleStop(bool softStop) override;
    void stop(bool softStop) override;

    void onKickbackWindowChanged(bool inside) override;
    std::uint32_t getMSSSpeed() override;
    // The least of parameters 307 and 49.
    std::uint32_t getMaxSpeed() override;
    void setSpeedLimit(std::uint32_t limit) override;
    void reportActivation() override;
    void onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& message) override;

    // The triggered operations this controller takes.
    void toChangeMaxSpeed() override { take(toChangeMaxSpeedId); }
    void toConditionsFailed() override { take(toConditionsFailedId); }
    void toConditionsOk() override { take(toConditionsOkId); }
    void toDisableStart() override { take(toDisableStartId); }
    void toEnableStart() override { take(toEnableStartId); }
    void toMSSAbort() override { take(toMSSAbortId); }
    void toMSSChange() override { take(toMSSChangeId); }
    void toMSSKickback() override { take(toMSSKickbackId); }
    void toMSSKickbackEnd() override { take(toMSSKickbackEndId); }
    void toMSSStart() override { take(toMSSStartId); }
    void toMSSStop() override { take(toMSSStopId); }
    void toMSSStopNozero() override { take(toMSSStopNozeroId); }
    void toPresserFootIsDown() override { take(toPresserFootIsDownId); }
    void toPresserFootIsUp() override { take(toPresserFootIsUpId); }
    void toScriptFailed() override { take(toScriptFailedId); }
    void toScriptOk() override { take(toScriptOkId); }
    void toStartAccept() override { take(toStartAcceptId); }
    void toStop() override { take(toStopId); }
    void toUMSControlLost() override { take(toUMSControlLostId); }
    void toUMSResultSoftStop() override { take(toUMSResultSoftStopId); }
    void toUMSResultStart() override { take(toUMSResultStartId); }
    void toUMSResultStop() override { take(toUMSResultStopId); }

    bool isInState(CSWCState::EId state) const;
    const CFadingLimit& getFadingLimit() const { return m_fadingLimit; }

protected:
    void take(ESWCEventId id);
    // Soft stops are refused with a line; the stop goes on as a normal one.
    static void refuseSoftStop(bool softStop);
    // Where the derived controllers add states of their own beside `stop`
    // and `moving`.
    OMState& getActiveState() { return m_active; }
    OMState& getStopState() { return m_stop; }
    // An event that leads a derived controller out of `stop` into a state of
    // its own: that state, or null (the sewing controller's transitions).
    virtual OMState* getTargetFromStop(const OMEvent& /*event*/) { return nullptr; }

private:
    friend class CSWCState;

    // The run without limit that the stitch-length regulation asks for.
    void sendUnlimitedRun();
    // The needle-stop parameter 39 negated, as a change request.
    void toggleNeedleStop();
    CSWCState& stateOf(CSWCState::EId id);

    CFadingLimit m_fadingLimit;

    CSWCState m_init;
    CSWCState m_mssFailed;
    CSWCState m_active;
    CSWCState m_stop;
    CSWCState m_stopZero;
    CSWCState m_stopNoZero;
    CSWCState m_moving;
    CSWCState m_checkCondition;
    CSWCState m_runScript;
    CSWCState m_checkStartConditions;
    CSWCState m_waitCond;
    CSWCState m_speed;
    CSWCState m_posSWC;
    CSWCState m_posMSS;
    CSWCState m_posCondFailed;
    CSWCState m_posCond;
    CSWCState m_kickback;
    CSWCState m_waitPos;
    CSWCState m_waitEnd;
    CSWCState m_runkickback;
    CSWCState m_kbConditions;
    CSWCState m_kbConditionsRunScript;
    CSWCState m_checkKickbackConditions;
    CSWCState m_controlLost;
};

}  // namespace USC
