// The picture of an embroidery font in the design choice: a sample word drawn with the font's strokes, as the
// machine's previews of designs are (its lines on white, the key colour), and carried by the font's catalog entry.
#pragma once

#include "HersheyFont.h"

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {

// The word each font's picture shows.
constexpr const char* kFontSample = "Abc";
// The design choice's tile picture, in pixels.
constexpr int kFontPreviewSize = 80;

// The strokes of `sample` set in `glyphs` (a ".jhf" file's), fitted into a `width` x `height` picture with a margin,
// as the catalog's preview property holds it: "bmp" and an uncompressed 24-bit bitmap, white where nothing is drawn.
// Empty when the sample has no stroke or the size is too small.
std::vector<std::uint8_t> fontPreview(const std::vector<SHersheyGlyph>& glyphs, const std::string& sample, int width,
                                      int height);

}  // namespace designgen
