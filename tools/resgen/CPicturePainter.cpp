#include "CPicturePainter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace resgen {
namespace {

constexpr double kPi = 3.14159265358979323846;
// The rows of values the screens write over the top of a "low" icon.
constexpr double kValueRowsHeight = 16.0;
// Where the band below a help page's text begins, as a share of the page's height.
constexpr double kBandTop = 0.64;
// A corner mark keeps a pixel inside the part of its picture that is shown; its glyph's share of the mark's legs.
constexpr double kCornerInset = 1.0;
constexpr double kCornerGlyph = 0.72;

constexpr std::string_view kFamilies[] = {
    "button",       "key",          "dial",        "icon",  "status-icon", "crumb-icon", "panel",    "popup",
    "background",   "illustration", "crumb",       "field", "progress",    "slider",     "switch",   "raster",
    "colour-wheel", "marker",       "stitch-card", "plate", "overlay",     "drawing",    "menu-bar", "tab-bar"};

// The keys of a menu bar (the embroidery screens': 60 high from 3, 72, 139 and 207) and of the stitch selection's
// category bar (its six tabs), each from its top on a bar 272 high.
constexpr resgen::SBarKey kMenuBarKeys[] = {{3, 60}, {72, 60}, {139, 60}, {207, 60}};
constexpr resgen::SBarKey kTabBarKeys[] = {{2, 44}, {45, 46}, {91, 46}, {135, 46}, {182, 44}, {225, 44}};

double cornerRadius(double w, double h)
{
    return std::clamp(std::min(w, h) * 0.18, 2.0, 9.0);
}

SCorners cornersOf(const std::string& shape)
{
    SCorners corners;
    if (shape == "left") {
        corners.topRight = corners.bottomRight = false;
    } else if (shape == "right") {
        corners.topLeft = corners.bottomLeft = false;
    } else if (shape == "top" || shape == "tab") {
        corners.bottomLeft = corners.bottomRight = false;
    } else if (shape == "bottom") {
        corners.topLeft = corners.topRight = false;
    } else if (shape == "square" || shape == "middle") {
        corners = {false, false, false, false};
    }
    return corners;
}

}  // namespace

bool CPicturePainter::knowsFamily(const std::string& family)
{
    return std::find(std::begin(kFamilies), std::end(kFamilies), family) != std::end(kFamilies);
}

CPicturePainter::SBody CPicturePainter::body(const std::string& tone, const std::string& state) const
{
    // A state the tone does not colour looks as the tone's normal; a tone the palette lacks as the light one.
    const std::string base = m_catalogue.hasColour(tone + ".normal.top") ? tone : "light";
    const std::string prefix =
        m_catalogue.hasColour(base + "." + state + ".top") ? base + "." + state : base + ".normal";
    SBody colours;
    colours.top = colour(prefix + ".top");
    colours.bottom = colour(prefix + ".bottom");
    colours.frame = colour(prefix + ".frame");
    colours.ink = colour(prefix + ".ink");
    return colours;
}

bool CPicturePainter::paint(const SRecipe& recipe, int width, int height, std::vector<std::uint32_t>& pixels,
                            std::string& error)
{
    if (!knowsFamily(recipe.family)) {
        error = "the family " + recipe.family + " of " + recipe.name + " is not drawn";
        return false;
    }
    CCanvas canvas(width, height);
    const std::string& family = recipe.family;
    bool ok = true;
    Rgb ground = colour("surface");
    if (family == "button" || family == "key" || family == "dial") {
        ok = paintButton(canvas, recipe, error);
    } else if (family == "icon" || family == "status-icon" || family == "crumb-icon") {
        ok = paintIcon(canvas, recipe, error);
        const SBody colours =
            body(family == "status-icon" ? "status" : (family == "crumb-icon" ? "crumb" : recipe.tone), recipe.state);
        ground = mix(colours.top, colours.bottom, 0.5);
    } else if (family == "panel" || family == "popup") {
        ok = paintPanel(canvas, recipe, error);
    } else if (family == "background") {
        paintBackground(canvas, recipe);
    } else if (family == "illustration") {
        ok = paintIllustration(canvas, recipe, error);
    } else if (family == "crumb") {
        paintCrumb(canvas, recipe);
    } else if (family == "field") {
        paintField(canvas, recipe);
    } else if (family == "progress") {
        paintProgress(canvas, recipe);
    } else if (family == "slider") {
        paintSlider(canvas, recipe);
    } else if (family == "switch") {
        paintSwitch(canvas, recipe);
    } else if (family == "raster") {
        paintRaster(canvas, recipe);
    } else if (family == "colour-wheel") {
        paintColourWheel(canvas);
    } else if (family == "marker") {
        ok = paintMarker(canvas, recipe, error);
        if (recipe.shape == "corner") {
            // The band's edge shades into the band, not into a surface it is not shown on.
            ground = body(recipe.tone, recipe.state).bottom;
        }
    } else if (family == "stitch-card") {
        paintStitchCard(canvas, recipe);
    } else if (family == "plate") {
        ok = paintPlate(canvas, recipe, error);
    } else if (family == "overlay") {
        ok = paintOverlay(canvas, recipe, error);
    } else if (family == "drawing") {
        ok = paintDrawing(canvas, recipe, error);
    } else if (family == "menu-bar") {
        ok = paintMenuBar(canvas, recipe, kMenuBarKeys, error);
    } else if (family == "tab-bar") {
        ok = paintMenuBar(canvas, recipe, kTabBarKeys, error);
    }
    if (!ok) {
        return false;
    }
    pixels = canvas.pixels(recipe.key, ground);
    return true;
}

