/*
 * Calculates a result once and then again at each reported change of an operand. The first
 * execution checks the names, calculates, and only then registers the command as a callback of the
 * variable context; later changes arrive in onVariableChanged. The context is remembered for these
 * recalculations and for removing the callback in the destructor.
 */
#include "CMDI/CCmdCalculateVariablePermanent.h"

#include "CMDI/VariableOperands.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

CCmdCalculateVariablePermanent::~CCmdCalculateVariablePermanent()
{
    // Commands are destroyed before their session.
    if (m_watched != nullptr) {
        m_watched->removeCallback(this);
    }
}

SERI::IInputStreamer& CCmdCalculateVariablePermanent::read(SERI::IInputStreamer& in)
{
    ICmd::read(in);
    m_operator = CCalculationFactory::getInstance().getCalculation(m_calculation);
    return in;
}

void CCmdCalculateVariablePermanent::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("NameResult", m_nameResult));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name1", m_name1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Calculation", m_calculation));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name2", m_name2));
}

// Notes which operands may trigger a recalculation. With result "x" and operands "x" and "y", only
// a change of "y" does; reacting to "x" would let the command's own result start it again.
void CCmdCalculateVariablePermanent::forwardToChildren()
{
    m_resultDiffersFrom1 = m_nameResult != m_name1;
    m_resultDiffersFrom2 = m_nameResult != m_name2;
}

bool CCmdCalculateVariablePermanent::recalculate(CCmdSession::CVariableContext& variables)
{
    if (m_operator == nullptr) {
        m_operator = CCalculationFactory::getInstance().getCalculation(m_calculation);
    }
    double result = 0.0;
    bool operandsFound = false;
    if (!calculateOperands(variables, m_name1, m_name2, m_operator, result, operandsFound)) {
        return false;
    }
    variables.setVariable(m_nameResult, result);
    return true;
}

void CCmdCalculateVariablePermanent::doExecute()
{
    // Also here: a command run without the executer's preparation must not
    // trigger itself either.
    forwardToChildren();
    // If the result is also both operands, no change could ever trigger a recalculation, so the
    // command is refused.
    if (!m_resultDiffersFrom1 && !m_resultDiffersFrom2) {
        traceText("Result and both Variables have the same name: " + m_nameResult, TCSI::kError);
        notifyFailed();
        return;
    }
    CCmdSession::CVariableContext* variables = getSession()->getVariableContext(true);
    if (!recalculate(*variables)) {
        traceText("Variable1: " + m_name1 + " or Variable2: " + m_name2 +
                      " not found or unknown Calculation: " + m_calculation,
                  TCSI::kError);
        notifyFailed();
        return;
    }
    // Registered after the first calculation, so that storing the first result does not call this
    // command back, and a failed start leaves no callback behind.
    variables->addCallback(this);
    m_watched = variables;
    notifySuccessful();
}

void CCmdCalculateVariablePermanent::onVariableChanged(const std::string& name, double /*value*/)
{
    if ((m_resultDiffersFrom1 && name == m_name1) || (m_resultDiffersFrom2 && name == m_name2)) {
        if (m_watched != nullptr) {
            // A failure here is not reported, as the command has already completed; the result
            // variable keeps its last value.
            recalculate(*m_watched);
        }
    }
}

}  // namespace CMDI
