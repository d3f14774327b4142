/*
 * Both axis methods turn tenths of a millimetre into millimetres, ask the XY positioning for the
 * moving time and cut it to whole milliseconds.
 */
#include "EMMCmdCorvel/CSpeedStitchLengthCorvel.h"

#include "EXYI/XYPositionQueries.h"

namespace EMMCmdCorvel {

namespace {

// A double, so that a distance of 25 becomes 2.5 mm and not 2.
constexpr double kUnitsPerMmSpeedStitchLengthCorvel = 10.0;
constexpr std::int32_t kUsPerMsSpeedStitchLengthCorvel = 1000;

}  // namespace

std::int32_t CSpeedStitchLengthCorvel::getTimeX(std::uint16_t distance) const
{
    return EXYI::getMovingTimeX(distance / kUnitsPerMmSpeedStitchLengthCorvel) / kUsPerMsSpeedStitchLengthCorvel;
}

std::int32_t CSpeedStitchLengthCorvel::getTimeY(std::uint16_t distance) const
{
    return EXYI::getMovingTimeY(distance / kUnitsPerMmSpeedStitchLengthCorvel) / kUsPerMsSpeedStitchLengthCorvel;
}

}  // namespace EMMCmdCorvel
