// The strategy associations of the XY positioning, by application name and index.
#pragma once

#include <cstdint>
#include <string>

namespace EXYI {

class IStepperStrategy {
public:
    virtual ~IStepperStrategy() = default;
    // The index of the first association of that application; -1 when none.
    virtual std::int32_t getStrategyIndex(const std::string& application) = 0;
    // The association's application name; "undef" outside the list.
    virtual std::string getStrategyName(std::int32_t index) = 0;

protected:
    IStepperStrategy() = default;
    IStepperStrategy(const IStepperStrategy&) = default;
    IStepperStrategy& operator=(const IStepperStrategy&) = default;
};

}  // namespace EXYI
