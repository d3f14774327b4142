// What a design asks of its stitch recalculation besides the scaling: split length and density.
#pragma once

#include <cstdint>

namespace UEPI {

struct CRecalculationSettings {
    // In mm.
    float splitLength{8.0F};
    std::uint8_t split{0};
    float densityFactor{1.0F};
    // Set once the settings went into the stitches.
    std::uint8_t applied{1};

    bool asksForRecalculation() const { return applied == 0 && (split != 0 || densityFactor != 1.0F); }
};

}  // namespace UEPI
