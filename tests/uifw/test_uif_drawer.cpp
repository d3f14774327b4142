// The bitmap drawer's pixel operations on small areas, and the painting of a GIF frame onto another.
#include "UIF/CUIFBitmapDrawer.h"

#include "kit/L32Screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UIF::CUIFBitmapDrawer;

constexpr PegColor kW = 0xFFFFFF;
// Also the colour the tests expect a new bitmap to be filled with, so replacing it recolours the
// whole empty area.
constexpr PegColor kK = 0x000000;

// Rows of the area as text: '#' for `on`, '.' for anything else.
std::vector<std::string> picture(const CUIFBitmapDrawer& d, PegColor on)
{
    std::vector<std::string> rows;
    for (int y = 0; y < d.rows(); ++y) {
        std::string row;
        for (int x = 0; x < d.width(); ++x) {
            row += d.pixel(x, y) == on ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(UIFBitmapDrawer, drawLine_nearestPixels_outsidePartsSkipped)
{
    PegOwnedBitmap bitmap(5, 3, false);
    CUIFBitmapDrawer d(&bitmap.bitmap());
    // The line falls one row in two columns: x = 1 gives y = 0.5 and x = 3 gives 1.5, and both
    // halves go to the lower row.
    d.drawLine(0, 0, 4, 2, kW);
    EXPECT_EQ(picture(d, kW), (std::vector<std::string>{"#....", ".##..", "...##"}));
    d.replaceColor(kW, kK);
    // Starts and ends outside the five columns; the part inside must still fill its whole row.
    d.drawLine(-2, 1, 8, 1, kW);
    d.drawLine(3, 0, 3, 0, kW);
    EXPECT_EQ(picture(d, kW), (std::vector<std::string>{"...#.", "#####", "....."}));
}

TEST(UIFBitmapDrawer, soften_averagesInnerPixelsFromTheOldPicture)
{
    PegOwnedBitmap bitmap(3, 4, false);
    CUIFBitmapDrawer d(&bitmap.bitmap());
    d.drawLine(1, 1, 1, 1, 0x800000);
    d.soften();
    // The pixel itself weighs 4 and a direct neighbour 1, out of 8.
    EXPECT_EQ(d.pixel(1, 1), 0x400000u);  // 4 * 0x80 / 8
    // 0x80 / 8 = 0x10. Working in place would take the softened 0x40 and give 0x08.
    EXPECT_EQ(d.pixel(1, 2), 0x100000u);  // the old pixel above, not the softened one
    // A border pixel stays as it was, although its neighbour is bright.
    EXPECT_EQ(d.pixel(0, 1), 0u);
}

TEST(UIFBitmapDrawer, bevel_lightAboveLeft_darkBelowRight_blendedByWeight)
{
    PegOwnedBitmap bitmap(5, 5, false);
    CUIFBitmapDrawer d(&bitmap.bitmap());
    d.replaceColor(kK, 0x000010);
    d.drawLine(2, 2, 2, 2, kW);
    // The top byte is the share of the old pixel that stays: 0x00 paints pure red, 0x80 keeps 128
    // of 255.
    d.bevel(kW, 0x00FF0000, 0x800000FF);
    EXPECT_EQ(picture(d, 0xFF0000), (std::vector<std::string>{".....", ".##..", ".#...", ".....", "....."}));
    // 0xFF * 127 / 255 + 0x10 * 128 / 255 in blue.
    EXPECT_EQ(d.pixel(3, 3), 0x7Fu + 0x08u);
    EXPECT_EQ(d.pixel(2, 2), kW);
}

TEST(UIFBitmapDrawer, markEdges_outerAboveLeft_innerRightBelow)
{
    PegOwnedBitmap bitmap(5, 4, false);
    CUIFBitmapDrawer d(&bitmap.bitmap());
    d.drawLine(1, 1, 1, 1, kW);
    d.markEdges(kW, kW, kW, kW, 0x0000FF, 0x00FF00);
    // The inner colour lands right of and below the marked pixel, the outer one above and left of
    // it.
    EXPECT_EQ(picture(d, 0x00FF00), (std::vector<std::string>{".....", "..#..", ".#...", "....."}));
    EXPECT_EQ(picture(d, 0x0000FF), (std::vector<std::string>{".#...", "#....", ".....", "....."}));
}

TEST(UIFBitmapDrawer, screenArea_isClipped_andOversizedOrMissingAreasDoNothing)
{
    L32Screen screen(PegRect(0, 0, 9, 9));
    CUIFBitmapDrawer d(&screen, PegRect(6, 6, 20, 20));
    // Rectangles include their last column, so 6 to 9 is 4 pixels.
    EXPECT_EQ(d.width(), 4);
    EXPECT_EQ(d.rows(), 4);
    d.drawLine(0, 0, 0, 0, kW);
    // The drawer's (0, 0) is the screen's (6, 6).
    EXPECT_EQ(screen.getDrawBuffer()[6 * screen.getStride() + 6], kW);

    PegOwnedBitmap wide(1001, 1, false);
    CUIFBitmapDrawer tooWide(&wide.bitmap());
    // An area 1001 pixels wide is over the limit and counts as empty, so the calls below change
    // nothing.
    EXPECT_EQ(tooWide.rows(), 0);
    tooWide.drawLine(0, 0, 5, 0, kW);
    tooWide.soften();
    EXPECT_EQ(wide.bitmap().pixels[0], 0u);
}

TEST(UIFBitmapDrawer, paintFrame_cutsAtTheTarget_skipsTransparentPixels)
{
    PegOwnedBitmap target(3, 2, false);
    PegOwnedBitmap frame(2, 2, true);
    frame.bitmap().pixels[0] = 0x112233;
    frame.bitmap().pixels[3] = 0x445566;
    UIF::paintFrame(target.bitmap(), 2, 0, frame.bitmap());
    const PegColor* p = target.bitmap().pixels;
    // Only the frame's column 0 fits at x = 2; its pixel 3 would land at x = 3 and is cut.
    EXPECT_EQ(std::vector<PegColor>(p, p + 6), (std::vector<PegColor>{0, 0, 0x112233, 0, 0, 0}));
}

}  // namespace
