/*
 * Asks its operand at each evaluation and keeps no state; a missing operand or one without a value
 * counts as not fulfilled.
 */
#include "USPModel/CRepeatConditionObserved.h"

#include "USPModel/IOperand.h"

#include <utility>

namespace USP {

CRepeatConditionObserved::CRepeatConditionObserved(COperandRef operand, const char* name)
    : IRepeatCondition(name), m_operand(std::move(operand))
{
}

bool CRepeatConditionObserved::evaluate()
{
    double value = 0.0;
    return m_operand && m_operand->getValue(value) && value > 0.0;
}

}  // namespace USP
