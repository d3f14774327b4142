// The sewing controller's chart as sequences through the state recorder: the start by the combination flag, the
// switch between single and combination mode, a pattern chosen in single mode and inserted in combination mode (with
// the stand-in sewing controller's answers), the load/overwrite/delete group, the save of a combination and the wait
// for the snapshot with its time-out.
#include "SewControlFixture.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEvents.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/IUIWinMsgBox.h"
#include "SWCI/CMsgSWCLoadAndInsertCombination.h"
#include "SWCI/CMsgSWCLoadCombinationAndReplacePattern.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "CombinationStitches.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace sewctltest {
namespace {

using Lines = std::vector<std::string>;
using UICSew::CUICSewControl;
namespace param = UICSew::param;

// The sewing controller's side: notes what it is asked into the sequence.
class CStandInSewingController
    : public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationReceiver,
      public SWCI::CMsgSWCLoadAndInsertCombination::CMsgSWCLoadAndInsertCombinationReceiver,
      public SWCI::CMsgSWCLoadCombinationAndReplacePattern::CMsgSWCLoadCombinationAndReplacePatternReceiver,
      public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationReceiver,
      public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationReceiver {
public:
    explicit CStandInSewingController(CStateRecorder& states) : m_states(states) {}

    void onMsgSWCLoadNewCombination(const SWCI::CMsgSWCLoadNewCombination& /*message*/) override
    {
        // Messages go into the same recorder as the chart's lines, so a test can assert whether a
        // request was sent before or after a state was entered.
        m_states.note("swc load");
    }
    void onMsgSewLoadAndInsertCombination(const SWCI::CMsgSWCLoadAndInsertCombination& message) override
    {
        // The position is written out as received, so an insert at -1 can be told from one at 0.
        m_states.note("swc insert at " + std::to_string(message.getPosition()));
    }
    void onMsgSewLoadCombinationAndReplacePattern(const SWCI::CMsgSWCLoadCombinationAndReplacePattern& message) override
    {
        m_states.note("swc replace " + std::to_string(message.getPosition()));
    }
    void onMsgSWCSaveCombination(const SWCI::CMsgSWCSaveCombination& /*message*/) override
    {
        m_states.note("swc save");
    }
    void onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message) override
    {
        m_states.note("swc remove " + std::to_string(message.getPosition()));
    }

private:
    CStateRecorder& m_states;
};

// Notes the patterns it is told of.
class CNotedSewControlCB : public UICSew::ISewControlCB {
public:
    explicit CNotedSewControlCB(CStateRecorder& states) : m_states(states) {}
    void onPatternSelected(const PCC::CCatalogNodeRef& entry) override
    {
        // A null entry is noted as "-", because there is no node to ask for a name.
        m_states.note("cb onPatternSelected " + (entry.isNull() ? std::string("-") : entry->getNodeName()));
    }

private:
    CStateRecorder& m_states;
};

