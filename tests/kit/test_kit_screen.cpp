// The 32-bit screen: primitives against reference pictures, the drawing pass and the capture.
#include "kit/L32Screen.h"
#include "kit/PegFont.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

namespace {

// Colours are 0xRRGGBB. The top byte counts only where blending is asked for, and there 0 means
// opaque.
constexpr PegColor kWhite = 0xFFFFFF;
constexpr PegColor kBlack = 0x000000;
constexpr PegColor kRed = 0xFF0000;
constexpr PegColor kBlue = 0x0000FF;
constexpr PegColor kGreen = 0x00A000;

::testing::AssertionResult expectScreen(const L32Screen& screen, const std::string& name)
{
    // The display buffer holds only what an ended pass has flushed, so draw through drawPass
    // first. The stride goes along because a row in memory can be longer than the screen is wide.
    return testsupport::compareScreen(VXK_KIT_REF_DIR, name, screen.getDisplayBuffer(), screen.getWidth(),
                                      screen.getHeight(), screen.getStride());
}

// Width 0 draws no frame, so `line` has no effect then; without `filled` the fill colour is
// ignored and the inside stays as it was.
PegBrush brush(PegColor line, PegColor fill, int width, bool filled)
{
    PegBrush result;
    result.lineColor = line;
    result.fillColor = fill;
    result.width = width;
    result.flags = filled ? PegBrush::kFill : 0;
    return result;
}

void drawPass(L32Screen& screen, void (*paint)(L32Screen&))
{
    // endDraw copies only invalidated areas to the display. Without this line the picture would be
    // drawn but the comparison would still see black.
    screen.invalidate(screen.getRect());
    screen.beginDraw();
    paint(screen);
    screen.endDraw();
}

}  // namespace

TEST(KitScreen, primitives_matchReference)
{
    L32Screen screen(PegRect(0, 0, 119, 79));
    drawPass(screen, [](L32Screen& s) {
        s.rectangle(s.getRect(), brush(kBlack, kWhite, 0, true));
        s.rectangle(PegRect(4, 4, 40, 30), brush(kBlack, kRed, 2, true));
        s.rectangle(PegRect(44, 4, 70, 30), brush(kBlue, 0, 1, false));
        s.ellipse(PegRect(74, 4, 114, 30), brush(kBlack, kGreen, 1, true));
        s.ellipse(PegRect(4, 34, 24, 54), brush(kRed, 0, 3, false));
        s.line(30, 34, 110, 54, kBlue, 1);
        s.line(30, 58, 110, 58, kBlack, 3);
        s.line(115, 34, 115, 75, kRed, 2);
        s.text(PegPoint{4, 62}, "Velmora 1.2", PegFont::small(), kBlack);
    });
    EXPECT_TRUE(expectScreen(screen, "primitives.png"));
}

TEST(KitScreen, blendedLinesAndDiscs)
{
    L32Screen screen(PegRect(0, 0, 39, 39));
    drawPass(screen, [](L32Screen& s) {
        s.rectangle(s.getRect(), brush(kBlack, kWhite, 0, true));
        // Transparency 255 leaves the white, 0 paints; without the blend the
        // top byte is ignored.
        s.line(0, 0, 39, 0, 0xFF000000u, 1, true);
        s.line(0, 1, 39, 1, 0x80000000u, 1, true);
        s.line(0, 2, 39, 2, 0xFF000000u, 1, false);
        s.line(0, 3, 0, 3, 0x00FF0000u, 1, true);
        s.circle(PegPoint{20, 20}, 5, brush(kBlack, kRed, 0, true));
        s.circle(PegPoint{20, 32}, 3, brush(kBlue, 0, 1, false));
    });
    EXPECT_EQ(screen.getPixel(5, 0) & 0xFFFFFFu, kWhite);
    // Black at transparency 0x80 over white gives about 255 * 128 / 255 = 128, or 0x80. The bounds
    // leave room for the rounding of the blend.
    const PegColor half = screen.getPixel(5, 1) & 0xFFu;
    EXPECT_GT(half, 0x60u);
    EXPECT_LT(half, 0xA0u);
    EXPECT_EQ(screen.getPixel(5, 2) & 0xFFFFFFu, kBlack);
    EXPECT_EQ(screen.getPixel(0, 3) & 0xFFFFFFu, kRed);
    // A disc of radius 5: its centre and its edge points filled, outside not.
    EXPECT_EQ(screen.getPixel(20, 20) & 0xFFFFFFu, kRed);
    EXPECT_EQ(screen.getPixel(25, 20) & 0xFFFFFFu, kRed);
    EXPECT_EQ(screen.getPixel(20, 15) & 0xFFFFFFu, kRed);
    // (25, 25) is the corner of the square around the disc, about 7.1 from the centre, so a fill
    // of the whole square would fail here.
    EXPECT_EQ(screen.getPixel(25, 25) & 0xFFFFFFu, kWhite);
    // A circle: the ring only.
    EXPECT_EQ(screen.getPixel(23, 32) & 0xFFFFFFu, kBlue);
    // The brush has fill colour 0 but no fill flag; had the inside been painted, the centre would
    // be black.
    EXPECT_EQ(screen.getPixel(20, 32) & 0xFFFFFFu, kWhite);
}

