/*
 * Decides whether a measured source has come close enough to a target, seen in the direction of
 * travel. The three operands are read afresh at each evaluation, while the triggered mark is
 * separate state that evaluating does not touch.
 */
#include "USPModel/CRepeatConditionCompared.h"

#include "USPModel/IOperand.h"
#include "USPModel/RepeatLinkValues.h"

#include <utility>

namespace USP {

CRepeatConditionCompared::CRepeatConditionCompared(COperandRef source, COperandRef target, COperandRef direction,
                                                   const char* name, double tolerance)
    : IRepeatCondition(name),
      m_source(keepControlLink(std::move(source))),
      m_direction(std::move(direction)),
      m_target(std::move(target))
{
    m_tolerance = tolerance;
}

bool CRepeatConditionCompared::evaluateAhead(double offset)
{
    if (!m_source || !m_direction || !m_target) {
        return false;
    }
    double source = 0.0;
    double direction = 0.0;
    double target = 0.0;
    if (!m_source->getValue(source) || !m_direction->getValue(direction) || !m_target->getValue(target)) {
        return false;
    }
    // The offset allows a look ahead: with target 10, source 9 and offset -1 the difference is 0,
    // so the condition counts as fulfilled before the source gets there.
    const double difference = target - source + offset;
    if (direction >= 0.0) {
        // With tolerance 0.5 and target 10 a source of 9.75 is enough, and so is anything beyond.
        // A negative direction mirrors the test: target -10 is reached at -9.75.
        return difference <= m_tolerance;
    }
    return difference >= -m_tolerance;
}

}  // namespace USP