class SewControlChart : public SewControlFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because it sets a labeller of its own that the one below has to
        // replace.
        SewControlFixture::SetUp();
        // The table is a single instance that outlives a test. It is emptied here and in TearDown,
        // so that a combination flag or size sent by one test cannot decide how the controller of
        // the next one starts.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // The controller's chart and the devices' notes; not the catalogs.
        m_states.setLabeller([](const OMReactive& reactive) {
            return std::string(reactive.getReactiveName()) == "CUICSewControl" ? "sew" : "";
        });
        // Made on the UI thread, where the controller runs too, and therefore destroyed there by
        // destroyOn.
        m_swc = makeOn<CStandInSewingController>(m_ui, m_states);
        for (const auto& device : m_devices) {
            device->giveReaders();
        }
    }

    void TearDown() override
    {
        endControl();
        destroyOn(m_ui, m_swc);
        SewControlFixture::TearDown();
        PARI::CCurrentValueTable::getInstance().releaseAll();
    }

    // Sends a parameter change as the rest of the machine would. The caller passes a freshly made
    // parameter, which the reference built here takes over. settle() lets the chart react before
    // the next line of the test reads it.
    static void broadcast(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
    }

    // Before makeControl this decides the mode the chart starts in. On a running controller it
    // causes the transition between singleMode and combiMode.
    static void setCombinationMode(bool on)
    {
        broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(on)));
    }

    // The combination picture of `count` patterns, pattern `selected` (-1: none) chosen as the sewing
    // controller reports it, the whole combination chosen before when `whole`.
    static void showCombination(UICSew::CUICSewStitchSnapshotCombination& view, std::int32_t count,
                                std::int32_t selected, bool whole)
    {
        // The stitch data must be there first, since the positions set below refer to its
        // patterns.
        view.setStitchData(sewsnaptest::straightSeams(count), true);
        if (whole) {
            // -1 in the position model stands for the whole combination. It is set before the
            // message, so that the view already has that choice when the reported pattern arrives.
            view.getPatternPositionModel()->setValue(-1.0f);
        }
        // The message is given to the view directly and not broadcast, so it reaches no other
        // receiver. Zero is a real position, while a negative `selected` goes out as a parameter
        // without a value.
        PARI::CMsgPARParameterChanged message;
        message.setParameter(
            PARI::CParameterRef(new PARI::CParameter(69, selected >= 0 ? new PARI::CVariant(selected) : nullptr)));
        view.onMsgPARParameterChanged(message);
    }

    // Started in combination mode with the combination `count` patterns long.
    void startInCombinationMode(std::int32_t count, std::int32_t selected, bool whole)
    {
        // The flag has to be sent before the controller is made, because the start chooses between
        // the modes by it.
        setCombinationMode(true);
        makeControl();
        onControl([&](CRecordingSewControl& control) {
            showCombination(*control.getCombinationView(), count, selected, whole);
            // The start's category, so that the main catalog lists "Practical".
            control.openCategory(CUICSewControl::kCategoryPractical, {}, false);
        });
        // The start and the opening of the category leave lines and events behind. Dropping both
        // lets a test compare complete lists from here on.
        m_states.take();
        m_control->takeEvents();
    }

    // The main catalog's entry at `index` chosen as by a touch.
    void choose(std::int32_t index)
    {
        // The index counts the entries of the open category, so a category must have been opened
        // before. With "Practical", 0 to 2 are P1 to P3 and 3 is the family pattern PF.
        onControl(
            [index](CRecordingSewControl& control) { control.getMainCatalog()->setValue(static_cast<float>(index)); });
        settle();
    }

    // Takes a newly made event and hands it to the controller's queue, after which the caller must
    // not use it. settle() also lets follow-up events run that the chart queues for itself, so the
    // lines hold the whole chain.
    void post(OMEvent* event)
    {
        onControl([event](CRecordingSewControl& control) { control.queue(event); });
        settle();
    }

    std::string leaf()
    {
        std::string name;
        onControl([&](CRecordingSewControl& control) {
            // Starts at the root and follows the active child until a state has none. In single
            // mode that walk ends at selectPattern, for instance. It runs as a UI task, so it does
            // not read the chart in the middle of a transition.
            const OMState* state = &control.chart().UIApp;
            while (state->getActiveChild() != nullptr) {
                state = state->getActiveChild();
            }
            name = state->getName();
        });
        return name;
    }

    std::unique_ptr<CStandInSewingController> m_swc;
};

// The part of the start that does not depend on the mode. The start tests append the mode's own
// two states and then the device lines.
const Lines kLifeCycleToStarted{
    "sew: Enter UIApp",
    "sew: Enter uninitialized",
    "sew: Transition uninitialized->initializing",
    "sew: Exit uninitialized",
    "sew: Enter initializing",
    "sew: Transition initializing->ready",
    "sew: Exit initializing",
    "sew: Enter ready",
    "sew: Enter initialized",
    "sew: Transition initialized->started",
    "sew: Exit initialized",
    "sew: Enter started",
};

// The start's action acquires the personal, combination, family and utility folders.
const Lines kDevicesAcquired{
    "device registerObserver", "device openCatalog", "device registerObserver", "device openCatalog",
    "device registerObserver", "device openCatalog", "device registerObserver", "device openCatalog",
};

