// A design stitched out through the embroidery controller's chart, the module's messages sent on the module thread:
// hoop detection, recalculation and fit, the ready screen and its time-out, running with its counters, the stops by
// reason (thread breakage, end of a layer and of the design, the next stitch outside the hoop), a failed stitch
// transfer, the hoop moves while stopped and the stitch data sent again, the stop layer chosen while idle.
#include "EbyChartFixture.h"

#include "UICEby/UICEbyEvents.h"

#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "MSGI/IMsgSender.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using UICEby::CUICEbyControl;

// Notes every mode the controller shows.
class CModes : public UIF::CUIFModelCB {
public:
    explicit CModes(CUICEbyControl& control) : m_control(control) {}
    void modelChanged() override { seen.push_back(m_control.getMode()); }
    std::vector<std::int32_t> take() { return std::exchange(seen, {}); }
    std::vector<std::int32_t> seen;

private:
    CUICEbyControl& m_control;
};

class EbyStitchOut : public EbyChartFixture {
protected:
    void TearDown() override
    {
        if (m_modes != nullptr) {
            onControl([this](CTestControl& c) { c.removeObserver(m_modes.get()); });
        }
        CUICEbyControl::setVariant(false);
        EbyChartFixture::TearDown();
    }

    // Started in editing a design of 40 stitches in four stop layers of 10,
    // stitches 2 to 37 in the hoop; the chart's own regions.
    void startEditing()
    {
        m_design->stitchCount = 40;
        m_design->stopLayerCount = 4;
        m_design->selectedStopLayer = 0;
        m_design->layerStarts = {0, 10, 20, 30};
        for (std::int32_t i = 2; i < 38; ++i) {
            m_design->inHoop.push_back(i);
        }
        start(1);
        m_control->chartRegions = true;
        m_modes = std::make_unique<CModes>(*m_control);
        onControl([this](CTestControl& c) { c.addObserver(m_modes.get()); });
        takeSent();
        m_design->takeCalls();
    }
    // From editing to the stopped screen: detected, no recalculation, fits.
    void toStopped()
    {
        step([](CTestControl& c) { c.genStitchOut(); });
        step([](CTestControl& c) { c.onHoopAttached(); });
        ASSERT_EQ(mode(), 7);
        takeSent();
        m_design->takeCalls();
        m_modes->take();
    }
    // From the stopped screen to running.
    void toRunning()
    {
        step([](CTestControl& c) { c.genOK(); });
        sendStarted();
        ASSERT_EQ(mode(), 8);
        takeSent();
        m_design->takeCalls();
        m_modes->take();
    }

    void sendStarted()
    {
        runOn(m_module, [this] { m_started.send(new EBYI::CMsgEBYStitchingStarted); });
        settle();
    }
    void sendStatus(std::uint32_t stitch, std::int32_t layerMinutes, std::int32_t totalMinutes)
    {
        runOn(m_module, [&] { m_status.sendMsgEBYStitchingStatus(stitch, 0, layerMinutes, totalMinutes); });
        settle();
    }
    void sendStopped(std::int32_t reason)
    {
        runOn(m_module, [&] { m_stopped.sendMsgEBYStitchingStopped(reason); });
        settle();
    }
    std::string totalText() const { return m_control->getModelTotalRemainingStitches()->text(); }

    std::unique_ptr<CModes> m_modes;
    MSGI::IMsgSender m_started{&EBYI::CMsgEBYStitchingStarted::getClassChannel()};
    EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusSender m_status;
    EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender m_stopped;
};

