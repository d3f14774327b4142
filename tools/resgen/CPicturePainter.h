// Draws a picture from its recipe: the family's shape in the palette's colours of the state and tone, the subject's
// glyph and the label, with the key colour where the shape leaves the picture open.
#pragma once

#include "CCanvas.h"
#include "CGlyphSource.h"
#include "CPictureCatalogue.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace resgen {

// A key of a bar at the screen's right edge: its top and height on a bar 272 high.
struct SBarKey {
    double top{0.0};
    double height{0.0};
};

class CPicturePainter {
public:
    CPicturePainter(const CPictureCatalogue& catalogue, CGlyphSource& glyphs) : m_catalogue(catalogue), m_glyphs(glyphs)
    {
    }

    // The pixels (0xRRGGBB, rows top-down) of `recipe` at `width` x `height`; false with the reason in `error`
    // (an unknown family, a glyph that does not render).
    bool paint(const SRecipe& recipe, int width, int height, std::vector<std::uint32_t>& pixels, std::string& error);

    // The families the painter knows.
    static bool knowsFamily(const std::string& family);

private:
    // The colours of a body in one tone and state.
    struct SBody {
        Rgb top{0};
        Rgb bottom{0};
        Rgb frame{0};
        Rgb ink{0};
    };
    SBody body(const std::string& tone, const std::string& state) const;
    Rgb colour(const std::string& name) const { return m_catalogue.colour(name); }

    bool drawGlyph(CCanvas& canvas, const SRecipe& recipe, double cx, double cy, double size, Rgb ink,
                   std::string& error, double opacity = 1.0);
    void drawLabel(CCanvas& canvas, const std::string& text, double cx, double cy, double maxWidth, int pixelHeight,
                   Rgb ink);
    void drawBody(CCanvas& canvas, const SRecipe& recipe, const SBody& colours, double x, double y, double w, double h);
    // A triangle whose right angle lies at (right, top), with legs `leg` long, filled with `fill` and edged in the
    // frame's colour along its long side, with the recipe's subject at 0.3 of the legs, `glyphShare` of a leg high.
    bool drawCornerMark(CCanvas& canvas, const SRecipe& recipe, const SBody& colours, Rgb fill, double right,
                        double top, double leg, double glyphShare, std::string& error);

    bool paintButton(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintIcon(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintPanel(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintIllustration(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    void paintCrumb(CCanvas& canvas, const SRecipe& recipe);
    void paintField(CCanvas& canvas, const SRecipe& recipe);
    void paintProgress(CCanvas& canvas, const SRecipe& recipe);
    void paintSlider(CCanvas& canvas, const SRecipe& recipe);
    void paintSwitch(CCanvas& canvas, const SRecipe& recipe);
    void paintRaster(CCanvas& canvas, const SRecipe& recipe);
    void paintColourWheel(CCanvas& canvas);
    void paintBackground(CCanvas& canvas, const SRecipe& recipe);
    bool paintMarker(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    void paintStitchCard(CCanvas& canvas, const SRecipe& recipe);
    bool paintPlate(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintOverlay(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintDrawing(CCanvas& canvas, const SRecipe& recipe, std::string& error);
    bool paintMenuBar(CCanvas& canvas, const SRecipe& recipe, std::span<const SBarKey> keys, std::string& error);

    const CPictureCatalogue& m_catalogue;
    CGlyphSource& m_glyphs;
};

}  // namespace resgen
