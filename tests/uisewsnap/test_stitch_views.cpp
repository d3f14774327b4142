// The named stitch views: the mapping modes, capturing the focus, the zoom model, following the needle with
// its transition over the kit's ticks, the needle range from the needle-swing state, and the drawing steps
// through a view.
#include "SnapshotFixture.h"

#include "UICSew/CUICSewStitchView.h"

#include "MSGI/IMsgChannel.h"
#include "NPXI/CMsgNPXStateChanged.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFPanel.h"

#include "kit/PegMessageQueue.h"
#include "kit/PegPresentationManager.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace sewsnaptest {
namespace {

using UICSew::CSnapshotMapping;
using UICSew::CUICSewStitchView;
using EMappingMode = CUICSewStitchView::EMappingMode;

constexpr std::int32_t kPointerIndex = 575;
constexpr std::int32_t kManualActive = 61;
constexpr std::int32_t kSegmentIndex = 70;

// Views are never removed: every view of a test gets a name of its own, also
// when the tests run again in one process.
std::string freshViewName()
{
    static int made = 0;
    return "TestView" + std::to_string(++made);
}

// Stitch positions by (pattern, segment, repetition); what drawing through a
// view saw of it.
class CPositionSnapshot : public CTestSnapshot {
public:
    void getStitchPosition(std::int32_t pattern, std::int32_t segment, std::int32_t repetition, std::int32_t& x,
                           std::int32_t& y) override
    {
        const auto found = positions.find({pattern, segment, repetition});
        x = found != positions.end() ? found->second.first : 0;
        y = found != positions.end() ? found->second.second : 0;
    }
    void drawWithView(UIF::CUIFWidget* widget, CUICSewStitchView* view) override
    {
        seenSegments.push_back(view->highlightSegment);
        // One line in the view's line colour through its mapping.
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        view->lineColor.getRgb(red, green, blue);
        for (const SLine& line : lines) {
            std::int32_t x1 = line.x1;
            std::int32_t y1 = line.y1;
            std::int32_t x2 = line.x2;
            std::int32_t y2 = line.y2;
            view->mapping.toPixel(x1, y1);
            view->mapping.toPixel(x2, y2);
            PegThing::screen()->line(x1, y1, x2, y2, pegRgb(red, green, blue));
        }
        static_cast<void>(widget);
    }

    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t>, std::pair<std::int32_t, std::int32_t>> positions;
    std::vector<std::int32_t> seenSegments;
};

// Counts the refreshes asked of it.
class CCountingPanel : public UIF::CUIFPanel {
public:
    CCountingPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t style = 0)
        : CUIFPanel(x, y, width, height, std::uint16_t{0}, style)
    {
    }
    void refresh(bool immediate) override
    {
        ++refreshes;
        CUIFPanel::refresh(immediate);
    }
    int refreshes{0};
};

