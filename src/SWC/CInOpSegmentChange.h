// The in-operation of the segment-change key: marks the change in the combination and moves on to the next segment of the pattern.
#pragma once

#include "SWC/CInOperation.h"

namespace SWC {

// What the key does depends on the combination's length-control mode: a
// replay ignores it; counting and measuring modes advance on short segments
// and count the stitch counter down; the manual mode advances at once while
// the machine stands.
class CInOpSegmentChange : public CInOperation {
public:
    explicit CInOpSegmentChange(ISewingController* controller);

    void execute() override;
    // Restarts at the next segment, after the last at the first. Counting
    // down also lowers `SEW_STITCH_COUNTER_AMOUNT` by the stitches the
    // restart takes.
    void advanceSegment(bool countDown);

private:
    std::int32_t readLengthControlMode();
    // Lowers the counter; false when the position must not move.
    bool countDown(std::int32_t segments, std::int32_t actions, std::int32_t action);
    void writeCounter(std::int64_t amount);
};

}  // namespace SWC
