/*
 * Mirrors a session variable into an observable value. Preparation creates the observable,
 * execution publishes the current value and registers for changes, and the callback passes later
 * changes on. A cancel drops the observable but leaves the callback registered until destruction,
 * so the callback has to cope with a null observable.
 */
#include "CMDI/CCmdObserveVariable.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

CCmdObserveVariable::CCmdObserveVariable() = default;

CCmdObserveVariable::~CCmdObserveVariable()
{
    // Commands are destroyed before their session.
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
    }
}

void CCmdObserveVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdObserveVariable::forwardToChildren()
{
    m_observable = std::make_unique<TCSI::CObservableFloat>(m_variable.c_str(), TCSI::Channel::CMDI, 0.0F);
}

void CCmdObserveVariable::doExecute()
{
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    double value = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, value)) {
        traceText("Context contains no variable: " + m_variable, TCSI::kError);
        notifyFailed();
        return;
    }
    if (m_observable != nullptr) {
        // Published at once, as the callback brings only later changes; the value is narrowed from
        // double to float.
        m_observable->setValue(static_cast<float>(value));
        variables->addCallback(this);
        // Set only after registration, so the destructor has nothing to remove for a command that
        // never got this far.
        m_watched = variables;
    }
    notifySuccessful();
}

void CCmdObserveVariable::onVariableChanged(const std::string& name, double value)
{
    // The callback is registered for the whole context, so changes of other variables are filtered
    // out by name.
    if (m_observable != nullptr && name == m_variable) {
        m_observable->setValue(static_cast<float>(value));
    }
}

}  // namespace CMDI