// A fresh view under a name of the test's own; the class-wide follow state
// back at its defaults. The kit's queue and clock drive the transitions.
class StitchViews : public SnapshotFixture {
protected:
    void SetUp() override
    {
        SnapshotFixture::SetUp();
        PegThing::setMessageQueue(&m_queue);
        m_root = std::make_unique<PegPresentationManager>(m_screen.getRect());
        PegThing::setPresentation(m_root.get());
        resetFollowing();
    }
    void TearDown() override
    {
        for (CUICSewStitchView* view : m_views) {
            view->captureFocus(nullptr);
            view->snapshot = nullptr;
        }
        m_root.reset();
        PegThing::setPresentation(nullptr);
        PegThing::setMessageQueue(nullptr);
        resetFollowing();
        SnapshotFixture::TearDown();
    }
    static void resetFollowing()
    {
        CUICSewStitchView::needleMinX = CUICSewStitchView::kDefaultNeedleMinX;
        CUICSewStitchView::needleMaxX = CUICSewStitchView::kDefaultNeedleMaxX;
        CUICSewStitchView::followX = 0;
        CUICSewStitchView::lastFollowedPattern = 0;
    }
    CUICSewStitchView& view(EMappingMode mode)
    {
        const std::string name = freshViewName();
        CUICSewStitchView* const made = CUICSewStitchView::getOrCreateView(name.c_str());
        made->mappingMode = mode;
        made->snapshot = &m_positions;
        m_views.push_back(made);
        return *made;
    }
    void pump()
    {
        PegMessage message;
        while (m_queue.pop(message)) {
            m_root->dispatch(message);
        }
    }
    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            m_queue.timerTick();
            pump();
        }
    }
    static void pointAt(std::int32_t pattern, std::int32_t segment, std::int32_t repetition)
    {
        publish(kPointerIndex, new PARI::CVariant(PARI::CVariant::LongVector{pattern, segment, repetition}));
    }
    static std::pair<std::int32_t, std::int32_t> origin(const CUICSewStitchView& v)
    {
        return {v.mapping.modelOriginX(), v.mapping.modelOriginY()};
    }

    PegMessageQueue m_queue;
    std::unique_ptr<PegPresentationManager> m_root;
    CPositionSnapshot m_positions;
    std::vector<CUICSewStitchView*> m_views;
};

TEST_F(StitchViews, freshView_hasTheDefaults_andTheRegistryKeepsOneViewPerName)
{
    CUICSewStitchView& fresh = view(EMappingMode::kFit);
    EXPECT_EQ(CUICSewStitchView::getOrCreateView(fresh.name()), &fresh);
    EXPECT_EQ(CUICSewStitchView::findView(fresh.name()), &fresh);
    EXPECT_EQ(CUICSewStitchView::findView("NoViewOfThisName"), nullptr);
    EXPECT_EQ(CUICSewStitchView::zoomModelOf("NoViewOfThisName"), nullptr);
    EXPECT_EQ(CUICSewStitchView::getOrCreateView(nullptr), nullptr);
    EXPECT_EQ(CUICSewStitchView::findView(nullptr), nullptr);
    CUICSewStitchView& other = *CUICSewStitchView::getOrCreateView(freshViewName().c_str());
    EXPECT_EQ(other.shadowMode, 0);
    EXPECT_EQ(other.repeatCount, 1);
    EXPECT_EQ(other.highlightSegment, -1);
    EXPECT_EQ(other.highlightMode, CUICSewStitchView::EHighlightMode::kNone);
    EXPECT_EQ(other.mappingMode, EMappingMode::kFit);
    EXPECT_EQ(other.stitchListLevel, 1);
    EXPECT_EQ(other.iconMode, 0);
    EXPECT_EQ(other.lineColor.value(), UIF::CUIFColor(50, 50, 50, 0).value());
    EXPECT_EQ(other.highlightColor.value(), UIF::CUIFColor(0, 0, 255, 0).value());
    EXPECT_FALSE(other.gridColor.has_value());
    EXPECT_FALSE(other.markerColor.has_value());
    EXPECT_EQ(other.widget(), nullptr);
    EXPECT_EQ(other.snapshot, nullptr);
    EXPECT_FLOAT_EQ(other.mapping.zoom(), 1.0f);
    EXPECT_FALSE(other.isTransitionRunning());
}

