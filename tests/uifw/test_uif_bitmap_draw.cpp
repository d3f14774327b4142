// Bitmap providers drawn into a kit object: the draw modes, tiling over the object's clip rectangle, the coloured
// rectangle in the client area, and the play and pause symbols of large movies.
#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/CUIFColorBitmapProvider.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/IUIFBitmapCB.h"

#include "CTestBitmapFactory.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace UIF;
using uifwtest::Bytes;
using uifwtest::solidPeg;

// A kit object with a frame of 2 pixels around its client area, as widgets have.
class CFramedThing : public PegThing {
public:
    explicit CFramedThing(const PegRect& rect) : PegThing(rect) {}
    PegRect getClientRect() const override
    {
        const PegRect& r = getRect();
        return PegRect(r.left + 2, r.top + 2, r.right - 2, r.bottom - 2);
    }
};

class CListener : public IUIFBitmapCB {
public:
    explicit CListener(bool playPause = true) : m_playPause(playPause) {}
    bool allowsPlayPause(IUIFBitmapProvider* /*provider*/) override { return m_playPause; }

private:
    bool m_playPause;
};

// A 1x1 movie frame on a `width` x `height` GIF 89a screen, two frames of 10 hundredths.
Bytes movieOfSize(std::uint16_t width, std::uint16_t height)
{
    Bytes out{'G', 'I', 'F', '8', '9', 'a'};
    out.insert(out.end(), {static_cast<std::uint8_t>(width), static_cast<std::uint8_t>(width >> 8),
                           static_cast<std::uint8_t>(height), static_cast<std::uint8_t>(height >> 8), 0x80, 0, 0, 0, 0,
                           0, 0xFF, 0xFF, 0xFF});
    for (std::uint8_t code : {std::uint8_t{0x44}, std::uint8_t{0x4C}}) {
        out.insert(out.end(), {0x21, 0xF9, 4, 0, 10, 0, 0, 0});
        out.insert(out.end(), {',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, code, 0x01, 0});
    }
    out.push_back(';');
    return out;
}

class UIFBitmapDraw : public ::testing::Test {
protected:
    void SetUp() override
    {
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        setBitmapStreamFactory(&m_factory);
        m_screen.invalidate(m_screen.getRect());
        m_screen.beginDraw();
        clear();
    }
    void clear()
    {
        PegBrush white;
        white.fillColor = 0xFFFFFF;
        white.flags = PegBrush::kFill;
        white.width = 0;
        m_screen.rectangle(m_screen.getRect(), white);
    }
    void TearDown() override
    {
        if (m_screen.getDrawDepth() > 0) {
            m_screen.endDraw();
        }
        setBitmapStreamFactory(nullptr);
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
    }

    // Draws `provider` into `thing` as a widget does: clipped to the thing,
    // placed in its client area.
    void drawInto(PegThing& thing, IUIFBitmapProvider& provider, std::int32_t mode,
                  const CUIFPlacement& placement = CUIFPlacement())
    {
        m_screen.setClip(thing.getClip());
        PegRect client = thing.getClientRect();
        PegRect remaining = client;
        provider.draw(&thing, placement, mode, client, remaining);
        m_screen.setClip(m_screen.getRect());
    }

    L32Screen m_screen{PegRect(0, 0, 199, 119)};
    PegMessageQueue m_queue;
    uifwtest::CTestBitmapFactory m_factory;
};

TEST_F(UIFBitmapDraw, drawModesTilingAndColourRectangle_matchReference)
{
    // An 8x8 picture: a dark blue square with a red centre and white
    // (transparent) corners.
    Bytes pixels;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool corner = (x == 0 || x == 7) && (y == 0 || y == 7);
            const bool centre = x >= 2 && x <= 5 && y >= 2 && y <= 5;
            if (corner) {
                pixels.insert(pixels.end(), {255, 255, 255});
            } else if (centre) {
                pixels.insert(pixels.end(), {220, 30, 30});
            } else {
                pixels.insert(pixels.end(), {20, 40, 160});
            }
        }
    }
    m_factory.streams["test_draw_square"] = uifwtest::pegStream(24, 8, 8, pixels);
    CUIFLoadableBitmapProvider* square = getBitmapProvider("test_draw_square");
    square->retain();
    CUIFPlacement topLeft;
    topLeft.set(0, 0, 0, 0, false);

    PegThing plain(PegRect(4, 4, 23, 23));
    PegThing shadow(PegRect(30, 4, 49, 23));
    PegThing greyed(PegRect(56, 4, 75, 23));
    drawInto(plain, *square, kDrawPlain);
    drawInto(shadow, *square, kDrawShadow, topLeft);
    drawInto(greyed, *square, kDrawGreyed);
    // Tiles from the client corner to the clip's edges: the last column and
    // row are cut by the object's rectangle.
    CFramedThing tiled(PegRect(84, 4, 113, 29));
    drawInto(tiled, *square, kDrawTiled);

    auto* colour = new CUIFColorBitmapProvider(CUIFColor(250, 220, 0, 0), CUIFColor(0, 0, 0, 0), CUIFPlacement());
    colour->retain();
    CFramedThing panel(PegRect(4, 40, 107, 83));  // client area 100 x 40
    drawInto(panel, *colour, kDrawPlain);
    m_screen.endDraw();

    EXPECT_EQ(colour->width(), 94);
    EXPECT_EQ(colour->height(), 34);
    EXPECT_TRUE(testsupport::compareScreen(VXK_UIF_REF_DIR, "bitmap_draw_modes.png", m_screen.getDisplayBuffer(),
                                           m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride()));
    colour->release();
    square->release();
}

