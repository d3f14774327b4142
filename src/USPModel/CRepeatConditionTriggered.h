// A repeat condition that ends when the operator sets a boolean parameter.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

class CRepeatConditionTriggered : public IRepeatCondition {
public:
    CRepeatConditionTriggered(COperandRef trigger, const char* name);

    bool evaluate() override;
    // trigger := false.
    void resetCondition() override;
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override { return false; }

private:
    COperandRef m_trigger;
};

}  // namespace USP