TEST_F(EbyStitchOut, fromEditing_detectsRecalculatesFits_prepares_andTheReadyScreenTimesOutAfter4000ms)
{
    startEditing();
    m_design->recalculationNeeded = true;
    step([](CTestControl& c) { c.genStitchOut(); });
    EXPECT_EQ(mode(), 10);
    EXPECT_EQ(takeSent(), Lines{"detect"});
    EXPECT_EQ(step([](CTestControl& c) { c.onHoopAttached(); }),
              (Lines{"c: Transition detectingHoop->stitchOut_recalculateStitches", "c: Exit detectingHoop",
                     "c: Enter stitchOut_recalculateStitches"}));
    EXPECT_EQ(mode(), 21);
    m_design->recalculationNeeded = false;
    m_design->takeCalls();
    EXPECT_EQ(step([this](CTestControl& /*c*/) { std::exchange(m_design->progress, nullptr)->finished(true); }),
              (Lines{"c: Transition stitchOut_recalculateStitches->stitchOut_checkDesignFitsIntoHoop",
                     "c: Exit stitchOut_recalculateStitches", "c: Enter stitchOut_checkDesignFitsIntoHoop",
                     "c: Transition stitchOut_checkDesignFitsIntoHoop->readyToStitch",
                     "c: Exit stitchOut_checkDesignFitsIntoHoop", "c: Enter readyToStitch", "c: Enter stitchIdle",
                     "c: Enter stitchStopped"}));
    EXPECT_EQ(m_modes->take(), (std::vector<std::int32_t>{10, 21, 7}));
    // Prepared in the Part's order: basting off, stitch 0, stitch-out mode, the stitches sent from 0.
    EXPECT_EQ(m_design->takeCalls(),
              (Lines{"endRecalculation 1", "current 0", "select -1", "current 0", "stopLayerMode 1", "send 0"}));
    // A design of one colour: monochrome dropped; no resume: not tied on; running allowed.
    EXPECT_EQ(takeSent(), (Lines{"change 135=none", "changed 419=0", "running 1"}));
    EXPECT_EQ(totalText(), "1 / 40");
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "<1 min.");

    step([](CTestControl& c) { c.genOK(); });
    EXPECT_EQ(mode(), 11);
    advance(3990);
    settle();
    EXPECT_EQ(mode(), 11);
    m_states.take();
    advance(10);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"c: Timeout readyToStart@4000", "c: Transition readyToStart->stitchStopped",
                                      "c: Exit readyToStart", "c: Enter stitchStopped"}));
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(m_control->getReadyToStartTimeout(), OMNoTimeout);
}