bool CPicturePainter::drawGlyph(CCanvas& canvas, const SRecipe& recipe, double cx, double cy, double size, Rgb ink,
                                std::string& error, double opacity)
{
    if (recipe.subject.empty()) {
        return true;
    }
    const SGlyph* glyph = m_catalogue.glyph(recipe.subject);
    if (glyph == nullptr) {
        error = "the subject " + recipe.subject + " has no glyph";
        return false;
    }
    const int pixels = std::max(4, static_cast<int>(std::lround(size)));
    SMask mask = m_glyphs.render(*glyph, pixels, error);
    if (mask.width == 0) {
        error = recipe.name + ": " + error;
        return false;
    }
    mask = turnMask(mask, recipe.rotate);
    canvas.drawMask(mask, static_cast<int>(std::lround(cx - mask.width / 2.0)),
                    static_cast<int>(std::lround(cy - mask.height / 2.0)), ink, opacity);
    return true;
}

void CPicturePainter::drawLabel(CCanvas& canvas, const std::string& text, double cx, double cy, double maxWidth,
                                int pixelHeight, Rgb ink)
{
    const SMask mask = m_glyphs.renderText(text, pixelHeight, static_cast<int>(maxWidth));
    canvas.drawMask(mask, static_cast<int>(std::lround(cx - mask.width / 2.0)),
                    static_cast<int>(std::lround(cy - mask.height / 2.0)), ink);
}

void CPicturePainter::drawBody(CCanvas& canvas, const SRecipe& recipe, const SBody& colours, double x, double y,
                               double w, double h)
{
    double radius = cornerRadius(w, h);
    if (recipe.shape == "pill") {
        radius = std::min(w, h) / 2.0;
    } else if (recipe.shape == "round") {
        const double r = std::min(w, h) / 2.0 - 0.5;
        canvas.fillCircle(x + w / 2.0, y + h / 2.0, r, colours.top);
        canvas.strokeCircle(x + w / 2.0, y + h / 2.0, r - 0.5, 1.0, colours.frame);
        return;
    }
    const SCorners corners = cornersOf(recipe.shape);
    canvas.fillRoundRect(x, y, w, h, radius, colours.top, colours.bottom, corners);
    if (recipe.state == "pressed") {
        // A pressed body lies lower: its upper edge in shadow.
        canvas.fillRoundRect(x + 1, y + 1, w - 2, std::min(3.0, h / 4.0), radius, shade(colours.top, -0.18),
                             colours.top, corners);
    } else if (recipe.state != "disabled" && recipe.state != "dimmed") {
        // A raised body catches the light along its upper edge.
        canvas.line(x + radius, y + 1.5, x + w - radius, y + 1.5, 1.0, shade(colours.top, 0.45));
    }
    const double frameWidth = recipe.state == "selected" || recipe.state == "highlighted" ? 2.0 : 1.0;
    canvas.strokeRoundRect(x, y, w, h, radius, frameWidth, colours.frame, corners);
    if (recipe.state == "changed") {
        // A setting away from its default: a dot in the corner.
        canvas.fillCircle(x + w - 6, y + 6, 3.0, colour("mark.changed"));
    }
}

