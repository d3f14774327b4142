// Where the items of one aspect land on the headless kit: an item placed with the cut flag leaves the items after
// it only the rest of the widget (left, right, centred at the top and at the bottom; one in the middle leaves the
// whole), and an item placed beyond the widget's edge is not drawn.
#include "WidgetFixture.h"

#include "UIM43/shared/LookRecords.h"

#include "UIF/CUIFPanel.h"

#include "support/screen/MemoryPictures.h"

#include <string>
#include <vector>

namespace zrgwintest {
namespace {

using namespace UIM43;

constexpr PegColor kItem = pegRgb(200, 0, 0);
constexpr PegColor kProbe = pegRgb(0, 0, 200);
constexpr PegColor kInk = pegRgb(0, 0, 0);

testsupport::Bytes solid(std::uint16_t width, std::uint16_t height, PegColor colour)
{
    testsupport::Bytes rgb;
    for (int i = 0; i < width * height; ++i) {
        rgb.insert(rgb.end(), {static_cast<std::uint8_t>(colour >> 16), static_cast<std::uint8_t>(colour >> 8),
                               static_cast<std::uint8_t>(colour)});
    }
    return testsupport::pegPicture(width, height, rgb);
}

class ZrgCutScreens : public widgettest::WidgetFixture {
protected:
    void SetUp() override
    {
        WidgetFixture::SetUp();
        m_previous = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pictures);
        m_pictures.streams["ZRGTESTITEM20"] = solid(20, 20, kItem);
        m_pictures.streams["ZRGTESTPROBE10"] = solid(10, 10, kProbe);
        m_pictures.streams["ZRGTESTPROBE20"] = solid(20, 20, kProbe);
    }
    void TearDown() override
    {
        m_root.reset();
        UIF::setBitmapStreamFactory(m_previous);
        WidgetFixture::TearDown();
    }

    std::uint32_t pixel(int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFFu; }
    // A white panel with `look`, shown.
    UIF::CUIFPanel* panel(int x, int y, int width, int height, const SLook& look)
    {
        auto* made = new UIF::CUIFPanel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                                        static_cast<std::int16_t>(width), static_cast<std::int16_t>(height));
        applyLook(made, look);
        return show(made);
    }
    // The columns and rows where `colour` shows inside the rectangle.
    PegRect extent(const PegRect& area, PegColor colour)
    {
        PegRect found(9999, 9999, -1, -1);
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                if (pixel(x, y) == colour) {
                    found.left = std::min<std::int16_t>(found.left, static_cast<std::int16_t>(x));
                    found.top = std::min<std::int16_t>(found.top, static_cast<std::int16_t>(y));
                    found.right = std::max<std::int16_t>(found.right, static_cast<std::int16_t>(x));
                    found.bottom = std::max<std::int16_t>(found.bottom, static_cast<std::int16_t>(y));
                }
            }
        }
        return found;
    }

    testsupport::CMemoryPictures m_pictures;
    UIF::IUIFBitmapStreamFactory* m_previous{nullptr};
};

