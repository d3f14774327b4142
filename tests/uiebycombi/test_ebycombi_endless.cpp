// Endless embroidery over the combined design and a rectangular hoop: the settings' models, the capacity and the
// fit count of init, the repeats stacked and centred, the markers, the reference link points, the scaling to fill
// the hoop, the fill as one undo step, low memory putting the design back, and the preview.
#include "CombinedDesignFixture.h"
#include "EbyLayerFixtures.h"
#include "EbyTestHoop.h"

#include "UICEby/CDesignTransformationShare.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyEndlessEby.h"
#include "UICEby/CUndoRedoControl.h"

#include "OSSI/Assert.h"
#include "UEPI/ICombinedDesign.h"
#include "UEPI/IStitchCoord.h"
#include "UEPI/IStitchIterator.h"
#include "UEPI/IStopLayer.h"
#include "UEPI/IStopLayerIterator.h"
#include "UEPI/IThreadData.h"
#include "UIF/CUIFPanel.h"

#include "kit/L32Screen.h"
#include "support/CStateRecorder.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace ebycombitest {
namespace {

using Endless = UICEby::CUICEbyEndlessEby;
using Point = UICEby::CUICEbyEndlessEby::SPoint;
using Points = std::vector<Point>;

// Both edges belong to the box, so a square of 201 units from 100 runs 100..300. The vertical axis
// grows upwards: top is the larger value, and a repeat further down has smaller numbers.
struct SBox {
    std::int32_t left;
    std::int32_t right;
    std::int32_t bottom;
    std::int32_t top;
    bool operator==(const SBox&) const = default;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// the type it prints. Without it a failed comparison would show only the raw bytes of the box.
void PrintTo(const SBox& box, std::ostream* out)
{
    *out << "(" << box.left << ".." << box.right << ", " << box.bottom << ".." << box.top << ")";
}

}  // namespace
}  // namespace ebycombitest

namespace UICEby {
// Point is only an alias in the test namespace; lookup goes by the real type's namespace, so this
// printer has to be declared in UICEby and not beside the alias.
void PrintTo(const CUICEbyEndlessEby::SPoint& point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
}  // namespace UICEby

namespace ebycombitest {
namespace {

SBox boxFrom(const UEPI::CDesignExtent& extent)
{
    // The order must follow the members of SBox: left, right, bottom, top. All four are plain
    // integers, so a swapped pair would still compile.
    return {extent.getLeft(), extent.getRight(), extent.getBottom(), extent.getTop()};
}

// Counts the notifications of a model.
class CCounter : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    // Only ever counts up, so a test either compares running totals or remembers the value before
    // the step it checks. A counter is a local of its test and must be taken off its model before
    // it goes out of scope.
    int count{0};
};

// Holds the endless object and its hoop over the fixture's combined design. The tests touch them
// inside ui(), and the helpers below wrap that: they copy a result into a local captured by
// reference, which relies on ui() having run the work before it returns.
class EbyEndless : public CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        ui([this] {
            m_hoop = new CTestHoop;
            // The fixture keeps its own reference, so m_hoop stays usable in the tests whatever
            // the endless object does with its own. It is given back in TearDown.
            m_hoop->retain();
            m_endless = std::make_unique<Endless>(m_design, m_hoop);
            m_endless->isReady();
        });
    }
    void TearDown() override
    {
        ui([this] {
            // The endless object was built from the raw design and hoop pointers, so it goes
            // first, then the hoop's reference, and only then the base fixture is torn down.
            m_endless.reset();
            m_hoop->release();
        });
        CombinedDesignFixture::TearDown();
    }

