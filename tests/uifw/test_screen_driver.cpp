// The screen driver shows only the changed rows of the client area; the off-screen screen and the graphic-screen point.
#include "UUIWin32/CPegWinScreen32Bit.h"
#include "UUIWin32/CTempScreen32Bit.h"
#include "kit/PegPng.h"
#include "window/CHeadlessWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records what the screen shows.
class CRecordingWindow : public CHeadlessWindow {
public:
    // Keeps the rectangle of each call and ignores the pixels, so the size of the list is the
    // number of calls.
    void present(const PegColor* /*pixels*/, int /*stride*/, const PegRect& area) override { shown.push_back(area); }
    std::vector<PegRect> shown;
};

TEST(ScreenDriver, passWithoutInvalidation_showsNothing_bottomUpdateStopsAtTheLastClientRow)
{
    CRecordingWindow window;
    // Edges are inclusive: this is 480 x 273, one row more than the client area, whose last row is
    // 271.
    UUIWin32::CPegWinScreen32Bit screen(PegRect(0, 0, 479, 272), &window);
    screen.beginDraw();
    screen.endDraw();
    EXPECT_TRUE(window.shown.empty());

    screen.invalidate(PegRect(10, 260, 40, 300));
    screen.beginDraw();
    screen.endDraw();
    ASSERT_EQ(window.shown.size(), 1U);
    // Rows 272 to 300 of the invalidated area are cut off, the columns stay.
    EXPECT_EQ(window.shown[0], PegRect(10, 260, 40, 271));
}

TEST(ScreenDriver, copyOfTheWholeScreen_isAPictureOfTheClientAreasSize)
{
    CRecordingWindow window;
    UUIWin32::CPegWinScreen32Bit screen(PegRect(0, 0, 479, 272), &window);
    screen.invalidate(screen.getRect());
    screen.beginDraw();
    // The bottom right pixel of the client area; it must come back as the last pixel of the
    // decoded picture.
    screen.setPixel(479, 271, 0xFF0000);
    screen.endDraw();
    const std::vector<std::uint8_t> png = screen.copyScreen(screen.getRect());
    const std::optional<PegPicture> picture = pegDecodePicture(png.data(), png.size());
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 480);
    EXPECT_EQ(picture->height, 272);
    // The mask leaves the top byte out of the comparison.
    EXPECT_EQ(picture->pixels.back() & 0xFFFFFF, 0xFF0000u);
}

TEST(TempScreen, hasExactlyItsRectanglesPixels_andDrawsInPlace)
{
    UUIWin32::CTempScreen32Bit screen(PegRect(0, 0, 6, 2));
    IOPI::ITempScreen32& pixels = screen;
    EXPECT_EQ(pixels.getWidth(), 7);
    EXPECT_EQ(pixels.getHeight(), 3);
    screen.beginDraw();
    screen.setPixel(6, 2, 0x123456);
    screen.endDraw();
    // Pixel (6, 2) is entry 2 * 7 + 6 = 20, the last of 21, so rows follow each other without
    // padding.
    EXPECT_EQ(screen.getPixels()[7 * 3 - 1], 0x123456u);
    // A width of 0 gives no bitmap.
    EXPECT_EQ(screen.createBitmap(0, 3, false), nullptr);
}

}  // namespace
