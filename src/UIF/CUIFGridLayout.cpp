/*
 * Works out grid cells from settings, a host rectangle and the items' user values, without
 * touching a widget. `run` fixes the cell sides first, through `share` where a side is not set,
 * then places the items row by row; `hostRect` answers the rectangle the host needs around them.
 */
#include "UIF/CUIFGridLayout.h"

#include <algorithm>
#include <cmath>

namespace UIF {

CUIFGridLayout::CUIFGridLayout(const SUIFGridSettings& settings, const PegRect& host)
    : m_settings(settings), m_host(host)
{
    // `rows` divides by the column count, so it is never below 1.
    m_settings.columns = std::max(1, m_settings.columns);
}

std::int32_t CUIFGridLayout::rows(std::size_t itemCount) const
{
    const auto n = static_cast<std::int32_t>(itemCount);
    // Rounds up: 7 items in 3 columns make 3 rows, and no items make none.
    return (n + m_settings.columns - 1) / m_settings.columns;
}

// Three items with user values 2, 0, 0 in a room of 300 and 3 units: a unit is 100, the first item
// gets 200 and the others (300 - 200) / 2 = 50 each. Fractions are cut off.
void CUIFGridLayout::share(std::vector<SItem>& items, std::int32_t room, std::int32_t units, std::int32_t SItem::*side)
{
    if (units <= 0) {
        return;
    }
    const float unit = static_cast<float>(room) / static_cast<float>(units);
    std::int32_t remaining = room;
    std::int32_t plain = 0;
    for (SItem& item : items) {
        if (item.userValue > 0.0f) {
            item.*side = static_cast<std::int32_t>(std::trunc(item.userValue * unit));
            remaining -= item.*side;
        } else {
            ++plain;
        }
    }
    if (plain == 0) {
        return;
    }
    for (SItem& item : items) {
        if (item.userValue <= 0.0f) {
            item.*side = remaining / plain;
        }
    }
}

void CUIFGridLayout::run(std::vector<SItem>& items) const
{
    const SUIFGridSettings& s = m_settings;
    const std::int32_t c = s.columns;
    const std::int32_t r = rows(items.size());
    for (SItem& item : items) {
        item.width = s.cellWidth;
        item.height = s.cellHeight;
    }
    if (s.cellWidth <= 0) {
        const std::int32_t room = m_host.width() - (c - 1) * s.columnGap - s.rightMargin - s.leftMargin;
        share(items, room, c, &SItem::width);
    }
    if (s.cellHeight <= 0 && r > 0) {
        const std::int32_t room = m_host.height() - (r - 1) * s.rowGap - s.topMargin - s.bottomMargin;
        share(items, room, r, &SItem::height);
    }
    std::int32_t y = m_host.top + s.topMargin;
    for (std::size_t rowStart = 0; rowStart < items.size(); rowStart += static_cast<std::size_t>(c)) {
        const std::int32_t w = items[rowStart].width;
        const std::int32_t h = items[rowStart].height;
        std::int32_t x = m_host.left + s.leftMargin;
        const std::size_t rowEnd = std::min(items.size(), rowStart + static_cast<std::size_t>(c));
        for (std::size_t k = rowStart; k < rowEnd; ++k) {
            // Right and bottom are inclusive: a cell 50 wide at x = 10 ends at 59.
            items[k].placed = PegRect(x, y, x + w - 1, y + h - 1);
            x += w + s.columnGap;
        }
        y += h + s.rowGap;
    }
}

PegRect CUIFGridLayout::hostRect(std::size_t itemCount) const
{
    const SUIFGridSettings& s = m_settings;
    const std::int32_t c = s.columns;
    const std::int32_t r = rows(itemCount);
    // Only a fixed cell side changes the host: 3 columns of 50 with gaps of 10 and side margins of
    // 5 need 150 + 20 + 10 = 180. A shared side was fitted to the host already.
    const std::int32_t w =
        s.cellWidth > 0 ? c * s.cellWidth + (c - 1) * s.columnGap + s.rightMargin + s.leftMargin : m_host.width();
    const std::int32_t h =
        s.cellHeight > 0 ? r * s.cellHeight + (r - 1) * s.rowGap + s.bottomMargin + s.topMargin : m_host.height();
    return PegRect(m_host.left, m_host.top, m_host.left + w - 1, m_host.top + h - 1);
}

}  // namespace UIF
