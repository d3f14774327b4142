/*
 * Runs one calculation on session variables or numbers and stores the result in a variable. The
 * operator is looked up by name after reading, the operands are resolved at execution, and the
 * command reports its success or failure before doExecute returns.
 */
#include "CMDI/CCmdCalculateVariable.h"

#include "CMDI/CVariableContext.h"
#include "CMDI/VariableOperands.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

SERI::IInputStreamer& CCmdCalculateVariable::read(SERI::IInputStreamer& in)
{
    ICmd::read(in);
    m_operator = CCalculationFactory::getInstance().getCalculation(m_calculation);
    return in;
}

void CCmdCalculateVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NameResult", m_nameResult));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name1", m_name1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Calculation", m_calculation));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name2", m_name2));
}

void CCmdCalculateVariable::doExecute()
{
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(true);
    // Still null when the command was not filled through read().
    if (m_operator == nullptr) {
        m_operator = CCalculationFactory::getInstance().getCalculation(m_calculation);
    }
    double result = 0.0;
    bool operandsFound = false;
    if (calculateOperands(*variables, m_name1, m_name2, m_operator, result, operandsFound)) {
        variables->setVariable(m_nameResult, result);
        notifySuccessful();
        return;
    }
    // With both operands found, the operator itself failed: its name is unknown, or it is "%" with
    // a right operand such as 0.4, whose integer part is 0.
    if (!operandsFound) {
        traceText("Variable1: " + m_name1 + " or Variable2: " + m_name2 + " not found", TCSI::kError);
    } else {
        traceText("Invalid Calculation: " + m_calculation, TCSI::kError);
    }
    notifyFailed();
}

}  // namespace CMDI
