// The drawing of the combined design: thread colours and the true-colour switch, where a line breaks, the selected
// stop layer on top, the cache of finished drawings, the one-slot bitmap pool, the preview images of designs and of
// design files (a damaged file gives no preview and no fault), and a reference picture of several layer types.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"

#include "UICEby/CCoordinateMapping.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CWidgetBitmapPool.h"

#include "BTI/CByteArray.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PCC/CCatalogEntry.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/IRawContent.h"
#include "UIF/CUIFBitmapStream.h"
#include "UIF/CUIFPanel.h"

#include "kit/L32Screen.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ebycombitest {
namespace {

using UICEby::CCoordinateMapping;
using UICEby::CUICEbyCombinedDesign;

// Compared with the 24 bits pixelOf returns. A target pixel that still has this colour has not
// been drawn on.
constexpr PegColor kTransparent = PegBmp::kTransparentColor;

// Hands out the bytes it was made with, as a device's reader of a design file does.
class CBytesReader : public SDDI::CDeviceCatalogReader {
public:
    explicit CBytesReader(std::string bytes) : m_bytes(std::move(bytes)) {}
    using SDDI::CDeviceCatalogReader::read;
    bool read(SERI::IComplexType& object) override
    {
        // Only an object that takes raw content can receive the bytes; one of another type is
        // refused with false and left unchanged.
        auto* const raw = dynamic_cast<SDDI::IRawContent*>(&object);
        if (raw == nullptr) {
            return false;
        }
        raw->rawBytes() = m_bytes;
        return true;
    }

private:
    std::string m_bytes;
};

// Gives every test a white screen of its own. Two things it touches are process-wide, the screen
// pointer and the table of current values, so tear-down has to put both back.
class EbyCombiDrawing : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        PegThing::setScreen(&m_screen);
        clearScreen();
    }
    void TearDown() override
    {
        // The fixture's own tear-down runs while the screen is still set. The pointer is cleared
        // after that and before m_screen is destroyed with the test object.
        CombinedDesignFixture::TearDown();
        PegThing::setScreen(nullptr);
        // The true-colour switch lives in this table; left there, it would change the colours in
        // the next test.
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    void clearScreen()
    {
        PegBrush white;
        white.fillColor = pegRgb(255, 255, 255);
        white.flags = PegBrush::kFill;
        white.width = 0;
        m_screen.rectangle(m_screen.getRect(), white);
    }

    static void setTrueColour(bool on)
    {
        // The design has no setter for this switch: it is a parameter in the process-wide table,
        // stored under its id.
        PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
            static_cast<std::uint16_t>(CUICEbyCombinedDesign::kParamTrueColor), new PARI::CVariant(on))));
    }

    // The design rectangle (y upwards) onto the widget, keeping the aspect.
    static CCoordinateMapping mappingOf(const PegThing& widget, std::int32_t left, std::int32_t bottom,
                                        std::int32_t right, std::int32_t top)
    {
        const PegRect& rect = widget.getRect();
        CCoordinateMapping mapping;
        // The design's top is handed over where the screen's top stands, so a larger design y ends
        // up at a smaller screen y.
        mapping.setUp({left, top, right, bottom}, {rect.left, rect.top, rect.right, rect.bottom}, true);
        return mapping;
    }

    static PegPoint onScreen(const CCoordinateMapping& mapping, std::int32_t x, std::int32_t y)
    {
        // designToScreen changes its arguments in place, which is why x and y are taken by value
        // here.
        mapping.designToScreen(x, y);
        return PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
    }

    static PegColor pixelOf(const PegOwnedBitmap& bitmap, PegPoint at)
    {
        // Pixels lie row after row: in a bitmap 200 wide, point (100, 25) is element 25 * 200 +
        // 100 = 5100. The mask drops the top byte, so that only the colour is compared.
        return bitmap.bitmap()
                   .pixels[static_cast<std::size_t>(at.y) * bitmap.bitmap().width + static_cast<std::size_t>(at.x)] &
               0x00FFFFFFu;
    }

    UEPI::IDesign* add(const std::vector<SLayer>& layers)
    {
        UEPI::IDesign* added = nullptr;
        ui([&] { added = addLayers(*m_design, layers); });
        return added;
    }

    // Both corners of a PegRect belong to it, so this is 200 by 120 pixels. The panels in the
    // tests take a width and a height instead.
    L32Screen m_screen{PegRect(0, 0, 199, 119)};
};

