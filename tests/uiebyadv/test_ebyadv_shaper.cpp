// The design shaper over the design model: the copy limit from the free capacity, the shape fitted into the hoop,
// copies spaced along a closed square and an open line with their turns, the shaped design and its outcomes; and
// the controller's shaping states, which reach the shaper only through the process-wide pointer.
#include "CombinedDesignFixture.h"
#include "EbyControlFixture.h"

#include "UICEby/CUICEbyShaper.h"
#include "UICEby/CUndoRedoControl.h"
#include "UICEby/UICEbyEvents.h"

#include "UEPI/ICombinedDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ebyadvtest {
namespace {

using ebyctltest::Lines;
using UICEby::CUICEbyShaper;

// A step is written as two signed bytes, so dx and dy have to stay within -128 to 127. A longer
// move needs more steps and not larger ones: the line of 1000 below is 100 steps of 10.
struct SStep {
    std::int32_t dx;
    std::int32_t dy;
    std::int32_t count;
};

// An ".exp" stream of runs of equal steps (tenths of a millimetre, in the
// design's own directions).
std::string expPath(const std::vector<SStep>& runs)
{
    std::string bytes;
    for (const SStep& run : runs) {
        for (std::int32_t i = 0; i < run.count; ++i) {
            // The cast keeps the two's complement byte, so -1 is written as 0xFF. The run {-1, 0,
            // 400} gives 400 pairs of 0xFF 0x00, which is 800 bytes.
            bytes.push_back(static_cast<char>(run.dx));
            bytes.push_back(static_cast<char>(run.dy));
        }
    }
    return bytes;
}

// A square of side 400 traced in steps of 1 from the middle of its bottom
// edge, to the right first (anticlockwise), back to where it began.
std::string closedSquare()
{
    // The steps cancel out, 200 - 400 + 200 across and 400 - 400 upwards, so the path ends on its
    // first point and counts as closed. Its length is 1600.
    return expPath({{1, 0, 200}, {0, 1, 400}, {-1, 0, 400}, {0, -1, 400}, {1, 0, 200}});
}

double pathLength(const std::vector<CUICEbyShaper::SPoint>& path)
{
    double length = 0.0;
    // Starting at the second point makes an empty path and a single point both answer 0.
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
    }
    return length;
}

// The angle brought into [0, 360).
double normalised(double angle)
{
    // fmod keeps the sign of the angle, so -90 stays -90 here and becomes 270 in the next line.
    double turned = std::fmod(angle, 360.0);
    return turned < 0.0 ? turned + 360.0 : turned;
}

// How far `angle` is turned from `expected`, in (-180, 180].
double turnFrom(double angle, double expected)
{
    // Comparing angles directly would fail near the full turn: 359.95 against 0 gives -0.05 here
    // instead of 359.95, which keeps it within the tolerance of 0.1.
    const double difference = normalised(angle - expected);
    return difference > 180.0 ? difference - 360.0 : difference;
}

