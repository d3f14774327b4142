// The embroidery controller's chart in sequence: the start choice, editing and the dropped stitch-out of an empty
// design, the outline check, a recalculation with its progress, the returns by history, a design too large for the
// hoop, the nearest box point, the crossings into the stitch-out and back, and the saving time-out.
#include "EbyChartFixture.h"

#include "UICEby/UICEbyEvents.h"

#include "OSSI/Assert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ebyctltest {
namespace {

using UICEby::CUICEbyControl;

// Drives the started chart event by event and compares the trace of its transitions, exits and
// enters with the mode number the screens see. A test begins with start() and a number of designs,
// then passes its events through step(), which answers the trace lines that the event caused. The
// steps build on one another, because the state reached by one is where the next begins. The
// design's calls and the sent messages are emptied when read, so several tests read them once just
// to discard what earlier steps left. The hoop, the fit and the need to recalculate are set on the
// fakes before the event that makes the chart ask for them.
class EbyChart : public EbyChartFixture {};

TEST_F(EbyChart, start_withoutDesignsAndWithoutResume_endsInTheDesignChoice_mode0)
{
    start(0);
    // Entering an outer state leads on down to its default inner state within the same start, so
    // the lines run from the outermost state to the innermost.
    EXPECT_EQ(m_startLines, (Lines{"c: Transition waitingForStart->EBYActivated", "c: Exit waitingForStart",
                                   "c: Enter EBYActivated", "c: Enter createDesign", "c: Enter selectDesign",
                                   "c: Enter newDesign", "c: Enter newDesign_select"}));
    EXPECT_EQ(mode(), 0);
}

TEST_F(EbyChart, start_withDesigns_endsInEditing_mode6)
{
    start(2);
    // With designs present the chart goes straight to editing; none of the design choice states is
    // entered on the way.
    EXPECT_EQ(m_startLines, (Lines{"c: Transition waitingForStart->EBYActivated", "c: Exit waitingForStart",
                                   "c: Enter EBYActivated", "c: Enter createDesign", "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyChart, stitchOutInEditing_withAnEmptyDesign_isDropped_andTheModeStays6)
{
    start(0);
    // Escape leaves the choice even though no design was taken, which is how editing comes to hold
    // an empty design.
    EXPECT_EQ(step([](CTestControl& c) { c.genEscape(); }),
              (Lines{"c: Transition newDesign_select->editDesign", "c: Exit newDesign_select", "c: Exit newDesign",
                     "c: Exit selectDesign", "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
    // A refused event leaves a single drop line, without an exit or enter, so the editing state
    // was not even left and entered again.
    EXPECT_EQ(step([](CTestControl& c) { c.genStitchOut(); }), (Lines{"c: Drop evUICEbyStitchOut#11208"}));
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyChart, outlineCheck_detectsTheHoop_checksTheFit_showsThePositions_mode12_andReturns)
{
    start(1);
    // Discards what the start sent, so that the next reading holds the hoop detection alone.
    takeSent();
    EXPECT_EQ(step([](CTestControl& c) { c.genCheckDesignOutline(); }),
              (Lines{"c: Transition editDesign->checkDesignOutlineOrBoundingBox", "c: Exit editDesign",
                     "c: Enter checkDesignOutlineOrBoundingBox", "c: Enter detectHoop"}));
    EXPECT_EQ(mode(), 10);
    EXPECT_EQ(takeSent(), Lines{"detect"});
    // One event makes two transitions: the fake design fits by default, so the fit check is left
    // as soon as it is entered, and its own mode is not the one that remains.
    EXPECT_EQ(step([](CTestControl& c) { c.onHoopAttached(); }),
              (Lines{"c: Transition detectHoop->checkDesignFitsIntoHoop", "c: Exit detectHoop",
                     "c: Enter checkDesignFitsIntoHoop", "c: Transition checkDesignFitsIntoHoop->checkDesignPositions",
                     "c: Exit checkDesignFitsIntoHoop", "c: Enter checkDesignPositions"}));
    EXPECT_EQ(mode(), 12);
    EXPECT_TRUE(m_control->chart().checkDesignPositions.isActive());
    // The transition starts from the outer check state, so it applies whichever inner state is
    // active; the inner one is still exited first.
    EXPECT_EQ(step([](CTestControl& c) { c.genEditDesign(); }),
              (Lines{"c: Transition checkDesignOutlineOrBoundingBox->editDesign", "c: Exit checkDesignPositions",
                     "c: Exit checkDesignOutlineOrBoundingBox", "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
    // Leaving the check also clears its kind, so a later check cannot pick up the old one.
    EXPECT_EQ(m_control->getCheckKind(), CUICEbyControl::kNoCheckKind);
}

// The steps are the same as for the outline check, a request and then an attached hoop, but they
// end in the bounding box screen, in mode 33 instead of 12.
TEST_F(EbyChart, positioning_entersTheBoundingBoxScreen_mode33)
{
    start(1);
    step([](CTestControl& c) { c.genPositionDesign(); });
    step([](CTestControl& c) { c.onHoopAttached(); });
    EXPECT_EQ(mode(), 33);
    EXPECT_TRUE(m_control->chart().BoundingBox.isActive());
}

TEST_F(EbyChart, checkWithoutACheckKind_asserts)
{
    start(1);
    step([](CTestControl& c) {
        c.setCheckKind(CUICEbyControl::kNoCheckKind);
        c.genCheckDesignOutline();
        // The request is only queued while this work occupies the controller's thread. Clearing
        // the kind again after it, and before the chart takes the event, makes the chart enter the
        // check without one.
        c.setCheckKind(CUICEbyControl::kNoCheckKind);
    });
    const auto failed = assertions();
    // Stops the test here if the count is wrong, because the lines below read the first entry.
    ASSERT_EQ(failed.size(), 1U);
    EXPECT_EQ(failed[0].first, "CUICEbyControl");
    EXPECT_EQ(failed[0].second, CUICEbyControl::kAssertNoCheckKind);
    clearAssertions();
}

TEST_F(EbyChart, aDesignTooLargeForTheHoop_staysInMode20_untilEscapeReturnsToEditing)
{
    start(1);
    // Set before the check begins, since the chart asks for the fit as soon as the hoop is
    // attached.
    m_design->fits = false;
    step([](CTestControl& c) { c.genCheckDesignOutline(); });
    // Discards the calls made up to the hoop detection, so that the next reading shows what
    // entering the fit check does to the design.
    m_design->takeCalls();
    EXPECT_EQ(step([](CTestControl& c) { c.onHoopAttached(); }),
              (Lines{"c: Transition detectHoop->checkDesignFitsIntoHoop", "c: Exit detectHoop",
                     "c: Enter checkDesignFitsIntoHoop"}));
    EXPECT_EQ(mode(), 20);
    EXPECT_EQ(m_design->takeCalls(), (Lines{"select -1", "stopLayerMode 0"}));
    // Corners and the centre are not this screen's.
    EXPECT_EQ(step([](CTestControl& c) { c.genCheckDesignTopLeft(); }),
              (Lines{"c: Drop evUICEbyCheckDesignTopLeft#11217"}));
    EXPECT_EQ(mode(), 20);
    // Here the inner state itself handles the escape, so the transition line names it and not the
    // outer check state.
    EXPECT_EQ(step([](CTestControl& c) { c.genEscape(); }),
              (Lines{"c: Transition checkDesignFitsIntoHoop->editDesign", "c: Exit checkDesignFitsIntoHoop",
                     "c: Exit checkDesignOutlineOrBoundingBox", "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
}

// The search has to compare all five points by distance, however far away the first one is. From
// (800, 700) the squared distance to the first corner is 800 * 800 + 800 * 800 = 1,280,000, to
// (1500, 0) it is 980,000 and to the centre 50 * 50 + 50 * 50 = 5,000, so the centre wins although
// it comes last.
TEST_F(EbyChart, nearestBoxPoint_aFarFirstCornerLosesToANearerLaterOne)
{
    start(1);
    // Box 0..1500 x 0..1500: corners (0, 1500), (1500, 1500), (0, 0), (1500, 0), centre (750, 750).
    m_design->box.set(0, 1500, 0, 1500);
    step([](CTestControl& c) { c.genCheckDesignOutline(); });
    step([](CTestControl& c) { c.onHoopAttached(); });
    EXPECT_EQ(m_hoop->getPosInHoop(), (UICEby::CUICEbyModelHoop::SPoint{0, 1500})) << "the positions start top left";
    struct SCase {
        UICEby::CUICEbyModelHoop::SPoint from;
        UICEby::CUICEbyModelHoop::SPoint expected;
    };
    // Every first corner is more than 1000 away (squared beyond 999,999), and a later point nearer.
    const SCase cases[] = {
        {{1400, 1450}, {1500, 1500}},
        {{100, 50}, {0, 0}},
        {{1450, 100}, {1500, 0}},
        {{800, 700}, {750, 750}},
    };
    for (const SCase& c : cases) {
        step([&](CTestControl& control) {
            m_hoop->setPosInHoop(c.from.x, c.from.y);
            // Reporting a design change makes the controller choose the box point anew from where
            // the hoop now stands; the point set above is only the starting place.
            control.onDesignChanged(false, 0);
        });
        EXPECT_EQ(m_hoop->getPosInHoop(), c.expected) << c.from.x << " " << c.from.y;
    }
}

TEST_F(EbyChart, recalculation_runsInMode21_andEndsWithOK)
{
    start(1);
    m_design->recalculationNeeded = true;
    EXPECT_EQ(step([](CTestControl& c) { c.genChangeStitchSettings(); }),
              (Lines{"c: Transition editDesign->stitchSettings", "c: Exit editDesign", "c: Enter stitchSettings",
                     "c: Enter change"}));
    EXPECT_EQ(mode(), 24);
    // Discards the calls made on the way into the settings, so that the recalculation is seen
    // alone.
    m_design->takeCalls();
    EXPECT_EQ(step([](CTestControl& c) { c.genOK(); }),
              (Lines{"c: Transition change->apply", "c: Exit change", "c: Enter apply"}));
    EXPECT_EQ(mode(), 21);
    EXPECT_EQ(m_design->takeCalls(), Lines{"recalculate 1"});
    // The controller hands the design its own progress model as the callback. The pointer is used
    // below, so a mismatch must end the test here.
    ASSERT_EQ(m_design->progress, m_control->getModelRecalculateStitchesProgress());
    EXPECT_EQ(step([this](CTestControl& /*c*/) {
                  m_design->progress->progress(40);
                  EXPECT_FLOAT_EQ(m_control->getModelRecalculateStitchesProgress()->value(), 40.0F);
                  // The pointer is cleared before the end is reported, so whatever finished() sets
                  // off no longer finds a running recalculation in the fake.
                  std::exchange(m_design->progress, nullptr)->finished(true);
              }),
              (Lines{"c: Transition stitchSettings->editDesign", "c: Exit apply", "c: Exit stitchSettings",
                     "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
    // A recalculation that finishes normally is ended with 0; one that is left early is ended with
    // 1, as the test of the early exit shows.
    EXPECT_EQ(m_design->takeCalls(), Lines{"endRecalculation 0"});
}

// The need to recalculate keeps its default of false, so the chart passes over mode 21, where the
// same request waits in the next test.
TEST_F(EbyChart, recalculation_notNeeded_goesOnAtOnce)
{
    start(1);
    step([](CTestControl& c) { c.genSaveDesign(); });
    EXPECT_EQ(mode(), 2) << "saving: no recalculation, straight on to the save screen";
    EXPECT_TRUE(m_design->takeCalls().empty() == false);
}

TEST_F(EbyChart, recalculation_leftBeforeItsEnd_isStopped_andItsEndIsNotTaken)
{
    start(1);
    m_design->recalculationNeeded = true;
    step([](CTestControl& c) { c.genSaveDesign(); });
    EXPECT_EQ(mode(), 21);
    m_design->takeCalls();
    // Editing is requested while the recalculation still runs; the transition belongs to the outer
    // save state, so the wait for the end does not hold it back.
    EXPECT_EQ(step([](CTestControl& c) { c.genEditDesign(); }),
              (Lines{"c: Transition saveDeleteDesign->editDesign", "c: Exit recalculateStitches",
                     "c: Exit saveDeleteDesign", "c: Enter editDesign"}));
    // The work is stopped before the recalculation is ended. The stop handle reports a failed end
    // to the chart, but the state is being left by then, and the trace above shows no second
    // transition for it.
    EXPECT_EQ(m_design->takeCalls(), (Lines{"stopWork", "endRecalculation 1"}));
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyChart, escapeFromDeleting_returnsByHistory_toTheLastDesignChoiceScreen)
{
    start(0);
    // The new-design choice, by number.
    step([](CTestControl& c) { c.genSelectDesignByNumber(); });
    EXPECT_EQ(mode(), 1);
    step([](CTestControl& c) { c.genDeleteDesign(); });
    EXPECT_EQ(mode(), 4);
    // History brings back the number entry with mode 1; the default entry would have been the
    // list, newDesign_select, with mode 0.
    EXPECT_EQ(
        step([](CTestControl& c) { c.genEscape(); }),
        (Lines{"c: Transition createDesign_deleteDesign->newDesign_findByNumber", "c: Exit createDesign_deleteDesign",
               "c: Enter selectDesign", "c: Enter newDesign", "c: Enter newDesign_findByNumber"}));
    EXPECT_EQ(mode(), 1);
    // The add-design choice, its list.
    step([](CTestControl& c) { c.genEscape(); });
    step([](CTestControl& c) { c.genEscape(); });
    EXPECT_EQ(mode(), 6);
    step([](CTestControl& c) { c.genAddDesign(); });
    EXPECT_EQ(mode(), 0);
    step([](CTestControl& c) { c.genDeleteDesign(); });
    // The same event now leads to the add-design list, because the history follows the choice that
    // was open last.
    EXPECT_EQ(step([](CTestControl& c) { c.genEscape(); }),
              (Lines{"c: Transition createDesign_deleteDesign->select", "c: Exit createDesign_deleteDesign",
                     "c: Enter selectDesign", "c: Enter addDesign", "c: Enter select"}));
    // New and add enter their list by default, not by history.
    step([](CTestControl& c) { c.genSelectDesignByNumber(); });
    // Leaves the add-design choice while its number entry is the last screen, so the list found on
    // returning cannot come from history.
    step([](CTestControl& c) { c.genEditDesign(); });
    step([](CTestControl& c) { c.genAddDesign(); });
    EXPECT_EQ(mode(), 0);
    // The new-design list also has mode 0, so the mode alone would not tell which list is shown.
    EXPECT_TRUE(m_control->chart().select.isActive());
}

TEST_F(EbyChart, loadInTheDesignChoice_takesTheDesignInMode28_andEditsIt)
{
    start(0);
    std::vector<std::int32_t> modes;
    CNotificationCounter counter;
    // Records the mode at the moment of each notification, because modes 28 and 6 are already over
    // when step() returns.
    class CModes : public UIF::CUIFModelCB {
    public:
        CModes(CUICEbyControl& control, std::vector<std::int32_t>& modes) : m_control(control), m_modes(modes) {}
        void modelChanged() override { m_modes.push_back(m_control.getMode()); }

    private:
        CUICEbyControl& m_control;
        std::vector<std::int32_t>& m_modes;
    } observer(*m_control, modes);
    // Added on the controller's thread, where the notifications of the chart's steps arrive as
    // well.
    onControl([&](CTestControl& c) { c.addObserver(&observer); });
    // A load that fails (no reader) goes back to choosing: mode 28, 6, then the choice again.
    EXPECT_EQ(
        step([](CTestControl& c) { c.onReaderReceived({}, {}); }),
        (Lines{"c: Transition newDesign->editDesign", "c: Exit newDesign_select", "c: Exit newDesign",
               "c: Exit selectDesign", "c: Enter editDesign", "c: Transition editDesign->newDesign",
               "c: Exit editDesign", "c: Enter selectDesign", "c: Enter newDesign", "c: Enter newDesign_select"}));
    // Mode 28 has no state of its own in the trace, so this record is what shows it; 6 and 0
    // belong to the two transitions.
    EXPECT_EQ(modes, (std::vector<std::int32_t>{28, 6, 0}));
    // The observer is a local object and the controller outlives the test body, so it must be
    // removed before it goes out of scope.
    onControl([&](CTestControl& c) { c.removeObserver(&observer); });
}

TEST_F(EbyChart, stitchOut_crossesThroughItsTransientStates_andEditDesignCrossesBack)
{
    start(1);
    takeSent();
    // One event runs through all the helper states without stopping. The last transition leaves
    // the outer stitchOut and enters it again, which is why that state appears twice before the
    // hoop detection.
    EXPECT_EQ(
        step([](CTestControl& c) { c.genStitchOut(); }),
        (Lines{"c: Transition editDesign->STITCHOUTHelperState", "c: Exit editDesign", "c: Enter STITCHOUTHelperState",
               "c: Transition STITCHOUTHelperState->createDesign_STITCHOUTHelperState", "c: Exit STITCHOUTHelperState",
               "c: Enter createDesign_STITCHOUTHelperState",
               "c: Transition createDesign_STITCHOUTHelperState->stitchOut_stitchOut_STITCHOUTHelperState",
               "c: Exit createDesign_STITCHOUTHelperState", "c: Exit createDesign", "c: Enter stitchOut",
               "c: Enter stitchOut_stitchOut_STITCHOUTHelperState",
               "c: Transition stitchOut_stitchOut_STITCHOUTHelperState->stitchOut_STITCHOUTHelperState",
               "c: Exit stitchOut_stitchOut_STITCHOUTHelperState", "c: Enter stitchOut_STITCHOUTHelperState",
               "c: Transition stitchOut_STITCHOUTHelperState->stitchOut", "c: Exit stitchOut_STITCHOUTHelperState",
               "c: Exit stitchOut", "c: Enter stitchOut", "c: Enter detectingHoop"}));
    EXPECT_EQ(mode(), 10);
    // The way back has its own helper states, and stitchOut is again exited and entered once
    // before the chart crosses into createDesign.
    EXPECT_EQ(step([](CTestControl& c) { c.genEditDesign(); }),
              (Lines{"c: Transition stitchOut->stitchOut_EDITDESIGNHelperState", "c: Exit detectingHoop",
                     "c: Exit stitchOut", "c: Enter stitchOut", "c: Enter stitchOut_EDITDESIGNHelperState",
                     "c: Transition stitchOut_EDITDESIGNHelperState->stitchOut_stitchOut_EDITDESIGNHelperState",
                     "c: Exit stitchOut_EDITDESIGNHelperState", "c: Enter stitchOut_stitchOut_EDITDESIGNHelperState",
                     "c: Transition stitchOut_stitchOut_EDITDESIGNHelperState->createDesign_EDITDESIGNHelperState",
                     "c: Exit stitchOut_stitchOut_EDITDESIGNHelperState", "c: Exit stitchOut", "c: Enter createDesign",
                     "c: Enter createDesign_EDITDESIGNHelperState",
                     "c: Transition createDesign_EDITDESIGNHelperState->EDITDESIGNHelperState",
                     "c: Exit createDesign_EDITDESIGNHelperState", "c: Enter EDITDESIGNHelperState",
                     "c: Transition EDITDESIGNHelperState->editDesign", "c: Exit EDITDESIGNHelperState",
                     "c: Enter editDesign"}));
    EXPECT_EQ(mode(), 6);
}

TEST_F(EbyChart, noHoopWhileDetecting_returnsToEditing_andTheQueuedEditDesignShowsIt)
{
    start(1);
    step([](CTestControl& c) { c.genStitchOut(); });
    const Lines lines = step([](CTestControl& c) { c.onNoHoopAttached(); });
    // Reading the front or back of an empty list is undefined, so the test must stop here if
    // nothing was traced.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "c: Transition detectingHoop->stitchOut_NO_HOOP_ATTACHEDHelperState");
    EXPECT_EQ(lines.back(), "c: Enter editDesign");
    EXPECT_EQ(mode(), 6);
    EXPECT_TRUE(takeDroppedEvents().empty()) << "editing takes the queued evUICEbyEditDesign";
}

TEST_F(EbyChart, stitchIdle_keepsItsLastScreen_forThreadTensionAndThreadingPosition)
{
    start(1);
    step([](CTestControl& c) { c.genStitchOut(); });
    // Hoop attached, no recalculation, the design fits: ready to stitch, stopped.
    step([](CTestControl& c) { c.onHoopAttached(); });
    EXPECT_EQ(mode(), 7);
    EXPECT_TRUE(m_control->chart().readyToStitch.isActive());
    step([](CTestControl& c) { c.genSkipStitches(5); });
    EXPECT_EQ(mode(), 23);
    step([](CTestControl& c) { c.genAdjustThreadTension(); });
    EXPECT_EQ(mode(), 18);
    // The escape returns to the skip screen with mode 23 and not to the one with mode 7 that was
    // shown first, so stitchIdle remembers its last inner state.
    EXPECT_EQ(step([](CTestControl& c) { c.genEscape(); }),
              (Lines{"c: Transition readyToStitch_threadTension->skippingStitches",
                     "c: Exit readyToStitch_threadTension", "c: Enter stitchIdle", "c: Enter skippingStitches"}));
    EXPECT_EQ(mode(), 23);
    step([](CTestControl& c) { c.genMoveHoopToThreadingPosition(); });
    EXPECT_EQ(mode(), 19);
    // Discards what moving to the threading position sent, so that the next reading holds only
    // what the escape sends.
    takeSent();
    EXPECT_EQ(step([](CTestControl& c) { c.genEscape(); }),
              (Lines{"c: Transition threadingPosition->skippingStitches", "c: Exit threadingPosition",
                     "c: Enter stitchIdle", "c: Enter skippingStitches"}));
    EXPECT_EQ(mode(), 23);
    EXPECT_EQ(takeSent(), Lines{"running 1"});
}

TEST_F(EbyChart, saving_waits80000ms_thenReturnsToTheSaveScreen_withTheModeUnlocked)
{
    start(1);
    step([](CTestControl& c) { c.genSaveDesign(); });
    // The first request opened the save screen in mode 2; the second one, made from there, starts
    // the saving itself.
    step([](CTestControl& c) { c.genSaveDesign(); });
    EXPECT_EQ(mode(), 3);
    EXPECT_EQ(takeSent(), Lines{"lock 1"});
    // Stops 10 ms short of the limit, since 79990 + 10 = 80000, to show that the time-out does not
    // come early.
    advance(79990);
    settle();
    EXPECT_EQ(mode(), 3);
    // Empties the trace, so that the lines read after the last 10 ms belong to the time-out.
    m_states.take();
    advance(10);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"c: Timeout saving@80000", "c: Transition saving->saveDesign", "c: Exit saving",
                                      "c: Enter saveDesign"}));
    EXPECT_EQ(mode(), 2);
    // The lock taken when saving began is given back on the time-out path too; otherwise the mode
    // would stay locked after a save that never ended.
    EXPECT_EQ(takeSent(), Lines{"lock 0"});
    EXPECT_EQ(m_control->getSavingTimeout(), OMNoTimeout);
}

}  // namespace
}  // namespace ebyctltest
