/*
 * Tests two operands with an operator from the calculation factory and takes a result other than 0
 * as true. The operator is looked up after reading, while the operands are resolved anew at each
 * evaluation.
 */
#include "CMDI/CCmdCompareVariable.h"

#include "CMDI/VariableOperands.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

namespace CMDI {

SERI::IInputStreamer& CCmdCompareVariable::read(SERI::IInputStreamer& in)
{
    ICmd::read(in);
    m_operator = CCalculationFactory::getInstance().getCalculation(m_comparison);
    return in;
}

void CCmdCompareVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name1", m_name1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Comparison", m_comparison));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Name2", m_name2));
}

bool CCmdCompareVariable::evaluate(CCmdSession::CVariableContext& variables, const std::string* /*changedName*/,
                                   double /*changedValue*/)
{
    // Covers a command whose read() was not called.
    if (m_operator == nullptr) {
        m_operator = CCalculationFactory::getInstance().getCalculation(m_comparison);
    }
    double result = 0.0;
    bool operandsFound = false;
    if (calculateOperands(variables, m_name1, m_name2, m_operator, result, operandsFound)) {
        // Operators that are not comparisons work as well: "&" on 6 and 4 gives 4, so the
        // condition holds, while 6 and 1 give 0.
        return result != 0.0;
    }
    // Both causes are traced, but the caller sees just false, the same as for a comparison that
    // does not hold.
    if (!operandsFound) {
        traceText("Variable1: " + m_name1 + " or Variable2: " + m_name2 + " not found", TCSI::kError);
    } else {
        traceText("Invalid Comparison: " + m_comparison, TCSI::kError);
    }
    return false;
}

}  // namespace CMDI