class EbyShaper : public ebycombitest::CombinedDesignFixture {
protected:
    void SetUp() override
    {
        CombinedDesignFixture::SetUp();
        makeDesign();
        // The expected places in these tests rest on this hoop: 80 % of 1000 is 800, so a fitted
        // shape reaches at most from 100 to 900 around the centre 500.
        m_design->hoopCentre = {500, 500};
        m_design->hoopSize = {1000, 1000};
        ui([this] {
            // No controller is given, so the outcomes are tested by what they do to the design
            // alone.
            m_shaper = new CUICEbyShaper(m_design, nullptr);
            m_shaper->retain();
        });
    }
    void TearDown() override
    {
        // Released before the base takes down the design the shaper points to.
        ui([this] { m_shaper->release(); });
        CombinedDesignFixture::TearDown();
    }
    // The shape `bytes` chosen, a small square selected and shaped with `copies` copies.
    void shape(const std::string& bytes, std::int32_t copies)
    {
        m_motif = addSquare(0, 0, 40);
        ui([&] {
            m_shaper->getModelShapeList()->addShape("shape", bytes);
            m_shaper->getModelShapeList()->setValue(0);
            // The index is looked up because another design may stand in front of the motif.
            m_design->selectDesign(m_design->getDesignIndex(m_motif));
            // start() sets the limits of the copy count and puts it to 1, so the wanted number has
            // to be set after it and before reshape().
            m_shaper->start();
            m_shaper->getModelCopies()->setValue(static_cast<float>(copies));
            m_shaper->reshape();
        });
    }
    std::vector<std::string> designNames()
    {
        std::vector<std::string> names;
        ui([&] {
            for (std::int32_t i = 0; i < m_design->getDesignCount(); ++i) {
                const char* name = m_design->getDesign(i)->getName();
                // A design without a name may answer null, from which a std::string cannot be
                // built. Such a design appears as "".
                names.push_back(name != nullptr ? name : "");
            }
        });
        return names;
    }

    CUICEbyShaper* m_shaper{nullptr};
    UEPI::IDesign* m_motif{nullptr};
};

TEST_F(EbyShaper, aClosedSquareIsFittedIntoTheHoopAndItsCopiesAreEquallySpacedAlongIt)
{
    shape(closedSquare(), 5);
    const std::vector<CUICEbyShaper::SPoint> path = m_shaper->path();
    ASSERT_GT(path.size(), 1000u);
    // 80 % of the 1000 x 1000 hoop: the 400 side becomes 800, centred on the hoop.
    EXPECT_FLOAT_EQ(m_shaper->getFitFactor(), 2.0f);
    EXPECT_FLOAT_EQ(m_shaper->getModelClosedShape()->value(), 1.0f);
    EXPECT_TRUE(m_shaper->isPathForward());
    // The path begins at the middle of the bottom edge: 500 across, and 500 - 400 = 100 upwards.
    EXPECT_NEAR(path.front().x, 500.0f, 1.0f);
    EXPECT_NEAR(path.front().y, 100.0f, 1.0f);
    // Four sides of 800.
    EXPECT_NEAR(pathLength(path), 3200.0, 2.0);
    // On a closed path the length is divided by the number of copies, 3200 / 5 = 640, because the
    // way from the last copy back to the first is a gap too.
    EXPECT_NEAR(m_shaper->getSpacing(), 640.0f, 1.0f);

    const auto& placements = m_shaper->placements();
    ASSERT_EQ(placements.size(), 5u);
    // At 0, 640, 1280, 1920 and 2560 along the path.
    const std::vector<std::pair<std::int32_t, std::int32_t>> expected{
        {500, 100}, {900, 340}, {820, 900}, {180, 900}, {100, 340}};
    // The second copy at 640 shows the reckoning: 400 along the bottom reach the corner (900,
    // 100), and the other 240 lead up to (900, 340). The third, at 1280, is 80 past the corner at
    // 1200, so it stands at (820, 900).
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_EQ(placements[i].number, static_cast<std::int32_t>(i));
        EXPECT_TRUE(placements[i].valid);
        EXPECT_FALSE(placements[i].mirrored);
        EXPECT_NEAR(placements[i].x, expected[i].first, 2) << i;
        EXPECT_NEAR(placements[i].y, expected[i].second, 2) << i;
    }
    // The first copy stands on the bottom edge, the second on the right one.
    EXPECT_NEAR(turnFrom(placements[0].angle, 0.0), 0.0, 0.1);
    // The path runs upwards here, a quarter turn anticlockwise from the bottom edge, and the
    // copy's angle is 270, that is -90. Placement angles thus count against the sense of the
    // path's turn.
    EXPECT_NEAR(turnFrom(placements[1].angle, 270.0), 0.0, 0.1);
}