// A 20 x 20 item in a 100 x 60 widget, then a 10 x 10 probe centred in
// what the item left.
TEST_F(ZrgCutScreens, anItemWithTheCutFlag_leavesTheNextItemTheRest)
{
    struct SCase {
        const char* name;
        SLookPlace item;
        // The probe's left column and top row in the widget.
        int left;
        int top;
    };
    const SCase cases[] = {
        {"no cut", at("L0/M0"), 45, 25},
        // The rest starts at the item's last column.
        {"L", at("L0/M0 cut"), 19 + (81 - 10) / 2, 25},
        // The rest ends at the item's first column.
        {"R", at("R0/M0 cut"), (81 - 10) / 2, 25},
        // The rest starts below the item's last row.
        {"C with T", at("C0/T0 cut"), 45, 19 + (41 - 10) / 2},
        // An item in the middle has no edge to cut from: the rest is the whole widget, and the probe is centred on
        // the item (not pushed into the corner right of and below it).
        {"C with C", at("C0/M0 cut"), 45, 25},
        // The rest ends at the item's first row.
        {"C with B", at("C0/B0 cut"), 45, (41 - 10) / 2},
    };
    int index = 0;
    for (const SCase& c : cases) {
        const int x = 10 + (index % 4) * 115;
        const int y = 10 + (index / 4) * 80;
        ++index;
        const SLookClause clauses[] = {
            {.state = 0,
             .frame = 1,
             .fill = rgb(255, 255, 255),
             .background = SLookBitmap{SLookBitmap::EKind::kNamed, "ZRGTESTITEM20", c.item, SLookKey{}},
             .foreground = bitmap("ZRGTESTPROBE10", at("C0/M0"))},
        };
        panel(x, y, 100, 60, SLook{"cut", clauses});
        const PegRect probe = extent(PegRect(x, y, x + 99, y + 59), kProbe);
        EXPECT_EQ(probe.left - x, c.left) << c.name;
        EXPECT_EQ(probe.top - y, c.top) << c.name;
        EXPECT_EQ(probe.width(), 10) << c.name;
        EXPECT_EQ(probe.height(), 10) << c.name;
    }
}

TEST_F(ZrgCutScreens, aCentredTextAfterALeftItemWithTheCutFlag_isCentredRightOfTheItem)
{
    constexpr SLookClause kCut[] = {
        {.state = 0,
         .frame = 1,
         .fill = rgb(255, 255, 255),
         .background = bitmap("ZRGTESTITEM20", at("L0/M0 cut")),
         .primary = fixedText("WWWW", at("C0/M0"), rgb(0, 0, 0), 5)},
    };
    constexpr SLookClause kNoCut[] = {
        {.state = 0,
         .frame = 1,
         .fill = rgb(255, 255, 255),
         .background = bitmap("ZRGTESTITEM20", at("L0/M0")),
         .primary = fixedText("WWWW", at("C0/M0"), rgb(0, 0, 0), 5)},
    };
    panel(10, 10, 200, 40, SLook{"cut", kCut});
    panel(10, 70, 200, 40, SLook{"noCut", kNoCut});
    const PegRect cut = extent(PegRect(10, 10, 209, 49), kInk);
    const PegRect plain = extent(PegRect(10, 70, 209, 109), kInk);
    ASSERT_GT(cut.width(), 0);
    ASSERT_EQ(cut.width(), plain.width());
    // Centred in columns 19..199 of the widget instead of 0..199.
    EXPECT_NEAR((cut.left + cut.right) / 2.0 - 10, (19 + 199) / 2.0, 2.0);
    // Half the item's width further right (the halving truncates).
    EXPECT_NEAR(cut.left - plain.left, 9.5, 0.5);
    EXPECT_GT(cut.left, 10 + 19);
}

TEST_F(ZrgCutScreens, aCentredItemShiftedByMoreThanHalfTheWidth_isNotVisible)
{
    constexpr SLookClause kBeyond[] = {
        {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .foreground = bitmap("ZRGTESTPROBE20", at("C41/M0"))},
    };
    constexpr SLookClause kInside[] = {
        {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .foreground = bitmap("ZRGTESTPROBE20", at("C30/M0"))},
    };
    // A white page round both, so nothing drawn outside could hide.
    constexpr SLookClause kPage[] = {{.state = 0, .frame = 1, .fill = rgb(255, 255, 255)}};
    panel(0, 0, 480, 272, SLook{"page", kPage});
    panel(100, 100, 60, 40, SLook{"beyond", kBeyond});
    EXPECT_EQ(extent(PegRect(0, 0, 479, 271), kProbe).right, -1);
    // Shifted by less than half the width, the item's left part shows up
    // to the widget's edge.
    panel(300, 100, 60, 40, SLook{"inside", kInside});
    const PegRect shown = extent(PegRect(0, 0, 479, 271), kProbe);
    EXPECT_EQ(shown.left, 300 + 20 + 30);
    EXPECT_EQ(shown.right, 359);
}

}  // namespace
}  // namespace zrgwintest