TEST_F(EbyCombiDrawing, lineColour_whiteThreadsAreDarkened_unlessTrueColourIsOn_andDimmedLayersAreGrey)
{
    struct SCase {
        std::uint8_t red, green, blue;
        bool trueColour;
        bool normal;
        PegColor drawn;
    };
    // White and almost white are each darkened to a tone of their own, (204, 204, 204) and (210,
    // 210, 230). With the switch on, both are drawn as they are. A layer that is not drawn as
    // normal gets the one grey of 200, whatever its thread.
    const SCase cases[] = {
        {255, 255, 255, false, true, pegRgb(204, 204, 204)}, {249, 255, 255, false, true, pegRgb(210, 210, 230)},
        {255, 255, 255, true, true, pegRgb(255, 255, 255)},  {249, 255, 255, true, true, pegRgb(249, 255, 255)},
        {10, 20, 30, false, true, pegRgb(10, 20, 30)},       {10, 20, 30, false, false, pegRgb(200, 200, 200)},
    };
    makeDesign();
    for (const SCase& c : cases) {
        PARI::CCurrentValueTable::getInstance().releaseAll();
        setTrueColour(c.trueColour);
        ui([&] {
            // The design is shared by all the cases, so the layer of the case before has to go
            // before getStopLayer(0) can mean the new one.
            m_design->removeAllDesigns();
            SLayer layer = plainLayer({{0, 0}, {1000, 0}});
            layer.red = c.red;
            layer.green = c.green;
            layer.blue = c.blue;
            addLayers(*m_design, {layer});
            UIF::CUIFPanel panel(0, 0, 200, 50);
            // The range of -100 to 100 puts the line at y = 0 in the middle of the panel's height,
            // and the sample at x = 500 is halfway along it, well away from the ends.
            const CCoordinateMapping mapping = mappingOf(panel, 0, -100, 1000, 100);
            PegOwnedBitmap target(200, 50, true);
            // The drawing goes into the target bitmap, not to the screen; the panel supplies the
            // widget that the mapping was made for.
            m_design->drawStopLayer(&panel, mapping, m_design->getStopLayer(0), c.normal, &target);
            EXPECT_EQ(pixelOf(target, onScreen(mapping, 500, 0)), c.drawn)
                << int(c.red) << "," << int(c.green) << "," << int(c.blue) << " true colour " << c.trueColour;
        });
    }
}

TEST_F(EbyCombiDrawing, aNonRealStitchBreaksTheLineOnlyInToolLayers_andNoLineLeavesAnEndStitch)
{
    struct SCase {
        const char* name;
        const char* third;
        std::uint8_t firstKind;
        std::uint8_t middleKind;
        // Where the line is looked for (design x).
        std::int32_t sampleX;
        bool drawn;
    };
    // The stitches lie at x = 0, 500 and 1000, so 750 samples the line that leaves the middle
    // stitch and 250 the one that leaves the first. The layer type follows from the name or from
    // the third text, which is why the same jump carries the line over in one case and breaks it
    // in another.
    const SCase cases[] = {
        {"Default", "", UEPExp::kKindStitch, UEPExp::kKindJump, 750, true},            // type 0: carried over
        {"Default", "<couch", UEPExp::kKindStitch, UEPExp::kKindJump, 750, true},      // type 22: carried over
        {"Cut 1", "", UEPExp::kKindStitch, UEPExp::kKindJump, 750, false},             // type 1: broken
        {"Default", "<paint", UEPExp::kKindStitch, UEPExp::kKindRunJump, 750, false},  // type 5: broken
        {"Default", "", UEPExp::kKindStop, UEPExp::kKindStitch, 250, false},           // no line leaves kind 4
        {"Default", "", UEPExp::kKindTrim, UEPExp::kKindStitch, 250, false},           // nor kind 5
        {"Default", "", UEPExp::kKindStitch, UEPExp::kKindStitch, 250, true},          // but one leaves kind 0
    };
    makeDesign();
    for (const SCase& c : cases) {
        ui([&] {
            m_design->removeAllDesigns();
            SLayer layer = plainLayer({{0, 0, c.firstKind}, {500, 0, c.middleKind}, {1000, 0}});
            layer.name = c.name;
            layer.third = c.third;
            layer.blue = 200;
            addLayers(*m_design, {layer});
            UIF::CUIFPanel panel(0, 0, 200, 50);
            const CCoordinateMapping mapping = mappingOf(panel, 0, -100, 1000, 100);
            PegOwnedBitmap target(200, 50, true);
            m_design->drawStopLayer(&panel, mapping, m_design->getStopLayer(0), true, &target);
            // The target is new for each case and starts out transparent, so another colour at the
            // sample means that a line passed there.
            const bool drawn = pixelOf(target, onScreen(mapping, c.sampleX, 0)) != kTransparent;
            EXPECT_EQ(drawn, c.drawn) << c.name << " " << c.third << " " << int(c.firstKind);
        });
    }
}

