// The automaton that brings thrown exceptions onto an exception handler's thread.
#pragma once

#include "oxf/OMReactive.h"
#include "oxf/OMOwnedState.h"

#include <atomic>

namespace EXMI {

class IExceptionHandler;
class CHandlerAutomaton;

// ROOT
//   catching: hands each exception to the handler; ends on evEXMITerminate
class CHandlerAutomaton_catching final : public OMOwnedState<CHandlerAutomaton> {
public:
    CHandlerAutomaton_catching(CHandlerAutomaton& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CHandlerAutomaton : public OMReactive {
public:
    CHandlerAutomaton(OMThread* thread, IExceptionHandler* handler);

    const char* getReactiveName() const override { return "CHandlerAutomaton"; }
    IExceptionHandler* getHandler() const { return m_handler.load(); }
    // The handler goes: exceptions still queued are released unseen.
    void forgetHandler() { m_handler = nullptr; }

private:
    std::atomic<IExceptionHandler*> m_handler{nullptr};
    CHandlerAutomaton_catching m_catching;
};

}  // namespace EXMI
