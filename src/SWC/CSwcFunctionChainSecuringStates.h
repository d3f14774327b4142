// The states of the securing function chain: idle, primed and waiting for its trigger, and working through the securing stitches, the stop position and the machine stop.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace SWC {

class CSwcFunctionChainSecuring;

using CSwcFunctionChainSecuring_State = OMOwnedState<CSwcFunctionChainSecuring>;

// A start that neither `idle` nor `working` takes ends here: logged,
// cancelled, closed, and the chain back in `idle`.
class CSwcFunctionChainSecuring_main : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_main(CSwcFunctionChainSecuring& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Its entry switches the chain's LED off.
class CSwcFunctionChainSecuring_idle : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_idle(CSwcFunctionChainSecuring& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainSecuring_triggerPending : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_triggerPending(CSwcFunctionChainSecuring& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainSecuring_working : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_working(CSwcFunctionChainSecuring& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainSecuring_runningSWCPart : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_runningSWCPart(CSwcFunctionChainSecuring& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainSecuring_finishPending : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_finishPending(CSwcFunctionChainSecuring& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainSecuring_stopPending : public CSwcFunctionChainSecuring_State {
public:
    CSwcFunctionChainSecuring_stopPending(CSwcFunctionChainSecuring& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
