// The glyphs of the pictures: icons of the icon font (FreeType), the machine's own vector icons (librsvg) and
// letters (FreeType), each as a coverage mask of the size asked for. Build time only.
#pragma once

#include "CCanvas.h"
#include "CPictureCatalogue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace resgen {

class CGlyphSource {
public:
    struct SFiles {
        std::string iconFont;    // the icon font (TrueType)
        std::string codepoints;  // the font's list of icon names and their code points
        std::string vectorDir;   // the folder of the machine's own vector icons ("<stem>.svg")
        std::string textFont;    // the letters (TrueType, bold)
        std::string drawingDir;  // the folder of the machine's whole drawings ("<stem>.svg"), in their own colours
    };

    CGlyphSource();
    ~CGlyphSource();
    CGlyphSource(const CGlyphSource&) = delete;
    CGlyphSource& operator=(const CGlyphSource&) = delete;

    // Opens the fonts and reads the code points; false with the reason in `error`.
    bool open(const SFiles& files, std::string& error);

    // `glyph` drawn into a square of `size` pixels (its design box; the glyph keeps the box's margin), or an
    // empty mask with the reason in `error` (an icon name the font lacks, a vector file that does not render).
    SMask render(const SGlyph& glyph, int size, std::string& error);
    // `text` in the letter font, at most `maxWidth` wide and `pixelHeight` high (smaller where it does not fit).
    SMask renderText(const std::string& text, int pixelHeight, int maxWidth);
    // The drawing `stem` in its own colours, stretched over `width` x `height` pixels: premultiplied 0xAARRGGBB a
    // pixel, row by row; empty with the reason in `error` when the file is missing or does not render.
    std::vector<std::uint32_t> renderDrawing(const std::string& stem, int width, int height, std::string& error);
    // Whether the icon font has an icon of that name.
    bool hasFontIcon(const std::string& name) const { return m_codepoints.count(name) != 0; }

private:
    SMask renderFontIcon(const std::string& name, int size, std::string& error);
    SMask renderVector(const std::string& stem, int size, std::string& error);

    struct SFreeType;
    std::unique_ptr<SFreeType> m_freeType;
    std::map<std::string, unsigned> m_codepoints;
    std::string m_vectorDir;
    std::string m_drawingDir;
    std::map<std::pair<std::string, int>, SMask> m_cache;
};

// `mask` turned by 90, 180 or 270 degrees clockwise, or mirrored left to right ("mirror") or top to bottom
// ("flip"); unchanged for an empty `how`.
SMask turnMask(const SMask& mask, const std::string& how);

}  // namespace resgen
