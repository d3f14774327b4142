/*
 * Turns glyph descriptions into coverage masks, where a cell runs from 0 (bare) to 1 (fully
 * covered), and whole drawings into coloured pixels. The open method loads both fonts, the icon
 * code points and the folder names, and has to succeed before anything is rendered. From there
 * render picks the font, vector or text path by the glyph's kind and keeps successful masks in a
 * cache by kind, source and size. Failure travels as an empty result plus a text in the error
 * argument. The turnMask function stands apart and works on a finished mask.
 */
#include "CGlyphSource.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace resgen {

// Owns the FreeType handles. They start as null, so a run of open that stops halfway still leaves
// an object that can be destroyed.
struct CGlyphSource::SFreeType {
    FT_Library library{nullptr};
    FT_Face icons{nullptr};
    FT_Face letters{nullptr};
    // The faces go before the library, because FT_Done_FreeType also destroys the faces that still
    // belong to it and a later FT_Done_Face would touch freed memory.
    ~SFreeType()
    {
        if (icons != nullptr) {
            FT_Done_Face(icons);
        }
        if (letters != nullptr) {
            FT_Done_Face(letters);
        }
        if (library != nullptr) {
            FT_Done_FreeType(library);
        }
    }
};

namespace {

// The glyph's bitmap (8-bit grey) copied into `mask` with its top-left corner at (x, y).
void copyBitmap(const FT_Bitmap& bitmap, SMask& mask, int x, int y)
{
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are stepped by pitch, not by width, as FreeType may pad a row.
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (unsigned column = 0; column < bitmap.width; ++column) {
            const int mx = x + static_cast<int>(column);
            const int my = y + static_cast<int>(row);
            // Glyphs may reach over the edge, for instance with a negative left bearing; what lies
            // outside the mask is cut off here.
            if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) {
                continue;
            }
            float& cell = mask.coverage[static_cast<std::size_t>(my) * mask.width + mx];
            // The larger coverage wins, so the blank border of one letter's bitmap does not wipe
            // out a neighbour it overlaps. A grey of 128 becomes about 0.5.
            cell = std::max(cell, line[column] / 255.0f);
        }
    }
}