// Extents 4 mm wide and 20 mm long (the first position's stitch at x 1000,
// y 6000) on a widget from (0, 0) to (199, 99).
TEST_F(StitchViews, updateMapping_placesThePictureByTheMode)
{
    m_positions.extents = {-2000, 2000, 0, 20000};
    m_positions.positions[{0, 0, 0}] = {1000, 6000};
    pointAt(0, 0, 0);
    CCountingPanel widget(0, 0, 200, 100);
    struct SCase {
        EMappingMode mode;
        bool sideways;
        // Pixels of model (0, 0) and of model (0, 20000), give or take one.
        std::pair<std::int32_t, std::int32_t> start;
        std::pair<std::int32_t, std::int32_t> end;
    };
    const auto pixel = [](const CSnapshotMapping& mapping, std::int32_t x, std::int32_t y) {
        mapping.toPixel(x, y);
        return std::make_pair(x, y);
    };
    // Fit: 20 mm over the 95 rows between 2 and 97. Sideways: the seam runs
    // along the 196 columns, centred across the rows. Fixed: the origin at
    // the top centre less nothing, one pixel per micrometre (the scale is
    // the builder's).
    const SCase cases[] = {
        {EMappingMode::kFit, false, {99, 2}, {99, 97}},
        {EMappingMode::kSideways, true, {2, 49}, {197, 49}},
        {EMappingMode::kFixed, false, {99, 10}, {99, 20010}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        CUICSewStitchView& v = view(c.mode);
        v.followOffsetY = 10;
        v.updateMapping(&widget, &m_positions);
        EXPECT_EQ(v.mapping.sideways(), c.sideways);
        const auto start = pixel(v.mapping, 0, 0);
        const auto end = pixel(v.mapping, 0, 20000);
        EXPECT_NEAR(start.first, c.start.first, 1);
        EXPECT_NEAR(start.second, c.start.second, 1);
        EXPECT_NEAR(end.first, c.end.first, 1);
        EXPECT_NEAR(end.second, c.end.second, 1);
    }
    // Follow: the followed stitch's row at the offset below the top, the
    // needle centre across the middle.
    CUICSewStitchView& follow = view(EMappingMode::kFollow);
    follow.followOffsetY = 10;
    follow.updateMapping(&widget, &m_positions);
    EXPECT_FALSE(follow.mapping.sideways());
    EXPECT_EQ(pixel(follow.mapping, 0, 6000), std::make_pair(99, 10));
    // Sideways scaled by the height: the 4 mm width fills the rows.
    CUICSewStitchView& byHeight = view(EMappingMode::kSidewaysByHeight);
    byHeight.updateMapping(&widget, &m_positions);
    EXPECT_TRUE(byHeight.mapping.sideways());
    const auto left = pixel(byHeight.mapping, -2000, 0);
    const auto right = pixel(byHeight.mapping, 2000, 0);
    EXPECT_NEAR(std::abs(left.second - right.second), 95, 1);
}

TEST_F(StitchViews, fitOnFocus_isMadeWhenTheFocusIsCaptured_andKeptWhileTheStitchesChange)
{
    CCountingPanel widget(0, 0, 200, 100);
    CUICSewStitchView& v = view(EMappingMode::kFitOnFocus);
    m_positions.extents = {-2000, 2000, 0, 20000};
    v.captureFocus(&widget);
    const CSnapshotMapping fitted = v.mapping;
    m_positions.extents = {-9000, 9000, 0, 90000};
    v.updateMapping(&widget, &m_positions);
    EXPECT_EQ(v.mapping.pixelSpanY(), fitted.pixelSpanY());
    EXPECT_EQ(v.mapping.modelSpanY(), fitted.modelSpanY());
    EXPECT_EQ(v.mapping.pixelOriginY(), fitted.pixelOriginY());
    // Shown again: fitted anew.
    v.captureFocus(&widget);
    EXPECT_NE(v.mapping.modelSpanY(), fitted.modelSpanY());
    // Unbinding fits nothing.
    const CSnapshotMapping before = v.mapping;
    m_positions.extents = {-100, 100, 0, 100};
    v.captureFocus(nullptr);
    EXPECT_EQ(v.mapping.modelSpanY(), before.modelSpanY());
    EXPECT_EQ(v.widget(), nullptr);
}

TEST_F(StitchViews, fixedMode_centreOffsetOnCaptureOnly_79Then99)
{
    CCountingPanel widget(0, 0, 200, 100);
    CUICSewStitchView& v = view(EMappingMode::kFixed);
    v.centreOffsetX = 40;
    v.followOffsetY = 12;
    v.mapping.setModelOriginX(700);
    v.captureFocus(&widget);
    EXPECT_EQ(v.mapping.pixelOriginX(), 79);
    EXPECT_EQ(v.mapping.pixelOriginY(), 12);
    EXPECT_EQ(v.mapping.modelOriginX(), 0);
    v.updateMapping(&widget, &m_positions);
    EXPECT_EQ(v.mapping.pixelOriginX(), 99);
    EXPECT_EQ(v.mapping.pixelOriginY(), 12);
}

TEST_F(StitchViews, zoomModel_aNewValueZoomsNotifiesAndRefreshes_theSameValueDoesNothing)
{
    CCountingPanel widget(0, 0, 200, 100);
    CUICSewStitchView& v = view(EMappingMode::kFixed);
    CUICSewStitchView::CModelZoom* const zoom = CUICSewStitchView::zoomModelOf(v.name());
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(v.getZoomModel(), zoom);
    EXPECT_FLOAT_EQ(zoom->minimum(), 0.1f);
    EXPECT_FLOAT_EQ(zoom->maximum(), 1.0f);
    EXPECT_FLOAT_EQ(zoom->defaultValue(), 1.0f);
    struct SCounter : UIF::CUIFModelCB {
        void modelChanged() override { ++changes; }
        int changes{0};
    } counter;
    zoom->addObserver(&counter);
    // Unbound: zoomed and notified, nothing to refresh.
    zoom->setValue(0.5f);
    EXPECT_FLOAT_EQ(v.mapping.zoom(), 0.5f);
    v.captureFocus(&widget);
    zoom->setValue(0.8f);
    zoom->setValue(0.8f);
    EXPECT_FLOAT_EQ(v.mapping.zoom(), 0.8f);
    EXPECT_FLOAT_EQ(zoom->value(), 0.8f);
    EXPECT_EQ(counter.changes, 2);
    EXPECT_EQ(widget.refreshes, 1);
    zoom->removeObserver(&counter);
}

TEST_F(StitchViews, focusActions_bindTheWidgetThatRunsThem_andReleaseOnlyThatOne)
{
    CCountingPanel first(0, 0, 200, 100);
    CCountingPanel second(0, 0, 200, 100);
    CUICSewStitchView& v = view(EMappingMode::kFixed);
    v.centreOffsetX = 40;
    UIF::IUIFActionCB* const capture = v.createActionCaptureFocus();
    UIF::IUIFActionCB* const release = v.createActionReleaseFocus();
    capture->retain();
    release->retain();
    capture->execute(&first);
    EXPECT_EQ(v.widget(), &first);
    EXPECT_EQ(v.mapping.pixelOriginX(), 79);
    capture->execute(&second);
    release->execute(&first);
    EXPECT_EQ(v.widget(), &second);
    release->execute(&second);
    EXPECT_EQ(v.widget(), nullptr);
    capture->release();
    release->release();
}

// Mode 5, unbound (no transition): each stitch row at the offset below the
// top; sideways only when the stitch leaves [-4500, 4500] around `followX`;
// the first stitch of a pattern starts over at 0.
TEST_F(StitchViews, followNeedle_scrollsSidewaysOnlyOutsideTheNeedleRange)
{
    CCountingPanel widget(0, 0, 200, 100);
    CUICSewStitchView& v = view(EMappingMode::kFollow);
    v.followOffsetY = 35;
    struct SStep {
        std::int32_t segment;
        std::int32_t repetition;
        std::int32_t x;
        std::int32_t y;
        std::int32_t followX;
    };
    const SStep steps[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 3000, 1000, 0},
        {0, 0, 4500, 2000, 0},
        {1, 0, 6000, 3000, 1500},
        {1, 0, -1000, 4000, 1500},
        {1, 0, -4000, 5000, 500},
        {2, 1, -4000, 6000, 500},
        // Segment 0 of a repetition up to 1 starts over.
        {0, 1, 2000, 7000, 0},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
        m_positions.positions[{0, step.segment, step.repetition}] = {step.x, step.y};
        pointAt(0, step.segment, step.repetition);
        v.updateMapping(&widget, &m_positions);
        EXPECT_EQ(CUICSewStitchView::followX, step.followX);
        EXPECT_EQ(origin(v), std::make_pair(step.followX, step.y));
        std::int32_t px = step.x;
        std::int32_t py = step.y;
        v.mapping.toPixel(px, py);
        EXPECT_EQ(py, 35);
    }
    EXPECT_FALSE(v.isTransitionRunning());
}

