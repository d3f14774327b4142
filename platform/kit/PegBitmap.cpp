/*
 * Owns the pixels of a 32-bit picture and keeps their size counted in the shared bitmap memory
 * when asked to. The counting state moves along with the pixels, so a counted size is given back
 * once, by the last owner.
 */
#include "kit/PegBitmap.h"

#include "kit/PegBitmapMemory.h"

#include <algorithm>
#include <utility>

PegOwnedBitmap::PegOwnedBitmap(int width, int height, bool transparent, bool inBitmapMemory)
{
    // The bitmap stores its sides in 16 bits, so larger ones are cut to 65535 and negative ones
    // become 0.
    const int w = std::clamp(width, 0, 0xFFFF);
    const int h = std::clamp(height, 0, 0xFFFF);
    // Counted before the pixels are taken, so the shortage hook frees older
    // pictures first.
    if (inBitmapMemory) {
        const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * sizeof(PegColor);
        // A refused size is no failure: the pixels are still allocated below, and the size is
        // later given back as heap memory.
        m_memory = PegBitmapMemory::instance().take(bytes) ? EMemory::kPool : EMemory::kHeap;
    }
    m_pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h),
                    transparent ? PegBmp::kTransparentColor : 0u);
    m_bitmap.flags = transparent ? (PegBmp::kTransparent | PegBmp::kTrueColor) : PegBmp::kTrueColor;
    m_bitmap.bitsPerPixel = 32;
    m_bitmap.width = static_cast<std::uint16_t>(w);
    m_bitmap.height = static_cast<std::uint16_t>(h);
    m_bitmap.transparentColor = transparent ? PegBmp::kTransparentColor : 0u;
    m_bitmap.pixels = m_pixels.data();
}

PegOwnedBitmap::PegOwnedBitmap(PegOwnedBitmap&& other) noexcept
    : m_pixels(std::move(other.m_pixels)),
      m_bitmap(other.m_bitmap),
      m_memory(std::exchange(other.m_memory, EMemory::kUncounted))
{
    m_bitmap.pixels = m_pixels.empty() ? nullptr : m_pixels.data();
    other.m_pixels.clear();
    other.m_bitmap = PegBitmap();
}

PegOwnedBitmap& PegOwnedBitmap::operator=(PegOwnedBitmap&& other) noexcept
{
    if (this != &other) {
        // Must come before the pixels and the bitmap are replaced, because `giveBack` asks
        // `byteSize` for the old picture's size.
        giveBack();
        m_pixels = std::move(other.m_pixels);
        m_bitmap = other.m_bitmap;
        m_bitmap.pixels = m_pixels.empty() ? nullptr : m_pixels.data();
        m_memory = std::exchange(other.m_memory, EMemory::kUncounted);
        other.m_pixels.clear();
        other.m_bitmap = PegBitmap();
    }
    return *this;
}

PegOwnedBitmap::~PegOwnedBitmap()
{
    giveBack();
}

void PegOwnedBitmap::giveBack()
{
    if (m_memory != EMemory::kUncounted) {
        PegBitmapMemory::instance().give(byteSize(), m_memory == EMemory::kPool);
        m_memory = EMemory::kUncounted;
    }
}
