// Thumbnails of a stitch snapshot rendered off screen and decoded back from their bytes: the plain picture, the
// history picture with its texts, the texts chosen by the length mode, and the refusals.
#include "SnapshotFixture.h"

#include "UICSew/CStitchThumbnail.h"
#include "UICSew/SewParamIds.h"

#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "UIF/CUIFBitmapStream.h"
#include "UUIWin32/CGraphicScreen.h"

#include <algorithm>
#include <clocale>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sewsnaptest {
namespace {

using UICSew::CStitchThumbnail;
using UICSew::CUICSewStitchSnapshot;
namespace param = UICSew::param;

// Thumbnails are made from a small zigzag snapshot, and each comes back as a parameter holding
// encoded bytes, which decode() checks, turns into a bitmap and releases. The tests then look at
// the bitmap in two ways: by counting or locating pixels of one colour, and by comparing it with a
// reference picture. What the snapshot recorded while it was drawn shows the style and mapping
// used. The history texts are also tested without rendering, from values published to the current
// value table, which must be in place before the texts are asked for.
constexpr PegColor kGrey = pegRgb(150, 150, 150);
constexpr PegColor kText = pegRgb(250, 250, 250);

class SnapshotThumbnails : public SnapshotFixture {
protected:
    void SetUp() override
    {
        SnapshotFixture::SetUp();
        // The registry is installed once for the whole run; each test registers its own point.
        if (IOPI::IIOPointMGR::getInstance() == nullptr) {
            // Set only when none exists, so a later test keeps the registry, and the points
            // registered in it, instead of replacing it.
            IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        }
        // Rendering needs this object: once it is gone, the last test gets no thumbnail even for a
        // valid size.
        m_graphicScreen = std::make_unique<UUIWin32::CGraphicScreen>();
        // The order is min X, max X, min Y, max Y: 5 mm wide and 8 mm long, matching the zigzag
        // below.
        m_snapshot.extents = {-2500, 2500, 0, 8000};
        m_snapshot.lines = zigzag(5000, 8000);
        m_snapshot.lines.push_back({0, 0, 0, 8000});
    }
    void TearDown() override
    {
        // Goes before the base fixture is taken down. A test may have reset it already; a second
        // reset does nothing.
        m_graphicScreen.reset();
        SnapshotFixture::TearDown();
    }
    // The thumbnail's picture, decoded from the parameter's bytes; the parameter is released.
    std::unique_ptr<PegOwnedBitmap> decode(PARI::CParameter* thumbnail)
    {
        EXPECT_NE(thumbnail, nullptr);
        // EXPECT_NE records the failure but goes on, and ASSERT_NE cannot be used in a function
        // that returns a value, so null needs its own way out.
        if (thumbnail == nullptr) {
            return nullptr;
        }
        EXPECT_EQ(thumbnail->getId(), param::VXK_THUMBNAIL);
        // The caller must hold the only reference, which the release() at the end then gives up.
        EXPECT_EQ(thumbnail->getRefCount(), 1);
        EXPECT_EQ(thumbnail->getMin(), nullptr);
        EXPECT_EQ(thumbnail->getMax(), nullptr);
        const PARI::CVariant* const value = thumbnail->getValue(PARI::kLayerDefault, false);
        std::unique_ptr<PegOwnedBitmap> picture;
        EXPECT_TRUE(value != nullptr && value->isByteArray());
        if (value != nullptr && value->isByteArray()) {
            // A reference into the parameter's own value, so decoding has to be finished before
            // the parameter is released.
            const BTI::CByteArray& bytes = value->getByteArray();
            picture = UIF::CUIFBitmapStream::decode(bytes.getData(), bytes.getSize(), false, 0);
        }
        thumbnail->release();
        return picture;
    }
    static int count(const PegBitmap& picture, PegColor colour)
    {
        int found = 0;
        for (int i = 0; i < picture.width * picture.height; ++i) {
            // The mask drops the top byte, so pixels match by their three colour bytes alone.
            found += (picture.pixels[i] & 0x00FFFFFFu) == colour ? 1 : 0;
        }
        return found;
    }
    // The left-most and top-most pixel of the colour, (-1, -1) when none.
    static std::pair<int, int> firstOf(const PegBitmap& picture, PegColor colour, int fromY = 0, int toY = 10000)
    {
        // The two results are found separately and may come from different pixels: (5, 2) and (3,
        // 7) give (3, 2), the corner of the box around the colour.
        int left = -1;
        int top = -1;
        // toY is exclusive and is limited to the picture's height, so the large default means down
        // to the last row.
        for (int y = fromY; y < std::min<int>(picture.height, toY); ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if ((picture.pixels[y * picture.width + x] & 0x00FFFFFFu) == colour) {
                    left = left < 0 ? x : std::min(left, x);
                    // Rows are visited from the top, so the first hit settles this value; the
                    // column has to be compared in every row.
                    top = top < 0 ? y : top;
                }
            }
        }
        return {left, top};
    }
    ::testing::AssertionResult expectPicture(const std::string& name, const PegBitmap& picture)
    {
        // The last argument is the row stride. It equals the width because the rows lie without
        // gaps, which count() and firstOf() rely on too.
        return testsupport::compareScreen(VXK_UISEWSNAP_REF_DIR, name, picture.pixels, picture.width, picture.height,
                                          picture.width);
    }

