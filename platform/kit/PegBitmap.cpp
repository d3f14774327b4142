#include "kit/PegBitmap.h"

#include <algorithm>

PegOwnedBitmap::PegOwnedBitmap(int width, int height, bool transparent)
{
    const int w = std::clamp(width, 0, 0xFFFF);
    const int h = std::clamp(height, 0, 0xFFFF);
    m_pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                    transparent ? PegBmp::kTransparentColor : 0u);
    m_bitmap.flags = transparent ? (PegBmp::kTransparent | PegBmp::kTrueColor) : PegBmp::kTrueColor;
    m_bitmap.bitsPerPixel = 32;
    m_bitmap.width = static_cast<std::uint16_t>(w);
    m_bitmap.height = static_cast<std::uint16_t>(h);
    m_bitmap.transparentColor = transparent ? PegBmp::kTransparentColor : 0u;
    m_bitmap.pixels = m_pixels.data();
}