TEST_F(StitchViews, followNeedle_withoutAPointerOfThreeEntries_leavesTheViewWhereItIs)
{
    CUICSewStitchView& v = view(EMappingMode::kFollow);
    v.mapping.setModelOriginX(123);
    v.mapping.setModelOriginY(456);
    v.followNeedle(&m_positions);
    publish(kPointerIndex, new PARI::CVariant(PARI::CVariant::LongVector{1, 2}));
    v.followNeedle(&m_positions);
    publish(kPointerIndex, new PARI::CVariant(std::int32_t{4}));
    v.followNeedle(&m_positions);
    EXPECT_EQ(origin(v), std::make_pair(123, 456));
    // A negative entry counts as 0.
    m_positions.positions[{0, 0, 0}] = {0, 900};
    publish(kPointerIndex, new PARI::CVariant(PARI::CVariant::LongVector{-1, -5, -2}));
    v.followNeedle(&m_positions);
    EXPECT_EQ(origin(v), std::make_pair(0, 900));
}

// Bound in mode 5: the pointer moving to another pattern runs a 500 ms
// transition (ten 50 ms ticks) to it; meanwhile pointer changes within that
// pattern leave the origin to the transition, and the drawing is not
// shaded; a change to yet another pattern starts again from where it is.
TEST_F(StitchViews, patternChangeWhileFollowing_runsA500msTransition)
{
    CCountingPanel widget(0, 0, 120, 120);
    CUICSewStitchView& v = view(EMappingMode::kFollow);
    v.shadowMode = 1;
    v.lineColor = UIF::CUIFColor(0, 0, 0, 0);
    v.captureFocus(&widget);
    m_positions.positions[{0, 0, 0}] = {0, 0};
    m_positions.positions[{1, 0, 0}] = {0, 20000};
    m_positions.positions[{1, 1, 0}] = {0, 21000};
    m_positions.positions[{2, 0, 0}] = {0, 40000};
    m_positions.lines = {{0, 0, 0, 40000}};
    pointAt(0, 0, 0);
    v.followNeedle(&m_positions);
    EXPECT_EQ(origin(v), std::make_pair(0, 0));
    EXPECT_FALSE(v.isTransitionRunning());

    pointAt(1, 0, 0);
    CUICSewStitchView::pointerIndexChanged();
    EXPECT_TRUE(v.isTransitionRunning());
    EXPECT_EQ(CUICSewStitchView::lastFollowedPattern, 1);
    // The first position at once (the start), then one per 50 ms tick.
    pump();
    std::vector<std::int32_t> ys{origin(v).second};
    int ticks = 0;
    while (v.isTransitionRunning() && ticks < 20) {
        // Within the pattern: the transition keeps the origin.
        pointAt(1, 1, 0);
        const auto before = origin(v);
        v.followNeedle(&m_positions);
        EXPECT_EQ(origin(v), before);
        tick();
        ++ticks;
        ys.push_back(origin(v).second);
    }
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(ys.front(), 0);
    EXPECT_TRUE(std::is_sorted(ys.begin(), ys.end()));
    EXPECT_GT(ys[1], 0);
    EXPECT_LT(ys[ys.size() - 2], 20000);
    EXPECT_EQ(ys.back(), 20000);
    EXPECT_GE(widget.refreshes, 10);

    // Another pattern half-way through a transition starts from there.
    pointAt(2, 0, 0);
    v.followNeedle(&m_positions);
    pump();
    tick(4);
    const auto halfWay = origin(v);
    EXPECT_GT(halfWay.second, 20000);
    EXPECT_LT(halfWay.second, 40000);
    pointAt(0, 0, 0);
    v.followNeedle(&m_positions);
    pump();
    EXPECT_EQ(origin(v), halfWay);
    tick();
    EXPECT_LT(origin(v).second, halfWay.second);
    EXPECT_TRUE(v.isTransitionRunning());
    // No shading while it runs: the pixel left of the line stays white.
    clearScreen(pegRgb(255, 255, 255));
    m_screen.beginDraw();
    m_positions.drawViewed(&widget, &v);
    m_screen.endDraw();
    EXPECT_EQ(pixel(59, 60), pegRgb(0, 0, 0));
    EXPECT_EQ(pixel(58, 60), pegRgb(255, 255, 255));
    tick(10);
    EXPECT_FALSE(v.isTransitionRunning());
    EXPECT_EQ(origin(v), std::make_pair(0, 0));
}