    std::unique_ptr<UUIWin32::CGraphicScreen> m_graphicScreen;
};

TEST_F(SnapshotThumbnails, plainThumbnail_decodesToTheSizeWithTheGreyTurnedWhite)
{
    // Remembered because the thumbnail is drawn on a temporary screen; the same pointer must be
    // current again afterwards.
    L32Screen* const shown = PegThing::screen();
    const auto picture = decode(m_snapshot.createThumbnail(50, 50, false, false, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->bitmap().width, 50);
    EXPECT_EQ(picture->bitmap().height, 50);
    EXPECT_EQ(count(picture->bitmap(), kGrey), 0);
    EXPECT_GT(count(picture->bitmap(), pegRgb(50, 50, 50)), 0);
    EXPECT_TRUE(expectPicture("thumbnail_plain.png", picture->bitmap()));
    // Drawn tiled through a panel that is not scrolled to the current stitch; the kit's screen is back.
    EXPECT_EQ(m_snapshot.contentTiled, std::vector<bool>{true});
    EXPECT_EQ(m_snapshot.contentStyles, std::vector<std::uint16_t>{0});
    EXPECT_EQ(m_snapshot.contentUserValues, std::vector<float>{-1.0f});
    EXPECT_EQ(PegThing::screen(), shown);
    EXPECT_EQ(m_snapshot.asked, (std::vector<std::pair<bool, bool>>{{false, true}}));
}

TEST_F(SnapshotThumbnails, plainThumbnail_sidewaysAndCompact)
{
    // A static switch, not a member of this snapshot, so it must be set before the thumbnail is
    // made.
    CUICSewStitchSnapshot::compactThumbnails = true;
    const auto picture = decode(m_snapshot.createThumbnail(60, 30, true, true, true));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(m_snapshot.contentStyles, std::vector<std::uint16_t>{0x0001});
    EXPECT_TRUE(m_snapshot.lastMapping.sideways());
    EXPECT_EQ(count(picture->bitmap(), kGrey), 0);
    EXPECT_TRUE(expectPicture("thumbnail_sideways_compact.png", picture->bitmap()));
}

TEST_F(SnapshotThumbnails, historyThumbnail_withoutModeText_textsAtTheirPlaces)
{
    publish(param::SEW_PATTERN_OVERALL_WIDTH, new PARI::CVariant(5.0f));
    publish(param::SEW_PATTERN_OVERALL_LENGTH, new PARI::CVariant(2.5f));
    const auto picture = decode(m_snapshot.createHistoryThumbnail(80, 60));
    ASSERT_NE(picture, nullptr);
    // Bit 0x0001 is also set for the sideways thumbnail above.
    EXPECT_EQ(m_snapshot.contentStyles, std::vector<std::uint16_t>{0x2001});
    EXPECT_EQ(count(picture->bitmap(), kGrey), 0);
    // x = 80 * 5 / 12 + 10 = 43; the width text starts at y = (30 - 13) / 2 + 1 = 9, the length text at 38.
    const auto widthText = firstOf(picture->bitmap(), kText, 0, 30);
    // Row 30 halves the 60 rows: the width text is searched for in rows 0 to 29, the length text
    // from 30 down. Without the split, the search would mix both texts, as they share one colour.
    const auto lengthText = firstOf(picture->bitmap(), kText, 30);
    EXPECT_GE(widthText.first, 43);
    EXPECT_LE(widthText.first, 44);
    EXPECT_GE(widthText.second, 9);
    EXPECT_GE(lengthText.first, 43);
    EXPECT_GE(lengthText.second, 38);
    EXPECT_TRUE(expectPicture("thumbnail_history.png", picture->bitmap()));
    // The stitches stay in the left third.
    EXPECT_EQ(firstOf(picture->bitmap(), pegRgb(50, 50, 50), 0).first >= 5, true);
}

TEST_F(SnapshotThumbnails, historyThumbnail_withModeText)
{
    publish(param::SEW_PATTERN_OVERALL_WIDTH, new PARI::CVariant(5.0f));
    publish(param::SEW_LENGTH_CONTROL_MODE, new PARI::CVariant(std::int32_t{1}));
    publish(param::SEW_PATTERN_CUTTING_SPACE_LENGTH, new PARI::CVariant(1.3f));
    const auto picture = decode(m_snapshot.createHistoryThumbnail(80, 60));
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(expectPicture("thumbnail_history_mode.png", picture->bitmap()));
}

// A negative number means the value is not published at all, which differs from publishing 0. This
// is why manual is an int: it needs three states, not set, false and true.
struct STextCase {
    const char* what;
    float width;  // < 0: not set
    float length;
    std::int32_t lengthType;  // < 0: not set
    int manual;               // < 0: not set
    std::int32_t mode;        // < 0: not set
    float cuttingSpace;       // < 0: not set
    const char* expected;     // "width|length|mode font"
};

TEST_F(SnapshotThumbnails, historyTexts_byTheLengthModeAndTheCuttingSpace)
{
    // In mode 1 the cutting space replaces the length, rounded to the nearest half: 1.23 lies
    // below 1.25 and gives 1.0, 1.3 gives 1.5. Manual takes precedence over the mode for the mode
    // text and also keeps the plain length. The longer text "auto123" comes with font 0, the
    // others with font 1.
    const STextCase cases[] = {
        {"nothing set: the models' empty texts", -1, -1, -1, -1, -1, -1, "||- 1"},
        {"overall sizes", 5.04f, 12.25f, -1, -1, -1, -1, "5.0|12.2|- 1"},
        {"length type 2 shows the length", 5.0f, 3.0f, 2, -1, -1, -1, "5.0|3.0|- 1"},
        {"length type 1 keeps the model's text", 5.0f, 3.0f, 1, -1, -1, -1, "5.0||- 1"},
        {"1.23 mm in mode 1", -1, 3.0f, -1, -1, 1, 1.23f, "|1.0|auto 1"},
        {"1.3 mm to the next half", -1, 3.0f, -1, -1, 1, 1.3f, "|1.5|auto 1"},
        {"mode 5 without cutting space", -1, 3.0f, -1, -1, 5, -1, "|3.0|auto 1"},
        {"mode 2", -1, -1, -1, -1, 2, -1, "||auto123 0"},
        {"mode 3", -1, -1, -1, 0, 3, -1, "||auto123 0"},
        {"manual wins over mode 2", -1, -1, -1, 1, 2, -1, "||man 1"},
        {"manual and mode 1 keeps the length", -1, 3.0f, -1, 1, 1, 1.23f, "|3.0|man 1"},
        {"another mode: no mode text", -1, -1, -1, -1, 4, -1, "||- 1"},
    };
    for (const STextCase& c : cases) {
        // Values published by the case before would otherwise remain, and "not set" would no
        // longer be true.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.width >= 0) {
            publish(param::SEW_PATTERN_OVERALL_WIDTH, new PARI::CVariant(c.width));
        }
        if (c.length >= 0) {
            publish(param::SEW_PATTERN_OVERALL_LENGTH, new PARI::CVariant(c.length));
        }
        if (c.lengthType >= 0) {
            publish(param::SEW_SHOW_LENGTH_TYPE, new PARI::CVariant(c.lengthType));
        }
        if (c.manual >= 0) {
            // Published as a bool, unlike the mode and the length type, which are 32-bit integers.
            publish(param::SEW_MANUAL_IS_ACTIVE, new PARI::CVariant(c.manual != 0));
        }
        if (c.mode >= 0) {
            publish(param::SEW_LENGTH_CONTROL_MODE, new PARI::CVariant(c.mode));
        }
        if (c.cuttingSpace >= 0) {
            publish(param::SEW_PATTERN_CUTTING_SPACE_LENGTH, new PARI::CVariant(c.cuttingSpace));
        }
        const CStitchThumbnail::SHistoryTexts texts = CStitchThumbnail(m_snapshot).historyTexts();
        // An empty mode text is shown as "-", so "5.0||- 1" reads as width 5.0, no length, no mode
        // text, font 1.
        EXPECT_EQ(texts.width + "|" + texts.length + "|" + (texts.mode.empty() ? "-" : texts.mode) + " " +
                      std::to_string(texts.modeFont),
                  c.expected)
            << c.what;
    }
}