TEST_F(EbyCombiDrawing, stopLayerMode_drawsTheSelectedLayerOnTop_whateverItsPlaceInTheLayerOrder)
{
    makeDesign();
    // Both layers run along the same line, so the pixel in the middle shows whichever was drawn
    // last.
    SLayer red = plainLayer({{0, 0}, {1000, 0}});
    red.red = 220;
    SLayer blue = red;
    blue.red = 0;
    blue.blue = 220;
    add({red, blue});
    ui([&] {
        UIF::CUIFPanel panel(0, 0, 200, 50);
        const CCoordinateMapping mapping = mappingOf(panel, 0, -100, 1000, 100);
        const PegPoint middle = onScreen(mapping, 500, 0);
        m_design->drawDesigns(&panel, mapping, false, false, false);
        // Without stop-layer mode the layer order decides: blue, the second, covers red.
        EXPECT_EQ(m_screen.getPixel(middle.x, middle.y) & 0xFFFFFFu, pegRgb(0, 0, 220));
        m_design->setStopLayerMode(true);
        m_design->selectStopLayer(0);
        // Wipes the blue line, so that the next reading can only come from the next drawing.
        clearScreen();
        m_design->drawDesigns(&panel, mapping, false, false, false);
        EXPECT_EQ(m_screen.getPixel(middle.x, middle.y) & 0xFFFFFFu, pegRgb(220, 0, 0));
        // Dimming everything leaves the selected layer grey too.
        clearScreen();
        m_design->drawDesigns(&panel, mapping, false, true, false);
        EXPECT_EQ(m_screen.getPixel(middle.x, middle.y) & 0xFFFFFFu, pegRgb(200, 200, 200));
    });
}

TEST_F(EbyCombiDrawing, cache_keepsThreeDrawingsBySizeAndMapping_theFourthDropsTheOldest)
{
    makeDesign();
    add({plainLayer({{0, 0}, {1000, 0}, {1000, 500}})});
    ui([&] {
        std::vector<std::unique_ptr<UIF::CUIFPanel>> panels;
        std::vector<CCoordinateMapping> mappings;
        // Four widths give four sizes and four mappings, one more than the cache holds. 1000
        // design units on 100 to 160 pixels are a reduction, and a reduction is what gets cached.
        for (const std::int16_t width : {100, 120, 140, 160}) {
            panels.push_back(std::make_unique<UIF::CUIFPanel>(0, 0, width, 60));
            mappings.push_back(mappingOf(*panels.back(), 0, 0, 1000, 500));
        }
        m_design->drawDesigns(panels[0].get(), mappings[0], true, false, true);
        m_design->drawDesigns(panels[1].get(), mappings[1], true, false, true);
        EXPECT_EQ(m_design->getCachedDrawingCount(), 2U);
        // The same size and mapping are found in the cache, so the count stays at 2.
        m_design->drawDesigns(panels[1].get(), mappings[1], true, false, true);
        EXPECT_EQ(m_design->getCachedDrawingCount(), 2U);
        m_design->drawDesigns(panels[2].get(), mappings[2], true, false, true);
        EXPECT_EQ(m_design->getCachedDrawingCount(), 3U);
        // The fourth drawing takes the place of the first: the count stays at 3, panel 0 is no
        // longer cached and panels 1 to 3 still are.
        m_design->drawDesigns(panels[3].get(), mappings[3], true, false, true);
        EXPECT_EQ(m_design->getCachedDrawingCount(), 3U);
        EXPECT_FALSE(m_design->isCached(panels[0].get(), mappings[0]));
        for (std::size_t i = 1; i < panels.size(); ++i) {
            EXPECT_TRUE(m_design->isCached(panels[i].get(), mappings[i])) << i;
        }
        // Another mapping of the same size is another drawing; a change of the designs drops them all.
        CCoordinateMapping moved = mappings[3];
        // Size and scale stay as they were; a shift of the origin by 5 pixels is enough to make it
        // another drawing.
        moved.moveScreenOrigin(5, 0);
        EXPECT_FALSE(m_design->isCached(panels[3].get(), moved));
        // A change that is not full drops the drawings too.
        m_design->designChanged(false, 0);
        EXPECT_EQ(m_design->getCachedDrawingCount(), 0U);
        // A mapping at scale 1 or more is never cached.
        m_design->drawDesigns(panels[0].get(), mappingOf(*panels[0], 0, 0, 50, 20), true, false, true);
        // 50 design units on 100 pixels are a scale of 2, so nothing was kept.
        EXPECT_EQ(m_design->getCachedDrawingCount(), 0U);
    });
}

