// The lazy, locked traversing-time table: a ramp's duration is computed on the first query for its step count.
#pragma once

#include "IOPI/CStepperRampTraversingTimeCalculator.h"

#include "oxf/OMProtected.h"

#include <cstdint>
#include <vector>

namespace IOPI {

// Several threads may query one collector. It keeps no table of longest
// durations: `getTraversingTime` answers the exact duration, as
// `getRampTime` does.
class CStepperRampTraversingTimeCollector : public CStepperRampTraversingTimeCalculator {
public:
    std::int32_t getTraversingTime(std::int32_t steps) override;
    std::int32_t getRampTime(std::int32_t steps) override;
    virtual OMProtected& getLock() { return m_lock; }

    // Keeps `strategy`; the table gets 0 and |maxSteps| entries not yet computed.
    void init(const IStepperRampStrategy::Ptr& strategy, std::int32_t maxSteps);

private:
    OMProtected m_lock;
    std::vector<std::int32_t> m_lazy;
    IStepperRampStrategy::Ptr m_strategy;
};

}  // namespace IOPI
