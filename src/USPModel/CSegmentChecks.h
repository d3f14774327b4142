// The checks a segment runs on itself before it is sewn: its satin characteristic and the scale limits it may reach on this machine.
#pragma once

#include <cstdint>

namespace USP {

class CSegment;

// One check of one segment; works through the segment's public operations
// only. The run-time limits go onto the segment's scale parameters and the
// machine's scale links, and are reported to the parameter notifier.
class CSegmentChecks {
public:
    explicit CSegmentChecks(CSegment& segment);

    // Warns (code 20) at the first working action where the stitch direction
    // turns the same way twice in a row; answers true whatever it finds.
    bool checkSatinCharacteristic();
    // The direction of (x, y) in degrees in [0, 360), from +Y counter-clockwise.
    static bool getDirectionAngle(double x, double y, double& angle);

    // The X limits from the machine's and the sewable range.
    bool checkScaleLimitsX();
    // The same from the ranges given: machine (lower, upper) and sewable
    // (lower, upper). A negative width of either is error 19.
    bool applyRangesX(double machineLower, double machineUpper, double sewableLower, double sewableUpper);
    bool checkScaleLimitsY();
    // The limits the action steps allow, on the segment's own scales.
    bool checkScaleTargets();
    // One axis of `checkScaleTargets` with the action scale range given.
    bool applyTargetRange(bool alongX, double actionMin, double actionMax);

private:
    CSegment& m_segment;
};

}  // namespace USP
