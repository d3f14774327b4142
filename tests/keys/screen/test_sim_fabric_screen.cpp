// The fabric area drawn: a scripted zigzag of ten stitches with feed on a 116 x 190 panel at scale 4, once with the
// needle down and once with it up (reference PNG).
#include "../KeyInputFixture.h"

#include "EBYI/CMsgEBYHoopStatus.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "UICSim/CSimFabricObserver.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFPanel.h"

#include "kit/L32Screen.h"
#include "kit/PegMessageQueue.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

namespace {

using UICSim::CSimFabricObserver;

// A fill without a frame.
PegBrush filled(PegColor color)
{
    PegBrush brush;
    brush.fillColor = color;
    brush.flags = PegBrush::kFill;
    brush.width = 0;
    return brush;
}

// What the fabric model reports changed, as pixels of one widget.
class CChangeRecorder : public UIF::CUIFModelCB {
public:
    explicit CChangeRecorder(const UIF::CUIFWidget& widget) : m_widget(widget) {}
    void modelChanged() override { whole = true; }
    void modelChangedIn(const UIF::IUIFChangedArea& area) override
    {
        changed = changed.unite(area.changedIn(m_widget));
    }

    PegRect changed;
    bool whole{false};

private:
    const UIF::CUIFWidget& m_widget;
};

class SimFabricScreenTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        KeyInputFixture::SetUp();
        PegThing::setScreen(&m_screen);
        PegThing::setMessageQueue(&m_queue);
        m_screen.invalidate(m_screen.getRect());
        m_screen.beginDraw();
        const PegBrush grey = filled(pegRgb(96, 96, 96));
        m_screen.rectangle(m_screen.getRect(), grey);
        m_fabric = makeOn<UICSim::CSimFabricObserver>(m_thread);
        runOn(m_thread, [this] { m_fabric->fabricModel(); });
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_fabric);
        if (m_screen.getDrawDepth() > 0) {
            m_screen.endDraw();
        }
        PegThing::setMessageQueue(nullptr);
        PegThing::setScreen(nullptr);
        KeyInputFixture::TearDown();
    }
    void report(const char* itemId, double value)
    {
        m_reporter.sendMsgPFEItemValueChanged(itemId, value);
        settle();
    }
    // A zigzag: the needle swings between -3 and 3, the feed dog carries the
    // fabric 3 units forward and 1 sideways per stitch while it is up.
    void sewTenStitches()
    {
        double feedX = 0.0;
        double feedY = 0.0;
        for (int stitch = 0; stitch < 10; ++stitch) {
            report("NeedlePosition", stitch % 2 == 0 ? -3.0 : 3.0);
            report("NeedleBar", 0.0);
            report("FeedDogZPosition", -1.0);
            report("NeedleBar", 1.0);
            report("FeedDogZPosition", 0.5);
            feedX += 1.0;
            feedY += 3.0;
            report("FeedDogXPosition", feedX);
            report("FeedDogYPosition", feedY);
        }
    }
    // Paints `part` of `panel` on `screen` as a redraw does: the background,
    // then the fabric, clipped to the part.
    void redrawPart(L32Screen& screen, UIF::CUIFPanel& panel, const PegRect& part)
    {
        const PegRect clip = part.intersect(panel.getRect());
        if (clip.isEmpty()) {
            return;
        }
        PegThing::setScreen(&screen);
        screen.setClip(clip);
        const PegBrush grey = filled(pegRgb(96, 96, 96));
        screen.rectangle(clip, grey);
        m_fabric->fabricModel()->bitmapProvider()->drawWithoutBitmap(&panel);
        screen.setClip(screen.getRect());
        PegThing::setScreen(&m_screen);
    }
    void drawInto(UIF::CUIFPanel& panel)
    {
        m_screen.setClip(panel.getRect());
        m_fabric->fabricModel()->bitmapProvider()->drawWithoutBitmap(&panel);
        m_screen.setClip(m_screen.getRect());
    }

    L32Screen m_screen{PegRect(0, 0, 249, 199)};
    EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusSender m_hoop;
    PegMessageQueue m_queue;
    std::unique_ptr<UICSim::CSimFabricObserver> m_fabric;
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_reporter;
};