    // A design of `count` stitches in rows of 50, 6 units apart, from (x, y).
    UEPI::IDesign* addStitches(std::int32_t count, float x = 100.0F, float y = 100.0F)
    {
        std::vector<SXY> points;
        for (std::int32_t i = 0; i < count; ++i) {
            // Column i % 50 and row i / 50: stitch 0 lies at (100, 100), stitch 49 at (394, 100)
            // and stitch 50 starts the next row at (100, 106). 1000 stitches make 20 rows, the
            // last at y 214.
            points.push_back({x + static_cast<float>((i % 50) * 6), y + static_cast<float>((i / 50) * 6)});
        }
        return addDesign({points});
    }
    SBox box(std::int32_t index = -1)
    {
        SBox result{};
        // The extent is read and converted inside ui(), so only plain numbers leave the call. The
        // tests use the default index while there is a single design, to compare its place before
        // and after a fill.
        ui([&] { result = boxFrom(m_design->getBoundingBox(m_design->getDesign(index))); });
        return result;
    }
    std::int32_t designs()
    {
        std::int32_t count = 0;
        ui([&] { count = m_design->getDesignCount(); });
        return count;
    }
    std::int32_t undoSteps()
    {
        std::int32_t steps = 0;
        // Tests that start with designs already added compare this with an earlier reading or with
        // 0; adding designs through the fixture records no step.
        ui([&] { steps = m_design->getUndoRedoControl()->getUndoCount(); });
        return steps;
    }
    // The points of the first stop layer of the design at `index`.
    Points pointsOf(UEPI::IDesign* design)
    {
        Points points;
        ui([&] {
            const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = design->getStitchIterator();
            for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
                float x = 0.0F;
                float y = 0.0F;
                stitch->getPosition(x, y);
                // Positions come as floats while marker paths are whole numbers. Rounding to the
                // nearest unit, rather than truncating, keeps a coordinate such as 350.9999 from
                // becoming 350.
                points.push_back(
                    {static_cast<std::int32_t>(std::lround(x)), static_cast<std::int32_t>(std::lround(y))});
            }
        });
        return points;
    }
    void setModel(Endless::CValue* (Endless::*model)() const, float value)
    {
        ui([&] { ((*m_endless).*model)()->setValue(value); });
    }
    void setMarker(std::int32_t index, bool on)
    {
        // Marker models are switches held as floats: 1 is on and 0 is off. They keep their state
        // over a new init, so a test that turns one on inside a loop has to turn it off again.
        ui([&] { m_endless->getModelLinkMarker(index)->setValue(on ? 1.0F : 0.0F); });
    }
    float repeats()
    {
        float value = 0.0F;
        ui([&] { value = m_endless->getModelRepeatCount()->value(); });
        return value;
    }
    // Init, the settings, apply and both completions, as the window and the controller run them.
    void fill(std::int32_t count, std::int32_t gap)
    {
        // The order matters. Init resets the gap and sets the limits of the count, so both are set
        // after it. Markers are placed on the finished stack, so they follow the completion. The
        // saved copy has to last until the completion, which puts it back when stitch memory runs
        // out. The result of the completion is not looked at here, so callers provide enough
        // freeCapacity first.
        ui([&] {
            m_endless->initFillHoop();
            m_endless->getModelRepeatCount()->setValue(static_cast<float>(count));
            m_endless->getModelDistance()->setValue(static_cast<float>(gap));
            m_endless->applyFillHoop();
            m_endless->completeFillHoop();
            m_endless->addLinkMarkers();
            m_endless->dropSavedDesign();
        });
    }

    CTestHoop* m_hoop{nullptr};
    std::unique_ptr<Endless> m_endless;
};

TEST_F(EbyEndless, models_haveTheirLimits_markers5And7On_andAValueIsTruncatedAndNotifiedOnlyWhenItChanges)
{
    ui([&] {
        struct SCase {
            Endless::CValue* model;
            float value;
            float minimum;
            float maximum;
        };
        const SCase cases[] = {
            {m_endless->getModelDistance(), 0.0F, -3000.0F, 3000.0F},
            {m_endless->getModelRepeatCount(), 1.0F, 1.0F, 80.0F},
            {m_endless->getModelScaleToFill(), 0.0F, 0.0F, 1.0F},
        };
        // Value and reference value are checked against the same number: a fresh model stands at
        // its default, which is what makes it count as not selected.
        for (const SCase& c : cases) {
            ASSERT_NE(c.model, nullptr);
            EXPECT_EQ(c.model->value(), c.value);
            EXPECT_EQ(c.model->defaultValue(), c.value);
            EXPECT_EQ(c.model->minimum(), c.minimum);
            EXPECT_EQ(c.model->maximum(), c.maximum);
        }
        for (std::int32_t i = 0; i < Endless::kPoints; ++i) {
            // Nine positions, 0 to 8. Markers 5 and 7 are on from the start, so a fill adds a
            // markers' group unless a test switches them off, while no reference link point is
            // chosen yet.
            EXPECT_EQ(m_endless->getModelLinkMarker(i)->value(), i == 5 || i == 7 ? 1.0F : 0.0F) << i;
            EXPECT_EQ(m_endless->getModelReferenceLinkPoint(i)->value(), 0.0F) << i;
        }

        Endless::CValue* const gap = m_endless->getModelDistance();
        CCounter counter;
        gap->addObserver(&counter);
        // Values are cut towards zero: 12.9 gives 12 and notifies, 12.2 gives 12 again and stays
        // silent, -7.9 gives -7 and notifies. The NaN and 1.0e12 that follow are ignored; the
        // large one is not clamped to 3000. That leaves -7 after two notifications.
        gap->setValue(12.9F);
        gap->setValue(12.2F);
        gap->setValue(-7.9F);
        gap->setValue(std::nanf(""));
        gap->setValue(1.0e12F);
        EXPECT_EQ(gap->value(), -7.0F);
        EXPECT_EQ(counter.count, 2);
        // Selected means that the value differs from the reference value, here -7 against 0. Once
        // the reference value is set to -7.5, which is cut to -7 as well, the two agree and the
        // model is no longer selected.
        EXPECT_TRUE(gap->isSelected());
        // Reference value and limits notify whatever they were.
        gap->setDefaultValue(-7.5F);
        gap->setMaximum(3000.0F);
        gap->setMinimum(-3000.0F);
        // Two notifications from the values and one each from the reference value, the maximum and
        // the minimum, although both limits are set to what they already were.
        EXPECT_EQ(counter.count, 5);
        EXPECT_FALSE(gap->isSelected());
        gap->removeObserver(&counter);
    });
}