TEST_F(EbyShaper, fourCopiesOnAClosedSquareTurnBy90FromOneToTheNext)
{
    shape(closedSquare(), 4);
    // A reference into the shaper and not a copy, so after the second reshape() the same name
    // shows the new placements.
    const auto& placements = m_shaper->placements();
    ASSERT_EQ(placements.size(), 4u);
    // 3200 / 4 = 800 is one whole side, so starting from the middle of an edge each copy meets the
    // middle of the next.
    const std::vector<std::pair<std::int32_t, std::int32_t>> middles{{500, 100}, {900, 500}, {500, 900}, {100, 500}};
    for (std::size_t i = 0; i < placements.size(); ++i) {
        EXPECT_NEAR(placements[i].x, middles[i].first, 2) << i;
        EXPECT_NEAR(placements[i].y, middles[i].second, 2) << i;
        EXPECT_NEAR(turnFrom(placements[i].angle, -90.0 * static_cast<double>(i)), 0.0, 0.1) << i;
    }
    // Quarter turns add 90 each; alternate mirroring mirrors the odd copies.
    ui([&] {
        m_shaper->getModelQuarterTurns()->setValue(1);
        m_shaper->getModelAlternateMirroring()->setValue(1);
        m_shaper->reshape();
    });
    ASSERT_EQ(placements.size(), 4u);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        // The four angles become 90, 0, -90 and -180.
        EXPECT_NEAR(turnFrom(placements[i].angle, 90.0 - 90.0 * static_cast<double>(i)), 0.0, 0.1) << i;
        EXPECT_EQ(placements[i].mirrored, i % 2 == 1) << i;
    }
}

TEST_F(EbyShaper, anOpenLinePutsTheLastCopyAtItsEnd)
{
    // Two is the smallest number here, because the spacing expected below divides by copies - 1.
    for (std::int32_t copies : {2, 3, 4, 7}) {
        SCOPED_TRACE(copies);
        // Clears what the previous round left behind, so that the motif is the sole design again.
        ui([&] { m_design->removeAllDesigns(); });
        shape(expPath({{10, 0, 100}}), copies);
        const std::vector<CUICEbyShaper::SPoint> path = m_shaper->path();
        ASSERT_FALSE(path.empty());
        EXPECT_FLOAT_EQ(m_shaper->getModelClosedShape()->value(), 0.0f);
        // 1000 wide in an 800 wide fit: 0.8.
        EXPECT_FLOAT_EQ(m_shaper->getFitFactor(), 0.8f);
        // An open line has one gap fewer than copies. With a length of 800, two copies stand 800
        // apart, three 400 and seven about 133. Dividing by the number of copies, as for the
        // closed square, would leave the end of the line empty.
        EXPECT_NEAR(m_shaper->getSpacing(), pathLength(path) / (copies - 1), 0.01);
        const auto& placements = m_shaper->placements();
        ASSERT_EQ(placements.size(), static_cast<std::size_t>(copies));
        EXPECT_NEAR(placements.front().x, path.front().x, 1);
        EXPECT_NEAR(placements.back().x, path.back().x, 1);
        EXPECT_NEAR(placements.back().y, path.back().y, 1);
        for (const auto& placement : placements) {
            EXPECT_NEAR(turnFrom(placement.angle, 0.0), 0.0, 0.1);
        }
        // Ends this round's shaping, so that the next start() does not meet a shaper still at
        // work.
        ui([&] { m_shaper->outcome(CUICEbyShaper::kOutcomeLeave); });
    }
}

TEST_F(EbyShaper, aLineDrawnBackwardsTurnsItsCopiesRound)
{
    shape(expPath({{-10, 0, 100}}), 3);
    // The points keep the order in which they were drawn; the direction is noted beside them and
    // corrects the angle of the copies.
    EXPECT_FALSE(m_shaper->isPathForward());
    for (const auto& placement : m_shaper->placements()) {
        // Leftwards is 180; the backward path adds another 180.
        EXPECT_NEAR(turnFrom(placement.angle, 0.0), 0.0, 0.1);
    }
}