// A view that is not bound never animates.
TEST_F(StitchViews, unboundView_jumpsToAnotherPattern)
{
    CUICSewStitchView& v = view(EMappingMode::kFollow);
    m_positions.positions[{3, 0, 0}] = {0, 30000};
    pointAt(3, 0, 0);
    CUICSewStitchView::pointerIndexChanged();
    EXPECT_EQ(origin(v), std::make_pair(0, 0));
    v.followNeedle(&m_positions);
    EXPECT_FALSE(v.isTransitionRunning());
    EXPECT_EQ(origin(v), std::make_pair(0, 30000));
    EXPECT_EQ(CUICSewStitchView::lastFollowedPattern, 0);
}

// Steps 1, 3, 4 and 7 of a drawing through a view.
TEST_F(StitchViews, drawViewed_overlayGridBorrowedSegmentAndShading)
{
    m_positions.extents = {-2000, 2000, 0, 20000};
    m_positions.lines = {{0, 0, 0, 20000}};
    CCountingPanel widget(10, 10, 100, 100);
    CCountingPanel overlay(10, 10, 100, 100, UICSew::CUICSewStitchSnapshot::kStyleOverlay);
    CUICSewStitchView& v = view(EMappingMode::kFixed);
    v.lineColor = UIF::CUIFColor(0, 0, 0, 0);
    const auto draw = [&](UIF::CUIFWidget& target) {
        clearScreen(pegRgb(255, 255, 255));
        m_screen.beginDraw();
        m_positions.drawViewed(&target, &v);
        m_screen.endDraw();
    };
    // Overlay: nothing at all.
    draw(overlay);
    EXPECT_TRUE(m_positions.seenSegments.empty());
    EXPECT_EQ(pixel(60, 50), pegRgb(255, 255, 255));

    // The line at the centre column 59, from the top; no shading in mode 0.
    draw(widget);
    EXPECT_EQ(pixel(59, 50), pegRgb(0, 0, 0));
    EXPECT_EQ(pixel(58, 50), pegRgb(255, 255, 255));
    // Shading keyed on the line colour: its left neighbour darkens, its
    // right neighbour too (black below and right).
    v.shadowMode = 1;
    draw(widget);
    EXPECT_NE(pixel(58, 50), pegRgb(255, 255, 255));
    EXPECT_NE(pixel(60, 50), pegRgb(255, 255, 255));
    v.shadowMode = 0;

    // Grid in its colour: the model row 10000 (pixel row 10 + 10000).
    v.mapping.setScale(1, 1000);
    v.gridColor = UIF::CUIFColor(0, 200, 0, 0);
    draw(widget);
    EXPECT_EQ(pixel(30, 20), pegRgb(0, 200, 0));
    v.gridColor.reset();

    // Manual segment mode: the current segment for this drawing only.
    m_positions.seenSegments.clear();
    publish(kSegmentIndex, new PARI::CVariant(std::int32_t{2}));
    draw(widget);
    publish(kManualActive, new PARI::CVariant(std::int32_t{1}));
    draw(widget);
    v.highlightSegment = 4;
    draw(widget);
    EXPECT_EQ(m_positions.seenSegments, (std::vector<std::int32_t>{-1, 2, 4}));
    v.highlightSegment = -1;
    EXPECT_EQ(v.highlightSegment, -1);
}

