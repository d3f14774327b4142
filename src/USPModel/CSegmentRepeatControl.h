// How a segment decides, while it is sewn, whether it is sewn again: the choice and building of its repeat condition, and its expected repeat count.
#pragma once

#include "USPModel/ElementRefs.h"
#include "USPModel/IOperand.h"

#include <cstdint>

namespace USP {

class CSegment;

// Works through the segment's public operations only. The builders answer
// null where their rule finds nothing to observe.
class CSegmentRepeatControl {
public:
    explicit CSegmentRepeatControl(CSegment& segment);

    // The condition of the first rule that holds (length measurement, stitch
    // counter, millimetre counter, manual with tapering, manual, tapering,
    // segment change, repeat count, both); null when none does.
    bool findRepeatCondition(CRepeatConditionRef& condition);

    CRepeatConditionRef getRepeatConditionLms();
    CRepeatConditionRef getRepeatConditionManual();
    CRepeatConditionRef getRepeatConditionMmCounter();
    CRepeatConditionRef getRepeatConditionSegmentRepeat();
    CRepeatConditionRef getRepeatConditionSegmentRepeatOrChange();
    CRepeatConditionRef getRepeatConditionStitchCounter();
    CRepeatConditionRef getRepeatConditionTapering();
    CRepeatConditionRef getRepeatConditionTriggered();

    // How often the segment is expected to be sewn, for the stitch snapshot;
    // `ratio` is the fractional count.
    std::uint32_t getRepeatCountSnapshot(double& ratio);
    std::uint32_t getLmsRepeatCountSnapshot(double& ratio);

private:
    // The trigger on the segment-change link (an empty link never fires).
    CRepeatConditionRef makeTrigger();
    // The segment's scaled length: its Y scaler times its Y movement; with
    // `parentFallback` the pattern's Y scaler stands in for a missing one.
    void setScaledLength(bool parentFallback);
    // 1 while the length-control mode found upwards equals `mode`.
    COperandRef makeModeIs(std::int32_t mode);
    // The smallest dynamic feed range, else the scaled length.
    double lmsStep();
    // The cutting-space length found upwards replaces `length` when it has a value.
    void takeCuttingSpaceLength(double& length);
    bool hasRepeatCountOne();

    CSegment& m_segment;
};

}  // namespace USP