TEST_F(EbyShaper, theCopyLimitFollowsTheFreeCapacity)
{
    struct SCase {
        std::int32_t poolLimit;
        float motifSize;
    };
    // The motif stays the same while the pool grows, so the limit changes through the free
    // capacity alone.
    for (const SCase test : {SCase{8'000, 40}, SCase{30'000, 40}, SCase{200'000, 40}}) {
        SCOPED_TRACE(test.poolLimit);
        ui([&] { m_design->removeAllDesigns(); });
        useStitchPool(test.poolLimit);
        m_motif = addSquare(0, 0, test.motifSize);
        std::int64_t room = 0;
        std::int64_t stitches = 0;
        ui([&] {
            m_design->selectDesign(0);
            // The stitches already in the design are taken off the free capacity. Widening before
            // the subtraction keeps a negative result negative.
            room = static_cast<std::int64_t>(m_design->getFreeStitchCapacity()) - m_design->getStitchCount();
            stitches = m_design->getStitchCount(m_motif);
            m_shaper->start();
        });
        ASSERT_GT(stitches, 0);
        // A copy is reckoned with 1000 stitches on top of its own, the division rounds down, and
        // 50 is the ceiling. With a room of 7000 and a motif of 200 stitches, for example, 7000 /
        // 1200 gives 5 copies.
        const std::int64_t limit = std::min<std::int64_t>(room / (stitches + 1000), 50);
        EXPECT_FLOAT_EQ(m_shaper->getModelCopies()->maximum(), static_cast<float>(limit));
        // When not even one copy fits, value, minimum and maximum are all 0. A minimum left at 1
        // would then lie above the maximum.
        EXPECT_FLOAT_EQ(m_shaper->getModelCopies()->value(), limit > 0 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(m_shaper->getModelCopies()->minimum(), limit > 0 ? 1.0f : 0.0f);
        ui([&] { m_shaper->outcome(CUICEbyShaper::kOutcomeCancel); });
    }
}

TEST_F(EbyShaper, aDesignWithoutStitchesAllowsNoCopy)
{
    // Nothing has been added or selected, so start() has to cope with an empty design.
    ui([&] { m_shaper->start(); });
    EXPECT_FLOAT_EQ(m_shaper->getModelCopies()->maximum(), 0.0f);
    EXPECT_FLOAT_EQ(m_shaper->getModelCopies()->value(), 0.0f);
    EXPECT_TRUE(m_shaper->placements().empty());
}

TEST_F(EbyShaper, theShapedDesignHoldsTheOtherDesignsAndTheCopiesOnTheirPlaces)
{
    // Added before the motif, so it keeps index 0 and the copies follow from 1 to 4.
    UEPI::IDesign* other = addSquare(300, 300, 20);
    ui([&] { m_design->getCombinedDesign()->getDesignAt(0)->setName("other"); });
    shape(closedSquare(), 4);
    // The motif itself is missing: while shaping goes on, the copies stand in its place, and their
    // name marks them as the shaper's.
    EXPECT_EQ(designNames(), (std::vector<std::string>{"other", "$shaping", "$shaping", "$shaping", "$shaping"}));
    ui([&] {
        for (std::int32_t i = 1; i <= 4; ++i) {
            const UEPI::CDesignExtent box = m_design->getBoundingBox(m_design->getDesign(i));
            // Design i belongs to placement i - 1, because the other design takes the first index.
            const auto& placement = m_shaper->placements()[static_cast<std::size_t>(i - 1)];
            EXPECT_NEAR(box.getCentreX(), placement.x, 2) << i;
            EXPECT_NEAR(box.getCentreY(), placement.y, 2) << i;
        }
    });
    (void)other;
    // Leaving removes the copies only.
    ui([&] { m_shaper->outcome(CUICEbyShaper::kOutcomeLeave); });
    // The motif does not come back either. Cancelling is the outcome that restores it, as a later
    // test shows.
    EXPECT_EQ(designNames(), std::vector<std::string>{"other"});
    EXPECT_FALSE(m_shaper->isShaping());
}

TEST_F(EbyShaper, confirmingGroupsTheCopiesAndRecordsOneStepBack)
{
    shape(closedSquare(), 4);
    std::int32_t undoBefore = 0;
    ui([&] {
        // Read after shaping and before confirming, so the difference counts the confirm step
        // alone.
        undoBefore = m_design->getUndoRedoControl()->getUndoCount();
        m_shaper->outcome(CUICEbyShaper::kOutcomeConfirm);
    });
    // The four copies have become one group without a name, so the list no longer shows the
    // shaper's mark.
    EXPECT_EQ(designNames(), std::vector<std::string>{""});
    ui([&] {
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 0);
        EXPECT_EQ(m_design->getDesign(0)->getDesignCount(), 4);
        // Centred in the hoop without an offset.
        const UEPI::CDesignExtent box = m_design->getBoundingBox(m_design->getDesign(0));
        EXPECT_NEAR(box.getCentreX(), 500, 2);
        EXPECT_NEAR(box.getCentreY(), 500, 2);
        // Shaping and grouping go back together in a single undo. A second recorded step would
        // leave the user between the two.
        EXPECT_EQ(m_design->getUndoRedoControl()->getUndoCount(), undoBefore + 1);
        m_design->undo();
    });
    // Undone: the design as it was before shaping.
    EXPECT_EQ(designNames().size(), 1u);
    // One part and not four: the single design is the motif again and not the group.
    ui([&] { EXPECT_EQ(m_design->getDesign(0)->getDesignCount(), 1); });
    EXPECT_FALSE(m_shaper->isShaping());
}

TEST_F(EbyShaper, cancellingPutsTheDesignsBackAndSelectsTheShapedOneAgain)
{
    addSquare(300, 300, 20);
    shape(closedSquare(), 3);
    ui([&] {
        m_shaper->outcome(CUICEbyShaper::kOutcomeCancel);
        EXPECT_EQ(m_design->getDesignCount(), 2);
        // Looked up by the old pointer, so the very same design object is back, at its old index
        // behind the small square. Code that held it before shaping can go on using it.
        EXPECT_EQ(m_design->getDesignIndex(m_motif), 1);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), 1);
    });
    EXPECT_FALSE(m_shaper->isShaping());
}