TEST(EbyBitmapPool, twoAcquiresGiveTwoBitmaps_theKeptOneIsReusedFilled_anotherSizeReplacesIt)
{
    UICEby::CWidgetBitmapPool pool;
    // Both corners count: 49 - 10 + 1 = 40 wide and 29 - 10 + 1 = 20 high. The position plays no
    // part in the bitmap's size.
    const PegThing small(PegRect(10, 10, 49, 29));
    const PegThing large(PegRect(0, 0, 99, 49));
    PegOwnedBitmap* const first = pool.acquire(&small);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bitmap().width, 40);
    EXPECT_EQ(first->bitmap().height, 20);
    // The slot's bitmap is still in use, so a second one is made beside it, while the slot goes on
    // holding the first.
    PegOwnedBitmap* const second = pool.acquire(&small);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(pool.kept(), first);
    // Returning the extra bitmap does not free the slot, since the one it keeps is still out.
    pool.giveBack(second);
    EXPECT_FALSE(pool.isFree());
    // A mark that must be gone when the bitmap is handed out again, which shows that reuse
    // includes filling it anew.
    first->bitmap().pixels[7] = pegRgb(1, 2, 3);
    pool.giveBack(first);
    EXPECT_TRUE(pool.isFree());
    PegOwnedBitmap* const again = pool.acquire(&small);
    EXPECT_EQ(again, first);
    // The fill is one step off pure white, so a comparison with (255, 255, 255) would fail.
    EXPECT_EQ(again->bitmap().pixels[7] & 0xFFFFFFu, pegRgb(255, 255, 254));
    pool.giveBack(again);
    // The kept bitmap is 40 by 20 and cannot serve this size, so the slot takes a new one. The
    // earlier pointers are not used after this.
    PegOwnedBitmap* const other = pool.acquire(&large);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(pool.kept(), other);
    EXPECT_EQ(other->bitmap().width, 100);
    pool.giveBack(other);
    // Null is accepted and leaves the slot as it was.
    pool.giveBack(nullptr);
    EXPECT_TRUE(pool.isFree());
}

TEST_F(EbyCombiDrawing, previewImage_ofTheDefaultSizeForZero_inBmpOrPegForm_whiteAroundTheDesign)
{
    makeDesign();
    SLayer layer = plainLayer({{0, 0}, {400, 0}, {400, 200}});
    layer.green = 150;
    add({layer});
    struct SCase {
        std::int32_t width, height;
        bool bmp;
        int expectedWidth, expectedHeight;
    };
    // One zero is enough to make both sides the default: for 0 by 50 the height given is dropped
    // and the picture is 110 by 110.
    const SCase cases[] = {{0, 0, true, 110, 110}, {0, 50, false, 110, 110}, {90, 60, true, 90, 60}};
    for (const SCase& c : cases) {
        ui([&] {
            PARI::CParameter* const preview = m_design->createPreviewImage(c.width, c.height, nullptr, c.bmp);
            ASSERT_NE(preview, nullptr);
            EXPECT_EQ(preview->getId(), CUICEbyCombinedDesign::kParamThumbnail);
            const BTI::CByteArray& bytes = preview->getValue()->getByteArray();
            // Guards the reading of the three leading bytes, which name the form of the picture.
            ASSERT_GT(bytes.getSize(), 3U);
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), 3), c.bmp ? "bmp" : "peg");
            const std::unique_ptr<PegOwnedBitmap> picture =
                UIF::CUIFBitmapStream::decode(bytes.getData(), bytes.getSize(), false, 0);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->bitmap().width, c.expectedWidth);
            EXPECT_EQ(picture->bitmap().height, c.expectedHeight);
            // The lines run along two sides of the design's box and leave this corner of the
            // picture free, so it shows the ground.
            EXPECT_EQ(picture->bitmap().pixels[0] & 0xFFFFFFu, pegRgb(255, 255, 255));
            // The test holds a reference to the parameter and has to give it up, but only after
            // the last use of `bytes`, which refers into the parameter's value.
            preview->release();
        });
    }
}