TEST(KitScreen, textAndTransparentBitmap_matchReference)
{
    L32Screen screen(PegRect(0, 0, 99, 49));
    drawPass(screen, [](L32Screen& s) {
        s.rectangle(s.getRect(), brush(0, 0xE6E6E6, 0, true));
        s.text(PegPoint{2, 2}, "Start", PegFont::large(), kBlue);
        PegOwnedBitmap picture(10, 10, true);
        // Only the diagonals are written, red from the top left and black from the top right. The
        // width is even, so they share no pixel and neither overwrites the other.
        for (int i = 0; i < 10; ++i) {
            picture.bitmap().pixels[i * 10 + i] = kRed;
            picture.bitmap().pixels[i * 10 + 9 - i] = kBlack;
        }
        s.bitmap(PegPoint{80, 30}, picture.bitmap());
        // On the 100 x 50 screen only columns 95 to 99 and rows 45 to 49 remain, so a quarter of
        // the picture is drawn.
        s.bitmap(PegPoint{95, 45}, picture.bitmap());  // cut by the screen's edge
    });
    EXPECT_TRUE(expectScreen(screen, "text_bitmap.png"));
}

TEST(KitScreen, primitivesOutsideTheClip_leaveThePixelsAlone)
{
    L32Screen screen(PegRect(0, 0, 19, 19));
    screen.beginDraw();
    screen.setClip(PegRect(5, 5, 9, 9));
    screen.rectangle(PegRect(0, 0, 19, 19), brush(kRed, kRed, 1, true));
    // The line starts and ends outside the screen as well as the clip, so its points must be cut
    // before they become pixel addresses.
    screen.line(-10, -10, 30, 30, kBlue, 3);
    screen.endDraw();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const bool inside = x >= 5 && x <= 9 && y >= 5 && y <= 9;
            if (!inside) {
                ASSERT_EQ(screen.getPixel(x, y), 0u) << x << "," << y;
            }
        }
    }
    // (7, 7) lies on the line inside the clip. Without this check the test would also pass if
    // nothing were drawn. No area was invalidated, so getPixel reads the drawing buffer and not
    // the display.
    EXPECT_NE(screen.getPixel(7, 7), 0u);
}

TEST(KitScreen, flush_copiesOnlyTheInvalidRegionToTheDisplay)
{
    L32Screen screen(PegRect(0, 0, 9, 9));
    screen.beginDraw();
    screen.rectangle(screen.getRect(), brush(0, kRed, 0, true));
    screen.endDraw();
    // Nothing was invalidated: the display keeps its black picture.
    EXPECT_EQ(screen.getDisplayBuffer()[0], 0u);

    // Both corners belong to a rectangle, so this one covers x 2 to 4 and y 3 to 5.
    screen.invalidate(PegRect(2, 3, 4, 5));
    screen.beginDraw();
    screen.rectangle(screen.getRect(), brush(0, kBlue, 0, true));
    screen.endDraw();
    // A row of 10 pixels takes 12 in the buffer, so pixels are addressed with the stride and not
    // with the width.
    const int stride = screen.getStride();
    EXPECT_EQ(screen.getDisplayBuffer()[3 * stride + 2], kBlue);
    EXPECT_EQ(screen.getDisplayBuffer()[5 * stride + 4], kBlue);
    // One row above the region and, below, one column to its right. Both were painted red and then
    // blue in the drawing buffer, so black here shows that the flush kept to the region.
    EXPECT_EQ(screen.getDisplayBuffer()[2 * stride + 2], 0u);
    EXPECT_EQ(screen.getDisplayBuffer()[3 * stride + 5], 0u);
    EXPECT_EQ(screen.getInvalidCount(), 0);
}

TEST(KitScreen, nestedPasses_flushOnlyAtTheOutermostEnd)
{
    L32Screen screen(PegRect(0, 0, 3, 3));
    screen.invalidate(screen.getRect());
    screen.beginDraw();
    screen.beginDraw();
    screen.setPixel(1, 1, kRed);
    screen.endDraw();
    // Index stride + 1 is pixel (1, 1). The inner endDraw must not copy it yet, or a half-finished
    // picture would be shown.
    EXPECT_EQ(screen.getDisplayBuffer()[screen.getStride() + 1], 0u);
    screen.endDraw();
    EXPECT_EQ(screen.getDisplayBuffer()[screen.getStride() + 1], kRed);
}