bool CPicturePainter::paintButton(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone, recipe.state);
    drawBody(canvas, recipe, colours, 0.5, 0.5, w - 1, h - 1);
    if (recipe.family == "key") {
        // A key cap: its lower edge thicker, as the key's side.
        canvas.fillRoundRect(1.5, h - 4, w - 3, 3, 2, shade(colours.bottom, -0.12), shade(colours.bottom, -0.2),
                             cornersOf("bottom"));
    } else if (recipe.family == "dial") {
        // The value's window, sunk into the body.
        const double inset = std::clamp(std::min(w, h) * 0.12, 3.0, 6.0);
        canvas.fillRoundRect(inset, inset, w - 2 * inset, h - 2 * inset, 3, colour("field.top"), colour("field.bottom"),
                             cornersOf(recipe.shape));
        canvas.strokeRoundRect(inset, inset, w - 2 * inset, h - 2 * inset, 3, 1, colour("field.frame"),
                               cornersOf(recipe.shape));
    }
    const double side = std::min(w, h);
    const double scale = recipe.glyphScale > 0 ? recipe.glyphScale : (recipe.family == "dial" ? 0.5 : 0.62);
    if (!recipe.label.empty()) {
        const bool both = !recipe.subject.empty();
        if (both && !drawGlyph(canvas, recipe, w / 2.0, h * 0.38, side * scale * 0.75, colours.ink, error)) {
            return false;
        }
        const int textHeight = static_cast<int>(std::clamp(h * (both ? 0.3 : 0.48), 8.0, 20.0));
        drawLabel(canvas, recipe.label, w / 2.0, both ? h * 0.78 : h / 2.0, w - 6, textHeight,
                  recipe.family == "dial" ? colour("field.ink") : colours.ink);
        return true;
    }
    return drawGlyph(canvas, recipe, w / 2.0, h / 2.0, side * scale,
                     recipe.family == "dial" ? colour("field.ink") : colours.ink, error);
}

bool CPicturePainter::paintIcon(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const std::string tone =
        recipe.family == "status-icon" ? "status" : (recipe.family == "crumb-icon" ? "crumb" : recipe.tone);
    const SBody colours = body(tone, recipe.state);
    const double scale = recipe.glyphScale > 0 ? recipe.glyphScale : 0.82;
    if (!recipe.label.empty()) {
        if (!drawGlyph(canvas, recipe, w / 2.0, h * 0.4, std::min(w, h) * scale * 0.75, colours.ink, error)) {
            return false;
        }
        drawLabel(canvas, recipe.label, w / 2.0, h * 0.82, w - 2, static_cast<int>(std::clamp(h * 0.3, 7.0, 16.0)),
                  colours.ink);
        return true;
    }
    // An icon the screens write a value over at its top left: the glyph smaller, below and right of the value.
    if (recipe.shape == "under-value") {
        const double size = std::min(w, h) * (recipe.glyphScale > 0 ? recipe.glyphScale : 0.6);
        return drawGlyph(canvas, recipe, w * 0.55, h - size / 2.0 - 1.0, size, colours.ink, error);
    }
    // An icon the screens write rows of values over at its top (a status-bar cell's plate width above its needle):
    // the glyph in the part below them, at the bottom.
    if (recipe.shape == "low") {
        const double room = std::max(4.0, h - kValueRowsHeight);
        const double size = std::min(w, room) * (recipe.glyphScale > 0 ? recipe.glyphScale : 0.92);
        return drawGlyph(canvas, recipe, w / 2.0, h - size / 2.0 - 1.0, size, colours.ink, error);
    }
    // An icon twice as wide as high lies on a value dial whose value the screens write in its middle: the glyph at
    // its left end.
    const bool wide = w >= 2.0 * h;
    const double cx = wide ? h * 0.5 + 2.0 : w / 2.0;
    return drawGlyph(canvas, recipe, cx, h / 2.0, std::min(w, h) * (wide ? 0.7 : scale), colours.ink, error);
}

