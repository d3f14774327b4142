// The on-screen keyboards of the message box's text-entry cards as constant tables: per mode its pages and the
// pictures of its mode key, per page its keys (label, place, creation order) and its page indicator.
#pragma once

#include <cstdint>
#include <span>

namespace UIM43::keyboard {

// One character key: its label (a Windows-1252 byte or a "&#digits;"
// reference, static; the key shows, checks and types this very text), its
// column and row on the page, and its place in the order the page creates
// its keys (which is not the row order).
struct SKey {
    const char* label;
    std::uint8_t column;
    std::uint8_t row;
    std::uint8_t order;
};

// The bottom row's order: space, previous, next and indicator, or the
// indicator before the next key.
enum class EBottom : std::uint8_t { kIndicatorLast, kIndicatorBeforeNext };

struct SPage {
    std::span<const SKey> keys;
    const char* indicator;  // "1 / 2", "2 / 2" or "1 / 1"
    EBottom bottom;
    // The line a failed check of the page's first key reports; each later
    // key of the creation order reports 11 lines further.
    std::int32_t firstLine;
};

// The pictures of a mode key in its three looks.
struct SModeKeyPictures {
    const char* normal;
    const char* disabled;
    const char* pressed;
};

struct SMode {
    std::span<const SPage> pages;
    SModeKeyPictures modeKey;
};

// The four modes in the mode deck's order: capitals, small letters, digits,
// signs.
std::span<const SMode> latinModes();
// The Cyrillic card's modes in the same order; its keys are never checked
// and always enabled.
std::span<const SMode> cyrillicModes();

// Geometry of a page (relative to the page panel).
constexpr std::int16_t kKeyWidth = 50;
constexpr std::int16_t kKeyHeight = 40;
constexpr std::int16_t keyX(std::uint8_t column)
{
    return static_cast<std::int16_t>(15 + 50 * column);
}
constexpr std::int16_t keyY(std::uint8_t row)
{
    return static_cast<std::int16_t>(5 + 42 * row);
}
constexpr std::int32_t kLinesPerKey = 11;
// The line of the first check of `key` (the next two checks report + 2 and + 3).
constexpr std::int32_t assertionLine(const SPage& page, const SKey& key)
{
    return page.firstLine + kLinesPerKey * key.order;
}

}  // namespace UIM43::keyboard
