// What the thread-tension strategies share: the stitch's width and length, the parameters they read and write, the thread-tension axis, and the one- and two-key table lookups.
#pragma once

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace PDU {
class CValueCorrection;
}

namespace SWC {

class CSwcConfiguration;

// A one-dimensional table of the sewing configuration: ascending points and
// their entries, and its "Interpolated" switch.
struct SSwcOneKeyTable {
    std::vector<double> points;
    std::vector<double> entries;
    bool interpolated{false};
};

// Everything runs on the sewing controller's owner thread. Parameters of
// the current stitch come from the processor's current scope (all indices
// negative); without a processor they are absent.
class CSwcThreadTensionInputs {
public:
    CSwcThreadTensionInputs() = delete;

    static constexpr std::int32_t kSewThreadTension = 14;
    static constexpr std::int32_t kSewRestrictedRangeX = 162;
    static constexpr std::int32_t kSewMachineRangeX = 196;
    static constexpr std::int32_t kSewOffsetX = 214;
    static constexpr std::int32_t kSewScaleX = 215;
    static constexpr std::int32_t kSewScaleY = 216;
    static constexpr std::int32_t kSewPatternOrientationAngle = 334;
    static constexpr std::int32_t kSewCombinationOrientationAngle = 338;
    static constexpr std::int32_t kSewShowThreadTensionStrategy = 418;
    // The needle-swing range and the feed length when the axis is missing.
    static constexpr double kDefaultNeedleSwingRangeMm = 5.5;
    static constexpr double kDefaultFeedLengthMm = 5.0;
    // Rows of a two-key table lie one after the other at this stride.
    static constexpr double kTwoKeyRowStride = 10.0;

    // The parameter of the processor's current scope; empty without one.
    static PARI::CParameterRef getCurrentParameter(std::int32_t paramId);
    // Writes `parameter` into the processor's current scope; false without
    // a processor.
    static bool setCurrentParameter(const PARI::CParameterRef& parameter, bool forced, std::int32_t layer);
    // The effective value (TEMP falling through to USER and DEFAULT) of a
    // parameter holding a number or a switch; false otherwise.
    static bool getValue(const PARI::CParameterRef& parameter, double& value);
    // The value of one layer alone; false when the layer holds none.
    static bool getLayerValue(const PARI::CParameterRef& parameter, PARI::EParamLayer layer, double& value);
    // A switch of the parameter store that is set and true / set and false.
    static bool isStoreSwitchOn(std::int32_t paramId);
    static bool isStoreSwitchOff(std::int32_t paramId);

    // Stitch width: parameter 215 × the needle-swing range; stitch length:
    // parameter 216 × the fabric-feed Y maximum. False, leaving the
    // millimetres, when the parameter has no value.
    static bool getStitchWidth(double& millimetres);
    static bool getStitchLength(double& millimetres);
    static double getNeedleSwingRange();
    static double getFeedLength();
    // To the nearest multiple of 0.05, halves away from zero.
    static double toScalingGrid(double value);

    // Whole turns taken off an angle above 360° (giving (0, 360]) / added to
    // one below −360° (giving [−360, 0)); any other angle stays.
    static double wrapAngleAbove(double degrees);
    static double wrapAngleBelow(double degrees);

    // The thread-tension axis's offset and emphasis; nothing without the axis.
    static void setAxisOffset(float value);
    static void setAxisEmphasis(float value);

    // The table at `key`: the entry of the next point above it, or with
    // interpolation the straight line between the two points around it; a
    // key at or above the last point gives the last entry. With
    // interpolation a key below the first point leaves `value`.
    static bool lookUpOneKey(const SSwcOneKeyTable& table, double key, double& value);
    // Key 1 picks a row (its whole part) and blends linearly towards the
    // next row by its fraction; key 2 is the position in the row. False,
    // leaving `value`, without a table.
    static bool lookUpTwoKeys(const PDU::CValueCorrection* table, double key1, double key2, double& value);

    static SSwcOneKeyTable decorativeTable(const CSwcConfiguration& configuration);
    static SSwcOneKeyTable practicalTable(const CSwcConfiguration& configuration);
    static SSwcOneKeyTable stepStitchTable(const CSwcConfiguration& configuration);

    // An Info line on "SWC" when that level is on.
    static void traceInfo(const std::string& text);
    static bool isInfoTraced();
    static std::string number(double value);
};

}  // namespace SWC
