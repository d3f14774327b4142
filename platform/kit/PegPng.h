// PNG files of kit pictures: writing (8-bit RGB) and reading (through the image decoder).
#pragma once

#include "kit/PegTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A picture of 32-bit kit pixels, rows top-down without padding.
struct PegPicture {
    int width{0};
    int height{0};
    std::vector<PegColor> pixels;
};

// The PNG file of `height` rows of `width` pixels, `stride` pixels apart;
// the top byte of each pixel is dropped.
std::vector<std::uint8_t> pegEncodePng(const PegColor* pixels, int width, int height, int stride);
// Writes through a temporary file renamed into place; false when it failed.
bool pegWritePngFile(const std::string& path, const PegColor* pixels, int width, int height, int stride);
// Pictures of more pixels than this (4096 x 4096) are refused unread.
constexpr std::size_t kMaxPicturePixels = std::size_t{4096} * 4096;

// The largest sides a picture may have to be decoded.
struct PegPictureLimits {
    int maxWidth{4096};
    int maxHeight{4096};
};

// Why a picture's bytes are refused before its pixels are decoded.
enum class PegPictureFault {
    kNone,
    kUnreadable,  // no PNG, GIF or BMP header, or a size of 0
    kTooLarge,    // beyond the limits (or `kMaxPicturePixels`)
    kTruncated,   // the data is shorter than the header or a chunk claims
};

// Reads only the header (and, for PNG, the chunk lengths; for an uncompressed BMP, the size of its rows): the
// picture's size goes to `width` and `height` when it can be read, and the answer tells whether the pixels may
// be decoded, before anything of their size is allocated.
PegPictureFault pegCheckPicture(const std::uint8_t* bytes, std::size_t size, const PegPictureLimits& limits, int& width,
                                int& height);
// The picture of a PNG (or GIF, BMP) file's bytes; nothing when they do not decode or `pegCheckPicture` refuses
// them.
std::optional<PegPicture> pegDecodePicture(const std::uint8_t* bytes, std::size_t size,
                                           const PegPictureLimits& limits = PegPictureLimits{});
std::optional<PegPicture> pegReadPictureFile(const std::string& path);
