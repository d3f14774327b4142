// The states of the foot-control back-kick chain: idle, and working through the inserted securing stitches, the stop position and the machine stop.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace SWC {

class CSwcFunctionChainFootControllerBackKick;

using CSwcFunctionChainFootControllerBackKick_State = OMOwnedState<CSwcFunctionChainFootControllerBackKick>;

// A second start while working: logged, cancelled, closed, back in `idle`.
class CSwcFunctionChainFootControllerBackKick_main : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_main(CSwcFunctionChainFootControllerBackKick& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The controller observes `ZRG_INSERT_SECURING_STITCHES` only while the chain is here.
class CSwcFunctionChainFootControllerBackKick_idle : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_idle(CSwcFunctionChainFootControllerBackKick& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainFootControllerBackKick_working : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_working(CSwcFunctionChainFootControllerBackKick& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The chain has no sewing part of its own: its entry reports it finished.
class CSwcFunctionChainFootControllerBackKick_runningSWCPart : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_runningSWCPart(CSwcFunctionChainFootControllerBackKick& owner,
                                                           OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainFootControllerBackKick_finishPending : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_finishPending(CSwcFunctionChainFootControllerBackKick& owner,
                                                          OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CSwcFunctionChainFootControllerBackKick_stopPending : public CSwcFunctionChainFootControllerBackKick_State {
public:
    CSwcFunctionChainFootControllerBackKick_stopPending(CSwcFunctionChainFootControllerBackKick& owner,
                                                        OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace SWC
