// The single-stroke fonts of the Hershey collection (Debian package hershey-fonts-data, ".jhf" files) and the
// embroidery font made from one: a glyph per character, stitched along its strokes.
#pragma once

#include "Geometry.h"
#include "StitchPlan.h"
#include "Stitches.h"

#include <cstdint>
#include <string>
#include <vector>

namespace designgen {

// One glyph of a ".jhf" file: its left and right bearing and its strokes, in
// the font's units (y downwards).
struct SHersheyGlyph {
    int left{0};
    int right{0};
    std::vector<std::vector<SPoint>> strokes;
};

// The glyphs of `text`, in file order (the first is the space, then the
// printable ASCII characters); false with `error` on a damaged file.
bool readHershey(const std::string& text, std::vector<SHersheyGlyph>& glyphs, std::string& error);

// One glyph of an embroidery font: its character, where the next one starts
// (its advance, in 0.1 mm) and what a reader finds in its layer.
struct SFontGlyph {
    int code{0};
    int advance{0};
    SFigures figures;
};

// The characters an embroidery font made from a ".jhf" file holds, in glyph
// order: the capitals, the small letters, the digits, the space and the signs.
std::string fontCharacters();

// The ".exp" stream of an embroidery font from `glyphs` (a ".jhf" file's):
// one layer per character of `fontCharacters`, capitals `height` mm high,
// each stroke a running (or triple) stitch, each layer starting at its
// glyph's origin on the baseline and ending with a jump to the next glyph's.
bool buildFont(const std::vector<SHersheyGlyph>& glyphs, double height, bool triple, const SRunSettings& run,
               std::vector<std::uint8_t>& bytes, std::vector<SFontGlyph>& made, std::string& error);

}  // namespace designgen
