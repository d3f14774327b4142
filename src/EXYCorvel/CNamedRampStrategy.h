// A named ramp strategy of the XY axes with its speed scale and its traversing times.
#pragma once

#include "IOPI/IStepperRampStrategy.h"

#include <cstdint>
#include <string>

namespace IOPI {
class CStepperRampStrategyScale;
}

namespace EXYCorvel {

// One per strategy name, shared by every axis and association that names
// it. Moves run on `getStrategy`, whose element "Scale" (when it is a scale
// strategy) takes the factor of a diagonal move. The traversing times are
// computed on a copy of the same strategy that no one scales: they are
// asked on other threads while a scaled move may run, and always answer
// the unscaled time.
class CNamedRampStrategy {
public:
    static constexpr const char* kScaleElementName = "Scale";

    // `timing` is the same strategy from a copy of its tree (null: the
    // traversing times use `strategy` itself).
    CNamedRampStrategy(std::string name, IOPI::IStepperRampStrategy::Ptr strategy,
                       IOPI::IStepperRampStrategy::Ptr timing = {});

    // The sum of the step times of a ramp of `steps` steps (µs); 0 below 1.
    std::int32_t getTraversingTime(std::int32_t steps) const;
    // The time of the first `part` steps of a ramp of `total` steps, modulo
    // 65536 µs; 0 unless both are positive.
    std::uint16_t getPartialTime(std::int32_t part, std::int32_t total) const;
    // Sets the scale element's "Factor"; nothing without one.
    void setScaleFactor(double factor);

    bool hasScaleElement() const { return m_scale != nullptr; }
    double getScaleFactor() const { return m_scaleFactor; }
    const std::string& getName() const { return m_name; }
    const IOPI::IStepperRampStrategy::Ptr& getStrategy() const { return m_strategy; }

private:
    double m_scaleFactor{1.0};
    std::string m_name;
    IOPI::IStepperRampStrategy::Ptr m_strategy;
    IOPI::IStepperRampStrategy::Ptr m_timing;
    IOPI::CStepperRampStrategyScale* m_scale{nullptr};
    // Keeps the scale element alive as long as the pointer above.
    IOPI::IStepperRampStrategy::Ptr m_scaleHolder;
};

}  // namespace EXYCorvel