TEST_F(EbyEndless, aModelIndexAbove8_andAnActionWithoutItsOwner_areReportedWithTheirLines)
{
    struct SCase {
        std::function<void()> call;
        std::int32_t line;
    };
    std::vector<SCase> cases = {
        {[&] { EXPECT_EQ(m_endless->getModelReferenceLinkPoint(9), nullptr); }, Endless::kAssertLinkPointIndex},
        {[&] { EXPECT_EQ(m_endless->getModelLinkMarker(9), nullptr); }, Endless::kAssertMarkerIndex},
        {[] { Endless::CActionInitFillHoop(nullptr).run(0.0F); }, Endless::kAssertInitNoOwner},
        {[] { Endless::CActionApplyFillHoop(nullptr).run(0.0F); }, Endless::kAssertApplyNoOwner},
        {[] { Endless::CActionSelectReferenceLinkPoint(nullptr, 3).run(0.0F); }, Endless::kAssertSelectNoOwner},
    };
    for (const SCase& c : cases) {
        // Cleared before each case, so the single entry expected below can only come from this
        // call.
        clearAssertions();
        ui(c.call);
        const auto failed = assertions();
        ASSERT_EQ(failed.size(), 1U) << c.line;
        EXPECT_EQ(failed[0].first, "CUICEbyEndlessEby");
        EXPECT_EQ(failed[0].second, c.line);
    }
    // The assertions were provoked on purpose, so none of them is left behind for the code that
    // runs after the test.
    clearAssertions();
}

TEST_F(EbyEndless, init_capacityTable_dividesTheFreeStitches_atMost80_andNeverBelowOne)
{
    struct SCase {
        std::int32_t free;
        float upper;
    };
    // A 1000-stitch design, 300 by 120 units: the hoop itself takes 8 of them.
    const SCase cases[] = {
        {900, 1.0F},      // nothing to add: one repeat, the design itself
        {1500, 1.0F},     // less than two designs, but more than 1000 free
        {3500, 3.0F},     // three whole designs
        {200000, 80.0F},  // at most 80
    };
    // The stitches span 295 by 115 units with both edges counted. From y 1 eight repeats end at
    // 921 and a ninth would end at 1036, outside the 1000 high hoop; hence the 8 in the checks
    // below.
    addStitches(1000);
    ui([&] { ASSERT_EQ(m_design->getStitchCount(), 1000); });
    for (const SCase& c : cases) {
        ui([&] {
            m_design->freeCapacity = c.free;
            m_endless->initFillHoop();
            // The upper limit is the free stitches divided by the design's 1000, held between 1
            // and 80: 900 gives 0 and becomes 1, 3500 gives 3, 200000 gives 200 and becomes 80.
            // The proposed count is the smaller of this limit and the 8 that fit, so 3 for 3500
            // and 8 for 200000.
            EXPECT_EQ(m_endless->getModelRepeatCount()->maximum(), c.upper) << c.free;
            EXPECT_EQ(m_endless->getModelRepeatCount()->value(), std::min(c.upper, 8.0F)) << c.free;
            EXPECT_EQ(m_endless->getModelRepeatCount()->defaultValue(), std::min(c.upper, 8.0F)) << c.free;
            // A copy needs room for the design: too little leaves nothing to go back to.
            EXPECT_EQ(m_endless->hasSavedDesign(), c.free >= 1000) << c.free;
            // Every round starts from the same 1000-stitch design. The copy is also dropped, so
            // that hasSavedDesign in the next round speaks only of that round's init.
            m_endless->restoreSavedDesign();
            m_endless->dropSavedDesign();
        });
    }
}

TEST_F(EbyEndless, init_resetsGapAndFit_removesOldMarkers_andSelectsNoDesign)
{
    addSquare(100, 100, 200);
    addSquare(500, 100, 200);
    ui([&] {
        m_design->freeCapacity = 100000;
        // Gap, fit and selection are all moved off their resting values first; otherwise the
        // checks after the second init would pass even if it reset nothing.
        m_endless->getModelDistance()->setValue(55.0F);
        m_endless->getModelScaleToFill()->setValue(1.0F);
        m_design->selectDesign(1);
    });
    fill(2, 0);
    // Two designs, the group of their copies and the group of the two markers.
    EXPECT_EQ(designs(), 4);
    ui([&] {
        m_endless->initFillHoop();
        EXPECT_EQ(m_endless->getModelDistance()->value(), 0.0F);
        EXPECT_EQ(m_endless->getModelScaleToFill()->value(), 0.0F);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), -1);
    });
    // Only the markers' group has gone. The copies of the earlier fill stay and count as part of
    // the design for the next one.
    EXPECT_EQ(designs(), 3);
}

