#include "PFE/COutputExpression.h"

namespace PFE {

void COutputExpression::resolve()
{
    m_operand = takeOperand("Value");
}

double COutputExpression::evaluate()
{
    return m_operand->getValue();
}

}  // namespace PFE
