#include "CMDI/CCmdWaitVariable.h"

#include "CMDI/NumericConversions.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

namespace {

// A time-out takes whole milliseconds: at least 1.
std::int32_t toMs(double value)
{
    const std::int32_t ms = toInt32(value);
    return ms > 0 ? ms : 1;
}

}  // namespace

CCmdWaitVariable::~CCmdWaitVariable()
{
    // Commands are destroyed before their session.
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
    }
}

void CCmdWaitVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
}

void CCmdWaitVariable::doExecute()
{
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(false);
    double value = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, value)) {
        traceText("Context contains no variable: " + m_variable, TCSI::kError);
        notifyFailed();
        return;
    }
    if (value > 0.0) {
        variables->addCallback(this);
        m_watched = variables;
        startTimeout(toMs(value));
        return;
    }
    notifySuccessful();
}

void CCmdWaitVariable::onVariableChanged(const std::string& name, double value)
{
    if (!isRunning() || name != m_variable) {
        return;
    }
    if (value <= 0.0) {
        notifySuccessful();
        return;
    }
    // While the first time-out runs this has no effect: its deadline holds.
    startTimeout(toMs(value));
}

void CCmdWaitVariable::onCancel()
{
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
        m_watched = nullptr;
    }
}

}  // namespace CMDI
