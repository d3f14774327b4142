// A repeat condition that counts a remainder down from a repeat count; the last repetition is the one at remainder 1.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

// Both members keep only control links; the count lives in their parameters.
class CRepeatConditionCountedDescending : public IRepeatCondition {
public:
    CRepeatConditionCountedDescending(COperandRef remainder, COperandRef count, const char* name);

    bool evaluate() override;
    // remainder := count; nothing without either link.
    void resetCondition() override;
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override;

private:
    COperandRef m_remainder;
    COperandRef m_count;
};

}  // namespace USP