TEST(KitScreen, capture_copiesTheShownRectangleClippedToTheScreen)
{
    L32Screen screen(PegRect(0, 0, 5, 4));
    screen.invalidate(screen.getRect());
    screen.beginDraw();
    screen.setPixel(5, 4, kRed);
    screen.setPixel(3, 2, kBlue);
    screen.endDraw();
    PegCapture capture;
    // The screen is 6 x 5, so the request is cut to (3, 2) to (5, 4), which is 3 x 3. Screen pixel
    // (3, 2) becomes index 0 and (5, 4) becomes index 8: the picture's rows follow each other by
    // its width, without the screen's padding.
    ASSERT_TRUE(screen.capture(capture, PegRect(3, 2, 20, 20)));
    const PegBitmap& picture = capture.picture.bitmap();
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.bitsPerPixel, 32);
    EXPECT_EQ(picture.pixels[0], kBlue);
    EXPECT_EQ(picture.pixels[2 * 3 + 2], kRed);
    // Nothing is left of this rectangle after the cut, and an empty capture is reported as false.
    EXPECT_FALSE(screen.capture(capture, PegRect(10, 10, 20, 20)));
}

TEST(KitScreen, stride_isTheWidthRaisedToAMultipleOfFour)
{
    // 0 to 479 is 480 pixels, already a multiple of four; 0 to 4 is 5 pixels, raised to 8.
    EXPECT_EQ(L32Screen(PegRect(0, 0, 479, 272)).getStride(), 480);
    EXPECT_EQ(L32Screen(PegRect(0, 0, 4, 0)).getStride(), 8);
}

TEST(KitScreen, createBitmap_zeroSide_isNull_transparentIsFilledWithTheKeyColour)
{
    L32Screen screen(PegRect(0, 0, 3, 3));
    EXPECT_EQ(screen.createBitmap(0, 5, false), nullptr);
    EXPECT_EQ(screen.createBitmap(5, 0, true), nullptr);
    auto transparent = screen.createBitmap(2, 2, true);
    ASSERT_NE(transparent, nullptr);
    EXPECT_EQ(transparent->bitmap().flags, 18);
    // Index 3 is the last pixel of the 2 x 2 picture, so the fill has to reach the end. An undrawn
    // pixel then counts as transparent, while the plain picture starts at 0.
    EXPECT_EQ(transparent->bitmap().pixels[3], PegBmp::kTransparentColor);
    auto plain = screen.createBitmap(2, 2, false);
    EXPECT_EQ(plain->bitmap().flags, 2);
    EXPECT_EQ(plain->bitmap().pixels[3], 0u);
}

TEST(KitScreen, blendFlags_layColoursOverTheScreenByTheirTransparency)
{
    struct SCase {
        std::uint8_t flags;
        PegColor expectedFill;
        PegColor expectedFrame;
    };
    // Fill: red at transparency 255/3 over white; frame: blue at the same.
    const PegColor fill = (85u << 24) | 0xFF0000u;
    const PegColor frame = (85u << 24) | 0x0000FFu;
    // Transparency 85 of 255 keeps a third of the white: 255 / 3 = 85 = 0x55 in the channels the
    // colour lacks, so red becomes 0xFF5555 and blue 0x5555FF. Where the flag is not set, the top
    // byte is dropped and the colour is laid on full.
    const SCase cases[] = {
        {PegBrush::kFill, 0xFF0000u, 0x0000FFu},
        {PegBrush::kFill | PegBrush::kBlendFill, 0xFF5555u, 0x0000FFu},
        {PegBrush::kFill | PegBrush::kBlendAll, 0xFF5555u, 0x5555FFu},
    };
    for (const SCase& c : cases) {
        L32Screen screen(PegRect(0, 0, 9, 9));
        screen.beginDraw();
        screen.rectangle(screen.getRect(), brush(0, 0xFFFFFF, 0, true));
        screen.rectangle(screen.getRect(), brush(frame, fill, 1, true));
        PegBrush round = brush(frame, fill, 1, true);
        round.flags = c.flags;
        // Blending mixes with what is already there, so the white is laid again; over the frame
        // just drawn the last case would give other values.
        screen.rectangle(screen.getRect(), brush(0, 0xFFFFFF, 0, true));
        screen.rectangle(screen.getRect(), round);
        screen.endDraw();
        EXPECT_EQ(screen.getPixel(5, 5), c.expectedFill) << int(c.flags);
        // The frame is expected as blue over plain white. Had the blended fill also been laid
        // under the frame, its green part would come out near 0x1C and not 0x55.
        EXPECT_EQ(screen.getPixel(0, 0), c.expectedFrame) << int(c.flags);
    }
}
