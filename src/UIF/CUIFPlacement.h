// Where an item of a given size goes in a rectangle, and what the item cuts from the space left for the next one.
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>

namespace UIF {

// Modes: 0 the left (top) edge plus the offset, 1 centred plus the offset,
// 2 the right (bottom) edge minus the offset.
class CUIFPlacement {
public:
    CUIFPlacement() = default;

    void set(std::int32_t horizontalMode, std::int16_t horizontalOffset, std::int32_t verticalMode,
             std::int16_t verticalOffset, bool cut);
    // The item's rectangle; with `remaining` and the cut flag, cuts the
    // item's space from it, without the cut flag it becomes `rect`.
    PegRect place(const PegRect& rect, int width, int height, PegRect* remaining = nullptr) const;
    // What a picture of that size placed in `rect` leaves the items drawn after it: with the cut flag the part
    // `place` cuts off; a picture centred both ways lies over the middle, with no edge to cut from, and leaves the
    // whole of `rect`, so that a picture after it centres on the same middle.
    PegRect pictureRest(const PegRect& rect, int width, int height) const;

    std::int32_t horizontalMode() const { return m_horizontalMode; }
    std::int16_t horizontalOffset() const { return m_horizontalOffset; }
    std::int32_t verticalMode() const { return m_verticalMode; }
    std::int16_t verticalOffset() const { return m_verticalOffset; }
    bool cuts() const { return m_cut != 0; }

private:
    std::uint8_t m_cut{1};
    std::int32_t m_horizontalMode{1};
    std::int16_t m_horizontalOffset{0};
    std::int32_t m_verticalMode{1};
    std::int16_t m_verticalOffset{0};
};

}  // namespace UIF
