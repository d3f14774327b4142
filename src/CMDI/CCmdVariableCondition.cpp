#include "CMDI/CCmdVariableCondition.h"

#include "TCSI/TraceTypes.h"

namespace CMDI {

CCmdVariableCondition::~CCmdVariableCondition()
{
    // Commands are destroyed before their session.
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
    }
}

void CCmdVariableCondition::doExecute()
{
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    if (variables == nullptr) {
        traceText(getMissingContextText(), TCSI::kError);
        notifyFailed();
        return;
    }
    if (evaluate(*variables, nullptr, 0.0)) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    variables->addCallback(this);
    m_watched = variables;
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdVariableCondition::onTimeout()
{
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
        m_watched = nullptr;
    }
    notifyFailed();
}

void CCmdVariableCondition::onVariableChanged(const std::string& name, double value)
{
    if (!isRunning() || m_watched == nullptr || !dependsOn(name)) {
        return;
    }
    if (evaluate(*m_watched, &name, value)) {
        notifySuccessful();
    }
}

}  // namespace CMDI