bool CPicturePainter::paintPanel(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    const double w = canvas.width();
    const double h = canvas.height();
    if (!recipe.tiles.empty()) {
        // A menu's matrix: a tile under each entry, as the entries' own buttons are drawn, and nothing between them.
        const SBody colours = body(recipe.tone, recipe.state);
        SRecipe tile = recipe;
        tile.shape.clear();
        for (const SRecipe::SPart& part : recipe.tiles) {
            if (part.x + part.width > w || part.y + part.height > h) {
                error = recipe.name + ": a tile leaves the picture";
                return false;
            }
            drawBody(canvas, tile, colours, part.x + 0.5, part.y + 0.5, part.width - 1, part.height - 1);
        }
        return true;
    }
    const std::string tone = recipe.tone == "light" ? (recipe.family == "popup" ? "popup" : "panel") : recipe.tone;
    const SBody colours = body(tone, recipe.state);
    if (recipe.family == "popup") {
        const double radius = std::clamp(std::min(w, h) * 0.05, 4.0, 10.0);
        canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, radius, colours.top, colours.bottom);
        canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, 2.0, colours.frame);
        // The pop-up's title band.
        const double band = std::min(36.0, h * 0.16);
        canvas.fillRoundRect(2.5, 2.5, w - 5, band, radius - 1, shade(colours.top, -0.05), shade(colours.top, -0.1),
                             cornersOf("top"));
    } else {
        // A page with a band below its text keeps square corners, as a plain panel.
        const bool square = recipe.shape.empty() || recipe.shape == "band-below";
        const SCorners corners = square ? SCorners{false, false, false, false} : cornersOf(recipe.shape);
        const double radius = square ? 0.0 : cornerRadius(w, h);
        canvas.fillRoundRect(0, 0, w, h, radius, colours.top, colours.bottom, corners);
        if (recipe.shape == "framed" || recipe.shape == "round") {
            canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, 1.0, colours.frame, corners);
        } else {
            // A flat panel keeps its edge: a line of its frame colour round it.
            canvas.strokeRoundRect(0, 0, w, h, radius, 1.0, colours.frame, corners);
        }
    }
    if (recipe.shape == "band-below" && !recipe.subject.empty()) {
        // A help page whose text fills its upper part: the subject stands whole in a band across the lower part,
        // apart from the text. The screens show such a page shifted left by a sixth of its width, so the subject
        // stands in the middle of what is in sight.
        const double top = std::round(h * kBandTop);
        const Rgb band = shade(colours.bottom, -0.06);
        canvas.fillRoundRect(1, top, w - 2, h - top - 1, 0, band, shade(band, -0.04), {false, false, false, false});
        canvas.line(1, top + 0.5, w - 1, top + 0.5, 1.0, colours.frame);
        const double size = (h - top) * (recipe.glyphScale > 0 ? recipe.glyphScale : 0.8);
        return drawGlyph(canvas, recipe, w * (7.0 / 12.0), (top + h) / 2.0, size, colours.ink, error);
    }
    if (!recipe.subject.empty()) {
        const double scale = recipe.glyphScale > 0 ? recipe.glyphScale : 0.5;
        return drawGlyph(canvas, recipe, w / 2.0, h / 2.0, std::min(w, h) * scale, colours.ink, error,
                         w > 120 && h > 120 ? 0.25 : 1.0);
    }
    return true;
}

bool CPicturePainter::paintIllustration(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone == "light" ? "card" : recipe.tone, recipe.state);
    const double radius = std::clamp(std::min(w, h) * 0.08, 3.0, 10.0);
    canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, radius, colours.top, colours.bottom);
    canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, 1.0, colours.frame);
    const double scale = recipe.glyphScale > 0 ? recipe.glyphScale : 0.66;
    const double side = std::min(w, h) * scale;
    if (!recipe.label.empty()) {
        if (!drawGlyph(canvas, recipe, w / 2.0, h * 0.42, side * 0.8, colours.ink, error)) {
            return false;
        }
        drawLabel(canvas, recipe.label, w / 2.0, h * 0.85, w - 8, static_cast<int>(std::clamp(h * 0.13, 9.0, 18.0)),
                  colours.ink);
        return true;
    }
    return drawGlyph(canvas, recipe, w / 2.0, h / 2.0, side, colours.ink, error);
}

void CPicturePainter::paintCrumb(CCanvas& canvas, const SRecipe& recipe)
{
    // A bread-crumb: a bar whose right end points on to the next crumb.
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone == "light" ? "crumb" : recipe.tone, recipe.state);
    const double tip = std::min(w * 0.35, h * 0.4);
    const double notch = recipe.shape == "first" ? 0.0 : tip;
    canvas.fillPolygon({{0, 0}, {w - tip, 0}, {w, h / 2.0}, {w - tip, h}, {0, h}, {notch, h / 2.0}}, colours.top);
    canvas.line(w - tip, 0.5, w - 0.5, h / 2.0, 1.2, colours.frame);
    canvas.line(w - 0.5, h / 2.0, w - tip, h - 0.5, 1.2, colours.frame);
}