// The code points of UTF-8 `text`; a byte that starts no sequence stands for itself.
std::vector<FT_ULong> codePoints(const std::string& text)
{
    std::vector<FT_ULong> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        int length = 1;
        FT_ULong point = byte;
        // The lead byte tells the length and gives the top bits; each following byte adds six
        // more. For the bytes C3 9C, C3 leaves 3, and 3 shifted by six plus 1C makes DC, the
        // letter Ü.
        if ((byte & 0xE0) == 0xC0) {
            length = 2;
            point = byte & 0x1F;
        } else if ((byte & 0xF0) == 0xE0) {
            length = 3;
            point = byte & 0x0F;
        } else if ((byte & 0xF8) == 0xF0) {
            length = 4;
            point = byte & 0x07;
        }
        // A sequence cut off by the end of the text is not read past the end; its lead byte counts
        // as a code point of its own.
        if (i + static_cast<std::size_t>(length) > text.size()) {
            length = 1;
            point = byte;
        }
        for (int k = 1; k < length; ++k) {
            point = (point << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

SMask emptyMask(int width, int height)
{
    SMask mask;
    // Negative sizes become 0 before the multiplication, where a cast to an unsigned type would
    // turn them into a huge allocation.
    mask.width = std::max(0, width);
    mask.height = std::max(0, height);
    mask.coverage.assign(static_cast<std::size_t>(mask.width) * mask.height, 0.0f);
    return mask;
}

}  // namespace

CGlyphSource::CGlyphSource() : m_freeType(std::make_unique<SFreeType>())
{
}

// Defined here and not in the header, because the unique_ptr needs the full SFreeType to delete
// it.
CGlyphSource::~CGlyphSource() = default;

bool CGlyphSource::open(const SFiles& files, std::string& error)
{
    if (FT_Init_FreeType(&m_freeType->library) != 0) {
        error = "FreeType does not start";
        return false;
    }
    if (FT_New_Face(m_freeType->library, files.iconFont.c_str(), 0, &m_freeType->icons) != 0) {
        error = "cannot open the icon font " + files.iconFont;
        return false;
    }
    if (FT_New_Face(m_freeType->library, files.textFont.c_str(), 0, &m_freeType->letters) != 0) {
        error = "cannot open the letter font " + files.textFont;
        return false;
    }
    // Lines such as `"undo": e166,` name the icons.
    std::ifstream in(files.codepoints);
    if (!in) {
        error = "cannot read the icon names " + files.codepoints;
        return false;
    }
    // The name is lower-case letters, digits and underscores, the value a run of hex digits:
    // `"undo": e166,` stores 0xE166 under undo. Lines that do not match are passed over, and a
    // repeated name keeps its last value.
    const std::regex entry("^\\s*\"([a-z0-9_]+)\"\\s*:\\s*([0-9a-fA-F]+)");
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (std::regex_search(line, match, entry)) {
            m_codepoints[match[1].str()] = static_cast<unsigned>(std::strtoul(match[2].str().c_str(), nullptr, 16));
        }
    }
    if (m_codepoints.empty()) {
        error = "no icon names in " + files.codepoints;
        return false;
    }
    // The folders are only remembered, not looked into; a wrong one shows up when a file from it
    // is first rendered.
    m_vectorDir = files.vectorDir;
    m_drawingDir = files.drawingDir;
    return true;
}

SMask CGlyphSource::render(const SGlyph& glyph, int size, std::string& error)
{
    // The kind's number stands in front of the source, so an icon and a text spelled alike do not
    // share an entry.
    const auto cacheKey = std::make_pair(std::to_string(static_cast<int>(glyph.kind)) + glyph.source, size);
    const auto cached = m_cache.find(cacheKey);
    if (cached != m_cache.end()) {
        return cached->second;
    }
    SMask mask;
    switch (glyph.kind) {
    case SGlyph::EKind::kFont:
        mask = renderFontIcon(glyph.source, size, error);
        break;
    case SGlyph::EKind::kVector:
        mask = renderVector(glyph.source, size, error);
        break;
    case SGlyph::EKind::kText:
        // Letters get six tenths of the box as height and its whole side as width limit: a size of
        // 100 asks for 60 high and at most 100 wide. The mask has the measures of the text, not of
        // the square.
        mask = renderText(glyph.source, size * 6 / 10, size);
        break;
    }
    // Failures stay out of the cache, so asking again tries again and fills in the error again.
    if (mask.width > 0) {
        m_cache.emplace(cacheKey, mask);
    }
    return mask;
}

SMask CGlyphSource::renderFontIcon(const std::string& name, int size, std::string& error)
{
    const auto found = m_codepoints.find(name);
    if (found == m_codepoints.end()) {
        error = "the icon font has no icon " + name;
        return {};
    }
    FT_Face face = m_freeType->icons;
    // A width of 0 tells FreeType to use the height for both. The size belongs to the face and
    // stays set, so it is set anew for each icon.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
        FT_Load_Char(face, found->second, FT_LOAD_RENDER) != 0) {
        error = "the icon " + name + " does not render";
        return {};
    }
    // The icons are drawn on a square em; the em's top is the ascender.
    SMask mask = emptyMask(size, size);
    const FT_GlyphSlot slot = face->glyph;
    const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    const int em = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
    // Metrics are in 1/64 pixel, hence the shifts, and the descender is negative, so subtracting
    // it adds. An em taller than the box is centred on it: for size 100, ascent 110 and em 120, a
    // bitmap_top of 90 gives row 110 - 90 - 10 = 10.
    const int top = ascent - slot->bitmap_top - (em - size) / 2;
    copyBitmap(slot->bitmap, mask, slot->bitmap_left, top);
    return mask;
}

SMask CGlyphSource::renderVector(const std::string& stem, int size, std::string& error)
{
    const std::string path = m_vectorDir + "/" + stem + ".svg";
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    if (handle == nullptr) {
        error =
            "cannot read the vector icon " + path + (failure != nullptr ? std::string(": ") + failure->message : "");
        if (failure != nullptr) {
            g_error_free(failure);
        }
        return {};
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(size), static_cast<double>(size)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &failure) != 0;
    // Cairo may hold back drawing; without the flush the pixels read below could be incomplete.
    cairo_surface_flush(surface);
    SMask mask = emptyMask(size, size);
    if (drawn) {
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (int x = 0; x < size; ++x) {
                // Only the alpha in the top byte is kept, so the colours of a vector icon have no
                // effect on its mask.
                mask.coverage[static_cast<std::size_t>(y) * size + x] = static_cast<float>(row[x] >> 24) / 255.0f;
            }
        }
    } else {
        error = "the vector icon " + path + " does not render" +
                (failure != nullptr ? std::string(": ") + failure->message : "");
        // A width of 0 is how render recognises the failure.
        mask = {};
    }
    if (failure != nullptr) {
        g_error_free(failure);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return mask;
}

