#include "CCVI/CCmdCCVLimitVariable.h"

#include "MSGI/COutsideSendScope.h"
#include "CMDI/ICmdFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CCVI {

CCmdCCVLimitVariable::~CCmdCCVLimitVariable()
{
    if (m_holding) {
        withdraw();
    }
    delete m_command;
}

void CCmdCCVLimitVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name", m_name));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Max", m_max));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("CommandLimit", m_command, &CMDI::ICmdFactory::getInstance()));
}

CMDI::CCmdSession::CVariableContext* CCmdCCVLimitVariable::getVariables() const
{
    return getSession() != nullptr ? getSession()->getVariableContext(true) : nullptr;
}

bool CCmdCCVLimitVariable::sendFromVariable()
{
    CMDI::CCmdSession::CVariableContext* variables = getVariables();
    double value = 0.0;
    if (variables == nullptr || !variables->getVariable(m_variable, value)) {
        return false;
    }
    sendMsgCCVLimit(m_name, value, true, m_max);
    return true;
}

void CCmdCCVLimitVariable::doExecute()
{
    if (m_command == nullptr) {
        notifySuccessful();
        return;
    }
    const bool sent = sendFromVariable();
    m_holding = true;
    if (CMDI::CCmdSession::CVariableContext* variables = getVariables()) {
        variables->addCallback(this);
    }
    if (!sent) {
        traceText("Could not set Limit. Variable " + m_variable + " not Set.", TCSI::kWarning);
    }
    executeChild(m_command);
}

void CCmdCCVLimitVariable::onVariableChanged(const std::string& name, double /*value*/)
{
    if (isRunning() && name == m_variable) {
        sendFromVariable();
    }
}

void CCmdCCVLimitVariable::withdraw()
{
    if (CMDI::CCmdSession::CVariableContext* variables = getVariables()) {
        variables->removeCallback(this);
    }
    // Withdrawing is never refused at the door.
    const MSGI::COutsideSendScope::CPause withdrawing;
    sendMsgCCVLimit(m_name, 0.0, false, m_max);
    m_holding = false;
}

void CCmdCCVLimitVariable::onChildFailed()
{
    withdraw();
    notifyFailed();
}

void CCmdCCVLimitVariable::onChildSucceeded()
{
    withdraw();
    notifySuccessful();
}

void CCmdCCVLimitVariable::onCancel()
{
    cancelChild(m_command);
    if (m_holding) {
        withdraw();
    }
}

}  // namespace CCVI
