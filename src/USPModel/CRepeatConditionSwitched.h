// A repeat condition that asks one of two conditions, chosen by a third.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

// The two further operands are kept only when they are of kind 6, which no
// operand is; they take no part.
class CRepeatConditionSwitched : public IRepeatCondition {
public:
    CRepeatConditionSwitched(CRepeatConditionRef selector, CRepeatConditionRef whenSelected,
                             CRepeatConditionRef otherwise, COperandRef first, COperandRef second, const char* name);

    bool evaluate() override;
    void resetCondition() override;
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override;

private:
    CRepeatConditionRef m_selector;
    CRepeatConditionRef m_whenSelected;
    CRepeatConditionRef m_otherwise;
    COperandRef m_first;
    COperandRef m_second;
};

}  // namespace USP
