// The arithmetic of a grid panel's layout: cell sizes from the items' user values, the places of the visible items and the host's size.
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>
#include <vector>

namespace UIF {

struct SUIFGridSettings {
    std::int32_t cellWidth{-1};
    std::int32_t cellHeight{-1};
    std::int32_t columnGap{0};
    std::int32_t rowGap{0};
    std::int32_t columns{1};
    std::int32_t bottomMargin{0};
    std::int32_t leftMargin{0};
    std::int32_t rightMargin{0};
    std::int32_t topMargin{0};
};

// One run over the visible items in their order. A cell side of 0 or less is
// shared out: items with a positive user value take that many units of the
// room, the others share what remains equally. Every item of a row takes the
// size of the row's first item.
class CUIFGridLayout {
public:
    struct SItem {
        float userValue{0.0f};
        // Computed cell size.
        std::int32_t width{0};
        std::int32_t height{0};
        // Where the item goes (screen coordinates).
        PegRect placed{};
    };

    // `host` is the rectangle of the widget the items lie in.
    CUIFGridLayout(const SUIFGridSettings& settings, const PegRect& host);

    std::int32_t rows(std::size_t itemCount) const;
    void run(std::vector<SItem>& items) const;
    // The host's rectangle for `itemCount` visible items.
    PegRect hostRect(std::size_t itemCount) const;

private:
    // Shares `room` among the items' sides (`side` selects width or height).
    static void share(std::vector<SItem>& items, std::int32_t room, std::int32_t units, std::int32_t SItem::*side);

    SUIFGridSettings m_settings;
    PegRect m_host;
};

}  // namespace UIF