// `lines` is a copy, so the shared constants stay unchanged when the calls are nested.
Lines plus(Lines lines, const Lines& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Without a flag in the value table the start must behave as if the flag were false. The lines are
// kept here because the start itself is under test. The folders are acquired after selectPattern
// has been entered, hence the device lines at the end.
TEST_F(SewControlChart, start_withoutTheCombinationFlag_entersSelectPattern)
{
    makeControl(true);
    EXPECT_EQ(m_states.take(),
              plus(plus(kLifeCycleToStarted, {"sew: Enter singleMode", "sew: Enter selectPattern"}), kDevicesAcquired));
}

// Same start with the flag already stored: just the two mode states differ, and the folders are
// acquired in the same order.
TEST_F(SewControlChart, start_withTheCombinationFlagTrue_entersSelectOrRemovePattern)
{
    setCombinationMode(true);
    makeControl(true);
    EXPECT_EQ(m_states.take(),
              plus(plus(kLifeCycleToStarted, {"sew: Enter combiMode", "sew: Enter selectOrRemovePattern"}),
                   kDevicesAcquired));
}

// A stored false must lead to the same state as a missing flag. Comparing the leaf is enough,
// since the full sequence is covered above.
TEST_F(SewControlChart, start_withTheCombinationFlagFalse_entersSelectPattern)
{
    setCombinationMode(false);
    makeControl();
    EXPECT_EQ(leaf(), "selectPattern");
}

// Follows one controller through two round trips between the modes. On the first return no
// category has been chosen, so "Practical" is opened and P1 is loaded. On the second return a
// remembered pattern exists and decides the folder.
TEST_F(SewControlChart, combinationFlag_switchesToCombinationMode_andBackOpeningPracticalWhenNoCategoryWasChosen)
{
    makeControl();
    setCombinationMode(true);
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Transition singleMode->combiMode",
                                   "sew: Exit selectPattern",
                                   "sew: Exit singleMode",
                                   "sew: Enter combiMode",
                                   "sew: Enter selectOrRemovePattern",
                               }));
    setCombinationMode(false);
    const Lines lines = m_states.take();
    // The mode change accounts for the first five lines. What follows comes from opening the
    // category, of which only the reader of P1 and the final load are checked.
    const Lines head(lines.begin(), lines.begin() + 5);
    EXPECT_EQ(head, (Lines{
                        "sew: Transition combiMode->singleMode",
                        "sew: Exit selectOrRemovePattern",
                        "sew: Exit combiMode",
                        "sew: Enter singleMode",
                        "sew: Enter selectPattern",
                    }));
    // Category 1 opened with its first pattern chosen, which is read and loaded.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "device openReader P1"), lines.end());
    EXPECT_EQ(lines.back(), "swc load");
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getChosenCategory(), CUICSewControl::kCategoryPractical);
        EXPECT_EQ(control.getRememberedEntry()->getNodeName(), "P1");
    });
    // With a category chosen, single mode opens the remembered pattern's folder again.
    onControl([](CRecordingSewControl& control) { control.openCategory(4, {}, false); });
    setCombinationMode(true);
    setCombinationMode(false);
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getChosenCategory(), CUICSewControl::kCategoryPractical);
    });
}

// Fixes the order for a plain pattern: its reader is opened, the callbacks hear of it, and then
// the load is requested. The chart stays in selectPattern, so no "sew" lines appear.
TEST_F(SewControlChart, singleMode_aChosenEntry_isRead_loaded_andTheCallbacksAreTold)
{
    CNotedSewControlCB callback(m_states);
    makeControl();
    onControl([&](CRecordingSewControl& control) {
        // The callback is a local of this test, while the controller lives until TearDown. It is
        // therefore taken off again at the end of the test.
        control.registerSewControlCB(&callback, true);
        control.openCategory(CUICSewControl::kCategoryPractical, {}, false);
    });
    m_states.take();
    m_control->takeEvents();
    choose(1);
    EXPECT_EQ(m_states.take(), (Lines{"device openReader P2", "cb onPatternSelected P2", "swc load"}));
    // One choice yields two events: the selection sets off the reading, and the load event follows
    // once there is something to load.
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewSelectCatalogEntryId, UICSew::evUICSewLoadCombinationId}));
    onControl([&](CRecordingSewControl& control) {
        EXPECT_EQ(control.getRememberedEntry()->getNodeName(), "P2");
        EXPECT_EQ(control.getModelSelectedStitch()->getEntry()->getNodeName(), "P2");
        // The choice is marked as pending for the history although the history has no item yet,
        // which is why the index below is still -1.
        EXPECT_TRUE(control.isHistoryPending());
        EXPECT_FALSE(control.isUserStitchEdited());
        // An empty history has no item of the pattern and nothing to restore.
        EXPECT_EQ(control.getHistory()->getCurrentIndex(), -1);
        EXPECT_TRUE(control.getHistory()->isRestoreDone());
        control.registerSewControlCB(&callback, false);
    });
    EXPECT_EQ(leaf(), "selectPattern");
}

