// A picture being drawn: colours with coverage, shapes smoothed at their edges, and the finished pixels with the
// screens' transparent colour where nothing was drawn.
#pragma once

#include "CPictureCatalogue.h"

#include <cstdint>
#include <vector>

namespace resgen {

// A colour with its coverage, the colour premultiplied.
struct SColour {
    float r{0};
    float g{0};
    float b{0};
    float a{0};
};

SColour opaque(Rgb rgb);
// `rgb` lighter (amount > 0, towards white) or darker (amount < 0, towards black), by the share `amount`.
Rgb shade(Rgb rgb, double amount);
// The mix of two colours, `share` of the second.
Rgb mix(Rgb first, Rgb second, double share);
// The relative luminance of a colour, 0 (black) to 1 (white).
double luminance(Rgb rgb);

// A coverage mask (0 to 1 a pixel), the form glyphs come in.
struct SMask {
    int width{0};
    int height{0};
    std::vector<float> coverage;

    float at(int x, int y) const
    {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : coverage[static_cast<std::size_t>(y) * width + x];
    }
};

// Which corners of a rectangle are rounded.
struct SCorners {
    bool topLeft{true};
    bool topRight{true};
    bool bottomLeft{true};
    bool bottomRight{true};
};

class CCanvas {
public:
    CCanvas(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }

    // A rounded rectangle from (x, y), `w` x `h`, corner radius `radius` (each corner may be square), filled with a
    // colour running from `top` to `bottom` down the shape.
    void fillRoundRect(double x, double y, double w, double h, double radius, Rgb top, Rgb bottom,
                       SCorners corners = {});
    // The outline of the same shape, `width` pixels wide, inside its edge.
    void strokeRoundRect(double x, double y, double w, double h, double radius, double width, Rgb colour,
                         SCorners corners = {});
    void fillCircle(double cx, double cy, double radius, Rgb colour);
    void strokeCircle(double cx, double cy, double radius, double width, Rgb colour);
    // A polygon (even-odd), its points in pixels.
    void fillPolygon(const std::vector<std::pair<double, double>>& points, Rgb colour);
    void line(double x1, double y1, double x2, double y2, double width, Rgb colour);
    // `mask` laid at (x, y) in `colour`, its coverage scaled by `opacity`.
    void drawMask(const SMask& mask, int x, int y, Rgb colour, double opacity = 1.0);
    // A picture of the canvas's size laid over it: premultiplied 0xAARRGGBB a pixel, row by row.
    void drawImage(const std::vector<std::uint32_t>& argb);
    // A colour laid over everything drawn so far, kept inside what is covered (shading a body).
    void tint(Rgb colour, double opacity);

    // The finished pixels (0xRRGGBB): where less than half is covered, the key colour (white, black or red);
    // elsewhere the colour over `ground`, never exactly a key colour, so that no drawn pixel is taken for the key. With
    // no key everything lies over `ground`.
    std::vector<std::uint32_t> pixels(EKey key, Rgb ground) const;

private:
    // The coverage of a pixel by a shape given as a signed distance (negative inside), smoothed over one pixel.
    template <typename TDistance>
    void fillShape(double left, double top, double right, double bottom, TDistance distance, Rgb top_, Rgb bottom_,
                   double shapeTop, double shapeHeight);
    void blend(int x, int y, Rgb colour, float coverage);

    int m_width;
    int m_height;
    std::vector<SColour> m_pixels;
};

}  // namespace resgen
