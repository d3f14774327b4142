// The securing function chain: primed by the securing key, it has the processor secure the end of the pattern, follows it to the stop and finishes with the thread cutter or presser-foot mode and a return to the pattern's start.
#pragma once

#include "SWC/CSwcFunctionChain.h"
#include "SWC/CSwcFunctionChainSecuringStates.h"

#include "PARI/CReadParamSet.h"

namespace PARI {
class IParameterSet;
}

namespace SWC {

// Each request queues its event only while no event of its class is
// outstanding; otherwise it does nothing and keeps what it would store.
class CSwcFunctionChainSecuring : public CSwcFunctionChain {
public:
    CSwcFunctionChainSecuring(ISewingController* controller, OMThread* thread);
    ~CSwcFunctionChainSecuring() override;

    const char* getReactiveName() const override { return "CSwcFunctionChainSecuring"; }

    // Both callers pass LED 2.
    virtual void primeFunctionChain(std::int32_t ledId, bool ledState);
    // -1 for the whole combination, otherwise the current pattern's index.
    virtual void startFunctionChain(std::int32_t startIndex);
    virtual void cancelFunctionChain();
    void notifySWCPartFinished();
    void notifyStopPositionReached();
    void notifyMachineStopped();
    // The securing-stitch settings, handed over before the chain is primed.
    virtual void setSecuringParameters(const PARI::IParameterSet& parameters);
    bool isTriggerPending() const { return m_triggerPending; }
    std::int32_t getLedId() const { return m_ledId; }

    // Actions of the states.
    void switchLed(bool on);
    void setTriggerPending(bool pending) { m_triggerPending = pending; }
    // Marks the element that carries `SEW_INSERT_SECURING_STITCHES` (or,
    // without securing data, the current scope's temporary break) and the
    // chain as active; answers whether the securing data covers the end.
    bool openFunctionChain(std::int32_t startIndex);
    void requestSecuringFinishingMode();
    void rewindAfterSecuring();

    OMState& getIdleState() { return m_idleState; }
    OMState& getTriggerPendingState() { return m_triggerPendingState; }
    OMState& getWorkingState() { return m_working; }
    OMState& getFinishPendingState() { return m_finishPending; }
    OMState& getStopPendingState() { return m_stopPending; }

protected:
    bool closesOnlyWithPatternParameter() const override { return true; }

private:
    bool m_triggerPending{false};
    std::int32_t m_ledId{0};
    PARI::CReadParamSet m_securingParameters;
    CSwcFunctionChainSecuring_main m_main;
    CSwcFunctionChainSecuring_idle m_idleState;
    CSwcFunctionChainSecuring_triggerPending m_triggerPendingState;
    CSwcFunctionChainSecuring_working m_working;
    CSwcFunctionChainSecuring_runningSWCPart m_runningSWCPart;
    CSwcFunctionChainSecuring_finishPending m_finishPending;
    CSwcFunctionChainSecuring_stopPending m_stopPending;
};

}  // namespace SWC
