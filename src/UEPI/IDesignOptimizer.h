// A filter between a design's stitch iterator and whoever makes machine stitch data of it: short stitches marked or smoothed.
#pragma once

#include <cstdint>

namespace UEPI {

class IStitchIterator;

class IDesignOptimizer {
public:
    // Gives back the window entries still held.
    virtual ~IDesignOptimizer() = default;
    // The head point handed out: the absolute position of the following
    // point and its code (its kind, 2 at a new stop layer, 3 at the end with
    // the head's own position). With `apply` the optimizer's changes count
    // and go back into the design; without, the design's points are used as
    // they are. False when the window is empty.
    virtual bool nextAbsolute(float& x, float& y, std::int32_t& code, bool apply) = 0;
    // As `nextAbsolute`, the move to the following point (each coordinate
    // truncated before the difference).
    virtual bool nextRelative(std::int8_t& dx, std::int8_t& dy, std::int32_t& code, bool apply) = 0;
    // Begins a run over `stitches`, read from where it stands; false for an
    // iterator that is not the design model's own.
    virtual bool start(IStitchIterator* stitches) = 0;
};

}  // namespace UEPI
