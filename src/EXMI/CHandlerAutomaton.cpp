#include "EXMI/CHandlerAutomaton.h"

#include "EXMI/EXMIEvents.h"
#include "EXMI/IException.h"

namespace EXMI {

CHandlerAutomaton_catching::CHandlerAutomaton_catching(CHandlerAutomaton& owner, OMState& parent)
    : OMOwnedState(owner, parent, "catching", OMStateKind::Leaf)
{
}

bool CHandlerAutomaton_catching::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evEXMIExceptionId: {
        IException* exception = static_cast<const evEXMIException&>(event).exception;
        // No handler any more: it was deleted while exceptions were queued for it.
        if (IExceptionHandler* handler = m_owner.getHandler(); handler != nullptr && exception != nullptr) {
            exception->dispatchTo(*handler);
        }
        // The event gives its reference back when it goes.
        return true;
    }
    case evEXMITerminateId:
        m_owner.endBehavior(true);
        return true;
    default:
        return OMState::handle(event);
    }
}

CHandlerAutomaton::CHandlerAutomaton(OMThread* thread, IExceptionHandler* handler)
    : OMReactive(thread), m_handler(handler), m_catching(*this, getRootState())
{
    getRootState().setDefault(m_catching);
}

}  // namespace EXMI