TEST_F(SnapshotThumbnails, formatTenths_usesAPointWhateverTheLocale)
{
    const char* const previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string because the next setlocale call may overwrite the text that the pointer
    // refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    // Present or not, the text must not follow the locale.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // 2.25 is exact in binary, so this is a true tie, and it goes to the even digit 2 rather than
    // up to 2.3.
    EXPECT_EQ(CStitchThumbnail::formatTenths(2.25), "2.2");
    // A negative value that rounds to zero keeps its sign.
    EXPECT_EQ(CStitchThumbnail::formatTenths(-0.04), "-0.0");
    // The locale belongs to the whole process, so it is put back for later tests. The checks above
    // are EXPECTs, which do not leave the function, so this line is reached even when they fail.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(CStitchThumbnail::cuttingSpaceText(0.0f), "0.0");
    // 0.76 lies just above 0.75, the middle between 0.5 and 1.0, and so goes up.
    EXPECT_EQ(CStitchThumbnail::cuttingSpaceText(0.76f), "1.0");
}

TEST_F(SnapshotThumbnails, stitchesInTheBackgroundGrey_turnWhiteToo)
{
    // Exactly the background's grey. The change to white goes by colour and not by what was drawn,
    // so the stitches vanish with the background and all 900 pixels end up white.
    CUICSewStitchSnapshot::stitchLineColor = UIF::CUIFColor(150, 150, 150, 0);
    const auto picture = decode(m_snapshot.createThumbnail(30, 30, false, true, false));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(count(picture->bitmap(), pegRgb(255, 255, 255)), 30 * 30);
}

