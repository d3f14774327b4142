// The byte form of bitmaps: a three-letter tag and a PNG, GIF or BMP file or the toolkit's raw bitmap; decoding and the exports.
#pragma once

#include "kit/PegBitmap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct PegPictureLimits;

namespace UIF {

// Decoding keeps no state between calls; a stream that does not decode gives null.
class CUIFBitmapStream {
public:
    // A picture may be this many times as wide and as high as the kit's screen: no screen shows more of one.
    static constexpr int kScreenFactor = 4;

    // The decoded 32-bit bitmap of a "png", "gif", "bmp" or "peg" stream.
    // A "peg" bitmap is always transparent, with white at its source's
    // precision; the others are transparent with `transparentColor` when
    // `useTransparentColor` is set. A PNG, GIF or BMP file beyond `pictureLimits`, or whose data is shorter
    // than it claims, is refused with an Error line before its pixels are allocated.
    static std::unique_ptr<PegOwnedBitmap> decode(const std::uint8_t* bytes, std::size_t size, bool useTransparentColor,
                                                  PegColor transparentColor);
    // The "peg" stream of a bitmap: header and its pixels at its own depth
    // (8, 16, 24 or 32 bits; other depths give the header only).
    static std::vector<std::uint8_t> encodeBitmapAsPeg(const PegBitmap& bitmap);
    // "bmp" followed by a BMP file: 32-bit pixels are written as 24-bit
    // rows from the bottom, each padded to a multiple of 4 bytes.
    static std::vector<std::uint8_t> encodeBitmapAsBmp(const PegBitmap& bitmap);
    // The kit's screen's sides times `kScreenFactor`; the kit's own limits while there is no screen.
    static PegPictureLimits pictureLimits();
    // Entry `index` of the toolkit's 3-3-2 colour table.
    static PegColor paletteColor(std::uint8_t index);
};

}  // namespace UIF
