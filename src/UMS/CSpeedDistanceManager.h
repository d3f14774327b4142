// The highest speed at which the shaft may run towards a target window of a given length ("UMS_CSpeedDistanceManager").
#pragma once

#include "SERI/IComplexType.h"

#include <cstdint>
#include <vector>

namespace UMS {

// "MaxSpeed": entry n is the highest speed in rpm for a window of n encoder
// increments. Read as part of the position controller's configuration.
class CSpeedDistanceManager final : public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "UMS_CSpeedDistanceManager";
    static constexpr std::uint32_t kUnlimited = 2147483647;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Entry `length`, or unlimited when the list is shorter.
    std::uint32_t getMaxSpeedForLength(std::uint32_t length) const;
    const std::vector<std::uint32_t>& getMaxSpeeds() const { return m_maxSpeed; }

private:
    std::vector<std::uint32_t> m_maxSpeed;
};

}  // namespace UMS