// The needle range of the latest needle-swing state, when its position is
// known, taken by the bound views in mode 5 when the pointer changes.
class StitchViewsNeedleState : public testsupport::MessageThreadsFixture {
protected:
    void TearDown() override
    {
        MSGI::IMsgChannel::forgetLastMessages();
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (m_view != nullptr) {
            m_view->captureFocus(nullptr);
            m_view->snapshot = nullptr;
        }
        CUICSewStitchView::needleMinX = CUICSewStitchView::kDefaultNeedleMinX;
        CUICSewStitchView::needleMaxX = CUICSewStitchView::kDefaultNeedleMaxX;
        CUICSewStitchView::followX = 0;
        CUICSewStitchView::lastFollowedPattern = 0;
        MessageThreadsFixture::TearDown();
    }
    void sendState(bool known, float minMm, float maxMm)
    {
        OMThread* const thread = makeOwnerThread("NPX" + std::to_string(m_sent++));
        runOn(thread, [&] {
            NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedSender sender;
            sender.sendMsgNPXStateChanged(
                known ? PARI::CNullableValue<std::int32_t>(0) : PARI::CNullableValue<std::int32_t>(), -45, 45, minMm,
                maxMm, 0, 0.0F);
        });
    }
    int m_sent{0};
    CUICSewStitchView* m_view{nullptr};
};

