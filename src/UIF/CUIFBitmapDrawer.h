// Pixel operations on a 32-bit area (a decoded bitmap or a rectangle of the screen): lines, colour replacement,
// softening, bevels and edge marks; and the painting of one GIF frame onto another.
#pragma once

#include "kit/PegBitmap.h"
#include "kit/PegTypes.h"

#include <cstdint>
#include <vector>

class L32Screen;

namespace UIF {

// Colours given to the operations carry a transparency weight in the top
// byte (0 = opaque). Areas are at most 1000 pixels each way; a drawer made
// over something it cannot take has no rows and does nothing.
class CUIFBitmapDrawer {
public:
    static constexpr int kMaxSide = 1000;

    explicit CUIFBitmapDrawer(PegBitmap* bitmap);
    // The drawing buffer's rectangle, clipped to the screen.
    CUIFBitmapDrawer(L32Screen* screen, const PegRect& rect);
    virtual ~CUIFBitmapDrawer() = default;

    void drawLine(int x0, int y0, int x1, int y1, PegColor colour);
    void replaceColor(PegColor key, PegColor colour);
    void soften();
    void bevel(PegColor key, PegColor light, PegColor dark);
    void markEdges(PegColor k1, PegColor k2, PegColor k3, PegColor k4, PegColor outer, PegColor inner);

    int width() const { return m_width; }
    int rows() const { return static_cast<int>(m_rows.size()); }
    PegColor pixel(int x, int y) const { return m_rows[static_cast<std::size_t>(y)][x]; }

private:
    PegColor& at(int x, int y) { return m_rows[static_cast<std::size_t>(y)][x]; }
    void receive(int x, int y, PegColor colour);

    std::vector<PegColor> m_previousLine;
    std::vector<PegColor> m_currentLine;
    std::vector<PegColor*> m_rows;
    int m_width{0};
};

// Paints `frame` onto `target` with its top-left corner at (x, y); the part
// outside the target is cut, transparent pixels of the frame are skipped.
void paintFrame(PegBitmap& target, int x, int y, const PegBitmap& frame);

}  // namespace UIF