TEST_F(EbyShaper, withoutAChosenShapeNothingIsPlaced)
{
    // The helper shape() is not used here because it would choose a shape.
    m_motif = addSquare(0, 0, 40);
    ui([&] {
        m_design->selectDesign(0);
        m_shaper->start();
        m_shaper->getModelCopies()->setValue(3);
        m_shaper->reshape();
    });
    EXPECT_TRUE(m_shaper->path().empty());
    EXPECT_TRUE(m_shaper->placements().empty());
    // The motif is taken out even though no copy replaces it, so the design looks empty until an
    // outcome ends the shaping.
    EXPECT_TRUE(designNames().empty());
    ui([&] { m_shaper->outcome(CUICEbyShaper::kOutcomeCancel); });
    EXPECT_EQ(designNames().size(), 1u);
}

// Notes what the controller asks of it.
class CNotingShaper : public CUICEbyShaper {
public:
    using CUICEbyShaper::CUICEbyShaper;
    // Neither override calls the base, so the calls are noted without touching the design. The
    // tests of the chart see just the order of the controller's calls.
    void start() override { calls.push_back("start"); }
    void outcome(std::int32_t kind) override { calls.push_back("outcome " + std::to_string(kind)); }
    std::vector<std::string> calls;
};

class EbyShaperChart : public ebyctltest::EbyControlFixture {
protected:
    void start()
    {
        m_design->designCount = 1;
        makeControl(true);
        settle();
        // Drops the lines of the start-up, so a test sees the transitions of its own steps.
        m_states.take();
    }
    Lines step(const std::function<void(ebyctltest::CTestControl&)>& work)
    {
        onControl(work);
        // Waits for the queued events, so the lines also hold the transitions the chart makes by
        // itself after the first one.
        settle();
        return m_states.take();
    }
};