TEST_F(SimFabricScreenTest, tenStitchesWithFeed_needleDownAndUp_matchReference)
{
    sewTenStitches();
    report("NeedlePosition", 3.0);
    ASSERT_EQ(m_fabric->track().size(), 10u);

    UIF::CUIFPanel up(5, 5, 116, 190);
    up.setUserValue(4.0f);
    drawInto(up);
    report("NeedleBar", 0.0);
    UIF::CUIFPanel down(128, 5, 116, 190);
    down.setUserValue(4.0f);
    drawInto(down);
    m_screen.endDraw();

    EXPECT_TRUE(testsupport::compareScreen(VXK_KEYS_REF_DIR, "sim_fabric_track.png", m_screen.getDisplayBuffer(),
                                           m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride()));
}

TEST_F(SimFabricScreenTest, panelWithoutUserValue_drawsAtScaleNine)
{
    report("NeedlePosition", 1.0);
    UIF::CUIFPanel panel(5, 5, 116, 190);
    drawInto(panel);
    m_screen.endDraw();
    // Needle point: centre x = (5 + 120) / 2 = 62.5, y = 194 - 190 / 3 = 131;
    // the marker (needle up) is centred 9 pixels to the right.
    const PegColor* pixels = m_screen.getDisplayBuffer();
    const int stride = m_screen.getStride();
    EXPECT_EQ(pixels[131 * stride + 71] & 0xFFFFFF, pegRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_NE(pixels[131 * stride + 62] & 0xFFFFFF, pegRgb(0, 255, 0) & 0xFFFFFF);
}

// Positions that are not numbers or lie far off are drawn without overflow:
// the needle's line runs to the area's edge, and the picture comes back
// exactly when the needle returns.
TEST_F(SimFabricScreenTest, positionsThatAreNoNumberOrFarOff_drawWithinTheArea)
{
    sewTenStitches();
    UIF::CUIFPanel panel(5, 5, 116, 190);
    panel.setUserValue(4.0f);
    L32Screen before(m_screen.getRect());
    redrawPart(before, panel, panel.getRect());
    // The needle's green line runs on the needle row (131) from the newest
    // point to the needle: to the area's right edge (120) or left edge (5).
    const struct {
        double position;
        bool right;
    } cases[] = {
        {1e30, true},
        {3e9, true},
        {std::numeric_limits<double>::infinity(), true},
        {-1e30, false},
        {-std::numeric_limits<double>::infinity(), false},
        {std::numeric_limits<double>::quiet_NaN(), false},
    };
    const PegColor green = pegRgb(0, 255, 0) & 0xFFFFFF;
    for (const auto& item : cases) {
        report("NeedlePosition", item.position);
        L32Screen screen(m_screen.getRect());
        redrawPart(screen, panel, panel.getRect());
        EXPECT_EQ((screen.getPixel(120, 131) & 0xFFFFFF) == green, item.right) << item.position;
        EXPECT_EQ((screen.getPixel(5, 131) & 0xFFFFFF) == green, !item.right) << item.position;
    }
    report("NeedlePosition", 3.0);
    L32Screen after(m_screen.getRect());
    redrawPart(after, panel, panel.getRect());
    const auto pixelsOf = [&panel](L32Screen& screen) {
        std::vector<PegColor> pixels;
        const PegRect& area = panel.getRect();
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                pixels.push_back(screen.getPixel(x, y));
            }
        }
        return pixels;
    };
    EXPECT_EQ(pixelsOf(after), pixelsOf(before));
    // A stitch whose feed lies far off: the segment to it ends at the held point.
    report("NeedleBar", 0.0);
    report("NeedleBar", 1.0);
    report("FeedDogXPosition", 1e30);
    report("NeedleBar", 0.0);
    L32Screen farStitch(m_screen.getRect());
    redrawPart(farStitch, panel, panel.getRect());
    EXPECT_NE(pixelsOf(farStitch), pixelsOf(before));
}