TEST_F(EbyEndless, init_fitCount_stacksTheDesignHeightIntoTheHoop_andEndsAtOnceWithoutAnInsidePoint)
{
    struct SCase {
        const char* name;
        float size;
        bool inside;
        float repeats;
    };
    const SCase cases[] = {
        {"201 high in 1000", 200.0F, true, 4.0F},  // from y 1: 202, 403, 604, 805 inside, 1006 out
        {"101 high in 1000", 100.0F, true, 9.0F},
        {"601 high in 1000", 600.0F, true, 1.0F},
        {"no inside point", 200.0F, false, 1.0F},
    };
    for (const SCase& c : cases) {
        ui([&] {
            m_design->removeAllDesigns();
            // The capacity must not be what limits the count here, so it is far above what these
            // few stitches need and only the hoop's height decides.
            m_design->freeCapacity = 100000;
            m_hoop->inside = c.inside;
            m_hoop->questions = 0;
        });
        addSquare(100, 100, c.size);
        ui([&] {
            m_endless->initFillHoop();
            // With no inside point the search finds nowhere to start the stack, and the count
            // falls back to 1, not 0, since the design itself is always one repeat.
            EXPECT_EQ(m_endless->getModelRepeatCount()->value(), c.repeats) << c.name;
            // The search asks at most once per unit of the hoop's width, then gives up.
            EXPECT_LE(m_hoop->questions, 1002) << c.name;
            m_endless->dropSavedDesign();
        });
    }
    // An empty design asks nothing of the hoop.
    ui([&] {
        m_design->removeAllDesigns();
        m_hoop->inside = true;
        m_hoop->questions = 0;
        m_endless->initFillHoop();
        EXPECT_EQ(m_hoop->questions, 0);
        EXPECT_EQ(m_endless->getModelRepeatCount()->value(), 1.0F);
        // With no stitches there is nothing to divide the free capacity by, so the limit is 1
        // however much room there is, and no copy is saved.
        EXPECT_EQ(m_endless->getModelRepeatCount()->maximum(), 1.0F);
        EXPECT_FALSE(m_endless->hasSavedDesign());
    });
}

TEST_F(EbyEndless, complete_oneRepeat_makesNoClones_butCentresTheDesign)
{
    addSquare(100, 100, 200);
    ui([&] {
        m_design->freeCapacity = 100000;
        // Both default markers are off, because their group would otherwise add to the design
        // count and to the extent of the whole.
        m_endless->getModelLinkMarker(5)->setValue(0.0F);
        m_endless->getModelLinkMarker(7)->setValue(0.0F);
    });
    fill(1, 0);
    EXPECT_EQ(designs(), 1);
    // (1000 - 201) / 2 = 399; top 1000 - (1000 - 201) / 2 = 601.
    EXPECT_EQ(box(), (SBox{399, 599, 401, 601}));
}

TEST_F(EbyEndless, complete_threeRepeatsWithAGap_stackTheCopiesBelow_centredWithTheFirstOnTop)
{
    addSquare(100, 100, 200);
    ui([&] {
        m_design->freeCapacity = 100000;
        m_endless->getModelLinkMarker(5)->setValue(0.0F);
        m_endless->getModelLinkMarker(7)->setValue(0.0F);
    });
    fill(3, 20);
    // The design and the group of its two copies, each 221 units below the one before.
    ASSERT_EQ(designs(), 2);
    // The design itself moves up to become the top repeat, 622..822. The copies lie at 401..601
    // and 180..380, which together give the group's extent of 180..601.
    EXPECT_EQ(box(0), (SBox{399, 599, 622, 822}));
    // The stack: 3 x 201 + 2 x 20 = 643 high, centred: top 1000 - (1000 - 643) / 2 = 822.
    EXPECT_EQ(box(1), (SBox{399, 599, 180, 601}));
    ui([&] {
        UEPI::IDesign* const group = m_design->getDesign(1);
        EXPECT_EQ(group->getDesignCount(), 2);
        // The copies keep their size as they are.
        EXPECT_FLOAT_EQ(m_design->getTransformationShare(group)->getUniformScale(), 100.0F);
    });
}

