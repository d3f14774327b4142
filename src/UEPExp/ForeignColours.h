// Thread colours of the foreign design formats: their colour tables, the default colour and the derived colour of a new stop layer.
#pragma once

#include <cstdint>

namespace UEPExp {

class CStopLayer;

struct SThreadColour {
    std::uint8_t red{0};
    std::uint8_t green{0};
    std::uint8_t blue{0};

    bool operator==(const SThreadColour& other) const = default;
};

// A first stop layer without a colour of its own.
inline constexpr SThreadColour kDefaultThreadColour{255, 30, 150};
inline constexpr std::int32_t kJefColourCount = 78;
inline constexpr std::int32_t kPecColourCount = 64;

// The colour after `layer`'s, as the ".exp" stream derives it (modulo 255).
SThreadColour deriveThreadColour(const CStopLayer& layer);
// False for an index outside the table.
bool findJefColour(std::int32_t index, SThreadColour& colour);
bool findPecColour(std::int32_t index, SThreadColour& colour);

}  // namespace UEPExp