// One stitch of a script: the needle's position when it goes down, then the
// feed dog's movement while it is up.
struct SScriptStitch {
    double needle;
    double feedX;
    double feedY;
};

struct SSwingCase {
    const char* name;
    std::vector<SScriptStitch> stitches;
};

// `count` stitches swinging through `needles` in turn, the feed going
// forward and back by `feed` (the fabric stays where it is).
std::vector<SScriptStitch> swingInPlace(const std::vector<double>& needles, double feed, int count)
{
    std::vector<SScriptStitch> stitches;
    for (int i = 0; i < count; ++i) {
        stitches.push_back({needles[static_cast<std::size_t>(i) % needles.size()], 0.0, i % 2 == 0 ? feed : -feed});
    }
    return stitches;
}

std::vector<SScriptStitch> joined(std::initializer_list<std::vector<SScriptStitch>> parts)
{
    std::vector<SScriptStitch> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// A track that repeats a few segments hundreds of times among unique ones
// is drawn exactly as drawing every segment one by one draws it: each op is
// opaque, and what a dropped copy paints is painted again later.
TEST_F(SimFabricScreenTest, trackSwingingInPlace_drawsThePixelsOfEverySegmentDrawnInTurn)
{
    const std::vector<SSwingCase> cases{
        {"a swing in place after a few stitches forward",
         joined({{{0.0, 0.0, 3.0}, {1.0, 0.0, 3.0}, {2.0, 1.0, 3.0}, {-1.0, 0.0, 2.5}},
                 swingInPlace({-2.0, 2.0}, 2.5, 300),
                 {{0.5, 0.0, 1.0}, {-0.5, 0.0, 1.0}}})},
        // Crossing segments; a stitch in the middle of the swing crosses the
        // swing's points, so the copies drawn after it must be the ones kept,
        // and the oldest stitches (drawn last) cross the dots of all of it.
        {"crossing swings around a stitch through their points",
         joined({{{-6.0, 0.0, 0.0}, {6.0, 0.0, 0.0}, {-6.0, 0.0, 3.0}, {6.0, 0.0, -3.0}},
                 swingInPlace({-3.0, 3.0, 3.0, -3.0}, 3.0, 120),
                 {{0.0, 1.0, 0.0}, {0.0, -1.0, 0.0}},
                 swingInPlace({-3.0, 3.0, 3.0, -3.0}, 3.0, 120),
                 {{5.0, 0.0, 1.5}}})},
    };
    UIF::CUIFPanel panel(5, 5, 116, 190);
    panel.setUserValue(4.0f);
    const PegRect& area = panel.getRect();
    for (const SSwingCase& item : cases) {
        SCOPED_TRACE(item.name);
        const double lastNeedle = item.stitches.back().needle;
        runOn(m_thread, [&] {
            m_fabric->fabricModel()->setValue(0.0f);
            double feedX = 0.0;
            double feedY = 0.0;
            for (const SScriptStitch& stitch : item.stitches) {
                m_fabric->onItemValue(CSimFabricObserver::kNeedlePosition, stitch.needle);
                m_fabric->onItemValue(CSimFabricObserver::kNeedleBar, 0.0);
                m_fabric->onItemValue(CSimFabricObserver::kNeedleBar, 1.0);
                feedX += stitch.feedX;
                feedY += stitch.feedY;
                m_fabric->onItemValue(CSimFabricObserver::kFeedDogX, feedX);
                m_fabric->onItemValue(CSimFabricObserver::kFeedDogY, feedY);
            }
            m_fabric->onItemValue(CSimFabricObserver::kNeedlePosition, lastNeedle);
        });
        ASSERT_EQ(m_fabric->track().size(), item.stitches.size());

        L32Screen drawn(m_screen.getRect());
        redrawPart(drawn, panel, area);

        // Every segment, newest first, then the needle's marks.
        L32Screen naive(m_screen.getRect());
        naive.setClip(area);
        const PegBrush grey = filled(pegRgb(96, 96, 96));
        naive.rectangle(area, grey);
        const PegBrush black = filled(pegRgb(0, 0, 0));
        const CSimFabricObserver::SFrame frame(area, 4.0f);
        const auto& track = m_fabric->track();
        struct SPixel {
            int x;
            int y;
        };
        const auto pointAt = [&](float u, float v) {
            return SPixel{static_cast<int>(frame.centreX + frame.scale * u),
                          static_cast<int>(static_cast<float>(frame.needleY) - frame.scale * v)};
        };
        SPixel previous = pointAt(track.front().y, 0.0f);
        float sumX = 0.0f;
        float sumZ = 0.0f;
        for (std::size_t i = 1; i < track.size(); ++i) {
            sumX += track[i - 1].x;
            sumZ += track[i - 1].z;
            const SPixel point = pointAt(track[i].y + sumX, sumZ);
            if (area.contains(previous.x, previous.y) || area.contains(point.x, point.y)) {
                naive.line(previous.x, previous.y, point.x, point.y, pegRgb(255, 255, 255), 1);
                naive.rectangle(PegRect(previous.x, previous.y, previous.x, previous.y), black);
            }
            previous = point;
        }
        const SPixel first = pointAt(track.front().y, 0.0f);
        const SPixel needle = pointAt(static_cast<float>(lastNeedle), 0.0f);
        naive.line(first.x, first.y, needle.x, needle.y, pegRgb(0, 255, 0), 1);
        naive.rectangle(PegRect(first.x, first.y, first.x, first.y), black);
        PegBrush marker;
        marker.lineColor = pegRgb(0, 0, 191);
        marker.fillColor = pegRgb(0, 255, 0);
        marker.flags = PegBrush::kFill;
        marker.width = 1;
        naive.ellipse(PegRect(needle.x - 4, needle.y - 4, needle.x + 4, needle.y + 4), marker);

        int differing = 0;
        int white = 0;
        for (int y = 0; y < m_screen.getHeight(); ++y) {
            for (int x = 0; x < m_screen.getWidth(); ++x) {
                differing += drawn.getPixel(x, y) != naive.getPixel(x, y) ? 1 : 0;
                white += (drawn.getPixel(x, y) & 0xFFFFFF) == pegRgb(255, 255, 255) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
        // The track was drawn at all.
        EXPECT_GT(white, 50);
    }
}

// Each step changes the fabric; redrawing only what the model reports
// changed must give the picture a whole redraw gives.
struct SChangeStep {
    const char* name;
    std::function<void()> change;
    // The largest change in pixels (width and height); 0: the whole area.
    int atMost;
};

TEST_F(SimFabricScreenTest, redrawingTheReportedChange_givesTheWholeRedrawsPicture)
{
    sewTenStitches();
    UIF::CUIFPanel panel(5, 5, 116, 190);
    panel.setUserValue(4.0f);
    CChangeRecorder recorder(panel);
    runOn(m_thread, [&] { m_fabric->fabricModel()->addObserver(&recorder); });
    L32Screen whole(m_screen.getRect());
    redrawPart(m_screen, panel, panel.getRect());

    // The needle's marks: the marker (9 pixels) and the line to the newest
    // point (6 units at scale 4), with the margins.
    constexpr int kNeedleMarks = 2 * 6 * 4 + 2 * 6 + 9;
    const std::vector<SChangeStep> steps{
        {"the needle swings", [&] { report("NeedlePosition", -3.0); }, kNeedleMarks},
        {"the needle goes down: the new point moves the sewn ones", [&] { report("NeedleBar", 0.0); }, 0},
        {"the needle rises", [&] { report("NeedleBar", 1.0); }, kNeedleMarks},
        {"the feed dog carries the fabric: nothing drawn moves yet",
         [&] {
             report("FeedDogXPosition", 12.0);
             report("FeedDogYPosition", 33.0);
         },
         kNeedleMarks},
        {"the hoop moves the next point only",
         [&] {
             m_hoop.sendMsgEBYHoopStatus(1, 0, 30, -50);
             settle();
         },
         kNeedleMarks},
        {"the next stitch", [&] { report("NeedleBar", 0.0); }, 0},
        {"a drag moves the sewn stitches",
         [&] {
             report("NeedleBar", 1.0);
             report("FabricPositionX", 0.002);
             report("FabricPositionY", -0.003);
         },
         0},
        {"the track is cleared", [&] { runOn(m_thread, [this] { m_fabric->fabricModel()->setValue(1.0f); }); }, 0},
    };
    for (const SChangeStep& step : steps) {
        SCOPED_TRACE(step.name);
        recorder.changed = PegRect();
        step.change();
        EXPECT_FALSE(recorder.whole);
        if (step.atMost > 0) {
            EXPECT_LE(recorder.changed.width(), step.atMost);
            EXPECT_LE(recorder.changed.height(), step.atMost);
        }
        redrawPart(whole, panel, panel.getRect());
        redrawPart(m_screen, panel, recorder.changed);
        const PegRect& area = panel.getRect();
        int differing = 0;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                differing += m_screen.getPixel(x, y) != whole.getPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    runOn(m_thread, [&] { m_fabric->fabricModel()->removeObserver(&recorder); });
}

// A square hoop of 100 mm whose rim has a notch at its top, so its picture
// shows which way is up.
bool notchedHoop(std::uint16_t hoopId, UICSim::CSimHoopView::SHoopShape& shape)
{
    if (hoopId != 13) {
        return false;
    }
    shape.width = 1000;
    shape.height = 1000;
    shape.outline = {{0, 0}, {1000, 0}, {1000, 1000}, {600, 1000}, {500, 900}, {400, 1000}, {0, 1000}};
    return true;
}

class SimHoopScreenTest : public SimFabricScreenTest {
protected:
    void SetUp() override
    {
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
        SimFabricScreenTest::SetUp();
        destroyOn(m_thread, m_fabric);
        m_fabric = makeOn<UICSim::CSimFabricObserver>(m_thread, UICSim::CSimHoopView::HoopLookup(notchedHoop));
        runOn(m_thread, [this] { m_fabric->fabricModel(); });
        m_modes.sendMsgMACSystemModeChanged(UICSim::CSimFabricObserver::kRunModeEmbroidery, 0);
        settle();
    }
    void TearDown() override
    {
        SimFabricScreenTest::TearDown();
        MACI::CMsgMACSystemModeChanged::resetCurrentSystemMode();
    }
    void hoopAt(std::int32_t x, std::int32_t y)
    {
        m_hoop.sendMsgEBYHoopStatus(13, 0, x, y);
        settle();
    }
    void stitchAt(std::int32_t x, std::int32_t y)
    {
        hoopAt(x, y);
        report("NeedleBar", 0.0);
        report("NeedleBar", 1.0);
    }
    // A square of 40 mm round the hoop's centre, stitch by stitch, 5 mm apart.
    void stitchSquare()
    {
        for (int i = 0; i < 8; ++i) {
            stitchAt(300 + 50 * i, 300);
        }
        for (int i = 0; i < 8; ++i) {
            stitchAt(700, 300 + 50 * i);
        }
        for (int i = 0; i < 8; ++i) {
            stitchAt(700 - 50 * i, 700);
        }
        for (int i = 0; i <= 8; ++i) {
            stitchAt(300, 700 - 50 * i);
        }
    }

    MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedSender m_modes;
};

// The area at (5, 5), 116 x 190: the hoop is 104 pixels wide, its corner
// (0, 0) at pixel (10, 151), its y upwards.
TEST_F(SimHoopScreenTest, theHoopItsStitchesAndTheNeedle_areDrawnWhereTheHoopPlacesThem)
{
    stitchSquare();
    hoopAt(500, 500);
    UIF::CUIFPanel panel(5, 5, 116, 190);
    panel.setUserValue(4.0f);
    drawInto(panel);
    m_screen.endDraw();

    const auto at = [this](int x, int y) { return m_screen.getPixel(x, y) & 0xFFFFFF; };
    const PegColor white = pegRgb(255, 255, 255) & 0xFFFFFF;
    const PegColor rim = pegRgb(0xD5, 0xDB, 0xE1) & 0xFFFFFF;
    // The square's corners (300, 300) .. (700, 700) and the middle of its sides.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {41, 120}, {83, 120}, {83, 78}, {41, 78}, {62, 120}, {83, 99}, {62, 78}, {41, 99}}) {
        EXPECT_EQ(at(x, y), white) << x << ", " << y;
    }
    // The rim: the hoop's lower edge and its sides, and the notch at its top.
    EXPECT_EQ(at(62, 151), rim);
    EXPECT_EQ(at(10, 99), rim);
    EXPECT_EQ(at(114, 99), rim);
    EXPECT_EQ(at(62, 57), rim);
    EXPECT_NE(at(62, 47), rim);
    // The needle, up, green in the hoop's middle; the fabric between.
    EXPECT_EQ(at(62, 99), pegRgb(0, 255, 0) & 0xFFFFFF);
    EXPECT_NE(at(52, 109), white);
    EXPECT_TRUE(testsupport::compareScreen(VXK_KEYS_REF_DIR, "sim_fabric_hoop.png", m_screen.getDisplayBuffer(),
                                           m_screen.getWidth(), m_screen.getHeight(), m_screen.getStride()));
}

TEST_F(SimHoopScreenTest, redrawingTheReportedChange_givesTheWholeRedrawsPicture)
{
    stitchSquare();
    UIF::CUIFPanel panel(5, 5, 116, 190);
    panel.setUserValue(4.0f);
    CChangeRecorder recorder(panel);
    runOn(m_thread, [&] { m_fabric->fabricModel()->addObserver(&recorder); });
    L32Screen whole(m_screen.getRect());
    redrawPart(m_screen, panel, panel.getRect());
    const std::vector<SChangeStep> steps{
        {"the hoop moves", [&] { hoopAt(520, 340); }, 40},
        {"the needle goes down: a stitch", [&] { report("NeedleBar", 0.0); }, 40},
        {"the needle rises", [&] { report("NeedleBar", 1.0); }, 2 * 6 + 9},
        {"a long move and a stitch there",
         [&] {
             hoopAt(900, 950);
             report("NeedleBar", 0.0);
         },
         0},
        {"the needle swings: the hoop's picture stays", [&] { report("NeedlePosition", 2.0); }, 0},
    };
    for (const SChangeStep& step : steps) {
        SCOPED_TRACE(step.name);
        recorder.changed = PegRect();
        recorder.whole = false;
        step.change();
        EXPECT_FALSE(recorder.whole);
        if (step.atMost > 0) {
            EXPECT_LE(recorder.changed.width(), step.atMost);
            EXPECT_LE(recorder.changed.height(), step.atMost);
        }
        redrawPart(whole, panel, panel.getRect());
        redrawPart(m_screen, panel, recorder.changed);
        const PegRect& area = panel.getRect();
        int differing = 0;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                differing += m_screen.getPixel(x, y) != whole.getPixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0);
    }
    // Out of Embroidery the sewn track shows again, over the whole area.
    recorder.whole = false;
    m_modes.sendMsgMACSystemModeChanged(0, 0);
    settle();
    EXPECT_TRUE(recorder.whole);
    runOn(m_thread, [&] { m_fabric->fabricModel()->removeObserver(&recorder); });
}

}  // namespace
