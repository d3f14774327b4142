// A hoop object for the module tests: hoop 7 in use and defined, at (0, 0), no position inside it and no status sent;
// a test overrides what it looks at.
#pragma once

#include "EBYI/IEbyHoop.h"

#include <cstdint>

namespace emmtest {

class CHoopStandIn : public EBYI::IEbyHoop {
public:
    void clearHoopStatus() override {}
    std::int32_t getPositionX() override { return 0; }
    std::int32_t getPositionY() override { return 0; }
    std::int32_t getBobbinChangeX() override { return 0; }
    std::int32_t getBobbinChangeY() override { return 0; }
    std::uint16_t getHoopObjectId() override { return 7; }
    bool isPositionInHoop(std::uint16_t, std::int32_t, std::int32_t) override { return false; }
    bool isPositionInEffectiveHoop(std::int32_t, std::int32_t) override { return false; }
    bool isPositionInPlainHoop(std::int32_t, std::int32_t) override { return false; }
    std::int32_t getHardwareId() override { return 0; }
    std::int32_t getHoopCentreX() override { return 0; }
    std::int32_t getHoopCentreY() override { return 0; }
    std::int32_t getStartPointX() override { return 0; }
    std::int32_t getStartPointY() override { return 0; }
    std::int32_t getSizeY() override { return 0; }
    bool isHoopDefined() override { return true; }
    std::int32_t getSizeX() override { return 0; }
    std::uint16_t getGrandorPart(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t getRelocationOffset(std::uint16_t, std::uint16_t) override { return 0; }
    void sendHoopStatus(std::int32_t) override {}
    void setPositionX(std::int32_t) override {}
    void setPositionY(std::int32_t) override {}
};

}  // namespace emmtest