// Choosing PF must load a sibling from "PatternFamilies" and not PF itself. With size index 1 held
// and no family entry remembered, the sibling is F1. When the remembered name differs from the
// chosen one, the held index is ignored and F0 is read.
TEST_F(SewControlChart, singleMode_aFamilyPattern_loadsTheSiblingOfTheHeldSize_andTheFirstForAnotherPattern)
{
    // This name is static and survives the controller, so a value left by an earlier test could
    // change which size is chosen.
    CUICSewControl::s_lastFamilyEntryName.clear();
    makeControl();
    onControl(
        [](CRecordingSewControl& control) { control.openCategory(CUICSewControl::kCategoryPractical, {}, false); });
    // Sent after the category is opened and before the choice, so that index 1 is the size held
    // when PF is picked.
    broadcast(new PARI::CParameter(param::SEW_PATTERN_FAMILY_INDEX, new PARI::CVariant(std::int32_t{1})));
    m_states.take();
    choose(3);  // "PF" of the family "F"
    // The chart passes through selectFamilyPattern just for the lookup. It is back in
    // selectPattern before the load goes out.
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Transition selectPattern->selectFamilyPattern",
                                   "sew: Exit selectPattern",
                                   "sew: Enter selectFamilyPattern",
                                   "device openReader F1",
                                   "sew: Transition selectFamilyPattern->selectPattern",
                                   "sew: Exit selectFamilyPattern",
                                   "sew: Enter selectPattern",
                                   "swc load",
                               }));
    onControl([](CRecordingSewControl& control) {
        // PF is remembered although F1 was read, so the entry the user chose remains the current
        // one. The catalog callback has moved back from the family catalog to the main one.
        EXPECT_EQ(control.getRememberedEntry()->getNodeName(), "PF");
        EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
        EXPECT_EQ(control.getFamilyCatalog()->getCatalogCB(), nullptr);
    });
    // The last family entry of the run was another one: its first size.
    CUICSewControl::s_lastFamilyEntryName = "another";
    choose(3);
    const Lines lines = m_states.take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "device openReader F0"), lines.end());
}

// In these states a touch must reach the personal catalog and not the main one. The test follows
// the callback: it moves to the personal catalog on entry and back to the main catalog on escape.
TEST_F(SewControlChart, singleMode_saveAndDeleteStates_workOnThePersonalCatalog_andLeaveBackToSelectPattern)
{
    struct Case {
        // Functions and not stored events, because an event is handed over when it is posted and
        // has to be made at that moment.
        OMEvent* (*enter)();
        const char* state;
        OMEvent* (*leave)();
        const char* saveLine;
    };
    const Case cases[] = {
        {[]() -> OMEvent* { return new UICSew::evUICSewBeginSave; }, "saveSingle",
         []() -> OMEvent* { return new UICSew::evUICSewEscape; }, nullptr},
        {[]() -> OMEvent* { return new UICSew::evUICSewBeginDelete; }, "deleteSingle",
         []() -> OMEvent* { return new UICSew::evUICSewEscape; }, nullptr},
    };
    // Each row gets a controller of its own, so the second one does not depend on how the first
    // was left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        makeControl();
        post(c.enter());
        EXPECT_EQ(leaf(), c.state);
        onControl([](CRecordingSewControl& control) {
            EXPECT_EQ(control.getPersonalCatalog()->getCatalogCB(), &control);
            EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), nullptr);
        });
        m_states.take();
        post(c.leave());
        const Lines lines = m_states.take();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), "sew: Transition " + std::string(c.state) + "->selectPattern");
        if (c.saveLine != nullptr) {
            EXPECT_EQ(lines.back(), c.saveLine);
        }
        EXPECT_EQ(leaf(), "selectPattern");
        onControl([](CRecordingSewControl& control) {
            EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
            EXPECT_EQ(control.getPersonalCatalog()->getCatalogCB(), nullptr);
        });
        endControl();
        m_control.reset();
    }
}