TEST_F(EbyEndless, markers5And7_withGap0_pointAtTheBottomCornersLessTheInset_theirShafts70Up)
{
    // The table of link positions and their mirrors on a box (100..300, 100..300).
    const UEPI::CDesignExtent square(100, 300, 100, 300);
    struct SCase {
        std::int32_t index;
        Point plain;
        Point mirrored;
    };
    const SCase cases[] = {
        {1, {150, 100}, {150, 320}}, {2, {200, 100}, {200, 320}}, {3, {250, 100}, {250, 320}},
        {4, {100, 200}, {300, 200}}, {5, {250, 300}, {250, 80}},  {6, {200, 300}, {200, 80}},
        {7, {150, 300}, {150, 80}},  {8, {300, 200}, {100, 200}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(Endless::linkPosition(c.index, square), c.plain) << c.index;
        // The mirror lies on the opposite edge, moved outwards by the gap for the upper and lower
        // positions: index 1 goes to 300 + 20 = 320 and index 5 to 100 - 20 = 80. Indices 4 and 8
        // only change sides and ignore the gap.
        EXPECT_EQ(Endless::mirroredLinkPosition(c.index, square, 20), c.mirrored) << c.index;
    }
    // The path starts with the shaft end three times, goes to the tip, out to each barb and back,
    // then ends with the shaft end twice. For the tip (10, 20) the shaft end is 70 above and the
    // barbs lie 50 to each side and 50 up. Index 2 turns this upside down.
    EXPECT_EQ(
        Endless::markerPath(5, {10, 20}),
        (Points{{10, 90}, {10, 90}, {10, 90}, {10, 20}, {-40, 70}, {10, 20}, {60, 70}, {10, 20}, {10, 90}, {10, 90}}));
    EXPECT_EQ(Endless::markerPath(2, {10, 20}), (Points{{10, -50},
                                                        {10, -50},
                                                        {10, -50},
                                                        {10, 20},
                                                        {-40, -30},
                                                        {10, 20},
                                                        {60, -30},
                                                        {10, 20},
                                                        {10, -50},
                                                        {10, -50}}));
    // The side markers lie flat. For index 4 the shaft ends 70 to the left of the tip, and for
    // index 8 the barbs lie 50 to the right, so entry 4 of that path is (60, 70).
    EXPECT_EQ(Endless::markerPath(4, {10, 20})[0], (Point{-60, 20}));
    EXPECT_EQ(Endless::markerPath(8, {10, 20})[4], (Point{60, 70}));

    // Added to the designs: red, named as markers, grouped after the design.
    addSquare(100, 100, 200);
    ui([&] { m_design->freeCapacity = 100000; });
    fill(1, 0);
    ASSERT_EQ(designs(), 2);
    // With one repeat the design is the whole stack, so its box gives the corners that the marker
    // tips are measured from.
    const SBox stack = box(0);
    UEPI::IDesign* markers = nullptr;
    ui([&] {
        markers = m_design->getDesign(1);
        EXPECT_EQ(markers->getDesignCount(), 2);
        const UEPI::CIteratorAccess<UEPI::IStopLayerIterator*> layers = markers->getStopLayerIterator();
        for (UEPI::IStopLayer* layer = layers->next(); layer != nullptr; layer = layers->next()) {
            const UEPI::IThreadData* const thread = layer->getThreadData();
            EXPECT_EQ(thread->getRed(), 255);
            EXPECT_EQ(thread->getGreen(), 0);
            EXPECT_EQ(thread->getBlue(), 0);
            EXPECT_STREQ(thread->getText1(), "EndlessMarker");
            EXPECT_STREQ(thread->getText2(), "1");
        }
    });
    const Points drawn = pointsOf(markers);
    const Point tip5{stack.right - 50, stack.bottom};
    const Point tip7{stack.left + 50, stack.bottom};
    // Each marker's path is there, tip and shaft end in its order (the design model may join them).
    const auto contains = [&drawn](const Points& path) {
        // Looks for the path as an unbroken run of points, so extra stitches between the two
        // markers do no harm while a missing or reordered point fails.
        return std::search(drawn.begin(), drawn.end(), path.begin(), path.end()) != drawn.end();
    };
    EXPECT_TRUE(contains(Endless::markerPath(5, tip5)));
    EXPECT_TRUE(contains(Endless::markerPath(7, tip7)));
    EXPECT_EQ(Endless::markerPath(5, tip5)[0], (Point{tip5.x, tip5.y + 70}));
    // The last marker made chooses the reference link point.
    ui([&] { EXPECT_EQ(m_endless->getModelReferenceLinkPoint(7)->value(), 1.0F); });
}

TEST_F(EbyEndless, markerGap_isHalvedWhenPositiveAndMarkersLieAboveAndBelow)
{
    struct SCase {
        std::int32_t gap;
        bool above;
        std::int32_t tipBelow;  // below the stack's bottom
    };
    // A gap of 40 is shared when there is a marker on each side: half of it, 20, lies below the
    // stack. With markers below only, all 40 do. A negative gap is not halved: -40 puts the tip 40
    // units above the bottom edge, inside the stack.
    const SCase cases[] = {{40, true, 20}, {40, false, 40}, {-40, true, -40}};
    for (const SCase& c : cases) {
        ui([&] {
            m_design->removeAllDesigns();
            m_design->freeCapacity = 100000;
        });
        addSquare(100, 100, 200);
        // Marker 2 is drawn at its mirrored position, on top of the stack, and so supplies the
        // marker above. 5 and 7 stay on and supply those below.
        setMarker(2, c.above);
        fill(1, 0);
        ui([&] {
            // The gap is read when the markers are made.
            m_endless->getModelDistance()->setValue(static_cast<float>(c.gap));
            // The markers made with gap 0 have to go first; otherwise the group at index 1 would
            // still be the old one and the search below would look at the wrong tips.
            m_design->removeDesignsByName(Endless::kMarkerName, false);
            m_endless->addLinkMarkers();
        });
        const SBox design = box(0);
        UEPI::IDesign* markers = nullptr;
        ui([&] { markers = m_design->getDesign(1); });
        const Points drawn = pointsOf(markers);
        const Points path = Endless::markerPath(7, {design.left + 50, design.bottom - c.tipBelow});
        EXPECT_NE(std::search(drawn.begin(), drawn.end(), path.begin(), path.end()), drawn.end())
            << c.gap << " " << c.above;
        // The models belong to the fixture and outlive the round, so the marker is switched off
        // before the next case.
        setMarker(2, false);
    }
}

TEST_F(EbyEndless, referenceLinkPoint3_withGapMinus20_putsPoint1BelowTheTopAndPoint2OnTheBottom_oneModelChosen)
{
    addSquare(100, 100, 200);
    ui([&] {
        m_endless->getModelDistance()->setValue(-20.0F);
        // Point 2 is the link position itself, (250, 100) on the bottom edge. Point 1 is its
        // mirror on the top edge moved by the gap: 300 - 20 = 280, so a negative gap makes the
        // repeats overlap by 20.
        m_endless->selectReferenceLinkPoint(3);
        const auto first = m_design->getReferencePoint1();
        const auto second = m_design->getReferencePoint2();
        EXPECT_EQ(first.x, 250);
        EXPECT_EQ(first.y, 280);
        EXPECT_EQ(second.x, 250);
        EXPECT_EQ(second.y, 100);
        // A positive gap does not move point 1.
        m_endless->getModelDistance()->setValue(30.0F);
        m_endless->selectReferenceLinkPoint(6);
        // Point 6 lies on the top edge, so the pair is turned round: point 1 is on the bottom edge
        // at 100 and point 2 on the top at 300. The gap of 30 leaves both where they are.
        EXPECT_EQ(m_design->getReferencePoint1().y, 100);
        EXPECT_EQ(m_design->getReferencePoint2().y, 300);
        std::int32_t chosen = 0;
        for (std::int32_t i = 0; i < Endless::kPoints; ++i) {
            // The models act as a group in which choosing one clears the one before. Counting over
            // every index would also notice a second model left on.
            chosen += m_endless->getModelReferenceLinkPoint(i)->value() == 1.0F ? 1 : 0;
        }
        EXPECT_EQ(chosen, 1);
        EXPECT_EQ(m_endless->getModelReferenceLinkPoint(6)->value(), 1.0F);
        // Point 0: both at the stitch nearest the bottom, point 2 on the top.
        m_endless->selectReferenceLinkPoint(0);
        EXPECT_EQ(m_design->getReferencePoint1().y, 100);
        EXPECT_EQ(m_design->getReferencePoint2().y, 300);
        EXPECT_EQ(m_design->getReferencePoint1().x, m_design->getReferencePoint2().x);
        EXPECT_EQ(m_endless->getModelReferenceLinkPoint(0)->value(), 1.0F);
        EXPECT_EQ(m_endless->getModelReferenceLinkPoint(6)->value(), 0.0F);
    });
}

TEST_F(EbyEndless, apply_withFit_scalesTheDesignsToFillTheHoop_withoutAnUndoStep)
{
    addSquare(100, 100, 99);  // 100 units wide and high
    ui([&] {
        m_design->freeCapacity = 100000;
        m_endless->initFillHoop();
        // Set after init, which resets the gap and chooses its own count. The four repeats are
        // needed for the 1.75 worked out below.
        m_endless->getModelRepeatCount()->setValue(4.0F);
        m_endless->getModelDistance()->setValue(100.0F);
    });
    const std::int32_t before = undoSteps();
    ui([&] {
        // The whole hoop is its inner rectangle: (1000 - 3 x 100) / (4 x 100) = 1.75.
        EXPECT_DOUBLE_EQ(m_endless->getFillFactor(), 1.75);
        const std::int32_t width = m_design->getBoundingBox(nullptr).getWidth();
        // The fit switch is still 0, so applying must leave the designs as they are, although the
        // factor is already 1.75.
        m_endless->applyFillHoop();
        EXPECT_EQ(m_design->getBoundingBox(nullptr).getWidth(), width);
        m_endless->getModelScaleToFill()->setValue(1.0F);
        m_endless->applyFillHoop();
        EXPECT_FLOAT_EQ(m_design->getCombinedDesignShare()->getUniformScale(), 175.0F);
        // Extents are whole units, so the scaled width is allowed to differ by rounding.
        EXPECT_NEAR(m_design->getBoundingBox(nullptr).getWidth(), 175.0, 2.0);
        // Too wide for the hoop: the width decides.
        m_endless->getModelRepeatCount()->setValue(1.0F);
        m_endless->getModelDistance()->setValue(0.0F);
        EXPECT_NEAR(m_endless->getFillFactor(), 1000.0 / m_design->getBoundingBox(nullptr).getWidth(), 1e-9);
        // A gap larger than the hoop leaves the factor at 1.
        m_endless->getModelRepeatCount()->setValue(2.0F);
        m_endless->getModelDistance()->setValue(3000.0F);
        // Here 1000 - 3000 is negative and would give a negative scale; the factor falls back to
        // 1, which leaves the size alone.
        EXPECT_DOUBLE_EQ(m_endless->getFillFactor(), 1.0);
        m_endless->dropSavedDesign();
    });
    // Applying does not record a step by itself. The step is recorded on completion, so scaling,
    // copies and markers can be undone together.
    EXPECT_EQ(undoSteps(), before);
}

TEST_F(EbyEndless, theWholeFill_isOneUndoStep_backToTheDesignAsItWas)
{
    addSquare(100, 100, 200);
    ui([&] { m_design->freeCapacity = 100000; });
    const SBox before = box();
    const std::int32_t steps = undoSteps();
    fill(3, 0);
    EXPECT_EQ(designs(), 3);
    // Copies, centring and markers would be several changes if taken singly; a single undo has to
    // bring back both the design count and the old position.
    EXPECT_EQ(undoSteps(), steps + 1);
    ui([&] { m_design->undo(); });
    EXPECT_EQ(designs(), 1);
    EXPECT_EQ(box(), before);
    ui([&] { m_design->redo(); });
    EXPECT_EQ(designs(), 3);
}

TEST_F(EbyEndless, tooLittleStitchMemoryForTheRepeats_putsTheSavedDesignBack_andMakesNoMarkers)
{
    addStitches(1000);
    const SBox before = box();
    ui([&] {
        m_design->freeCapacity = 100000;
        m_endless->initFillHoop();
        // Three repeats need 2000 more stitches for the two copies. The capacity is lowered only
        // after this, because init would otherwise have limited the count to 1 and the shortage
        // would never arise.
        m_endless->getModelRepeatCount()->setValue(3.0F);
        // Room for one more design only.
        m_design->freeCapacity = 1500;
        EXPECT_FALSE(m_endless->completeFillHoop());
        // Markers 5 and 7 are still on, yet this must add nothing after a failed completion; the
        // single design expected below depends on it.
        m_endless->addLinkMarkers();
        m_endless->dropSavedDesign();
    });
    EXPECT_EQ(designs(), 1);
    EXPECT_EQ(box(), before);
    EXPECT_EQ(undoSteps(), 0);
}

TEST_F(EbyEndless, aNewHoop_takesTheRepeatsThatFitIntoItsInnerHeight_andThePreviewRedraws)
{
    addSquare(100, 100, 199);
    CCounter preview;
    ui([&] {
        m_endless->getModelFillHoop()->addObserver(&preview);
        m_hoop->height = 1300;
        m_endless->onSelectedHoopChanged();
        // The design is 200 units high, so 1300 / 200 = 6.5 gives 6 whole repeats. The reference
        // value moves with it, so the new count does not look like one the user has set.
        EXPECT_EQ(m_endless->getModelRepeatCount()->value(), 6.0F);
        EXPECT_EQ(m_endless->getModelRepeatCount()->defaultValue(), 6.0F);
        // Only a lower bound, since the hoop change may notify the preview more than once. The
        // check further down, for a single setting, asks for exactly one notification.
        EXPECT_GE(preview.count, 1);
        // Every setting redraws the preview too.
        const int seen = preview.count;
        m_endless->getModelDistance()->setValue(10.0F);
        EXPECT_EQ(preview.count, seen + 1);
        m_endless->getModelFillHoop()->removeObserver(&preview);
    });
}

class EbyEndlessPreview : public EbyEndless {
protected:
    void SetUp() override
    {
        EbyEndless::SetUp();
        // The screen is registered as a raw pointer to a member of this fixture. It is cleared in
        // TearDown after the base objects have gone and before the member itself is destroyed.
        PegThing::setScreen(&m_screen);
    }
    void TearDown() override
    {
        EbyEndless::TearDown();
        PegThing::setScreen(nullptr);
    }
    // On a grey screen.
    void draw()
    {
        PegBrush grey;
        grey.fillColor = pegRgb(230, 230, 230);
        grey.flags = PegBrush::kFill;
        grey.width = 0;
        // The whole screen is painted over before each drawing, so nothing of an earlier preview
        // remains in the next comparison.
        m_screen.rectangle(m_screen.getRect(), grey);
        ui([&] {
            UIF::CUIFPanel panel(10, 10, 100, 150);
            m_endless->getModelFillHoop()->bitmapProvider()->drawWithoutBitmap(&panel);
        });
    }
    bool compare(const char* name)
    {
        return testsupport::compareScreen(VXK_EBYCOMBI_REF_DIR, name, m_screen.getDrawBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }

    L32Screen m_screen{PegRect(0, 0, 119, 169)};
};

TEST_F(EbyEndlessPreview, screen_threeRepeatsWithTheirMarkers_andARedHoopWhenTheStackLeavesIt)
{
    // The taller hoop has to be in place before init, which takes its count from it. Three
    // triangles of 201 with two gaps of 100 are 803 high and fit into 1500.
    ui([&] { m_hoop->height = 1500; });
    addDesign({{{100, 100}, {300, 300}, {500, 100}, {100, 100}}});
    ui([&] {
        m_design->freeCapacity = 100000;
        m_endless->initFillHoop();
        m_endless->getModelRepeatCount()->setValue(3.0F);
        m_endless->getModelDistance()->setValue(100.0F);
    });
    draw();
    EXPECT_TRUE(compare("endless_fill_preview.png"));
    // Six repeats of 201 with a gap of 100 leave the hoop: its outline turns red; fitted they fill it.
    ui([&] { m_endless->getModelRepeatCount()->setValue(6.0F); });
    draw();
    EXPECT_TRUE(compare("endless_fill_preview_outside.png"));
    ui([&] { m_endless->getModelScaleToFill()->setValue(1.0F); });
    draw();
    EXPECT_TRUE(compare("endless_fill_preview_fitted.png"));
    ui([&] { m_endless->dropSavedDesign(); });
}

// The fill in the controller's chart: the window's card initialises it when shown, its confirm key applies it and
// says OK; the chart completes it after the stitches are recalculated (none needed here), or an escape puts the
// design back.
class EbyEndlessChart : public EbyEndless {
protected:
    void SetUp() override
    {
        EbyEndless::SetUp();
        addSquare(100, 100, 200);
        ui([this] { m_design->freeCapacity = 100000; });
        ui([this] {
            // The control gets raw pointers to the design, the hoop and the endless object, which
            // this fixture keeps alive until the control has gone.
            m_control = std::make_unique<UICEby::CUICEbyControl>(m_design, m_hoop, m_endless.get(), nullptr);
            m_control->isReady();
            m_control->attachThread(m_ui);
            m_control->initialize(nullptr);
        });
        // The recorder watches from before the start. The lines of the start itself are taken and
        // thrown away once things have settled, so a test sees only the transitions it causes.
        m_states.watch(*m_control);
        ui([this] { m_control->start(); });
        settle();
        m_states.take();
    }
    void TearDown() override
    {
        // The control is stopped and destroyed before the base fixture frees the endless object it
        // points to.
        ui([this] { m_control->terminate(); });
        ui([this] { m_control.reset(); });
        EbyEndless::TearDown();
    }
    Lines step(const std::function<void()>& work)
    {
        ui(work);
        // The chart may go on after the call returns, so its work has to settle before the lines
        // are taken. Taking empties the recorder, and each step reports only its own lines.
        settle();
        return m_states.take();
    }
    std::int32_t mode()
    {
        std::int32_t value = 0;
        ui([&] { value = m_control->getMode(); });
        return value;
    }
    // What the fill-hoop card does when it is shown, and its count keys.
    void showCard(std::int32_t count)
    {
        ui([&] {
            m_endless->initFillHoop();
            m_endless->getModelRepeatCount()->setValue(static_cast<float>(count));
        });
    }

    CStateRecorder m_states;
    std::unique_ptr<UICEby::CUICEbyControl> m_control;
};

TEST_F(EbyEndlessChart, fillWithThreeRepeats_applyAndOK_completesAfterTheRecalculation_asOneUndoStep)
{
    const SBox before = box();
    EXPECT_EQ(mode(), 6);
    // Entering the fill also enters its inner state endlessPrepare, so two states are active. The
    // mode changes from 6 to 27 with it.
    EXPECT_EQ(step([&] { m_control->genEndlessEbyFillHoop(); }),
              (Lines{"Transition editDesign->endlessEbyFillHoop", "Exit editDesign", "Enter endlessEbyFillHoop",
                     "Enter endlessPrepare"}));
    EXPECT_EQ(mode(), 27);
    showCard(3);
    // Apply and OK go in one call, as from the confirm key. Nothing else is sent: the chart passes
    // through the recalculating state by itself, completes the fill there and returns to
    // editDesign.
    EXPECT_EQ(step([&] {
                  m_endless->applyFillHoop();
                  m_control->genOK();
              }),
              (Lines{"Transition endlessPrepare->endlessEbyFillHoop_recalculateStitches", "Exit endlessPrepare",
                     "Enter endlessEbyFillHoop_recalculateStitches",
                     "Transition endlessEbyFillHoop_recalculateStitches->editDesign",
                     "Exit endlessEbyFillHoop_recalculateStitches", "Exit endlessEbyFillHoop", "Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
    // The design, the group of its two copies and the group of the two markers; nothing kept for an escape.
    EXPECT_EQ(designs(), 3);
    // From the top of the first repeat to the bottom of the lowest copy, both edges counted: three
    // repeats of 201 with no gap are 603 units.
    EXPECT_EQ(box(0).top - box(1).bottom + 1, 3 * 201);
    ui([&] { EXPECT_FALSE(m_endless->hasSavedDesign()); });
    EXPECT_EQ(undoSteps(), 1);
    ui([&] { m_design->undo(); });
    EXPECT_EQ(designs(), 1);
    EXPECT_EQ(box(), before);
}

TEST_F(EbyEndlessChart, escapeWhileTheFillIsPrepared_putsTheDesignAsItWasBack_andRecordsNothing)
{
    const SBox before = box();
    step([&] { m_control->genEndlessEbyFillHoop(); });
    showCard(3);
    ui([&] {
        m_endless->getModelScaleToFill()->setValue(1.0F);
        m_endless->applyFillHoop();
    });
    // Apply scaled the designs in the copy.
    EXPECT_NE(box(), before);
    // The transition starts from the outer state, so the escape does not depend on which inner
    // state is active. The inner state is left first, then the outer one.
    EXPECT_EQ(step([&] { m_control->genEscape(); }),
              (Lines{"Transition endlessEbyFillHoop->editDesign", "Exit endlessPrepare", "Exit endlessEbyFillHoop",
                     "Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
    EXPECT_EQ(designs(), 1);
    EXPECT_EQ(box(), before);
    ui([&] { EXPECT_FALSE(m_endless->hasSavedDesign()); });
    // The changes were made but never completed, so after the escape there must be no step that
    // could bring the scaled design back.
    EXPECT_EQ(undoSteps(), 0);
}

}  // namespace
}  // namespace ebycombitest