TEST_F(SnapshotThumbnails, refusals_aSizeOutOfRangeOrNoGraphicScreenGiveNone)
{
    EXPECT_EQ(m_snapshot.createThumbnail(0, 50, false, false, false), nullptr);
    // One side out of range is enough: the width of 50 is accepted elsewhere, but a height of 1001
    // is refused.
    EXPECT_EQ(m_snapshot.createThumbnail(50, 1001, false, false, false), nullptr);
    EXPECT_EQ(m_snapshot.createHistoryThumbnail(-3, 60), nullptr);
    // From here the size is valid, the same 80 by 60 as in the history tests, so the missing
    // screen is the only reason left for a refusal.
    m_graphicScreen.reset();
    EXPECT_EQ(m_snapshot.createHistoryThumbnail(80, 60), nullptr);
    // No refused call got as far as drawing the snapshot's content.
    EXPECT_TRUE(m_snapshot.contentTiled.empty());
    const std::string trace = takeTrace();
    // Searched for and not compared as a whole, since the trace holds the messages of several
    // refusals; the full trace is printed on failure.
    EXPECT_NE(trace.find("CStitchThumbnail: no picture of that size"), std::string::npos) << trace;
    EXPECT_NE(trace.find("CStitchThumbnail: no temporary screen from \"ioGraphicScreen\""), std::string::npos) << trace;
}

}  // namespace
}  // namespace sewsnaptest