// The fixture's "Utility" folder is empty, so a search for type 3 cannot succeed. The chart must
// not stay in selectUtilityPattern then: the error event brings it back, and the callback returns
// to the main catalog.
TEST_F(SewControlChart, aUtilityPatternThatIsNotThere_returnsWithAnError_andTheCallbackBackOnTheMainCatalog)
{
    startInCombinationMode(1, 0, false);
    onControl([](CRecordingSewControl& control) {
        PARI::CParameterRef type(new PARI::CParameter(param::SEW_PATTERN_TYPE));
        type->setLong(3);
        control.selectUtilityEntry(type);
    });
    // selectUtilityEntry is called directly and not through post, so the queued events have to be
    // waited for here.
    settle();
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Transition selectOrRemovePattern->selectUtilityPattern",
                                   "sew: Exit selectOrRemovePattern",
                                   "sew: Enter selectUtilityPattern",
                                   "sew: Transition selectUtilityPattern->selectOrRemovePattern",
                                   "sew: Exit selectUtilityPattern",
                                   "sew: Enter selectOrRemovePattern",
                               }));
    // The test caused just the first event. The error is queued by the controller when the search
    // finds nothing.
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewSelectUtilityEntryId, UICSew::evUICSewErrorId}));
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
        EXPECT_EQ(control.getUtilityCatalog()->getCatalogCB(), nullptr);
    });
}

// Checks which position goes out with an insert into three patterns. A single selected pattern
// gives its own position, so 2 stays 2. With the whole combination chosen the position is one
// lower, so 2 becomes 1 and 0 becomes -1. Without a selection it is -1 in either case.
TEST_F(SewControlChart, combinationMode_insertsAtTheSelectedPattern_andWaitsForTheSnapshot)
{
    struct Case {
        std::int32_t selected;
        bool whole;
        const char* inserted;
    };
    const Case cases[] = {
        {2, false, "swc insert at 2"},   {2, true, "swc insert at 1"},   {0, true, "swc insert at -1"},
        {-1, false, "swc insert at -1"}, {-1, true, "swc insert at -1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.selected) + (c.whole ? " whole" : ""));
        startInCombinationMode(3, c.selected, c.whole);
        choose(0);
        // The pattern is read while the chart is still in selectOrRemovePattern. The insert goes
        // out after waitCombinationChanged has been entered, so the wait is already running when
        // the answer can arrive.
        EXPECT_EQ(m_states.take(), (Lines{
                                       "device openReader P1",
                                       "sew: Transition selectOrRemovePattern->waitCombinationChanged",
                                       "sew: Exit selectOrRemovePattern",
                                       "sew: Enter waitCombinationChanged",
                                       c.inserted,
                                   }));
        onControl([](CRecordingSewControl& control) {
            // The combination counts as modified from the insert on, before the snapshot has come.
            EXPECT_TRUE(control.isCombinationModified());
            EXPECT_TRUE(control.getHistory()->isRestoreDone());
            // A message built with its defaults is enough: its arrival ends the wait, not anything
            // it contains.
            control.onMsgSWCStitchSnapShot(SWCI::CMsgSWCStitchSnapShot());
        });
        settle();
        EXPECT_EQ(m_states.take(), (Lines{
                                       "sew: Transition waitCombinationChanged->selectOrRemovePattern",
                                       "sew: Exit waitCombinationChanged",
                                       "sew: Enter selectOrRemovePattern",
                                   }));
        endControl();
        m_control.reset();
    }
}

// Covers the other way out of the wait, when no snapshot comes. The clock is stopped one step
// short of the limit to show that the chart waits the full time: at 799 ms it is still waiting,
// and at 800 ms it returns and traces an error.
TEST_F(SewControlChart, waitCombinationChanged_withoutASnapshot_returnsAfter800ms_withTheErrorLine)
{
    startInCombinationMode(1, 0, false);
    choose(0);
    m_states.take();
    // Lines traced during the start and the insert are dropped, so that the count of one below
    // belongs to the time-out.
    traceRecorder().clearLines();
    advance(799);
    settle();
    EXPECT_EQ(leaf(), "waitCombinationChanged");
    advance(1);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Timeout waitCombinationChanged@800",
                                   "sew: Transition waitCombinationChanged->selectOrRemovePattern",
                                   "sew: Exit waitCombinationChanged",
                                   "sew: Enter selectOrRemovePattern",
                               }));
    EXPECT_EQ(
        traceRecorder().countLines(TCSI::Channel::UICSew, TCSI::kError, "snapshot generation took longer than 800ms"),
        1u);
}

