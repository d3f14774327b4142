// The foot-control back-kick chain: started by kicking the foot control backwards, it may insert securing stitches at once, waits for the stop position and the machine stop and finishes with the thread cutter or presser-foot mode.
#pragma once

#include "SWC/CSwcFunctionChain.h"
#include "SWC/CSwcFunctionChainFootControllerBackKickStates.h"

namespace SWC {

// Each request queues its event only while no event of its class is
// outstanding. Its saved securing value and element never change, so the
// closing action writes false for the current scope.
class CSwcFunctionChainFootControllerBackKick : public CSwcFunctionChain {
public:
    CSwcFunctionChainFootControllerBackKick(ISewingController* controller, OMThread* thread);
    ~CSwcFunctionChainFootControllerBackKick() override;

    const char* getReactiveName() const override { return "CSwcFunctionChainFootControllerBackKick"; }

    virtual void startFunctionChain(std::int32_t startIndex);
    virtual void cancelFunctionChain();
    void notifySWCPartFinished();
    void notifyStopPositionReached();

    // Actions of the states.
    void observeZrgSecuring(bool observe);
    // Inserts the securing stitches of `SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS`
    // when it is set and not 0; answers whether it asked for them.
    bool insertSecuringStitchesOnBackKick();
    // The upper-shaft control slows down to its fading speed at once.
    void startShaftFading();
    void requestBackKickFinishingMode();

    OMState& getIdleState() { return m_idleState; }
    OMState& getWorkingState() { return m_working; }
    OMState& getFinishPendingState() { return m_finishPending; }
    OMState& getStopPendingState() { return m_stopPending; }

protected:
    bool closesOnlyWithPatternParameter() const override { return false; }

private:
    CSwcFunctionChainFootControllerBackKick_main m_main;
    CSwcFunctionChainFootControllerBackKick_idle m_idleState;
    CSwcFunctionChainFootControllerBackKick_working m_working;
    CSwcFunctionChainFootControllerBackKick_runningSWCPart m_runningSWCPart;
    CSwcFunctionChainFootControllerBackKick_finishPending m_finishPending;
    CSwcFunctionChainFootControllerBackKick_stopPending m_stopPending;
};

}  // namespace SWC
