/*
 * Places an item of a given size in a rectangle, each axis by its own mode and offset, and works
 * out what the item leaves free. Edges are inclusive throughout, hence the ones added and taken
 * off.
 */
#include "UIF/CUIFPlacement.h"

namespace UIF {

namespace {

// For edges 0 to 99, size 20 and offset 5, mode 0 starts at 5, mode 1 at 40 + 5 = 45 and mode 2 at
// 75, ending at 94. Other modes give 0, whatever the rectangle.
int startOf(std::int32_t mode, int low, int high, int size, int offset)
{
    switch (mode) {
    case 0:
        return low + offset;
    case 1:
        return low + ((high - low + 1) - size) / 2 + offset;
    case 2:
        return high - offset - size + 1;
    default:
        return 0;
    }
}

}  // namespace

void CUIFPlacement::set(std::int32_t horizontalMode, std::int16_t horizontalOffset, std::int32_t verticalMode,
                        std::int16_t verticalOffset, bool cut)
{
    m_horizontalMode = horizontalMode;
    m_horizontalOffset = horizontalOffset;
    m_verticalMode = verticalMode;
    m_verticalOffset = verticalOffset;
    m_cut = cut ? 1 : 0;
}

PegRect CUIFPlacement::place(const PegRect& rect, int width, int height, PegRect* remaining) const
{
    const int left = startOf(m_horizontalMode, rect.left, rect.right, width, m_horizontalOffset);
    const int top = startOf(m_verticalMode, rect.top, rect.bottom, height, m_verticalOffset);
    const PegRect item(left, top, left + width - 1, top + height - 1);
    if (remaining == nullptr) {
        return item;
    }
    if (m_cut == 0) {
        *remaining = rect;
        return item;
    }
    // Only single edges of `remaining` are moved from here on, so the caller must have filled it
    // beforehand.
    if (m_horizontalMode == 0 || (m_horizontalMode == 1 && m_verticalMode != 0 && m_verticalMode != 2)) {
        remaining->left = item.right;
    } else if (m_horizontalMode == 2) {
        remaining->right = item.left;
    }
    if (m_horizontalMode != 0 && m_horizontalMode != 2) {
        if (m_verticalMode == 0 || m_verticalMode == 1) {
            remaining->top = item.bottom;
        } else if (m_verticalMode == 2) {
            remaining->bottom = item.top;
        }
    }
    return item;
}

PegRect CUIFPlacement::pictureRest(const PegRect& rect, int width, int height) const
{
    // An item centred both ways has no free side to give, so the whole rectangle stays.
    if (m_horizontalMode == 1 && m_verticalMode == 1) {
        return rect;
    }
    PegRect rest = rect;
    place(rect, width, height, &rest);
    return rest;
}

}  // namespace UIF