// With a limit of 2 and two patterns present, the chosen pattern is still read but not inserted.
// The chart must not enter the wait either, since no snapshot would come to end it.
TEST_F(SewControlChart, aFullCombination_takesNoPattern_andStaysWithoutWaiting)
{
    // Sent before the controller exists, so it has to be found later as a stored value and not
    // received as a message.
    broadcast(new PARI::CParameter(param::VXK_MAX_COMBINATION_SIZE, new PARI::CVariant(std::int32_t{2})));
    startInCombinationMode(2, 1, false);
    traceRecorder().clearLines();
    choose(0);
    EXPECT_EQ(m_states.take(), Lines{"device openReader P1"});
    // Goes beyond the 800 ms of the wait. If the wait had been entered, its time-out would show up
    // here as lines and as a traced error.
    advance(1000);
    settle();
    EXPECT_TRUE(m_states.take().empty());
    EXPECT_EQ(traceRecorder().countLines(TCSI::Channel::UICSew, TCSI::kError, ""), 0u);
    onControl([](CRecordingSewControl& control) { EXPECT_FALSE(control.isCombinationModified()); });
    // One pattern less and it goes in.
    onControl([](CRecordingSewControl& control) { showCombination(*control.getCombinationView(), 1, 0, false); });
    // The view now shows one pattern, which is below the limit of 2, so P2 goes in at the selected
    // position 0.
    choose(1);
    EXPECT_EQ(m_states.take().back(), "swc insert at 0");
}

// SetUp has emptied the value table, so no size is stored and the built-in limit applies. With 69
// patterns one more fits and the chart waits. With 70 the choice is refused and the chart stays
// where it is.
TEST_F(SewControlChart, aFullCombination_withoutTheSizeParameter_holdsSeventy)
{
    startInCombinationMode(69, 0, false);
    choose(0);
    EXPECT_EQ(leaf(), "waitCombinationChanged");
    endControl();
    m_control.reset();
    startInCombinationMode(70, 0, false);
    choose(0);
    EXPECT_EQ(leaf(), "selectOrRemovePattern");
}