void CPicturePainter::paintField(CCanvas& canvas, const SRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const bool selected = recipe.state == "selected" || recipe.state == "pressed";
    const double radius = std::clamp(h * 0.15, 2.0, 6.0);
    // A dark field is a display the screens write light figures on; a mid one carries light and dark texts alike.
    const std::string prefix = recipe.tone == "dark" ? "dark.pressed" : (recipe.tone == "mid" ? "mid.normal" : "field");
    const Rgb top = colour(prefix + ".top");
    const Rgb bottom = colour(prefix + ".bottom");
    const Rgb frame = colour(prefix + ".frame");
    if (recipe.shape == "open") {
        // A field laid over a colour the screens show beneath it (a thread's): its frame alone, the middle left
        // to the key colour so that the colour and the texts written on it show through.
        canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, 2.0, frame);
        canvas.strokeRoundRect(2.0, 2.0, w - 4, h - 4, radius - 1.0, 1.0, shade(frame, 0.45));
        return;
    }
    canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, radius, top, bottom);
    canvas.fillRoundRect(1.5, 1.5, w - 3, 2.5, radius, shade(top, -0.12), top, cornersOf("top"));
    canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, selected ? 2.0 : 1.0, selected ? colour("accent") : frame);
}

bool CPicturePainter::paintOverlay(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    // Laid over a whole screen that stays in sight: open but for a frame round the edge and a badge of the subject
    // in the upper right corner.
    const double w = canvas.width();
    const double h = canvas.height();
    const Rgb accent = colour("accent");
    canvas.strokeRoundRect(0, 0, w, h, 6, 3.0, accent);
    const double badge = std::clamp(std::min(w, h) * 0.14, 16.0, 40.0);
    const double cx = w - badge / 2.0 - 8;
    const double cy = badge / 2.0 + 8;
    canvas.fillCircle(cx, cy, badge / 2.0, accent);
    return drawGlyph(canvas, recipe, cx, cy, badge * 0.75, colour("light.selected.ink"), error);
}

bool CPicturePainter::paintDrawing(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    // A whole drawing in its own colours (the machine's front, its pedal): the recipe's shape names the file.
    if (recipe.shape.empty()) {
        error = "the drawing " + recipe.name + " names no file (shape=)";
        return false;
    }
    const std::vector<std::uint32_t> argb =
        m_glyphs.renderDrawing(recipe.shape, canvas.width(), canvas.height(), error);
    if (argb.empty()) {
        error = recipe.name + ": " + error;
        return false;
    }
    canvas.drawImage(argb);
    return true;
}

bool CPicturePainter::paintPlate(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    // A dark plate the screens write a value on: the subject small in its upper left corner, out of the value's way.
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone == "light" ? "dark" : recipe.tone, recipe.state);
    const double radius = std::clamp(std::min(w, h) * 0.15, 2.0, 6.0);
    canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, radius, colours.top, colours.bottom);
    canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, radius, 1.0, colours.frame);
    if (recipe.shape == "lead") {
        // A field whose value the screens write right of its icon: the subject at the left end, as high as the
        // plate allows, in the ink the value is written in.
        const double lead = h - 4.0;
        return drawGlyph(canvas, recipe, 2.0 + lead / 2.0, h / 2.0, lead, colours.ink, error);
    }
    const double side = std::clamp(std::min(w, h) * 0.42, 7.0, 22.0);
    return drawGlyph(canvas, recipe, 2 + side / 2.0, 2 + side / 2.0, side, mix(colours.ink, colours.top, 0.35), error);
}

void CPicturePainter::paintProgress(CCanvas& canvas, const SRecipe& recipe)
{
    // On whole pixels: the screens show the part of the fill up to the value, and its last column stays the fill's
    // colour up to the frame one pixel inside the edge.
    const double w = canvas.width();
    const double h = canvas.height();
    // Square corners: the screens show the bar from a row near its top, where a rounded corner would end it early.
    const double radius = 0.0;
    const bool trough = recipe.shape == "trough";
    canvas.fillRoundRect(0, 0, w, h, radius, colour(trough ? "trough.top" : "fill.top"),
                         colour(trough ? "trough.bottom" : "fill.bottom"));
    canvas.strokeRoundRect(0, 0, w, h, radius, 1.0, colour(trough ? "trough.frame" : "fill.frame"));
}

