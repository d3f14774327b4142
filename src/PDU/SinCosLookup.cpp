#include "PDU/SinCosLookup.h"

#include <array>

namespace PDU {

namespace {

// The sine of 0 to 90 degrees times 1024, exactly as the angle drawers
// always used it (some values lie one below the rounded sine).
constexpr std::array<std::int16_t, 91> kSine{
    0,   18,  36,   54,   71,   89,   107,  125,  143,  160,  178,  195,  213,  230,  248,  265, 282, 299, 316,
    333, 350, 367,  384,  400,  416,  433,  449,  465,  481,  496,  512,  527,  543,  558,  573, 587, 602, 616,
    630, 644, 658,  672,  685,  698,  711,  724,  736,  748,  761,  772,  784,  796,  807,  818, 828, 838, 849,
    859, 868, 878,  887,  896,  904,  912,  920,  928,  935,  942,  949,  956,  962,  968,  974, 979, 984, 989,
    994, 998, 1002, 1005, 1008, 1011, 1014, 1016, 1018, 1020, 1021, 1022, 1023, 1024, 1024,
};

}  // namespace

void lookupSinCos(std::int16_t angle, std::int16_t* sine, std::int16_t* cosine)
{
    // The angle within its quarter (a positive multiple of 90 gives 90) and
    // within the turn.
    std::int32_t reduced = angle % 90;
    if (reduced < 0) {
        reduced += 90;
    } else if (reduced == 0 && angle > 0) {
        reduced = 90;
    }
    std::int32_t normalized = angle % 360;
    if (normalized < 0) {
        normalized += 360;
    }
    const std::int16_t t = kSine[static_cast<std::size_t>(reduced)];
    const std::int16_t u = kSine[static_cast<std::size_t>(90 - reduced)];
    std::int16_t s = 0;
    std::int16_t c = 0;
    if (normalized == 0) {
        s = kSine[0];
        c = kSine[90];
    } else if (normalized < 90) {
        s = t;
        c = u;
    } else if (normalized == 90) {
        s = kSine[90];
        c = kSine[0];
    } else if (normalized < 180) {
        s = u;
        c = static_cast<std::int16_t>(-t);
    } else if (normalized == 180) {
        s = kSine[0];
        c = static_cast<std::int16_t>(-kSine[90]);
    } else if (normalized < 270) {
        s = static_cast<std::int16_t>(-t);
        c = static_cast<std::int16_t>(-u);
    } else if (normalized == 270) {
        s = static_cast<std::int16_t>(-kSine[90]);
        c = kSine[0];
    } else {
        s = static_cast<std::int16_t>(-u);
        c = t;
    }
    if (sine != nullptr) {
        *sine = s;
    }
    if (cosine != nullptr) {
        *cosine = c;
    }
}

}  // namespace PDU