TEST_F(UIFBitmapDraw, colourRectangle_keepsTheSizeOfTheFirstWidget)
{
    auto* colour = new CUIFColorBitmapProvider();
    colour->retain();
    CFramedThing first(PegRect(0, 0, 103, 43));  // client 100 x 40
    CFramedThing second(PegRect(0, 50, 53, 73));
    drawInto(first, *colour, kDrawPlain);
    drawInto(second, *colour, kDrawPlain);
    EXPECT_EQ(colour->width(), 94);
    EXPECT_EQ(colour->height(), 34);
    colour->release();
}

// The symbols come from the cache by name; a large movie's watchers may
// pause it, and its symbol shows whether it plays.
TEST_F(UIFBitmapDraw, largeMovie_showsPlayOrPauseSymbol_smallOrUndecoratedMovieDoesNot)
{
    m_factory.streams["pause_movie"] = solidPeg(4, 4, 200, 0, 0);
    m_factory.streams["play_movie"] = solidPeg(4, 4, 0, 160, 0);
    struct SCase {
        std::string name;
        std::uint16_t width;
        std::uint16_t height;
        bool playPause;
        bool symbol;
    };
    const SCase cases[] = {
        {"test_movie_wide", 131, 20, true, true},
        {"test_movie_small", 100, 100, true, false},
        {"test_movie_undecorated", 131, 20, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        m_factory.files[c.name] = {"gif", movieOfSize(c.width, c.height)};
        CUIFLoadableBitmapProvider* movie = getBitmapProvider(c.name);
        movie->retain();
        ASSERT_NE(movie->bitmap(), nullptr);
        ASSERT_TRUE(movie->isAnimated());
        CListener listener(c.playPause);
        listener.watchBitmap(movie);  // plays
        PegThing thing(PegRect(0, 0, 199, 119));
        CUIFPlacement topLeft;
        topLeft.set(0, 0, 0, 0, false);
        drawInto(thing, *movie, kDrawPlain, topLeft);
        // Symbol corner: (right - 4 - 5, bottom - 4 - 5) of the placed movie.
        const int x = c.width - 1 - 4 - 5;
        const int y = c.height - 1 - 4 - 5;
        EXPECT_EQ(m_screen.getPixel(x, y), c.symbol ? pegRgb(200, 0, 0) : 0xFFFFFFu);

        listener.toggleAnimations(nullptr);  // a click
        EXPECT_EQ(movie->animation()->isPlaying(), !c.playPause);
        drawInto(thing, *movie, kDrawPlain, topLeft);
        EXPECT_EQ(m_screen.getPixel(x, y), c.symbol ? pegRgb(0, 160, 0) : 0xFFFFFFu);
        listener.unwatchBitmaps(nullptr);
        movie->release();
    }
}

}  // namespace