void CPicturePainter::paintSlider(CCanvas& canvas, const SRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone, recipe.state);
    if (recipe.shape == "handle") {
        const double r = std::min(w, h) / 2.0 - 1.0;
        canvas.fillCircle(w / 2.0, h / 2.0 + 0.8, r, shade(colours.frame, -0.2));
        canvas.fillCircle(w / 2.0, h / 2.0, r, colours.top);
        canvas.fillCircle(w / 2.0, h / 2.0 + r * 0.15, r * 0.75, colours.bottom);
        canvas.strokeCircle(w / 2.0, h / 2.0, r - 0.5, 1.0, colours.frame);
        for (const double dx : {-0.25, 0.0, 0.25}) {
            canvas.line(w / 2.0 + dx * r, h / 2.0 - r * 0.35, w / 2.0 + dx * r, h / 2.0 + r * 0.35, 1.0, colours.frame);
        }
        return;
    }
    if (recipe.shape == "marker") {
        canvas.fillPolygon({{0.5, 0.5}, {w - 0.5, 0.5}, {w / 2.0, h - 0.5}}, colour("accent"));
        return;
    }
    // The scale: a groove along the longer side with ticks beside it.
    const bool upright = h > w;
    const double length = upright ? h : w;
    const double across = upright ? w : h;
    const double groove = std::clamp(across * 0.12, 3.0, 8.0);
    // Shape "low": a scale whose value bar runs off its middle, below it when lying (the handle rides above it) and
    // right of it when upright; the groove lies under the bar, the ticks between it and the far edge.
    const bool low = recipe.shape == "low";
    const double mid = low ? across * 0.65 : across / 2.0;
    const double room = low ? across - mid - groove - 2.0 : across;
    if (upright) {
        // The upright groove runs its shade along its length: a deep groove, on which the white value bar shows.
        canvas.fillRoundRect(mid - groove / 2.0, 4, groove, length - 8, groove / 2.0, colour("trough.deep"),
                             colour("trough.deep"));
        canvas.strokeRoundRect(mid - groove / 2.0, 4, groove, length - 8, groove / 2.0, 1.0,
                               shade(colour("trough.deep"), -0.3));
    } else {
        canvas.fillRoundRect(4, mid - groove / 2.0, length - 8, groove, groove / 2.0, colour("trough.top"),
                             colour("trough.bottom"));
        canvas.strokeRoundRect(4, mid - groove / 2.0, length - 8, groove, groove / 2.0, 1.0, colour("trough.frame"));
    }
    const int ticks = 10;
    for (int i = 0; i <= ticks; ++i) {
        const double t = 6 + (length - 12) * i / ticks;
        const double reach = std::min(i % 5 == 0 ? across * 0.3 : across * 0.18, i % 5 == 0 ? room : room * 0.6);
        if (upright) {
            canvas.line(mid + groove, t, mid + groove + reach, t, 1.0, colours.ink);
        } else {
            canvas.line(t, mid + groove, t, mid + groove + reach, 1.0, colours.ink);
        }
    }
}

void CPicturePainter::paintSwitch(CCanvas& canvas, const SRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body(recipe.tone, recipe.state);
    if (recipe.shape == "knob") {
        const double r = std::min(w, h) / 2.0 - 1.5;
        canvas.fillRoundRect(1.5, 1.5, w - 3, h - 3, r, colours.top, colours.bottom);
        canvas.strokeRoundRect(1.5, 1.5, w - 3, h - 3, r, 1.0, colours.frame);
        return;
    }
    const double r = h / 2.0 - 0.5;
    canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, r, colour("trough.top"), colour("trough.bottom"));
    canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, r, 1.0, colour("trough.frame"));
}

void CPicturePainter::paintRaster(CCanvas& canvas, const SRecipe& recipe)
{
    // A grid of fine lines; the space between them stays open.
    const double w = canvas.width();
    const double h = canvas.height();
    const double step = recipe.glyphScale > 0 ? recipe.glyphScale * 100.0 : 8.0;
    const Rgb ink = colour("grid");
    for (double x = step - 0.5; x < w; x += step) {
        canvas.line(x, 0, x, h, 1.0, ink);
    }
    for (double y = step - 0.5; y < h; y += step) {
        canvas.line(0, y, w, y, 1.0, ink);
    }
}

