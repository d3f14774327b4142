/*
 * Clamps float positions before casting them, since casting a float outside int's range is
 * undefined, and compares bounding boxes.
 */
#include "UICSim/SimAreaPixels.h"

#include <algorithm>
#include <cmath>

namespace UICSim {

int heldPixel(float value)
{
    constexpr float kFar = 65536.0f;
    // NaN is tested first because clamp would pass it through. 12.9 gives 12, 70000 gives 65536.
    return std::isnan(value) ? -static_cast<int>(kFar) : static_cast<int>(std::clamp(value, -kFar, kFar));
}

bool segmentTouches(const PegRect& clip, int x1, int y1, int x2, int y2)
{
    return !clip.isEmpty() && std::min(x1, x2) <= clip.right && std::max(x1, x2) >= clip.left &&
           std::min(y1, y2) <= clip.bottom && std::max(y1, y2) >= clip.top;
}

PegRect heldMarksRect(float left, float top, float right, float bottom, const PegRect& area, int margin)
{
    const auto held = [](float value, int low, int high) {
        return static_cast<int>(std::clamp(value, static_cast<float>(low), static_cast<float>(high)));
    };
    // For an area from 0 to 99 and margin 3, -500 becomes -4 and 500 becomes 103.
    return PegRect(
        held(left, area.left - 1, area.right + 1) - margin, held(top, area.top - 1, area.bottom + 1) - margin,
        held(right, area.left - 1, area.right + 1) + margin, held(bottom, area.top - 1, area.bottom + 1) + margin);
}

}  // namespace UICSim
