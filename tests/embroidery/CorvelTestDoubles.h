// Test doubles of the Corvel module tests: the XY positioning's queries and the main drive's windows.
#pragma once

#include "EXYI/IEmbroideryXYPositionMGR.h"
#include "SYMI/CIdleSubSystemMGR.h"
#include "UMSI/IWindowData.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace corveltest {

// The XY positioning as its queries see it: moving times proportional to
// the distance (microseconds per millimetre for each axis), travel limits
// and a resolution of its own.
class CFakePositioning : public SYMI::CIdleSubSystemMGR<EXYI::IEmbroideryXYPositionMGR>,
                         public EXYI::IMinMaxPosition,
                         public EXYI::IMovingTime {
public:
    std::uint32_t getDefaultPriority() const override { return 1; }
    EXYI::IMinMaxPosition* getMinMaxPosition() override { return this; }
    EXYI::IMovingTime* getMovingTime() override { return this; }
    EXYI::IStepperStrategy* getStepperStrategy() override { return nullptr; }

    double getMaxPositionX() override { return maxX; }
    double getMaxPositionY() override { return maxY; }
    double getMinPositionX() override { return -maxX; }
    double getMinPositionY() override { return -maxY; }
    double getPositionResolution() override { return resolution; }

    std::int32_t getPartialMovingTimeX(double part, double distance) override
    {
        return static_cast<std::int32_t>(usPerMmX * (part < distance ? part : distance));
    }
    std::int32_t getMovingTimeX(double distance) override { return static_cast<std::int32_t>(usPerMmX * distance); }
    std::int32_t getPartialMovingTimeY(double part, double distance) override
    {
        return static_cast<std::int32_t>(usPerMmY * (part < distance ? part : distance));
    }
    std::int32_t getMovingTimeY(double distance) override { return static_cast<std::int32_t>(usPerMmY * distance); }

    double usPerMmX{1000.0};
    double usPerMmY{1000.0};
    double maxX{200.0};
    double maxY{200.0};
    double resolution{0.05};
};

// The main drive's windows: installed while it lives; the default fabric
// window is 45 increments of 2.5 degrees (112.5 degrees).
class CFakeWindows : public UMSI::IWindowData {
public:
    std::int32_t getEncoderSize() override { return 144; }
    bool getWindow(const std::string& name, std::uint16_t& start, std::uint16_t& stop) override
    {
        const auto found = windows.find(name);
        if (found == windows.end()) {
            return false;
        }
        start = found->second.first;
        stop = found->second.second;
        return true;
    }
    std::int16_t getWindowLength(const std::string& name) override
    {
        const auto found = windows.find(name);
        return found == windows.end() ? -1 : static_cast<std::int16_t>(found->second.second - found->second.first + 1);
    }

    std::map<std::string, std::pair<std::uint16_t, std::uint16_t>> windows{
        {"EMM_MoveEnabledDefaultFabric", {8, 52}},
        {"EMM_MoveEnabledMediumFabric", {8, 48}},
        {"EMM_MoveEnabledThickFabric", {8, 44}},
    };
};

}  // namespace corveltest