void CPicturePainter::paintColourWheel(CCanvas& canvas)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const double cx = w / 2.0;
    const double cy = h / 2.0;
    const double outer = std::min(w, h) / 2.0 - 1.0;
    const double inner = outer * 0.55;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double r = std::hypot(dx, dy);
            const double coverage = std::clamp(outer + 0.5 - r, 0.0, 1.0) * std::clamp(r - inner + 0.5, 0.0, 1.0);
            if (coverage <= 0) {
                continue;
            }
            // Hue round the ring, from red at the top, clockwise.
            double hue = std::atan2(dx, -dy) / (2 * kPi);
            if (hue < 0) {
                hue += 1.0;
            }
            const double saturation = std::clamp((r - inner) / (outer - inner) * 0.6 + 0.4, 0.0, 1.0);
            const double h6 = hue * 6.0;
            const double f = h6 - std::floor(h6);
            const double p = 1.0 - saturation;
            const double q = 1.0 - saturation * f;
            const double t = 1.0 - saturation * (1.0 - f);
            double rgb[3] = {1, 1, 1};
            switch (static_cast<int>(std::floor(h6)) % 6) {
            case 0:
                rgb[0] = 1;
                rgb[1] = t;
                rgb[2] = p;
                break;
            case 1:
                rgb[0] = q;
                rgb[1] = 1;
                rgb[2] = p;
                break;
            case 2:
                rgb[0] = p;
                rgb[1] = 1;
                rgb[2] = t;
                break;
            case 3:
                rgb[0] = p;
                rgb[1] = q;
                rgb[2] = 1;
                break;
            case 4:
                rgb[0] = t;
                rgb[1] = p;
                rgb[2] = 1;
                break;
            default:
                rgb[0] = 1;
                rgb[1] = p;
                rgb[2] = q;
                break;
            }
            const Rgb colourAt = (static_cast<Rgb>(std::lround(rgb[0] * 235)) << 16) |
                                 (static_cast<Rgb>(std::lround(rgb[1] * 235)) << 8) |
                                 static_cast<Rgb>(std::lround(rgb[2] * 235));
            canvas.fillRoundRect(x, y, 1, 1, 0, colourAt, colourAt);
            (void)coverage;
        }
    }
    canvas.strokeCircle(cx, cy, outer, 1.0, colour("light.normal.frame"));
    canvas.strokeCircle(cx, cy, inner, 1.0, colour("light.normal.frame"));
}

void CPicturePainter::paintBackground(CCanvas& canvas, const SRecipe& recipe)
{
    const double w = canvas.width();
    const double h = canvas.height();
    const std::string tone = recipe.tone == "light" ? "screen" : recipe.tone;
    const SBody colours = body(tone, recipe.state);
    // A plain gradient: the tiles, texts and lists the screens lay over it stand on an even ground.
    canvas.fillRoundRect(0, 0, w, h, 0, colours.top, colours.bottom, {false, false, false, false});
    if (recipe.shape == "page") {
        // A light page over most of the screen, for the black texts and blue links of the pages written on it; the
        // column at the right keeps the screen's tone for the keys beside the page.
        const SBody page = body("popup", "normal");
        canvas.fillRoundRect(6, 6, w - 60, h - 12, 6, page.top, page.bottom);
        canvas.strokeRoundRect(6.5, 6.5, w - 61, h - 13, 6, 1.0, page.frame);
    }
    if (!recipe.label.empty()) {
        drawLabel(canvas, recipe.label, w / 2.0, h * 0.42, w * 0.8, static_cast<int>(std::clamp(h * 0.16, 10.0, 44.0)),
                  colours.ink);
    }
    if (!recipe.subject.empty()) {
        std::string ignored;
        drawGlyph(canvas, recipe, w / 2.0, recipe.label.empty() ? h / 2.0 : h * 0.2, std::min(w, h) * 0.22, colours.ink,
                  ignored, 0.8);
    }
}

bool CPicturePainter::drawCornerMark(CCanvas& canvas, const SRecipe& recipe, const SBody& colours, Rgb fill,
                                     double right, double top, double leg, double glyphShare, std::string& error)
{
    canvas.fillPolygon({{right - leg, top}, {right, top}, {right, top + leg}}, fill);
    canvas.line(right - leg, top, right, top + leg, 1.0, colours.frame);
    return drawGlyph(canvas, recipe, right - leg * 0.3, top + leg * 0.3, leg * glyphShare, colours.ink, error);
}

