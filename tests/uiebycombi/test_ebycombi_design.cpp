// The combined design: its life cycle with and without a design manager, the selection of designs, stop layers and
// stitches, the two exclusive modes, removing every design, the observers and the refresh with its redraw timer.
#include "CombinedDesignFixture.h"

#include "UICEby/CDesignPositioningDrawer.h"
#include "UICEby/CDesignTransformationShare.h"

#include "UEPI/ICombinedDesign.h"

#include <gtest/gtest.h>

#include <utility>

namespace ebycombitest {
namespace {

using UICEby::CUICEbyCombinedDesign;

// Adds two helpers to the fixture: a fixed layout of three designs, and one reading of the whole
// selection so that a test compares design, layer and stitch together.
class EbyCombined : public CombinedDesignFixture {
public:
    // The three indices are compared as one value, so a design that moves without its stop layer
    // or its stitch fails the check.
    struct SSelection {
        std::int32_t design;
        std::int32_t layer;
        std::int32_t stitch;
        bool operator==(const SSelection& other) const = default;
    };

protected:
    // Designs 0, 1 and 2 with 2, 1 and 3 stop layers (stop layers 0-1, 2, 3-5) of two stitches each.
    void addThreeDesigns()
    {
        // Stitches are numbered through all the designs: design 0 holds 0-3, design 1 holds 4-5
        // and design 2 holds 6-11. Stop layer n therefore starts at stitch 2n, which the expected
        // selections below rely on.
        addDesign({{{0, 0}, {10, 0}}, {{0, 10}, {10, 10}}});
        addDesign({{{100, 0}, {110, 0}}});
        addDesign({{{200, 0}, {210, 0}}, {{200, 10}, {210, 10}}, {{200, 20}, {210, 20}}});
        // Empties the log, so that notices from the additions do not mix with those a test
        // compares next.
        m_log.take();
    }
    SSelection selection()
    {
        SSelection now{};
        ui([&] {
            now = {m_design->getSelectedDesignIndex(), m_design->getSelectedStopLayerIndex(),
                   m_design->getCurrentStitch()};
        });
        return now;
    }
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// that encloses the class. Without it a failed comparison would print the struct as raw bytes.
void PrintTo(const EbyCombined::SSelection& s, std::ostream* out)
{
    *out << "design " << s.design << " layer " << s.layer << " stitch " << s.stitch;
}

TEST_F(EbyCombined, activate_withoutADesignManager_answersFalseAndLogsTheErrorOnce)
{
    makeDesign(false);
    // Checked for exactly one line, so a message repeated during the set-up fails as well as a
    // missing one.
    EXPECT_EQ(m_trace.countLines(TCSI::Channel::UICEby, TCSI::kError, CUICEbyCombinedDesign::kNoManagerText), 1u);
    ui([this] {
        EXPECT_EQ(m_design->getCombinedDesign(), nullptr);
        EXPECT_EQ(m_design->getDesignCount(), 0);
        EXPECT_EQ(m_design->getSelectedDesign(), nullptr);
        EXPECT_EQ(m_design->getStopLayer(0), nullptr);
        // Nothing to select, nothing to find: no fault either.
        m_design->selectDesign(3);
        m_design->setCurrentStitch(5);
        m_design->syncTransformationShares();
        EXPECT_TRUE(m_design->getTransformationShares().empty());
    });
    // The calls above had no combined design behind them; besides answering with null, zero or an
    // empty list they must not have raised an assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(EbyCombined, activate_bindsANewCombinedDesignEachTime_withItsOwnShare)
{
    makeDesign();
    UEPI::ICombinedDesign* first = nullptr;
    ui([&] {
        first = m_design->getCombinedDesign();
        ASSERT_NE(first, nullptr);
        EXPECT_NE(m_design->getCombinedDesignShare(), nullptr);
        // A second activation puts another combined design in place, so from here on `first` is
        // compared by address and no longer dereferenced.
        EXPECT_TRUE(m_design->activate());
        EXPECT_NE(m_design->getCombinedDesign(), first);
        // With no design added there is one share, that of the whole. One left over from the first
        // activation would make it two.
        ASSERT_EQ(m_design->getTransformationShares().size(), 1u);
        EXPECT_EQ(m_design->getCombinedDesignShare()->getDesign(), m_design->getCombinedDesign());
        EXPECT_EQ(m_design->getSelectedDesign(), m_design->getCombinedDesign());
    });
}

TEST_F(EbyCombined, queries_designsAndStopLayersByIndex)
{
    makeDesign();
    addThreeDesigns();
    ui([this] {
        EXPECT_EQ(m_design->getDesignCount(), 3);
        EXPECT_EQ(m_design->getStopLayerCount(), 6);
        EXPECT_EQ(m_design->getStitchCount(), 12);
        EXPECT_EQ(m_design->getCachedStitchCount(), 12);
        // Index -1 stands for the whole in both directions, getDesign and getDesignIndex, while 3,
        // one past the last design, gives null.
        EXPECT_EQ(m_design->getDesign(-1), m_design->getCombinedDesign());
        EXPECT_EQ(m_design->getDesign(3), nullptr);
        EXPECT_EQ(m_design->getDesignIndex(m_design->getDesign(2)), 2);
        EXPECT_EQ(m_design->getDesignIndex(m_design->getCombinedDesign()), -1);
        // Stop layers have no such meaning for -1: it gives null, just as 6, one past the last,
        // does.
        EXPECT_EQ(m_design->getStopLayer(-1), nullptr);
        EXPECT_NE(m_design->getStopLayer(5), nullptr);
        EXPECT_EQ(m_design->getStopLayer(6), nullptr);
        EXPECT_EQ(m_design->getSelectedStopLayer(), nullptr);
        // Designs 0 and 1 have 2 + 1 stop layers, so design 2 begins at layer 3, and layer 2 is
        // the one layer of design 1.
        EXPECT_EQ(m_design->getFirstStopLayerOfDesign(2), 3);
        EXPECT_EQ(m_design->getDesignOfStopLayer(2), 1);
        EXPECT_EQ(m_design->getDesignOfStopLayer(6), -1);
        // The x range comes first, then the y range: 210 is the right end of design 2 and 20 the
        // height of its third layer.
        EXPECT_EQ(m_design->getDesignsBoundingBox(), UEPI::CDesignExtent(0, 210, 0, 20));
        // One share per design and one for the whole.
        EXPECT_EQ(m_design->getTransformationShares().size(), 4u);
    });
}

TEST_F(EbyCombined, selectDesign_clampsToTheDesigns_andSelectsTheFirstStopLayerOfTheDesign)
{
    makeDesign();
    struct SCase {
        const char* name;
        std::int32_t designs;  // added before the call (in total)
        std::int32_t index;
        SSelection after;
    };
    // Each design here is one layer of two stitches, so design n goes with layer n and stitch 2n:
    // index 5 is cut to design 2, hence layer 2 and stitch 4. When -1 or less deselects, layer and
    // stitch go to 0.
    const SCase cases[] = {
        {"one design: -1 selects it", 1, -1, {0, 0, 0}},
        {"two designs: -1 deselects", 2, -1, {-1, 0, 0}},
        {"three designs: 5 selects the last", 3, 5, {2, 2, 4}},
        {"below -1 deselects", 3, -7, {-1, 0, 0}},
        {"1", 3, 1, {1, 1, 2}},
    };
    // From the state after a removal of every design, which -1 leaves.
    ui([this] { m_design->removeAllDesigns(); });
    // Counts the designs added so far. They stay from case to case, so the cases have to be listed
    // with a number of designs that does not fall.
    std::int32_t designs = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (; designs < c.designs; ++designs) {
            addDesign({{{designs * 100.0F, 0}, {designs * 100.0F + 10, 0}}});
        }
        ui([&] { m_design->selectDesign(c.index); });
        EXPECT_EQ(selection(), c.after);
        // Looks at the last notice alone, because the log may also hold those of designs added in
        // the same round.
        EXPECT_EQ(m_log.take().back(), "changed 0 0");
    }
    // The selected design's share is the selected one.
    ui([this] {
        for (UICEby::CDesignTransformationShare* share : m_design->getTransformationShares()) {
            // Checks both directions: the last case left design 1 selected, so its share must be
            // marked and those of designs 0 and 2 and of the whole must not.
            EXPECT_EQ(share->getPositioningDrawer()->isSelected(), share->getDesign() == m_design->getDesign(1));
        }
        EXPECT_EQ(m_design->getSelectedDesign(), m_design->getDesign(1));
    });
}

TEST_F(EbyCombined, selectStopLayer_clampsAndFollowsWithTheDesignAndTheStitch_andTellsTheObservers)
{
    makeDesign();
    addThreeDesigns();
    ui([this] { m_design->selectStopLayer(4); });
    // No design selected: the whole stays selected.
    EXPECT_EQ(selection(), (SSelection{-1, 4, 8}));
    // The layer notice gives the layer left and the layer entered, with -1 for none before. It
    // comes after the general change notice.
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 0", "layer -1 4"}));

    ui([this] {
        m_design->selectDesign(0);
        // Drops what selectDesign(0) logged, so that the comparison below sees selectStopLayer
        // alone, starting from layer 0.
        m_log.take();
        m_design->selectStopLayer(9);
    });
    // Past the end: the last layer, whose design becomes the selected one.
    EXPECT_EQ(selection(), (SSelection{2, 5, 10}));
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 0", "layer 0 5"}));
    // Layer 5 is already the selected one; choosing it again is no change and must stay silent.
    ui([this] { m_design->selectStopLayer(5); });
    EXPECT_TRUE(m_log.take().empty());
}

TEST_F(EbyCombined, setCurrentStitch_changesTheStopLayerOnlyWhenItLeavesIt)
{
    makeDesign();
    addThreeDesigns();
    struct SCase {
        std::int32_t stitch;
        SSelection after;
        Lines notices;
    };
    // The cases run one after another on the same designs, so each notice starts from the layer
    // the case before left: stitch 5 goes from layer 0 to 2. Stitch 0 after stitch 1 stays within
    // layer 0 and gives no notice. The stitch itself is not clamped: 40 is kept as it is while the
    // layer becomes 6.
    const SCase cases[] = {
        {1, {-1, 0, 1}, {"layer -1 0"}},  {0, {-1, 0, 0}, {}},
        {5, {-1, 2, 5}, {"layer 0 2"}},   {11, {-1, 5, 11}, {"layer 2 5"}},
        {40, {-1, 6, 40}, {"layer 5 6"}},  // past the end: the count of layers
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.stitch);
        ui([&] { m_design->setCurrentStitch(c.stitch); });
        EXPECT_EQ(selection(), c.after);
        EXPECT_EQ(m_log.take(), c.notices);
    }
    // With a design selected, the layer's own design becomes the selected one.
    ui([this] {
        m_design->selectDesign(0);
        // Stitch 6 is the first of layer 3, which belongs to design 2, so the selection leaves
        // design 0. In the cases above, with the whole selected, the design stayed at -1.
        m_design->setCurrentStitch(6);
    });
    EXPECT_EQ(selection(), (SSelection{2, 3, 6}));
}

TEST_F(EbyCombined, stopLayerModeAndHoopPositionMode_areNeverOnTogether)
{
    makeDesign();
    addThreeDesigns();
    struct SStep {
        const char* name;
        std::function<void(CUICEbyCombinedDesign&)> action;
        bool stopLayerMode;
        bool hoopPosMode;
        // The number of log lines. A step that turns one mode on and the other off still counts as
        // one change.
        std::size_t notices;
    };
    // Each step starts from the modes the one before left, so the order of the steps is part of
    // the test.
    const SStep steps[] = {
        {"hoop position on", [](CUICEbyCombinedDesign& d) { d.setHoopPositionMode(true); }, false, true, 1},
        {"stop-layer mode on turns it off", [](CUICEbyCombinedDesign& d) { d.setStopLayerMode(true); }, true, false, 1},
        {"on again: nothing", [](CUICEbyCombinedDesign& d) { d.setStopLayerMode(true); }, true, false, 0},
        {"hoop position on turns it off", [](CUICEbyCombinedDesign& d) { d.setHoopPositionMode(true); }, false, true,
         1},
        {"hoop position off", [](CUICEbyCombinedDesign& d) { d.setHoopPositionMode(false); }, false, false, 1},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.name);
        ui([&] {
            step.action(*m_design);
            EXPECT_EQ(m_design->isStopLayerMode(), step.stopLayerMode);
            EXPECT_EQ(m_design->isHoopPositionMode(), step.hoopPosMode);
        });
        EXPECT_EQ(m_log.take().size(), step.notices);
    }
    // Leaving stop-layer mode deselects the design.
    ui([this] {
        m_design->setStopLayerMode(true);
        // Selected after the mode is on, so that the -1 below can come only from leaving the mode.
        m_design->selectDesign(1);
        m_design->setStopLayerMode(false);
        EXPECT_EQ(m_design->getSelectedDesignIndex(), -1);
    });
}

TEST_F(EbyCombined, removeAllDesigns_leavesMinus2_noStopLayerOrStitch_andAnUnknownFit)
{
    makeDesign();
    addThreeDesigns();
    ui([this] {
        // The selection and the reference point are set first, so that their reset by the removal
        // can be seen.
        m_design->selectDesign(1);
        m_design->setReferencePoint1(5, 6, false);
        m_design->removeAllDesigns();
        EXPECT_EQ(m_design->getDesignCount(), 0);
        // Empty, not one: the share of the whole goes together with those of the designs.
        EXPECT_TRUE(m_design->getTransformationShares().empty());
        EXPECT_EQ(m_design->getFitsInHoop(), CUICEbyCombinedDesign::kFitsUnknown);
        const CUICEbyCombinedDesign::SPosition reference = m_design->getReferencePoint1();
        EXPECT_EQ(reference.x, 0);
        EXPECT_EQ(reference.y, 0);
    });
    // Design -2 tells "every design was removed" apart from -1, where the whole is selected. Layer
    // and stitch are -1 here, not the 0 that a deselection leaves.
    EXPECT_EQ(selection(), (SSelection{-2, -1, -1}));
    // The first number is the full flag and the second the reason, so the removal counts as a full
    // change.
    EXPECT_EQ(m_log.take().back(), "changed 1 0");
    // The next design starts over with its shares.
    addSquare(0, 0, 10);
    ui([this] { EXPECT_EQ(m_design->getTransformationShares().size(), 2u); });
}

TEST_F(EbyCombined, referencePoints_areKeptRelativeToTheDesignsBox_andTheTopStitchTakesTheLaterOnATie)
{
    makeDesign();
    // The second and third stitches tie at y = 0, the smallest y. The later one wins, so the first
    // point is (12, 0), and the second takes the same x at the box's largest y, 20.
    UEPI::IDesign* const design = addDesign({{{5, 20}, {30, 0}, {12, 0}}});
    const auto point = [this](bool first) {
        CUICEbyCombinedDesign::SPosition at;
        ui([&] { at = first ? m_design->getReferencePoint1() : m_design->getReferencePoint2(); });
        return std::pair{at.x, at.y};
    };
    ui([this] { m_design->setReferencePointsFromTopStitch(); });
    EXPECT_EQ(point(true), (std::pair{12, 0}));
    EXPECT_EQ(point(false), (std::pair{12, 20}));

    ui([this] {
        // With true the point is given in design coordinates. With false it is an offset from the
        // corner of smallest x and largest y: (5 + 1, 20 - 2) is (6, 18).
        m_design->setReferencePoint1(20, 5, true);
        m_design->setReferencePoint2(1, -2, false);
    });
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 0", "changed 0 0"}));
    EXPECT_EQ(point(true), (std::pair{20, 5}));
    EXPECT_EQ(point(false), (std::pair{6, 18}));
    // The point is not set again: the box moves by 100 and the point follows it from 20 to 120,
    // which shows that it is kept as an offset.
    ui([&] { shareOf(design)->applyTransformation(UICEby::CDesignTransformationShare::kMoveXBy, 100.0F); });
    EXPECT_EQ(point(true), (std::pair{120, 5}));
}

TEST_F(EbyCombined, observers_registeredTwiceAreCalledOnce_nullIsIgnored_andOneMayLeaveWhileCalled)
{
    makeDesign();
    CObserverLog second;
    struct CLeaver : UICEby::IUIEbyDesignCB {
        CUICEbyCombinedDesign* design{nullptr};
        int calls{0};
        void onDesignChanged(bool /*full*/, std::int32_t /*reason*/) override
        {
            ++calls;
            // Leaves the list while the design is calling its observers. `second`, registered
            // after this one, must still get both notices, so the walk has to survive a list that
            // shrinks under it.
            design->removeDesignObserver(this);
        }
    } leaver;
    ui([&] {
        leaver.design = m_design;
        m_design->addDesignObserver(&leaver);
        // The log already receives notices in the other tests without this call, so this is its
        // second registration and must not double its lines.
        m_design->addDesignObserver(&m_log);
        m_design->addDesignObserver(nullptr);
        m_design->addDesignObserver(&second);
        m_design->addDesignObserver(&second);
        m_design->removeDesignObserver(nullptr);
        m_design->designChanged(false, 4);
        m_design->designChanged(false, 0);
        // `second` is a local object and must be off the list before it goes out of scope; the
        // leaver has already taken itself off.
        m_design->removeDesignObserver(&second);
    });
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 4", "changed 0 0"}));
    EXPECT_EQ(second.take(), (Lines{"changed 0 4", "changed 0 0"}));
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_FALSE(m_design->hasDesignObserver(&second));
}

// The refresh on the manual clock: the first full change turns the artistic view off before its own notice, and
// it comes back 700 ms after the last change.
TEST_F(EbyCombined, sequence_fullChangesSwitchTheArtisticViewOff_andItReturns700msAfterTheLast)
{
    makeDesign();
    ASSERT_TRUE(CUICEbyCombinedDesign::isArtisticView());
    // Two notices from one call: reason 3 reports the artistic view going off, and the full change
    // itself follows. Reason 2, further down, reports the view coming back.
    ui([this] { m_design->designChanged(true, 0); });
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 3", "changed 1 0"}));
    EXPECT_FALSE(CUICEbyCombinedDesign::isArtisticView());

    advance(400);
    // A second change within the wait restarts it; the view is already off.
    ui([this] { m_design->designChanged(true, 1); });
    EXPECT_EQ(m_log.take(), (Lines{"changed 1 1"}));
    advance(600);  // 1000 ms after the first change
    ui([] {});
    EXPECT_TRUE(m_log.take().empty());
    EXPECT_FALSE(CUICEbyCombinedDesign::isArtisticView());

    advance(100);  // 700 ms after the second
    ui([] {});
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 2"}));
    EXPECT_TRUE(CUICEbyCombinedDesign::isArtisticView());

    // A change that is not full leaves the view and the timer alone.
    ui([this] { m_design->designChanged(false, 0); });
    // Longer than the 700 ms wait, so a timer started by the partial change would have shown up in
    // the log.
    advance(1000);
    ui([] {});
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 0"}));

    // Switched by hand.
    ui([this] {
        // Three calls give two notices, since the repeated false changes nothing. The last call
        // leaves the view on, which matters because the setting is static and outlives this
        // design.
        m_design->setArtisticView(false);
        m_design->setArtisticView(false);
        m_design->setArtisticView(true);
    });
    EXPECT_EQ(m_log.take(), (Lines{"changed 0 3", "changed 0 2"}));
}

TEST_F(EbyCombined, settings_areProcessWide_andStartAsTheScreensExpect)
{
    EXPECT_EQ(CUICEbyCombinedDesign::getDefaultPreviewWidth(), 110);
    EXPECT_EQ(CUICEbyCombinedDesign::getDefaultPreviewHeight(), 110);
    EXPECT_TRUE(CUICEbyCombinedDesign::isArtisticView());
    EXPECT_FALSE(CUICEbyCombinedDesign::isExtendedView());
    EXPECT_FALSE(CUICEbyCombinedDesign::isChooseHoopBySize());
}

TEST_F(EbyCombined, lifeCycle_terminateLetsTheLastReferenceGo_andAWidgetsReferenceKeepsItUntilReleased)
{
    makeDesign();
    ui([this] {
        // Stands for the reference a widget holds. After terminate() the count of 1 is this one,
        // and the release below gives up the last.
        m_design->retain();
        m_design->removeDesignObserver(&m_log);
        m_design->terminate();
        EXPECT_EQ(m_design->referenceCount(), 1);
        m_design->release();
    });
    // The pointer is stale once the last reference is released; cleared so that nothing afterwards
    // reaches through it.
    m_design = nullptr;
}

}  // namespace
}  // namespace ebycombitest