// Enters four states of the group and expects the same escape from each. The callback must sit on
// the combination catalog inside the group and on the main catalog after it.
TEST_F(SewControlChart, escape_leavesTheWholeLoadOverwriteDeleteGroup_fromEachOfItsStates)
{
    struct Case {
        // The events that lead to the state, in order. deleteCombination needs two, since it is
        // reached from loadSave and not from outside the group.
        std::vector<OMEvent* (*)()> steps;
        const char* leaf;
    };
    const Case cases[] = {
        {{[]() -> OMEvent* { return new UICSew::evUICSewModeOverwriteCombination; }}, "overwriteCombination"},
        {{[]() -> OMEvent* { return new UICSew::evUICSewModeLoadNewCombination; }}, "loadSave"},
        {{[]() -> OMEvent* { return new UICSew::evUICSewModeDeleteCombination; }}, "emptyCombination"},
        {{[]() -> OMEvent* { return new UICSew::evUICSewModeLoadNewCombination; },
          []() -> OMEvent* { return new UICSew::evUICSewRemovePatternFromPersonalProgram; }},
         "deleteCombination"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaf);
        startInCombinationMode(1, 0, false);
        for (auto* make : c.steps) {
            // post settles after each event, so the second one meets the state that the first has
            // entered.
            post(make());
        }
        EXPECT_EQ(leaf(), c.leaf);
        onControl([](CRecordingSewControl& control) {
            EXPECT_EQ(control.getCombinationCatalog()->getCatalogCB(), &control);
            EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), nullptr);
        });
        m_states.take();
        post(new UICSew::evUICSewEscape);
        const Lines lines = m_states.take();
        ASSERT_FALSE(lines.empty());
        // The transition starts at the group and not at the inner state, so a single escape serves
        // the whole group. The inner state's exit line is not compared here.
        EXPECT_EQ(lines.front(), "sew: Transition loadOrOverwriteDelete->selectOrRemovePattern");
        EXPECT_EQ(lines.back(), "sew: Enter selectOrRemovePattern");
        EXPECT_NE(std::find(lines.begin(), lines.end(), "sew: Exit loadOrOverwriteDelete"), lines.end());
        onControl([](CRecordingSewControl& control) {
            EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control);
            EXPECT_EQ(control.getCombinationCatalog()->getCatalogCB(), nullptr);
        });
        endControl();
        m_control.reset();
    }
}

// Overwriting has a state of its own, which is the direct target of the transition, and the
// enclosing group is entered on the way. The save does not leave by itself: it queues an escape,
// and that event brings the chart back.
TEST_F(SewControlChart, overwriteMode_entersOverwriteCombinationDirectly_andItsSaveLeavesByTheQueuedEscape)
{
    startInCombinationMode(1, 0, false);
    // Set by hand, so that the false at the end of the test shows that the save has cleared it.
    onControl([](CRecordingSewControl& control) { control.setCombinationModified(true); });
    post(new UICSew::evUICSewModeOverwriteCombination);
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Transition selectOrRemovePattern->overwriteCombination",
                                   "sew: Exit selectOrRemovePattern",
                                   "sew: Enter loadOrOverwriteDelete",
                                   "sew: Enter overwriteCombination",
                               }));
    onControl([](CRecordingSewControl& control) { EXPECT_EQ(control.getModelFileAction()->value(), 1.0f); });
    m_control->takeEvents();
    post(new UICSew::evUICSewSaveCombination(SDDI::CDeviceCatalogWriterRef(), PCC::CCatalogNodeRef()));
    EXPECT_EQ(m_states.take(), (Lines{
                                   "swc save",
                                   "sew: Transition loadOrOverwriteDelete->selectOrRemovePattern",
                                   "sew: Exit overwriteCombination",
                                   "sew: Exit loadOrOverwriteDelete",
                                   "sew: Enter selectOrRemovePattern",
                               }));
    // The test posted the save alone, so the escape was queued by the controller.
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewSaveCombinationId, UICSew::evUICSewEscapeId}));
    onControl([](CRecordingSewControl& control) { EXPECT_FALSE(control.isCombinationModified()); });
}

// In saveCombi a chosen entry means a place to save to and not a pattern to load. One posted
// selection therefore runs through a chain of queued events up to the save.
TEST_F(SewControlChart, saveCombi_turnsAChosenEntryIntoASave)
{
    startInCombinationMode(1, 0, false);
    post(new UICSew::evUICSewBeginSave);
    EXPECT_EQ(m_states.take(), (Lines{
                                   "sew: Transition selectOrRemovePattern->saveCombi",
                                   "sew: Exit selectOrRemovePattern",
                                   "sew: Enter saveCombi",
                               }));
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getCombinationCatalog()->getCatalogCB(), &control);
        // Entering the state resets what an earlier save may have left: the progress is at 0 and
        // the catalog has nothing chosen.
        EXPECT_EQ(control.getSaveProgressModel()->value(), 0.0f);
        EXPECT_EQ(control.getCombinationCatalog()->value(), -1.0f);
    });
    m_control->takeEvents();
    // The null entry stands for no existing place to overwrite, which sends the chain through the
    // search for a unique name.
    post(new UICSew::evUICSewSelectCatalogEntry(PCC::CCatalogNodeRef()));
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewSelectCatalogEntryId, UICSew::evUICSewSaveId,
                                         // Nothing chosen: saved under a new name, whose writer comes back.
                                         UICSew::evUICSewUniqueEntryNameId, UICSew::evUICSewSaveCombinationId}));
    // Unlike the save in overwriteCombination, this one queues no escape, so the chart stays until
    // the test posts one.
    EXPECT_EQ(leaf(), "saveCombi");
    post(new UICSew::evUICSewEscape);
    EXPECT_EQ(leaf(), "selectOrRemovePattern");
    onControl([](CRecordingSewControl& control) { EXPECT_EQ(control.getMainCatalog()->getCatalogCB(), &control); });
}