TEST_F(EbyStitchOut, readyLeftByEscape_cancelsItsTimeOut_andNothingComesOfItLater)
{
    startEditing();
    toStopped();
    step([](CTestControl& c) { c.genOK(); });
    step([](CTestControl& c) { c.genEscape(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(m_control->getReadyToStartTimeout(), OMNoTimeout);
    m_states.take();
    advance(5000);
    settle();
    EXPECT_EQ(m_states.take(), Lines{});
    EXPECT_EQ(mode(), 7);
}

// The module taken off while the machine stitches: the stop it causes (announced as the user's) shows that no module
// is attached instead of the stopped screen, until the module is back or the message's 4000 ms are over; the module
// taken off while the machine stands shows the message too.
TEST_F(EbyStitchOut, theModuleTakenOff_showsNoModuleAttached_untilItIsBack_or4000ms)
{
    startEditing();
    publishAttached(true);
    toStopped();
    toRunning();
    publishAttached(false);
    EXPECT_EQ(mode(), 8);
    sendStopped(3);
    EXPECT_TRUE(m_control->chart().stitchStopped.isActive());
    EXPECT_EQ(mode(), 9);
    advance(2000);
    settle();
    publishAttached(true);
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(m_modes->take(), (std::vector<std::int32_t>{9, 7}));
    m_states.take();
    advance(4000);
    settle();
    EXPECT_EQ(m_states.take(), Lines{});
    EXPECT_EQ(mode(), 7);

    // Off while the machine stands, and left off: the message's time, then the stopped screen.
    publishAttached(false);
    EXPECT_EQ(mode(), 9);
    advance(3990);
    settle();
    EXPECT_EQ(mode(), 9);
    advance(10);
    settle();
    EXPECT_EQ(mode(), 7);
    EXPECT_TRUE(m_control->chart().stitchStopped.isActive());
    // Put back then: the screen stays.
    publishAttached(true);
    EXPECT_EQ(m_modes->take(), (std::vector<std::int32_t>{9, 7}));
    // A view the stopped screen's keys chose (its number set directly) stays while the module is there.
    step([](CTestControl& c) { c.setValue(30.0f); });
    ASSERT_EQ(mode(), 30);
    publishAttached(true);
    EXPECT_EQ(mode(), 30);
    EXPECT_EQ(takeDroppedEvents(), Lines{});
}

TEST_F(EbyStitchOut, startedAndStatuses_showRunning_withTheCountersAndMinutes)
{
    startEditing();
    toStopped();
    step([](CTestControl& c) { c.genOK(); });
    m_states.take();
    sendStarted();
    EXPECT_EQ(m_states.take(), (Lines{"c: Transition stitchIdle->stitchRunning", "c: Exit readyToStart",
                                      "c: Exit stitchIdle", "c: Enter stitchRunning", "c: Enter running"}));
    EXPECT_EQ(mode(), 8);
    sendStatus(9, 3, 12);
    EXPECT_EQ(totalText(), "10 / 40");
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "12 min.");
    EXPECT_EQ(m_control->getModelLayerRemainingStitchingTime()->text(), "3 min.");
    EXPECT_EQ(m_design->takeCalls(), Lines{"current 9"});
    sendStatus(10, 0, 0);
    EXPECT_EQ(m_control->getModelTotalRemainingStitchingTime()->text(), "<1 min.");
    EXPECT_EQ(m_control->getModelLayerRemainingStitchingTime()->text(), "<1 min.");
}

TEST_F(EbyStitchOut, threadBreakage_skips_mode23_andOKMakesReadyAgain)
{
    startEditing();
    toStopped();
    toRunning();
    sendStopped(4);
    EXPECT_EQ(mode(), 23);
    EXPECT_TRUE(m_control->chart().skippingStitches.isActive());
    // Skipping 5 from stitch 0: the module goes to stitch 5, the next status completes it.
    step([](CTestControl& c) { c.genSkipStitches(5); });
    EXPECT_EQ(takeSent(), Lines{"move 50 51 5"});
    sendStatus(5, 0, 0);
    EXPECT_EQ(m_control->getSkipCount(), 5);
    step([](CTestControl& c) { c.genOK(); });
    EXPECT_EQ(mode(), 11);
    EXPECT_EQ(m_control->getSkipCount(), 0) << "leaving the skip screen resets the count";
}

TEST_F(EbyStitchOut, endOfTheLastLayer_finishesTheDesign_mode15_andParksTheHoop)
{
    startEditing();
    m_design->selectedStopLayer = 3;
    toStopped();
    toRunning();
    sendStatus(39, 0, 0);
    m_design->takeCalls();
    sendStopped(0);
    EXPECT_EQ(mode(), 15);
    EXPECT_TRUE(m_control->chart().designFinished.isActive());
    EXPECT_EQ(takeSent(), (Lines{"running 0", "defined 3"}));
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 0);
    EXPECT_EQ(m_design->takeCalls(), (Lines{"select -1", "stopLayerMode 0", "current 0"}));
    // Escape: idle again at the stopped screen, stop-layer mode on, running allowed.
    step([](CTestControl& c) { c.genEscape(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(takeSent(), (Lines{"running 1", "move 0 0 2"}));
}

TEST_F(EbyStitchOut, endOfALayer_showsTheLayerScreen_mode13_orWithTheVariantTheStoppedScreen)
{
    startEditing();
    toStopped();
    toRunning();
    sendStopped(0);
    EXPECT_EQ(mode(), 13);
    EXPECT_TRUE(m_control->chart().layerFinished.isActive());
    step([](CTestControl& c) { c.genOK(); });
    EXPECT_EQ(mode(), 11);

    CUICEbyControl::setVariant(true);
    sendStarted();
    m_modes->take();
    sendStopped(1);
    EXPECT_EQ(mode(), 7);
    EXPECT_TRUE(m_control->chart().stitchStopped.isActive());
    for (const std::int32_t seen : m_modes->take()) {
        EXPECT_NE(seen, 13);
    }
}

// At the end of a layer the stitch loop has already put the hoop at the next layer's first stitch and made it the
// module's stitch ("EBY_STITCH_INDEX"): the screens select the next layer, take the module's stitch when it lies in
// that layer (else the layer's first), and ask for no move, which would keep a start given at once from the shaft.
// A layer the operator chooses afterwards still moves the hoop.
TEST_F(EbyStitchOut, endOfALayer_takesTheModulesStitchInTheNextLayer_andAsksForNoMove)
{
    struct SCase {
        const char* name;
        std::int32_t finished;
        std::int32_t moduleStitch;  // -1: none broadcast
        std::int32_t current;
    };
    // Layers begin at 0, 10, 20, 30 (of 40).
    const SCase cases[] = {
        {"past the next layer's first record", 0, 13, 13},
        {"at the next layer's first stitch", 1, 20, 20},
        {"a stitch of another layer", 2, 5, 30},
        {"none", 0, -1, 10},
    };
    startEditing();
    toStopped();
    for (const SCase& c : cases) {
        PARI::CCurrentValueTable::getInstance().releaseAll();
        if (c.moduleStitch >= 0) {
            PARI::CParameterRef stitch(new PARI::CParameter(CUICEbyControl::kParamStitchIndex));
            stitch->setValue(new PARI::CVariant(c.moduleStitch));
            PARI::CCurrentValueTable::getInstance().store(stitch);
        }
        m_design->selectedStopLayer = c.finished;
        step([](CTestControl& control) { control.genOK(); });
        sendStarted();
        ASSERT_EQ(mode(), 8) << c.name;
        takeSent();
        sendStopped(0);
        EXPECT_EQ(mode(), 13) << c.name;
        EXPECT_EQ(takeSent(), Lines{}) << c.name;
        EXPECT_EQ(m_control->getCurrentStitchIndex(), c.current) << c.name;
        EXPECT_EQ(m_design->getCurrentStitch(), c.current) << c.name;
    }
    PARI::CCurrentValueTable::getInstance().releaseAll();

    // The operator's choice of a layer, from the layer screen.
    m_design->selectedStopLayer = 2;
    onControl([](CTestControl& control) { control.onStopLayerChanged(1, 2); });
    settle();
    const Lines sent = takeSent();
    ASSERT_EQ(sent.size(), 1U) << ::testing::PrintToString(sent);
    EXPECT_EQ(sent[0].substr(0, 5), "move ");
}

TEST_F(EbyStitchOut, nextStitchOutsideTheHoop_mode16_OKTakesTheNextInsideAndStops)
{
    startEditing();
    m_design->inHoop = {2, 3, 4, 20, 21};
    toStopped();
    toRunning();
    sendStatus(4, 0, 0);
    takeSent();
    sendStopped(5);
    EXPECT_EQ(mode(), 16);
    EXPECT_EQ(takeSent(), Lines{"running 0"});
    m_design->takeCalls();
    step([](CTestControl& c) { c.genOK(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(m_control->getCurrentStitchIndex(), 20);
    EXPECT_EQ(m_design->takeCalls(), Lines{"current 20"});
    // The fake design's hoop target stays (0, 0): the message carries it with the stitch.
    EXPECT_EQ(takeSent(), (Lines{"move 0 0 20", "running 1"}));
}

TEST_F(EbyStitchOut, nextStitchOutsideTheHoop_withoutAnotherInside_finishesTheDesign)
{
    startEditing();
    m_design->inHoop = {2, 3, 4};
    toStopped();
    toRunning();
    sendStatus(4, 0, 0);
    sendStopped(5);
    EXPECT_EQ(mode(), 15);
}

TEST_F(EbyStitchOut, aFailedStitchTransfer_leavesForEditing_andEndsTheStitchOut)
{
    startEditing();
    m_design->sendResult = false;
    step([](CTestControl& c) { c.genStitchOut(); });
    takeSent();
    const Lines lines = step([](CTestControl& c) { c.onHoopAttached(); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "c: Enter editDesign");
    EXPECT_EQ(mode(), 6);
    const Lines sent = takeSent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "running 1"), 0);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()), (Lines{"running 0", "data none"}));
    EXPECT_EQ(m_control->getResumeStitchIndex(), 0) << "the stitch reached is the resume point";
}

TEST_F(EbyStitchOut, leavingTheStitchOut_takesTheFirstStitchInTheHoopFromTheOneReached)
{
    startEditing();
    m_design->inHoop = {2, 3, 30, 31};
    toStopped();
    toRunning();
    sendStatus(12, 0, 0);
    m_design->takeCalls();
    step([](CTestControl& c) { c.genEditDesign(); });
    EXPECT_EQ(mode(), 6);
    EXPECT_EQ(m_control->getResumeStitchIndex(), 12);
    EXPECT_EQ(m_design->takeCalls(), (Lines{"remove", "select -1", "stopLayerMode 0", "current 30"}));
}

TEST_F(EbyStitchOut, theDesignChangedWhileStopped_movesTheHoopToTheStitch)
{
    startEditing();
    toStopped();
    // A hoop target inside the hoop: there with the current stitch.
    m_design->hoopTarget = {500, 600};
    step([](CTestControl& c) { c.onDesignChanged(false, 0); });
    EXPECT_EQ(takeSent(), Lines{"move 500 600 0"});
    // Outside: the first stitch inside from the current one.
    m_design->hoopTarget = {-5, 600};
    step([](CTestControl& c) { c.onDesignChanged(false, 0); });
    EXPECT_EQ(takeSent(), Lines{"move 20 21 2"});
}

TEST_F(EbyStitchOut, movingTheHoop_sendsTheStitchesAgainFromTheCurrentOne_andWaitEndsInStoppedOrThePendingMode)
{
    startEditing();
    toStopped();
    onControl([this](CTestControl& /*c*/) { m_design->setCurrentStitch(5); });
    m_design->takeCalls();
    step([](CTestControl& c) { c.genMoveHoop(); });
    EXPECT_EQ(mode(), 34);
    EXPECT_EQ(takeSent(), Lines{"running 0"});
    step([](CTestControl& c) { c.genInitStitchData(); });
    EXPECT_EQ(mode(), 28);
    EXPECT_EQ(m_control->getStitchDataStart(), 5);
    EXPECT_EQ(m_design->takeCalls(), Lines{"send 5"});
    step([](CTestControl& c) { c.genWait(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(takeSent(), (Lines{"violated 4", "running 1"}));

    step([](CTestControl& c) { c.genMoveHoop(); });
    step([](CTestControl& c) { c.genInitStitchData(); });
    step([](CTestControl& c) {
        c.setPendingMode(30);
        c.genWait();
    });
    EXPECT_EQ(mode(), 30);
    EXPECT_TRUE(m_control->chart().ModePending.isActive());
    EXPECT_EQ(m_control->getPendingMode(), CUICEbyControl::kNoMode);
}

TEST_F(EbyStitchOut, threadingPosition_movesToTheThreadingPoint_andBack_escapeReturnsByHistory)
{
    startEditing();
    toStopped();
    step([this](CTestControl& /*c*/) { m_hoop->setPosInHoop(300, 400); });
    step([](CTestControl& c) { c.genMoveHoopToThreadingPosition(); });
    EXPECT_EQ(mode(), 19);
    // No hoop of a known size is attached: the threading point is x 0 (and
    // the module is not asked to move a hoop it does not have).
    EXPECT_EQ(takeSent(), Lines{"running 0"});
    EXPECT_EQ(m_hoop->getPosInHoop(), (UICEby::CUICEbyModelHoop::SPoint{0, 400}));
    step([](CTestControl& c) { c.genEscape(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_EQ(takeSent(), Lines{"running 1"});
    EXPECT_EQ(m_hoop->getPosInHoop(), (UICEby::CUICEbyModelHoop::SPoint{300, 400}));
}

TEST_F(EbyStitchOut, checkDesignCenter_sendsTheCurrentStitch_andSwitchesTheHoopPositionMode)
{
    startEditing();
    toStopped();
    ASSERT_FALSE(m_design->isHoopPositionMode());
    step([](CTestControl& c) { c.genCheckDesignCenter(); });
    // The switch is a change of the design: the stopped screen moves the hoop to the (fake) target as well.
    EXPECT_EQ(takeSent(), (Lines{"move 0 1 0", "move 0 0 0"}));
    EXPECT_TRUE(m_design->isHoopPositionMode());
}

struct SLayerCase {
    const char* name;
    std::vector<std::int32_t> inHoop;
    std::int32_t current;
    std::int32_t oldLayer;
    std::int32_t newLayer;
    std::int32_t expected;  // -1: no move
};

TEST_F(EbyStitchOut, stopLayerChosenWhileIdle_layersWithoutStitchesInTheHoopArePassedInTheDirectionOfTheChange)
{
    startEditing();
    toStopped();
    // Layers begin at 0, 10, 20, 30 (of 40); the current stitch is where the
    // layer's choice put it (its first stitch in the hoop).
    const SLayerCase cases[] = {
        {"inside the chosen layer", {2, 3, 12, 13, 25}, 12, 0, 1, 12},
        {"up over an empty layer", {2, 3, 25, 26}, 25, 0, 1, 25},
        {"down over an empty layer", {2, 3, 25, 26}, 25, 2, 1, 2},
        {"up past the last layer", {2, 3, 12}, 30, 2, 3, 2},
        {"down past the first layer", {25, 26}, 25, 2, 1, 25},
        {"nothing inside the hoop", {}, 12, 0, 1, -1},
    };
    for (const SLayerCase& c : cases) {
        m_design->inHoop = c.inHoop;
        m_design->selectedStopLayer = c.newLayer;
        onControl([&](CTestControl& control) {
            m_design->setCurrentStitch(c.current);
            control.onStopLayerChanged(c.oldLayer, c.newLayer);
        });
        settle();
        const Lines sent = takeSent();
        if (c.expected < 0) {
            EXPECT_EQ(sent, Lines{}) << c.name;
        } else {
            ASSERT_EQ(sent.size(), 1U) << c.name;
            EXPECT_EQ(sent[0].substr(sent[0].rfind(' ') + 1), std::to_string(c.expected)) << c.name;
            EXPECT_EQ(m_control->getCurrentStitchIndex(), c.expected) << c.name;
        }
    }
}

}  // namespace
}  // namespace ebyctltest
