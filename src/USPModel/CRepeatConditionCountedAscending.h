// A repeat condition whose counter counts up to an amount.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

class CRepeatConditionCountedAscending : public IRepeatCondition {
public:
    CRepeatConditionCountedAscending(COperandRef counter, COperandRef amount, const char* name);

    bool evaluate() override;
    // counter := its parameter's minimum.
    void resetCondition() override;
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override;

private:
    COperandRef m_counter;
    COperandRef m_amount;
};

}  // namespace USP
