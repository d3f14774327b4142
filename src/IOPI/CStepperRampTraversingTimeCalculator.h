// Tables of how long a ramp strategy takes for 0 to N steps, filled by dry runs.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// `calculate` fills two tables indexed by step count: the exact duration
// of a ramp of that many steps, and the longest duration of any ramp up to
// that many. Owners use them to plan moves, e.g. to fit one into a window
// of the main shaft.
class CStepperRampTraversingTimeCalculator {
public:
    CStepperRampTraversingTimeCalculator() = default;
    virtual ~CStepperRampTraversingTimeCalculator();
    CStepperRampTraversingTimeCalculator(const CStepperRampTraversingTimeCalculator&) = delete;
    CStepperRampTraversingTimeCalculator& operator=(const CStepperRampTraversingTimeCalculator&) = delete;

    // The longest ramp of at most |steps| steps, µs. A count beyond the table
    // is an Error line and the answer for the last entry.
    virtual std::int32_t getTraversingTime(std::int32_t steps);
    // The ramp of exactly |steps| steps, µs; beyond the table as above.
    virtual std::int32_t getRampTime(std::int32_t steps);

    // Dry-runs `strategy` for 1 ... |maxSteps| steps.
    void calculate(const IStepperRampStrategy::Ptr& strategy, std::int32_t maxSteps);

    // The time `strategy` consumes for `steps` steps in a dry run.
    static std::int32_t measure(IStepperRampStrategy& strategy, std::int32_t steps);

protected:
    // The entry of |steps|, or of the last entry with the Error line.
    static std::size_t lookUp(const std::vector<std::int32_t>& table, std::int32_t steps);

private:
    std::vector<std::int32_t> m_peak;
    std::vector<std::int32_t> m_exact;
};

}  // namespace IOPI
