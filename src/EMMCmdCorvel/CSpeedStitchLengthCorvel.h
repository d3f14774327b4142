// The time the Corvel module needs to cover a stitch on one axis.
#pragma once

#include "EMMCmd/ISpeedStitchLength.h"

#include <cstdint>

namespace EMMCmdCorvel {

// Distances are tenths of a millimetre, times whole milliseconds (the XY
// positioning's moving time truncated).
class CSpeedStitchLengthCorvel : public EMMCmd::ISpeedStitchLength {
public:
    CSpeedStitchLengthCorvel() = default;
    virtual ~CSpeedStitchLengthCorvel() = default;
    CSpeedStitchLengthCorvel(const CSpeedStitchLengthCorvel&) = delete;
    CSpeedStitchLengthCorvel& operator=(const CSpeedStitchLengthCorvel&) = delete;

    std::int32_t getTimeX(std::uint16_t distance) const;
    std::int32_t getTimeY(std::uint16_t distance) const;

    // The interface's two slots are the two axes.
    std::int32_t getSpeedForStitchLength(std::uint16_t stitchLength) override { return getTimeX(stitchLength); }
    std::int32_t getStitchLengthForSpeed(std::uint16_t speed) override { return getTimeY(speed); }
};

}  // namespace EMMCmdCorvel