std::vector<std::uint32_t> CGlyphSource::renderDrawing(const std::string& stem, int width, int height,
                                                       std::string& error)
{
    const std::string path = m_drawingDir + "/" + stem + ".svg";
    GError* failure = nullptr;
    // Without a drawing folder no file is tried, and the null handle takes the same error path as
    // an unreadable file.
    RsvgHandle* handle = m_drawingDir.empty() ? nullptr : rsvg_handle_new_from_file(path.c_str(), &failure);
    if (handle == nullptr) {
        error = "cannot read the drawing " + path + (failure != nullptr ? std::string(": ") + failure->message : "");
        if (failure != nullptr) {
            g_error_free(failure);
        }
        return {};
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // The drawing's own box is the picture's: stretched, not fitted.
    double naturalWidth = 0;
    double naturalHeight = 0;
    // Stays empty until the drawing has rendered, which is how the caller tells failure from
    // success.
    std::vector<std::uint32_t> pixels;
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &naturalWidth, &naturalHeight) && naturalWidth > 0 &&
        naturalHeight > 0) {
        // Each axis has its own factor: a 200 x 100 drawing on 100 x 100 pixels is scaled by 0.5
        // and 1. The viewport below keeps the natural size, as the scale already maps it onto the
        // whole picture.
        cairo_scale(cr, width / naturalWidth, height / naturalHeight);
    } else {
        // A drawing without a usable size of its own is rendered into a viewport of the picture's
        // size, unscaled.
        naturalWidth = width;
        naturalHeight = height;
    }
    const RsvgRectangle viewport{0.0, 0.0, naturalWidth, naturalHeight};
    if (rsvg_handle_render_document(handle, cr, &viewport, &failure) != 0) {
        cairo_surface_flush(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            std::copy(row, row + width, pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
        }
    } else {
        error = "the drawing " + path + " does not render" +
                (failure != nullptr ? std::string(": ") + failure->message : "");
    }
    if (failure != nullptr) {
        g_error_free(failure);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
    return pixels;
}

SMask CGlyphSource::renderText(const std::string& text, int pixelHeight, int maxWidth)
{
    FT_Face face = m_freeType->letters;
    // Tries one pixel less each time until the text fits. Heights below 6 are raised to 6, and at
    // 6 the text is taken however wide it is.
    for (int height = std::max(6, pixelHeight); height >= 6; --height) {
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(height)) != 0) {
            break;
        }
        int width = 0;
        const std::vector<FT_ULong> points = codePoints(text);
        for (const FT_ULong c : points) {
            // This pass only adds up the advances; a character that does not load adds no width
            // and is skipped when drawing too.
            if (FT_Load_Char(face, c, FT_LOAD_DEFAULT) == 0) {
                width += static_cast<int>(face->glyph->advance.x >> 6);
            }
        }
        if (width > maxWidth && height > 6) {
            continue;
        }
        const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
        const int lineHeight = static_cast<int>((face->size->metrics.ascender - face->size->metrics.descender) >> 6);
        // At least one pixel each way, so an empty text still gives a mask that render does not
        // take for a failure.
        SMask mask = emptyMask(std::max(width, 1), std::max(lineHeight, 1));
        int x = 0;
        for (const FT_ULong c : points) {
            if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) {
                continue;
            }
            // The baseline lies `ascent` rows down, and bitmap_top counts upwards from it.
            copyBitmap(face->glyph->bitmap, mask, x + face->glyph->bitmap_left, ascent - face->glyph->bitmap_top);
            x += static_cast<int>(face->glyph->advance.x >> 6);
        }
        return mask;
    }
    // Reached only when the face refuses a size.
    return emptyMask(1, 1);
}

SMask turnMask(const SMask& mask, const std::string& how)
{
    if (how.empty()) {
        return mask;
    }
    const bool sideways = how == "90" || how == "270";
    SMask out = emptyMask(sideways ? mask.height : mask.width, sideways ? mask.width : mask.height);
    // Walks the target and looks up the source cell for each, so no target cell is left unset. An
    // unknown `how` matches no branch and gives a plain copy.
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            int sx = x;
            int sy = y;
            if (how == "90") {
                // In a mask 3 wide and 2 high, target (1, 0) reads source (0, 0): the top left
                // corner moves to the top right.
                sx = y;
                sy = mask.height - 1 - x;
            } else if (how == "180") {
                sx = mask.width - 1 - x;
                sy = mask.height - 1 - y;
            } else if (how == "270") {
                sx = mask.width - 1 - y;
                sy = x;
            } else if (how == "mirror") {
                sx = mask.width - 1 - x;
            } else if (how == "flip") {
                sy = mask.height - 1 - y;
            }
            out.coverage[static_cast<std::size_t>(y) * out.width + x] = mask.at(sx, sy);
        }
    }
    return out;
}

}  // namespace resgen