bool CPicturePainter::paintMarker(CCanvas& canvas, const SRecipe& recipe, std::string& error)
{
    const double w = canvas.width();
    const double h = canvas.height();
    // A corner band: the mark of a choice key (a needle, a stitch plate), a triangle across the top right corner of
    // the part the screens show (the middle three quarters), in the tone's colour, with the subject (the current
    // choice's check) in it.
    if (recipe.shape == "corner-band") {
        const SBody colours = body(recipe.tone, recipe.state);
        const double inset = std::round(std::min(w, h) / 8.0);
        const double side = std::min(w, h) - 2 * inset;
        // The needle pages lay the marks 2 pixels past their keys' right edge: the band keeps inside the key's frame.
        const double right = w - inset - 3.0;
        const double top = inset + 1.0;
        return drawCornerMark(canvas, recipe, colours, mix(colours.top, colours.bottom, 0.5), right, top, side * 0.72,
                              0.5, error);
    }
    // A corner mark (the confirmation on the current choice, an alert on a status cell): a triangle whose right
    // angle fills the top right corner of the part of the picture the screens show (all of it unless the recipe
    // names a part), a pixel inside it, in the tone's colour, with the subject in it.
    if (recipe.shape == "corner") {
        const SBody colours = body(recipe.tone, recipe.state);
        const bool part = recipe.shown.width > 0;
        const double left = part ? std::clamp<double>(recipe.shown.x, 0.0, w - 1) : 0.0;
        const double top = (part ? std::clamp<double>(recipe.shown.y, 0.0, h - 1) : 0.0) + kCornerInset;
        const double right = (part ? std::min<double>(recipe.shown.x + recipe.shown.width, w) : w) - kCornerInset;
        const double bottom = (part ? std::min<double>(recipe.shown.y + recipe.shown.height, h) : h) - kCornerInset;
        const double leg = std::max(4.0, std::min(right - left - kCornerInset, bottom - top));
        // The tone's darker end, so that the small glyph reads on it.
        return drawCornerMark(canvas, recipe, colours, colours.bottom, right, top, leg, kCornerGlyph, error);
    }
    const Rgb ink = recipe.tone == "warning" ? colour("warning") : colour("accent");
    if (recipe.shape == "hatch") {
        // A range the needle must not reach: diagonal hatching.
        canvas.fillRoundRect(0, 0, w, h, 0, shade(ink, 0.7), shade(ink, 0.7), {false, false, false, false});
        for (double x = -h; x < w; x += 4) {
            canvas.line(x, h, x + h, 0, 1.2, ink);
        }
        return true;
    }
    if (recipe.subject.empty()) {
        canvas.fillCircle(w / 2.0, h / 2.0, std::min(w, h) / 2.0 - 0.5, ink);
        return true;
    }
    return drawGlyph(canvas, recipe, w / 2.0, h / 2.0, std::min(w, h), ink, error);
}

void CPicturePainter::paintStitchCard(CCanvas& canvas, const SRecipe& recipe)
{
    // The picture a pattern shows while its own is not there yet: a card with a seam of stitches.
    const double w = canvas.width();
    const double h = canvas.height();
    const SBody colours = body("card", recipe.state);
    canvas.fillRoundRect(0.5, 0.5, w - 1, h - 1, 4, colours.top, colours.bottom);
    canvas.strokeRoundRect(0.5, 0.5, w - 1, h - 1, 4, 1.0, colours.frame);
    const Rgb thread = colour("thread");
    const int steps = 6;
    double px = w * 0.2;
    double py = h * 0.5;
    for (int i = 1; i <= steps; ++i) {
        const double x = w * 0.2 + (w * 0.6) * i / steps;
        const double y = h * (i % 2 == 0 ? 0.35 : 0.65);
        canvas.line(px, py, x, y, std::max(1.0, w / 50.0), thread);
        canvas.fillCircle(x, y, std::max(1.0, w / 40.0), shade(thread, -0.3));
        px = x;
        py = y;
    }
}

bool CPicturePainter::paintMenuBar(CCanvas& canvas, const SRecipe& recipe, std::span<const SBarKey> keys,
                                   std::string& error)
{
    // The keys of a bar at the right edge of a screen, drawn over the bar's own panel: each place a dark key with its
    // subject, the marked place (the screen's part, the chosen tab) light in the machine's blue; between the keys the
    // bar shows through. The places lie where the bar's buttons are, on a bar 272 high.
    constexpr double kBarHeight = 272.0;
    const double w = canvas.width();
    const double scale = canvas.height() / kBarHeight;
    for (std::size_t place = 0; place < recipe.slots.size() && place < keys.size(); ++place) {
        if (recipe.slots[place] == "-") {
            continue;
        }
        const bool marked = recipe.mark == static_cast<int>(place) + 1;
        SRecipe key = recipe;
        key.subject = recipe.slots[place];
        key.state = marked ? "selected" : "normal";
        key.shape.clear();
        const SBody colours = marked ? body("light", "selected") : body("dark", "normal");
        const double top = (keys[place].top + 1.0) * scale;
        const double height = (keys[place].height - 2.0) * scale;
        drawBody(canvas, key, colours, 2.5, top, w - 4.0, height);
        const double side = std::min(w - 4.0, height);
        // A key that carries a count in its upper part shows its subject smaller, below the count.
        const bool counted = recipe.count == static_cast<int>(place) + 1;
        const double cy = counted ? top + height * 0.72 : top + height / 2.0;
        if (!drawGlyph(canvas, key, w / 2.0 + 0.5, cy, side * (counted ? 0.44 : 0.6), colours.ink, error)) {
            return false;
        }
    }
    return true;
}

}  // namespace resgen
