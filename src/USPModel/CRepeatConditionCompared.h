// A repeat condition that compares a measured value with a target within a tolerance, in a direction.
#pragma once

#include "USPModel/IRepeatCondition.h"
#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

namespace USP {

// The source keeps only a control link; target and direction may be any
// operand. Direction 0 or above: fulfilled once target - source <= tolerance;
// below 0 (or no number): once target - source >= -tolerance.
class CRepeatConditionCompared : public IRepeatCondition {
public:
    CRepeatConditionCompared(COperandRef source, COperandRef target, COperandRef direction, const char* name,
                             double tolerance);

    bool isTriggered() override { return m_mark; }
    bool evaluate() override { return evaluateAhead(0.0); }
    bool evaluateAhead(double offset) override;
    void resetCondition() override { m_mark = false; }
    void setTriggered(bool triggered) override { m_mark = triggered; }
    std::string getDebugText() override { return getConditionName(); }
    bool advance() override { return false; }

    double getTolerance() const { return m_tolerance; }

private:
    COperandRef m_source;
    COperandRef m_direction;
    COperandRef m_target;
    double m_tolerance{0.01};
    bool m_mark{false};
};

}  // namespace USP
