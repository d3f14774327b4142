// Kit bitmaps: a header and pixel rows, and the capture of a screen rectangle.
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>
#include <vector>

// Bitmap flags of the kit.
namespace PegBmp {
constexpr std::uint8_t kTransparent = 0x10;
constexpr std::uint8_t kTrueColor = 0x02;
// A palette follows the pixel data (never set for 32-bit pictures).
constexpr std::uint8_t kHasPalette = 0x80;
constexpr PegColor kTransparentColor = 0xFFFFFE;
}  // namespace PegBmp

// A bitmap over pixels it does not own. 32 bits per pixel, rows top-down
// without padding.
struct PegBitmap {
    std::uint8_t flags{PegBmp::kTrueColor};
    std::uint8_t bitsPerPixel{32};
    std::uint16_t width{0};
    std::uint16_t height{0};
    PegColor transparentColor{0};
    PegColor* pixels{nullptr};

    bool hasTransparency() const { return (flags & PegBmp::kTransparent) != 0; }
};

// A bitmap that owns its pixels (`makeBitmap`, screen captures, decoded
// pictures). Decoded pictures are counted in the kit's bitmap memory
// (`PegBitmapMemory`), whose shortage hook may free other pictures first.
class PegOwnedBitmap {
public:
    PegOwnedBitmap() = default;
    PegOwnedBitmap(int width, int height, bool transparent, bool inBitmapMemory = false);
    PegOwnedBitmap(PegOwnedBitmap&& other) noexcept;
    PegOwnedBitmap& operator=(PegOwnedBitmap&& other) noexcept;
    PegOwnedBitmap(const PegOwnedBitmap&) = delete;
    PegOwnedBitmap& operator=(const PegOwnedBitmap&) = delete;
    ~PegOwnedBitmap();

    PegBitmap& bitmap() { return m_bitmap; }
    const PegBitmap& bitmap() const { return m_bitmap; }
    std::size_t byteSize() const { return m_pixels.size() * sizeof(PegColor); }

private:
    enum class EMemory : std::uint8_t { kUncounted, kHeap, kPool };

    void giveBack();

    std::vector<PegColor> m_pixels;
    PegBitmap m_bitmap;
    EMemory m_memory{EMemory::kUncounted};
};

// A copy of a screen rectangle.
struct PegCapture {
    PegRect rect{};
    PegOwnedBitmap picture;
    bool valid{false};
};