TEST_F(EbyShaperChart, shapingStartsTheShaperOnEntryAndLeavesItOnExit)
{
    start();
    CNotingShaper* shaper = nullptr;
    runOn(m_ui, [&] {
        shaper = new CNotingShaper(m_design, m_control.get());
        shaper->retain();
        // The states look the shaper up through this pointer when they need it, so it has to be
        // set before the first event.
        CUICEbyShaper::setInstance(shaper);
    });
    EXPECT_EQ(step([](ebyctltest::CTestControl& c) { c.genStartShaper(); }),
              (Lines{"Transition editDesign->shaper", "Exit editDesign", "Enter shaper", "Enter init"}));
    // Entering the shaper state goes no further than its init part. The shaper is not started
    // until OK is given.
    EXPECT_TRUE(shaper->calls.empty());
    // Nothing to recalculate: shaping begins.
    EXPECT_EQ(step([](ebyctltest::CTestControl& c) { c.genOK(); }),
              (Lines{"Transition init->shaper_recalculateStitches", "Exit init", "Enter shaper_recalculateStitches",
                     "Transition shaper_recalculateStitches->doShaping", "Exit shaper_recalculateStitches",
                     "Enter doShaping"}));
    EXPECT_EQ(shaper->calls, std::vector<std::string>{"start"});
    // The same event now leaves the state, because the chart stands in doShaping. The outcome is
    // noted once, by the exit and not by a separate call of the test.
    EXPECT_EQ(step([](ebyctltest::CTestControl& c) { c.genOK(); }),
              (Lines{"Transition shaper->editDesign", "Exit doShaping", "Exit shaper", "Enter editDesign"}));
    EXPECT_EQ(shaper->calls, (std::vector<std::string>{"start", "outcome 3"}));
    runOn(m_ui, [&] {
        // The pointer does not follow the object's life, so it is cleared before the release. Left
        // standing, it would lead the next test to a destroyed shaper.
        CUICEbyShaper::setInstance(nullptr);
        shaper->release();
    });
}

TEST_F(EbyShaperChart, withoutAShaperShapingChangesNothing)
{
    start();
    // Guards the test's own condition: a pointer left by an earlier test would make the checks
    // below meaningless.
    ASSERT_EQ(CUICEbyShaper::getInstance(), nullptr);
    step([](ebyctltest::CTestControl& c) { c.genStartShaper(); });
    EXPECT_EQ(m_design->takeCalls(), Lines{});
    // Leaving has to do without a shaper as well as entering, so neither way may call the design.
    step([](ebyctltest::CTestControl& c) { c.genEscape(); });
    EXPECT_EQ(m_design->takeCalls(), Lines{});
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyShaperChart, theShapersOkOutcomeQueuesTheControllersOk)
{
    start();
    step([](ebyctltest::CTestControl& c) { c.genStartShaper(); });
    // Brings the chart into doShaping, where OK means leaving. No instance is set, so the states
    // themselves reach no shaper here.
    step([](ebyctltest::CTestControl& c) { c.genOK(); });
    Lines lines = step([this](ebyctltest::CTestControl& c) {
        // Given the controller directly and not set as the process-wide instance, so the link
        // under test runs from the shaper to the controller.
        auto* shaper = new CUICEbyShaper(m_design, &c);
        shaper->retain();
        shaper->outcome(CUICEbyShaper::kOutcomeOK);
        // The shaper may go at once: the transition follows when the queue is worked off, and it
        // needs nothing more from this object.
        shaper->release();
    });
    // front() on an empty vector is undefined, so a missing transition has to stop the test here.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Transition shaper->editDesign");
}

}  // namespace
}  // namespace ebyadvtest
