// The stitching times of a design: the estimate of every layer, draft mode, and the remaining times at the set speed.
#pragma once

#include "EBYI/CEBYStitches.h"

#include <cstdint>

namespace EMMCmd {

class CEbyDesign;

// Works on the layers of the design data's stitch data ("LayerTimeS" and
// "DesignTimeS", seconds) with the generation's timing operations.
class CDesignTimes {
public:
    explicit CDesignTimes(CEbyDesign& design) : m_design(design) {}

    // Every layer's time and the design time from each layer on. Visits each
    // stitch once; the generation's stitch time is asked once per distance.
    void estimateLayerTimes(EBYI::CEBYStitches& stitches);
    // Draft mode switched on (`enabled`) or off: every layer not of mode 5
    // divided or multiplied by the generation's draft ratio.
    void applyDraftMode(EBYI::CEBYStitches& stitches, bool enabled);
    // "DesignTimeS" of each layer = its "LayerTimeS" plus those of all later layers.
    static void sumDesignTimes(EBYI::CEBYStitches& stitches);

    // Seconds at the set speed (`EBY_SPEED_LIMIT`, the slider) for `seconds`
    // at the highest speed.
    static double getTimeAtSetSpeed(double seconds);

    // Minutes; `layer` is the current one, `current` the current stitch index.
    std::int32_t getRemainingLayerTime(const EBYI::CEBYStitches::CLayer& layer, std::int32_t current);
    std::int32_t getRemainingDesignTime(const EBYI::CEBYStitches::CLayer& layer, std::int32_t current);

    // Layer mode of the painting tool, whose times are not scaled.
    static constexpr std::int32_t kPaintingMode = 5;

private:
    // The layer's time (or design time) scaled by the generation unless the layer paints.
    double scaled(const EBYI::CEBYStitches::CLayer& layer, std::int32_t seconds);

    CEbyDesign& m_design;
};

}  // namespace EMMCmd
