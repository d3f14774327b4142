#include "EMMCmdCorvel/CSpeedStitchLengthCorvel.h"

#include "EXYI/XYPositionQueries.h"

namespace EMMCmdCorvel {

namespace {

constexpr double kUnitsPerMm = 10.0;
constexpr std::int32_t kUsPerMs = 1000;

}  // namespace

std::int32_t CSpeedStitchLengthCorvel::getTimeX(std::uint16_t distance) const
{
    return EXYI::getMovingTimeX(distance / kUnitsPerMm) / kUsPerMs;
}

std::int32_t CSpeedStitchLengthCorvel::getTimeY(std::uint16_t distance) const
{
    return EXYI::getMovingTimeY(distance / kUnitsPerMm) / kUsPerMs;
}

}  // namespace EMMCmdCorvel
