/*
 * Turns tagged byte streams into 32-bit kit bitmaps and writes bitmaps back as such streams. The
 * first three bytes choose the path: "peg" is raw pixels behind a short header and is unpacked
 * here, while "png", "gif" and "bmp" are a tag in front of a picture file that goes to the kit's
 * decoder. Both paths test the size against the data before they allocate the bitmap, and answer
 * null on failure. The two encoders put the matching tag in front, so decode() can tell their
 * output apart.
 */
#include "UIF/CUIFBitmapStream.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include "image/BmpFile.h"
#include "image/LittleEndian.h"
#include "kit/L32Screen.h"
#include "kit/PegPng.h"
#include "kit/PegThing.h"

#include <array>
#include <cstring>
#include <string>

namespace UIF {

namespace {

constexpr std::size_t kTagSize = 3;
// Tag 3, flags 1, depth 1, width 2, height 2 and transparent colour 4 bytes make 13.
constexpr std::size_t kPegHeaderSize = 13;

bool hasTag(const std::uint8_t* bytes, const char* tag)
{
    return std::memcmp(bytes, tag, kTagSize) == 0;
}

// Low byte first: 0x40, 0x01 gives 0x0140 = 320.
std::uint16_t readU16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// One raw pixel of `bytesPerPixel` bytes widened to 0x00RRGGBB.
PegColor widenPixel(const std::uint8_t* p, int bytesPerPixel)
{
    // One byte holds 3 bits red, 3 green and 2 blue; two bytes hold 5, 6 and 5 bits, high byte
    // first, so 0xF8, 0x00 becomes red 248. The low bits are left at 0 and not stretched to 255.
    // Four bytes are taken lowest first, and the fourth is kept as the top byte.
    switch (bytesPerPixel) {
    case 1:
        return pegRgb(static_cast<std::uint8_t>(p[0] & 0xE0), static_cast<std::uint8_t>((p[0] << 3) & 0xE0),
                      static_cast<std::uint8_t>((p[0] << 6) & 0xC0));
    case 2: {
        const std::uint32_t word = (static_cast<std::uint32_t>(p[0]) << 8) | p[1];
        return pegRgb(static_cast<std::uint8_t>(p[0] & 0xF8), static_cast<std::uint8_t>((word >> 3) & 0xFC),
                      static_cast<std::uint8_t>((p[1] << 3) & 0xF8));
    }
    case 3:
        return pegRgb(p[0], p[1], p[2]);
    default:
        return static_cast<PegColor>(p[0]) | (static_cast<PegColor>(p[1]) << 8) | (static_cast<PegColor>(p[2]) << 16) |
               (static_cast<PegColor>(p[3]) << 24);
    }
}

// White as a source of that depth can hold it.
PegColor whiteAtDepth(int bytesPerPixel)
{
    switch (bytesPerPixel) {
    case 1:
        return pegRgb(224, 224, 192);
    case 2:
        return pegRgb(248, 252, 248);
    default:
        return pegRgb(255, 255, 255);
    }
}

std::unique_ptr<PegOwnedBitmap> decodePeg(const std::uint8_t* bytes, std::size_t size)
{
    if (size < kPegHeaderSize) {
        return nullptr;
    }
    const std::uint8_t flags = bytes[3];
    const std::uint8_t depth = bytes[4];
    // Any depth other than 16, 24 or 32 is read as one byte per pixel.
    const int bytesPerPixel = depth == 16 ? 2 : depth == 24 ? 3 : depth == 32 ? 4 : 1;
    const int width = readU16(bytes + 5);
    const int height = readU16(bytes + 7);
    const std::size_t pixelCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The pixels must all be there before their memory is taken.
    if (pixelCount == 0 || (size - kPegHeaderSize) / static_cast<std::size_t>(bytesPerPixel) < pixelCount) {
        return nullptr;
    }
    auto result = std::make_unique<PegOwnedBitmap>(width, height, true, true);
    PegBitmap& bitmap = result->bitmap();
    const std::uint8_t* source = bytes + kPegHeaderSize;
    for (std::size_t i = 0; i < pixelCount; ++i) {
        bitmap.pixels[i] = widenPixel(source + i * static_cast<std::size_t>(bytesPerPixel), bytesPerPixel);
    }
    // The pixels are now direct colours, so the palette flag is cleared whatever the stream said.
    // Transparency is always switched on, with the white of the source depth as its colour; the
    // header's own colour field is not used.
    bitmap.flags = static_cast<std::uint8_t>((flags | PegBmp::kTransparent) & ~PegBmp::kHasPalette);
    bitmap.bitsPerPixel = 32;
    bitmap.transparentColor = whiteAtDepth(bytesPerPixel);
    return result;
}

std::unique_ptr<PegOwnedBitmap> decodeFile(const std::uint8_t* bytes, std::size_t size, bool useTransparentColor,
                                           PegColor transparentColor)
{
    const PegPictureLimits limits = CUIFBitmapStream::pictureLimits();
    int width = 0;
    int height = 0;
    // The size is checked before decoding, so an oversized picture is refused without unpacking
    // it. Only the two faults below are traced here; any other is left to pegDecodePicture, whose
    // empty result becomes null.
    const PegPictureFault fault = pegCheckPicture(bytes, size, limits, width, height);
    if (fault == PegPictureFault::kTooLarge || fault == PegPictureFault::kTruncated) {
        TCSI::trace(TCSI::Channel::UIF, TCSI::kError, TCSI::kProcessing,
                    std::string("UIF::CUIFBitmapStream: picture refused: ") +
                        (fault == PegPictureFault::kTooLarge ? "larger than " + std::to_string(limits.maxWidth) +
                                                                   " x " + std::to_string(limits.maxHeight)
                                                             : std::string("its data is shorter than it claims")) +
                        " (" + std::to_string(width) + " x " + std::to_string(height) + ", " + std::to_string(size) +
                        " bytes)");
        return nullptr;
    }
    std::optional<PegPicture> picture = pegDecodePicture(bytes, size, limits);
    if (!picture) {
        return nullptr;
    }
    auto result = std::make_unique<PegOwnedBitmap>(picture->width, picture->height, useTransparentColor, true);
    PegBitmap& bitmap = result->bitmap();
    for (std::size_t i = 0; i < picture->pixels.size(); ++i) {
        // The top byte is cleared in the pixels and in the transparent colour alike, so that a
        // comparison of whole values finds a match.
        bitmap.pixels[i] = picture->pixels[i] & 0x00FFFFFFu;
    }
    if (useTransparentColor) {
        bitmap.flags |= PegBmp::kTransparent;
        bitmap.transparentColor = transparentColor & 0x00FFFFFFu;
    } else {
        bitmap.flags &= static_cast<std::uint8_t>(~PegBmp::kTransparent);
        bitmap.transparentColor = 0;
    }
    return result;
}

}  // namespace

std::unique_ptr<PegOwnedBitmap> CUIFBitmapStream::decode(const std::uint8_t* bytes, std::size_t size,
                                                         bool useTransparentColor, PegColor transparentColor)
{
    // More than three bytes are needed: hasTag reads three without a length check, and at least
    // one must follow for the decoder.
    if (bytes == nullptr || size <= kTagSize) {
        return nullptr;
    }
    if (hasTag(bytes, "peg")) {
        return decodePeg(bytes, size);
    }
    if (hasTag(bytes, "png") || hasTag(bytes, "gif") || hasTag(bytes, "bmp")) {
        // The tag is not part of the picture file, so it is cut off before the file is decoded.
        return decodeFile(bytes + kTagSize, size - kTagSize, useTransparentColor, transparentColor);
    }
    return nullptr;
}

// A 2 x 1 bitmap gives 13 + 2 * 4 = 21 bytes. A bitmap of another depth, or without pixels, yields
// the 13-byte header alone, which decodePeg refuses for lack of pixels.
std::vector<std::uint8_t> CUIFBitmapStream::encodeBitmapAsPeg(const PegBitmap& bitmap)
{
    std::vector<std::uint8_t> out{'p', 'e', 'g', bitmap.flags, bitmap.bitsPerPixel};
    image::appendU16(out, bitmap.width);
    image::appendU16(out, bitmap.height);
    image::appendU32(out, bitmap.transparentColor);
    // Kit bitmaps hold 32-bit pixels, which are written as they are stored.
    if (bitmap.bitsPerPixel == 32 && bitmap.pixels != nullptr) {
        const std::size_t count = static_cast<std::size_t>(bitmap.width) * bitmap.height;
        out.reserve(out.size() + count * 4);
        for (std::size_t i = 0; i < count; ++i) {
            image::appendU32(out, bitmap.pixels[i]);
        }
    }
    return out;
}

std::vector<std::uint8_t> CUIFBitmapStream::encodeBitmapAsBmp(const PegBitmap& bitmap)
{
    const bool pixels = bitmap.bitsPerPixel == 32 && bitmap.pixels != nullptr;
    std::vector<std::uint8_t> out{'b', 'm', 'p'};
    // Without usable 32-bit pixels, the null pointer goes together with a height of 0, so that no
    // rows are announced for it.
    image::appendBmpFile(out, pixels ? bitmap.pixels : nullptr, bitmap.width, pixels ? bitmap.height : 0);
    return out;
}

// Each side may be kScreenFactor times that of the screen; without a screen the defaults of
// PegPictureLimits stay in force.
PegPictureLimits CUIFBitmapStream::pictureLimits()
{
    PegPictureLimits limits;
    if (const L32Screen* const shownOn = PegThing::screen()) {
        limits.maxWidth = shownOn->getWidth() * kScreenFactor;
        limits.maxHeight = shownOn->getHeight() * kScreenFactor;
    }
    return limits;
}

PegColor CUIFBitmapStream::paletteColor(std::uint8_t index)
{
    static constexpr std::array<std::uint8_t, 8> kLevels{0x00, 0x22, 0x44, 0x66, 0x99, 0xBB, 0xDD, 0xFF};
    static constexpr std::array<std::uint8_t, 4> kBlueLevels{0x00, 0x44, 0xBB, 0xFF};
    // The index is split into 3 bits red, 3 green and 2 blue: 0x49 is 010 010 01 and gives the
    // grey 0x44, 0x44, 0x44. Unlike in widenPixel, the levels reach 0xFF, so index 0xFF is full
    // white.
    return pegRgb(kLevels[index >> 5], kLevels[(index >> 2) & 7], kBlueLevels[index & 3]);
}

}  // namespace UIF