TEST_F(StitchViewsNeedleState, aKnownPositionSetsTheRange_anUnknownOneLeavesIt)
{
    CPositionSnapshot positions;
    UIF::CUIFPanel widget(0, 0, 200, 100);
    m_view = CUICSewStitchView::getOrCreateView(freshViewName().c_str());
    CUICSewStitchView& v = *m_view;
    v.mappingMode = EMappingMode::kFollow;
    v.snapshot = &positions;
    positions.positions[{0, 1, 0}] = {3000, 500};
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(kPointerIndex), new PARI::CVariant(PARI::CVariant::LongVector{0, 1, 0}))));
    // Unbound: nothing taken.
    sendState(true, -2.5F, 2.5F);
    CUICSewStitchView::pointerIndexChanged();
    EXPECT_EQ(CUICSewStitchView::needleMaxX, CUICSewStitchView::kDefaultNeedleMaxX);
    EXPECT_EQ(v.mapping.modelOriginY(), 0);

    v.captureFocus(&widget);
    CUICSewStitchView::pointerIndexChanged();
    EXPECT_EQ(CUICSewStitchView::needleMinX, -2500);
    EXPECT_EQ(CUICSewStitchView::needleMaxX, 2500);
    // 3000 is beyond 2500: the origin moves by the difference.
    EXPECT_EQ(CUICSewStitchView::followX, 500);
    EXPECT_EQ(v.mapping.modelOriginY(), 500);

    sendState(false, -1.0F, 1.0F);
    CUICSewStitchView::pointerIndexChanged();
    EXPECT_EQ(CUICSewStitchView::needleMaxX, 2500);
    v.captureFocus(nullptr);
}

}  // namespace
}  // namespace sewsnaptest
