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
// The picture of a PNG (or GIF, BMP) file's bytes; nothing when they do not decode.
std::optional<PegPicture> pegDecodePicture(const std::uint8_t* bytes, std::size_t size);
std::optional<PegPicture> pegReadPictureFile(const std::string& path);