TEST_F(EbyCombiDrawing, previewOfAFile_aGoodDesignGivesAPicture_aDamagedOneGivesNone)
{
    // Written as a list of characters because the data contains zero bytes, at which a plain
    // string literal would end. The explicit length in the cut case below is there for the same
    // reason.
    const std::string good{'\x00', '\x00', '\x32', '\x00', '\x00', '\x32', '\xCE', '\x00', '\x00', '\xCE'};
    struct SCase {
        const char* name;
        std::string bytes;
        bool picture;
    };
    // The last case has the very bytes of the first under another ending and gives no picture, so
    // the ending of the name decides whether and how a file is read.
    const SCase cases[] = {
        {"Square.exp", good, true},
        // An ".exp" keeps its whole records; a cut file of another format is refused.
        {"Cut.exp", good.substr(0, good.size() - 1), true},
        {"Cut.dst", std::string(512, ' ') + std::string("\x01\x00", 2), false},
        {"Garbage.pes", "not a design at all", false},
        {"Notes.txt", good, false},
    };
    makeDesign();
    for (const SCase& c : cases) {
        ui([&] {
            const PCC::CCatalogEntryRef entry(new PCC::CCatalogEntry(c.name, nullptr));
            const SDDI::CDeviceCatalogReaderRef reader(new CBytesReader(c.bytes));
            PARI::CParameter* const preview = m_design->createPreviewImageOfFile(*reader, *entry, 40, 40, true);
            EXPECT_EQ(preview != nullptr, c.picture) << c.name;
            if (preview != nullptr) {
                // As with the preview of the design itself, the caller has to release the
                // parameter; a refused file gives null and nothing to release.
                preview->release();
            }
            // The screen's own designs are not touched.
            EXPECT_EQ(m_design->getDesignCount(), 0) << c.name;
        });
    }
}

TEST_F(EbyCombiDrawing, screen_layerTypesDrawnWithLightAndShade_matchTheReference)
{
    makeDesign();
    // The layers keep apart so that none hides another: y = 0 to 80, 120 to 160, 200 and 250. The
    // stones and the dots share y = 200 but end at x = 140 and start at x = 220.
    SLayer zigzag = plainLayer({{0, 0}, {50, 80}, {100, 0}, {150, 80}, {200, 0}, {250, 80}, {300, 0}});
    zigzag.red = 200;
    zigzag.green = 30;
    // The third stitch is a jump, so that the picture also shows how a line breaks in a layer of
    // this type.
    SLayer cut = plainLayer({{0, 120}, {120, 120}, {180, 160, UEPExp::kKindJump}, {240, 120}, {360, 120}});
    cut.name = "Cut 1";
    cut.blue = 190;
    SLayer stones = plainLayer({{20, 200}, {80, 200}, {140, 200}});
    stones.third = "<stone SS10";
    stones.green = 120;
    stones.blue = 120;
    SLayer dots = plainLayer({{220, 200}, {320, 200}});
    dots.third = "<punch";
    dots.red = 120;
    dots.blue = 160;
    SLayer white = plainLayer({{0, 250}, {360, 250}});
    // A white thread on the white ground, so the picture also depends on how white threads are
    // coloured.
    white.red = white.green = white.blue = 255;
    add({zigzag, cut, stones, dots, white});
    ui([&] {
        // The panel leaves 20 pixels of the screen free at the left and right and 10 above and
        // below. The whole screen is compared, so a line drawn outside the panel would show.
        UIF::CUIFPanel panel(20, 10, 160, 100);
        // Leaves 20 design units around the layers, which span 0 to 360 and 0 to 250. Of 400 / 160
        // = 2.5 and 290 / 100 = 2.9 units per pixel the larger decides, since the aspect is kept.
        const CCoordinateMapping mapping = mappingOf(panel, -20, -20, 380, 270);
        m_design->drawDesigns(&panel, mapping, true, false, true);
    });
    EXPECT_TRUE(testsupport::compareScreen(VXK_EBYCOMBI_REF_DIR, "eby_layer_types.png", m_screen.getDrawBuffer(),
                                           m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride()));
}

}  // namespace
}  // namespace ebycombitest
