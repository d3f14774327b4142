// A walk over stitch coordinates: points one at a time, or each step as a target or a move.
#pragma once

#include "UEPI/IRCIterator.h"
#include "UEPI/IStitchCoord.h"

#include <cstdint>

namespace UEPI {

// The codes `nextMove`, `nextDelta` and `nextFloatDelta` report besides a
// point's own kind.
inline constexpr std::int32_t kStepNextLayer = 2;
inline constexpr std::int32_t kStepEnd = 3;

class IStitchIterator : public IRCIterator {
public:
    // The point under the cursor, without moving; null at the end.
    virtual IStitchCoord* peekNext() = 0;
    // Moves on; the absolute position of the following point and its code.
    // False when there was no point to pass.
    virtual bool nextMove(float& x, float& y, std::int32_t& kind) = 0;
    // The point under the cursor, moving on; null at the end.
    virtual IStitchCoord* next() = 0;
    // As `nextMove`, the move as two signed bytes.
    virtual bool nextDelta(std::int8_t& dx, std::int8_t& dy, std::int32_t& kind) = 0;
    // As `nextMove`, the move as two whole values.
    virtual bool nextFloatDelta(float& dx, float& dy, std::int32_t& kind) = 0;
    virtual void reset() = 0;
};

}  // namespace UEPI
