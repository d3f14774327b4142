// The tension-to-stepper curve: turns thread tensions (in tenths of the tension scale) into step positions and back.
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>

namespace TTANG1 {

// `prepare` derives the curve from its calibration parameters before each
// use; the conversions answer false when they give no value.
class ITension2StepperPosition : public SERI::IComplexType {
public:
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    virtual bool prepare() = 0;
    virtual bool getOffsetSteps(double tensionDifference, std::int32_t& steps) = 0;
    // Default: `getOffsetSteps`.
    virtual bool getNormOffsetSteps(double tensionDifference, std::int32_t& steps);
    virtual bool getSteps(double tension, std::int32_t& steps) = 0;
    // The curve without service corrections. Default: `getSteps`.
    virtual bool getFactorySteps(double tension, std::int32_t& steps);
    virtual bool getTension(std::int32_t steps, double& tension) = 0;

    // After the configuration was read: false, with an Error line, when the
    // configured values cannot make a curve (a division by zero).
    virtual bool checkConfiguration() = 0;

private:
    std::uint16_t m_objectId{0};
};

}  // namespace TTANG1
