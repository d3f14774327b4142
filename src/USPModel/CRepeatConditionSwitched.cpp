/*
 * Combines three conditions: the selector's answer decides which of the other two is asked or
 * moved on. Evaluating and advancing need all three and answer false otherwise.
 */
#include "USPModel/CRepeatConditionSwitched.h"

#include "USPModel/IOperand.h"

#include <utility>

namespace USP {

namespace {

constexpr std::int32_t kSwitchOperandKind = 6;

COperandRef keepSwitchOperand(COperandRef operand)
{
    // An operand of another kind is replaced by an empty reference.
    return operand && operand->getOperationKind() == kSwitchOperandKind ? operand : COperandRef();
}

}  // namespace

CRepeatConditionSwitched::CRepeatConditionSwitched(CRepeatConditionRef selector, CRepeatConditionRef whenSelected,
                                                   CRepeatConditionRef otherwise, COperandRef first, COperandRef second,
                                                   const char* name)
    : IRepeatCondition(name),
      m_selector(std::move(selector)),
      m_whenSelected(std::move(whenSelected)),
      m_otherwise(std::move(otherwise)),
      m_first(keepSwitchOperand(std::move(first))),
      m_second(keepSwitchOperand(std::move(second)))
{
}

bool CRepeatConditionSwitched::evaluate()
{
    if (!m_selector || !m_whenSelected || !m_otherwise) {
        return false;
    }
    // Only the chosen condition is evaluated; the other one is not asked.
    return m_selector->evaluate() ? m_whenSelected->evaluate() : m_otherwise->evaluate();
}

void CRepeatConditionSwitched::resetCondition()
{
    // Resetting does not need the full set: whichever conditions exist are reset. The list holds
    // pointers so that no counted references are copied.
    for (const CRepeatConditionRef* condition : {&m_whenSelected, &m_otherwise, &m_selector}) {
        if (*condition) {
            (*condition)->resetCondition();
        }
    }
}

bool CRepeatConditionSwitched::advance()
{
    if (!m_selector || !m_whenSelected || !m_otherwise) {
        return false;
    }
    // The selector moves first and is asked afterwards, so the branch is chosen by its new state.
    // What the inner `advance` calls return is not passed on.
    m_selector->advance();
    if (m_selector->evaluate()) {
        m_whenSelected->advance();
    } else {
        m_otherwise->advance();
    }
    return true;
}

}  // namespace USP