// Answers every box with its answer and notes the box's kind.
class CAnsweringBoxFactory : public UICUtil::IUIWinMsgBox::IFactory {
public:
    // `kinds` is held by reference and must outlive the factory. The test declares it outside its
    // loop, so it collects the boxes of both rounds.
    CAnsweringBoxFactory(std::int32_t answer, std::vector<std::int32_t>& kinds) : m_answer(answer), m_kinds(kinds) {}
    std::int32_t showMessageBox(std::int32_t boxType, const char* /*text*/, const PARI::CParameterRef& /*value*/,
                                UICUtil::IUIWinMsgBox** /*boxOut*/, const char* /*allowedCharacters*/) override
    {
        m_kinds.push_back(boxType);
        return m_answer;
    }

private:
    std::int32_t m_answer;
    std::vector<std::int32_t>& m_kinds;
};

// Runs the same request with both answers, where 0 confirms and 1 declines. A declined box must
// leave the three patterns and the modified flag as they were.
TEST_F(SewControlChart, removeAllPatterns_asksFirst_andRemovesEveryPatternOnlyWhenConfirmed)
{
    std::vector<std::int32_t> kinds;
    for (const std::int32_t answer : {1, 0}) {
        SCOPED_TRACE(answer);
        startInCombinationMode(3, 1, false);
        onControl([&](CRecordingSewControl& control) {
            // Installed before the event is posted, because the box is asked for while the event
            // is handled. It is removed again on the same thread at the end of the round.
            UICUtil::IUIWinMsgBox::setFactory(new CAnsweringBoxFactory(answer, kinds));
            control.setCombinationModified(true);
        });
        post(new UICSew::evUICSewRemoveAllPatterns);
        const Lines lines = m_states.take();
        // Position -1 in the remove request means every pattern, and it must be sent once or not
        // at all.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "swc remove -1"), answer == 0 ? 1 : 0);
        onControl([&](CRecordingSewControl& control) {
            UICUtil::IUIWinMsgBox::deleteFactory();
            EXPECT_EQ(control.getCombinationView()->getPatternCount(), answer == 0 ? 0 : 3);
            // The flag was set by hand before the request. It goes to false when everything is
            // removed and stays true when the box is declined.
            EXPECT_EQ(control.isCombinationModified(), answer != 0);
        });
        EXPECT_EQ(leaf(), "selectOrRemovePattern");
        endControl();
        m_control.reset();
    }
    // One box in each round, both of the same kind, so the question was asked before the declined
    // removal too.
    EXPECT_EQ(kinds, (std::vector<std::int32_t>{7, 7}));
}

// With pattern 1 of three selected, the request names position 1 and the chart waits for the new
// snapshot as it does after an insert.
TEST_F(SewControlChart, removePattern_removesTheSelectedOne_andWaits)
{
    startInCombinationMode(3, 1, false);
    post(new UICSew::evUICSewRemovePattern);
    EXPECT_EQ(leaf(), "waitCombinationChanged");
    const Lines lines = m_states.take();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "swc remove 1"), 1);
    onControl([](CRecordingSewControl& control) {
        // The view has dropped the pattern already, although no snapshot has arrived yet, so the
        // count is 2 during the wait.
        EXPECT_EQ(control.getCombinationView()->getPatternCount(), 2);
        EXPECT_TRUE(control.isCombinationModified());
    });
}

}  // namespace
}  // namespace sewctltest
