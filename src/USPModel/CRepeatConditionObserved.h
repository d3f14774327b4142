// A repeat condition that is fulfilled while an operand yields a value above 0.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

class CRepeatConditionObserved : public IRepeatCondition {
public:
    CRepeatConditionObserved(COperandRef operand, const char* name);

    bool evaluate() override;
    void resetCondition() override {}
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override { return false; }

private:
    COperandRef m_operand;
};

}  // namespace USP
