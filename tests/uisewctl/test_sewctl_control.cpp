// The sewing controller: the stitch categories it opens, the pattern selection types, the look-up by number, the
// upper-feed filter, the language flag, readers refused while the machine runs, and the drive-start delayer.
#include "SewControlFixture.h"

#include "CombinationStitches.h"

#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEventIds.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "USSI/CMsgUSSSet.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <utility>

namespace sewctltest {
namespace {

using Lines = std::vector<std::string>;
using UICSew::CUICSewControl;
namespace param = UICSew::param;

// Adds helpers to the shared fixture that read results back through onControl, which runs a lambda
// on the controller's own thread. The reading helpers copy what they find into a local string, so
// a test compares values after the lambda has ended and holds no pointer into a catalog.
class SewControl : public SewControlFixture {
protected:
    // Names the folder the main catalog currently shows. A null device name becomes an empty
    // string, because a std::string must not be assigned from a null pointer.
    std::string mainDevice()
    {
        std::string name;
        onControl([&](CRecordingSewControl& control) {
            const char* device = control.getMainCatalog()->getDeviceName();
            name = device == nullptr ? "" : device;
        });
        return name;
    }

    // Reads the name of the entry at the selected index. When no node stands there the result is
    // "-", which keeps "nothing selected" apart from an entry with an empty name.
    std::string selectedEntry()
    {
        std::string name;
        onControl([&](CRecordingSewControl& control) {
            UICUtil::CUIStorageDeviceCatalog& catalog = *control.getMainCatalog();
            const PCC::CCatalogNodeRef node = catalog.getNodeAt(catalog.getSelectedIndex());
            name = node.isNull() ? "-" : node->getNodeName();
        });
        return name;
    }

    // Takes a parameter fresh from new and wraps it in a reference for sending, so callers neither
    // delete it nor use the pointer afterwards. Call settle() before checking the effect, since
    // the message is handled on another thread.
    static void broadcast(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
    }

    // Handed to the controller directly: the message class sends only changes
    // of its process-wide last value.
    void security(bool on)
    {
        onControl([on](CRecordingSewControl& control) {
            USSI::CMsgUSSSet message;
            message.setActivate(on);
            control.onMsgUSSSet(message);
        });
    }
};

// openCategory returns the category that was chosen before the call, and the chosen category
// changes even where no folder opens. Row 8, for instance, leaves the device at "Practical" while
// getChosenCategory() becomes 8.
TEST_F(SewControl, openCategory_opensTheCategorysFolder_andEightAndFourteenOpenNone)
{
    struct Case {
        std::int32_t category;
        const char* folder;
    };
    // After "Practical" (category 1) was opened.
    const Case cases[] = {
        {1, "Practical"},
        {2, "Decorative"},
        {3, "SewAlphabets"},
        {4, "Buttonhole"},
        {5, "Quilt"},
        {6, "Personal"},
        {7, "MyCombination"},
        {8, "Practical"},
        {9, "ZRG"},
        {10, "SrcFeedDogBalanceStitches"},
        {11, "SrcDurationRunStitches"},
        {12, "PTFeedDogBalanceStitches"},
        {13, "PTButtonhole"},
        {15, "Practical"},
        {14, "Practical"},
    };
    makeControl();
    for (const Case& c : cases) {
        // Puts the controller back to category 1 before each row. Without it the returned category
        // would be that of the row before, and row 8 would still show "MyCombination" from row 7
        // instead of "Practical".
        onControl([](CRecordingSewControl& control) { control.openCategory(1, {}, false); });
        // Starts at a value no row expects, so a lambda that never ran would fail the check below.
        std::int32_t previous = -1;
        onControl([&](CRecordingSewControl& control) { previous = control.openCategory(c.category, {}, false); });
        EXPECT_EQ(previous, 1) << c.category;
        EXPECT_EQ(mainDevice(), c.folder) << c.category;
        onControl([&](CRecordingSewControl& control) { EXPECT_EQ(control.getChosenCategory(), c.category); });
    }
    // Read once after the loop, so it shows the selection type left by the last row, category 14.
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getPatternSelectionType(), CUICSewControl::kTypeFamilies);
    });
}

// The callback is taken away after category 2 was opened. The refused call for 4 then returns the
// unchanged 2, and both the chosen category and the "Decorative" folder stay as they were.
TEST_F(SewControl, openCategory_withoutTheCallbackOnTheMainCatalog_doesNothing)
{
    makeControl();
    onControl([](CRecordingSewControl& control) {
        control.openCategory(2, {}, false);
        control.getMainCatalog()->setCatalogCB(nullptr);
        EXPECT_EQ(control.openCategory(4, {}, false), 2);
        EXPECT_EQ(control.getChosenCategory(), 2);
    });
    EXPECT_EQ(mainDevice(), "Decorative");
}

// The controller keeps two values, the type shown and the type saved for a return. Observers of
// the model hear of changes to the shown one, not of changes to the saved one.
TEST_F(SewControl, setPatternSelectionType_keepsTheNewTypeWhileFamiliesOrViewEightAreShown)
{
    struct Step {
        std::int32_t type;
        std::int32_t shown;
        std::int32_t saved;
    };
    // The rows form one sequence: each starts from the state the row before left, so their order
    // can't be changed. For example, type 4 in the third row is merely saved because 5 is shown,
    // and the 0 in the fourth row then brings 4 up.
    const Step steps[] = {
        {3, 3, 1},  // an ordinary change
        {5, 5, 3},  // the families save the shown type
        {4, 5, 4},  // while they are shown a type is only saved
        {0, 4, 4},  // 0 restores the saved type
        {3, 3, 4},  // an ordinary change leaves the saved type
        {8, 8, 4},  // view eight does not save the shown type
        {7, 8, 7},  // ... and keeps a new one as saved
        {0, 7, 7},  // 0 restores it
        {5, 5, 7},  // the families
        {5, 7, 7},  // the families again: back to the saved type
        {7, 7, 7},  // no change
    };
    makeControl();
    CNotificationCounter counter;
    onControl([&](CRecordingSewControl& control) { control.getModelPatternSelectionType()->addObserver(&counter); });
    int notified = 0;
    for (const Step& step : steps) {
        // Taken before the step, to tell whether the shown type really changes. For type 7 while 8
        // is shown, before and shown are both 8, so no notification is expected although the saved
        // type moves from 4 to 7.
        const std::int32_t before = m_control->getPatternSelectionType();
        onControl([&](CRecordingSewControl& control) {
            control.setPatternSelectionType(step.type);
            EXPECT_EQ(control.getPatternSelectionType(), step.shown) << step.type;
            EXPECT_EQ(control.getSavedSelectionType(), step.saved) << step.type;
        });
        notified += before != step.shown ? 1 : 0;
        EXPECT_EQ(counter.count, notified) << step.type;
    }
    // The counter is a local object and the model outlives it, so it has to be taken off the model
    // before the test returns.
    onControl([&](CRecordingSewControl& control) { control.getModelPatternSelectionType()->removeObserver(&counter); });
}

TEST_F(SewControl, selectPatternByNumber_opensTheFirstFolderInOrderWithTheEntrySelected)
{
    makeControl();
    // Fills the text first, so that finding it empty later proves that the successful look-up
    // cleared it.
    onControl([](CRecordingSewControl& control) { control.getNumberTextModel()->setText("2"); });
    onControl([](CRecordingSewControl& control) { control.selectPatternByNumber(2); });
    EXPECT_EQ(mainDevice(), "Practical");
    EXPECT_EQ(selectedEntry(), "P2");
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getChosenCategory(), CUICSewControl::kCategoryPractical);
        EXPECT_EQ(control.getNumberTextModel()->text(), "");
    });

    // No folder earlier in the order answers to 10, so the search goes on until "Buttonhole" and
    // chooses that category.
    onControl([](CRecordingSewControl& control) { control.selectPatternByNumber(10); });
    EXPECT_EQ(mainDevice(), "Buttonhole");
    EXPECT_EQ(selectedEntry(), "B10");

    onControl([](CRecordingSewControl& control) { control.selectPatternByNumber(99); });
    EXPECT_EQ(mainDevice(), "Buttonhole") << "nothing opens for an unknown number";
    onControl([](CRecordingSewControl& control) {
        EXPECT_EQ(control.getNumberTextModel()->text(), "???");
        EXPECT_EQ(control.getChosenCategory(), CUICSewControl::kCategoryButtonhole);
    });
}

// The keypad finishes the pattern-number text, which is bound to no parameter:
// the typed number itself is looked up.
TEST_F(SewControl, finishingTheNumberText_selectsThatPattern_orPutsQuestionMarksIntoIt)
{
    makeControl();
    // Types a number and finishes it as the keypad would, through the finish action of the text
    // model instead of a direct call to selectPatternByNumber.
    const auto finish = [this](const char* typed) {
        onControl([typed](CRecordingSewControl& control) {
            UICUtil::CUIModelText* const text = control.getNumberTextModel();
            text->setText(nullptr);
            text->addText(typed);
            UICUtil::CUIModelText::CActionFinished* const action = UICUtil::CUIModelText::createActionFinished(text);
            // Holds the action for the length of the run; the release below gives back exactly
            // this reference.
            action->retain();
            action->run(0.0f);
            action->release();
        });
    };
    finish("10");
    EXPECT_EQ(mainDevice(), "Buttonhole");
    EXPECT_EQ(selectedEntry(), "B10");
    onControl([](CRecordingSewControl& control) { EXPECT_EQ(control.getNumberTextModel()->text(), ""); });
    struct SRow {
        const char* typed;
        const char* shown;
    };
    // Unknown, not a number, too large for a pattern number.
    const SRow unknown[] = {{"99", "???"}, {"", ""}, {"99999999999999999999", "???"}};
    // "Buttonhole" is still open from the 10 above, so an unchanged device shows that nothing was
    // opened. The empty text stays empty and gets no question marks. The twenty-digit number is
    // beyond even an unsigned 64-bit integer, whose largest value is about 1.8e19, and must end
    // like an unknown number.
    for (const SRow& row : unknown) {
        finish(row.typed);
        EXPECT_EQ(mainDevice(), "Buttonhole") << row.typed;
        onControl([&row](CRecordingSewControl& control) {
            EXPECT_EQ(control.getNumberTextModel()->text(), row.shown) << row.typed;
        });
    }
    // A valid number after three failed ones checks that a failed look-up leaves nothing behind
    // that would stop the next.
    finish("2");
    EXPECT_EQ(mainDevice(), "Practical");
    EXPECT_EQ(selectedEntry(), "P2");
}

TEST_F(SewControl, selectPatternByNumber_withAFolderMissing_looksInTheOthers)
{
    // Removed before the controller is made, so the controller never meets this device. Number 2
    // then falls to the next folder that has it, giving D2 instead of P2.
    m_manager->remove(m_devices.front().get());  // "Practical"
    makeControl();
    onControl([](CRecordingSewControl& control) { control.selectPatternByNumber(2); });
    EXPECT_EQ(mainDevice(), "Decorative");
    EXPECT_EQ(selectedEntry(), "D2");
}

// The look-up holds the window thread; a folder whose device stays silent is given up after ten seconds.
TEST_F(SewControl, selectPatternByNumber_givesUpASilentFolderAfterTenSeconds_andLooksInTheNext)
{
    // Makes the first folder in the search order keep back its catalog answer. Number 10 lies in a
    // later folder, so the search must get past the silent one to find it.
    m_devices.front()->holdCatalogs();  // "Practical"
    makeControl();
    // Counts the error line that is traced when the wait is given up, which shows the moment of
    // the timeout without asking the blocked window thread.
    auto silentLines = [] {
        return traceRecorder().countLines(TCSI::Channel::SDDI, TCSI::kError,
                                          "no answer to openCatalog of Practical within 10 s");
    };
    // Returns while the window thread waits (a waiting thread counts as idle).
    onControl([](CRecordingSewControl& control) { control.selectPatternByNumber(10); });
    // Stops one millisecond short of the limit, where no error may be traced yet; the next single
    // millisecond must bring it. Together the two steps pin the limit exactly.
    advance(UICUtil::CUIStorageDeviceCatalog::kDeviceLookupTimeoutMs - 1);
    EXPECT_EQ(silentLines(), 0U);
    advance(1);
    EXPECT_EQ(silentLines(), 1U);
    EXPECT_EQ(mainDevice(), "Buttonhole");
    EXPECT_EQ(selectedEntry(), "B10");
    // The late answer reaches a slot that waits no more.
    m_devices.front()->answerHeldCatalogs();
    settle();
}

// While the upper feed is active the catalogs require "has sideway motion" to be false, which
// hides patterns with such motion. Otherwise the requirement is absent altogether, not present
// with the value true.
TEST_F(SewControl, upperFeed_setsTheSidewayMotionFilterOnBothCatalogs_onlyWhileActivated)
{
    struct Case {
        PARI::CParameter* upperFeed;
        bool filtered;
    };
    // Each switching-off row follows a switching-on row, so there is a filter to remove. A
    // parameter without a value counts as not activated, the same as an explicit false.
    const Case cases[] = {
        {new PARI::CParameter(param::VXK_UPPER_FEED_IS_ACTIVATED, new PARI::CVariant(true)), true},
        {new PARI::CParameter(param::VXK_UPPER_FEED_IS_ACTIVATED), false},
        {new PARI::CParameter(param::VXK_UPPER_FEED_IS_ACTIVATED, new PARI::CVariant(true)), true},
        {new PARI::CParameter(param::VXK_UPPER_FEED_IS_ACTIVATED, new PARI::CVariant(false)), false},
    };
    makeControl();
    for (const Case& c : cases) {
        broadcast(c.upperFeed);
        settle();
        onControl([&](CRecordingSewControl& control) {
            for (UICUtil::CUIStorageDeviceCatalog* catalog : {control.getMainCatalog(), control.getPersonalCatalog()}) {
                const PARI::CParameter* required =
                    catalog->getRequiredParameters().find(param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
                // A failing ASSERT_EQ returns from the lambda alone, not from the test, so the
                // remaining rows still run. The null check below is needed because absence is the
                // expected result in half of the rows.
                ASSERT_EQ(required != nullptr, c.filtered);
                if (required != nullptr) {
                    EXPECT_FALSE(required->getValue()->getBool());
                }
            }
            // The history keeps its own set of filters, so it is checked apart from the two
            // catalogs.
            const PARI::CParameter* history =
                control.getHistory()->getFilters().find(param::SEW_PATTERN_HAS_SIDEWAY_MOTION);
            ASSERT_EQ(history != nullptr, c.filtered);
            if (history != nullptr) {
                EXPECT_FALSE(history->getValue()->getBool());
            }
        });
    }
}

// A value of the wrong type and a missing value differ: the integer 7 clears the flag, while a
// parameter without a value leaves it as it was.
TEST_F(SewControl, language_japaneseSetsTheFlag_andAnyOtherClearsIt)
{
    makeControl();
    // The last row leaves the flag set, so the integer sent after the loop has something to clear.
    const std::pair<const char*, bool> cases[] = {{"Japanese", true}, {"English", false}, {"Japanese", true}};
    for (const auto& [language, japanese] : cases) {
        broadcast(new PARI::CParameter(param::VXK_CURRENT_LANGUAGE, new PARI::CVariant(language)));
        settle();
        EXPECT_EQ(m_control->isJapanese(), japanese) << language;
    }
    // A value of another type is no language; it never reaches the assertion function.
    broadcast(new PARI::CParameter(param::VXK_CURRENT_LANGUAGE, new PARI::CVariant(std::int32_t{7})));
    settle();
    EXPECT_FALSE(m_control->isJapanese());
    EXPECT_TRUE(assertions().empty());
    // Sets the flag again, since a flag that was already false could not show that the empty
    // parameter leaves it alone.
    broadcast(new PARI::CParameter(param::VXK_CURRENT_LANGUAGE, new PARI::CVariant("Japanese")));
    settle();
    // Without a value the flag stays.
    broadcast(new PARI::CParameter(param::VXK_CURRENT_LANGUAGE));
    settle();
    EXPECT_TRUE(m_control->isJapanese());
}

TEST_F(SewControl, aStitchSnapshotAfterTheEnd_isDropped_withoutTheAssertion)
{
    makeControl();
    const SWCI::CMsgSWCStitchSnapShot snapshot;
    // The same snapshot is first given to the live controller, where it raises an event. This
    // proves that the later silence comes from the ended state and not from the snapshot itself.
    onControl([&](CRecordingSewControl& control) { control.onMsgSWCStitchSnapShot(snapshot); });
    settle();
    // takeEvents() also empties the list, so the check at the end sees just what came after this
    // point.
    EXPECT_EQ(m_control->takeEvents(), std::vector<std::int32_t>{UICSew::evUICSewCombinationChangedId});
    // Left: the message endpoints are still attached until the controller goes.
    onControl([](CRecordingSewControl& control) { control.deinitialize(nullptr); });
    onControl([](CRecordingSewControl& control) { control.terminate(); });
    settle();
    onControl([&](CRecordingSewControl& control) { control.onMsgSWCStitchSnapShot(snapshot); });
    settle();
    EXPECT_TRUE(assertions().empty());
    EXPECT_TRUE(m_control->takeEvents().empty());
}

// The three messages are sent in a row and judged by one ordered event list. The one without a
// value sits in the middle, so an event caused by it would appear between the two mode events.
TEST_F(SewControl, combinationMode_switchesWithAValue_andNotWithout)
{
    makeControl();
    broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(true)));
    broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION));
    broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(false)));
    settle();
    // Back in single mode without a chosen category, "Practical" opens with
    // its first pattern chosen, whose reader follows.
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewCombiModeId, UICSew::evUICSewSingleModeId,
                                         UICSew::evUICSewSelectCatalogEntryId, UICSew::evUICSewLoadCombinationId}));
}

// Calls the reader handler three times with the same empty arguments, before, during and after the
// security is on. Each call yields one event, so the list reads load, error, load.
TEST_F(SewControl, reader_whileTheSecurityIsOn_isRefusedWithAnError)
{
    makeControl();
    onControl([](CRecordingSewControl& control) { control.onReaderReceived({}, {}); });
    security(true);
    // Lets the change take effect before the reader arrives; the settle after switching off does
    // the same for the third call.
    settle();
    onControl([](CRecordingSewControl& control) { control.onReaderReceived({}, {}); });
    security(false);
    settle();
    onControl([](CRecordingSewControl& control) { control.onReaderReceived({}, {}); });
    EXPECT_EQ(m_control->takeEvents(),
              (std::vector<std::int32_t>{UICSew::evUICSewLoadCombinationId, UICSew::evUICSewErrorId,
                                         UICSew::evUICSewLoadCombinationId}));
}

// The state before is recorded and compared afterwards instead of expecting three times true, so
// the test checks that the earlier state returns, whatever it was.
TEST_F(SewControl, security_disablesTheThreeCatalogsWhileOn)
{
    makeControl();
    auto enabled = [this] {
        std::vector<bool> flags;
        onControl([&](CRecordingSewControl& control) {
            for (UICUtil::CUIStorageDeviceCatalog* catalog :
                 {control.getMainCatalog(), control.getCombinationCatalog(), control.getPersonalCatalog()}) {
                flags.push_back(catalog->isEnabled());
            }
        });
        return flags;
    };
    const std::vector<bool> before = enabled();
    security(true);
    settle();
    EXPECT_FALSE(m_control->isNotRunning());
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));
    security(false);
    settle();
    EXPECT_TRUE(m_control->isNotRunning());
    EXPECT_EQ(enabled(), before);
}

// Registering is idempotent in both directions: adding the first callback twice lists it once,
// which with the second makes 2, and removing it twice takes off one, which leaves 1.
TEST_F(SewControl, sewControlCallbacks_areListedOnce_andRemoved)
{
    makeControl();
    UICSew::ISewControlCB first;
    UICSew::ISewControlCB second;
    onControl([&](CRecordingSewControl& control) {
        control.registerSewControlCB(&first, true);
        control.registerSewControlCB(&first, true);
        control.registerSewControlCB(&second, true);
        EXPECT_EQ(control.sewControlCBCount(), 2U);
        control.registerSewControlCB(&first, false);
        control.registerSewControlCB(&first, false);
        EXPECT_EQ(control.sewControlCBCount(), 1U);
    });
}

// Keeps the message boxes asked for.
class CBoxListener : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowReceiver {
public:
    void onMsgUICMessageBoxShow(const UICI::CMsgUICMessageBoxShow& message) override
    {
        // Messages are delivered on another thread than the one the test reads from, so both
        // methods take the lock.
        std::lock_guard<std::mutex> guard(m_lock);
        m_boxes.emplace_back(message.getBoxType(), message.getText());
    }
    // Returns a copy made under the lock, so the caller can compare it while further messages
    // arrive.
    std::vector<std::pair<std::int32_t, std::string>> boxes()
    {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_boxes;
    }

private:
    std::mutex m_lock;
    // Box type and text of each message, in order of arrival.
    std::vector<std::pair<std::int32_t, std::string>> m_boxes;
};

TEST_F(SewControl, addToPersonalProgram_onADeviceWithoutFreeSpace_showsTheBoxInsteadOfTheEvent)
{
    // Each pass builds its own controller and ends it again, with the free space set before the
    // controller is made. The same steps thus run once with room on the device and once with none.
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full" : "space left");
        m_devices.front()->freeUserSpace = full ? 0.0 : 500.0;  // "Practical"
        makeControl();
        std::unique_ptr<CBoxListener> listener = makeOn<CBoxListener>(m_ui);
        // Opens the folder of the device whose free space was set above, so that this device is
        // the one the request meets.
        onControl([](CRecordingSewControl& control) { control.openCategory(1, {}, false); });
        onControl([](CRecordingSewControl& control) { control.addPatternToPersonalProgram(); });
        settle();
        if (full) {
            EXPECT_EQ(listener->boxes(), (std::vector<std::pair<std::int32_t, std::string>>{
                                             {1, "Not enough free Storage-Space! Design cannot be saved!"}}));
            EXPECT_EQ(m_control->takeEvents(), std::vector<std::int32_t>{});
        } else {
            EXPECT_TRUE(listener->boxes().empty());
            // No pattern was chosen: the save that the event begins ends with an error.
            EXPECT_EQ(m_control->takeEvents(), (std::vector<std::int32_t>{UICSew::evUICSewAddPatternToPersonalProgramId,
                                                                          UICSew::evUICSewErrorId}));
        }
        // The listener was made on m_ui and is destroyed there as well, before the controller is
        // ended and the next pass makes new ones.
        destroyOn(m_ui, listener);
        endControl();
    }
}

// The same kind of request is tried in both modes. In single mode the modified flag stays false;
// in combination mode it turns true, and the models for the flag and the file action both read 1.
TEST_F(SewControl, mirrorRequest_modifiesTheCombinationOnlyInCombinationMode)
{
    makeControl();
    CNotificationCounter counter;
    onControl([&](CRecordingSewControl& control) { control.getModelIsCombiModified()->addObserver(&counter); });
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender requests;
    requests.sendMsgPARChangeParameter(param::SEW_PATTERN_MIRROR_HORIZONTAL, true);
    settle();
    EXPECT_FALSE(m_control->isCombinationModified()) << "single mode";

    broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(true)));
    settle();
    // Two requests in a row, against one expected notification: once the flag is set, a further
    // change does not notify again. The counter has been attached since single mode, so it also
    // shows that the request there notified nobody.
    requests.sendMsgPARChangeParameter(param::SEW_CHANGE_PATTERN_OFFSET_X, std::int32_t{3});
    requests.sendMsgPARChangeParameter(param::SEW_COMBINATION_MIRROR_HORIZONTAL, true);
    settle();
    onControl([&](CRecordingSewControl& control) {
        EXPECT_TRUE(control.isCombinationModified());
        EXPECT_EQ(control.getModelIsCombiModified()->value(), 1.0f);
        EXPECT_EQ(control.getModelFileAction()->value(), 1.0f);
        control.getModelIsCombiModified()->removeObserver(&counter);
    });
    EXPECT_EQ(counter.count, 1) << "notified once, at the change";
    broadcast(new PARI::CParameter(param::SEW_MODE_IS_COMBINATION, new PARI::CVariant(false)));
    settle();
}

// The work happens on the change to stopped, state 0. State 1 alone restores no segments and
// raises no event.
TEST_F(SewControl, driveStopped_keepsTheRecentBalancedSegments_andAddsThePatternToTheHistory)
{
    makeControl();
    // A pattern whose balanced segments were dropped.
    const auto balanced = [this] {
        std::size_t count = 0;
        onControl([&](CRecordingSewControl& control) {
            count = control.getCombinationView()->patterns().front()->balancedCount();
        });
        return count;
    };
    // The order matters: the stitch data brings the balanced segments in, and switching the
    // keeping off afterwards drops them. The count is therefore 0 until the drive stops, and 1
    // after it.
    onControl([](CRecordingSewControl& control) {
        control.getCombinationView()->setStitchData(sewsnaptest::straightSeams(1), true);
        control.getCombinationView()->setKeepRecentBalancedSegments(false);
    });
    UMSI::CMsgUMSDriveState::CMsgUMSDriveStateSender drive;
    drive.sendMsgUMSDriveState(1);
    settle();
    EXPECT_EQ(balanced(), 0u);
    EXPECT_EQ(m_control->takeEvents(), std::vector<std::int32_t>{});
    drive.sendMsgUMSDriveState(0);
    settle();
    EXPECT_EQ(balanced(), 1u);
    EXPECT_EQ(m_control->takeEvents(), std::vector<std::int32_t>{UICSew::evUICSewAddPatternToHistoryId});
}

// The delayer shows the running machine only after 600 ms of it.
TEST_F(SewControl, driveStartDelayer_notifiesAtOffWithinTheDelay_andAtTheTimeOutAfterIt)
{
    makeControl();
    CNotificationCounter counter;
    onControl([&](CRecordingSewControl& control) { control.getModelPatternSelectionType()->addObserver(&counter); });

    // Time 0 of the first run, which lasts 500 ms: started again at 300, switched off at 500,
    // delay over at 600.
    security(true);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"delayer: Enter stopped", "delayer: Transition stopped->started",
                                      "delayer: Exit stopped", "delayer: Enter started"}));
    advance(300);
    security(true);  // a second start does not restart the delay
    settle();
    advance(200);
    security(false);
    settle();
    EXPECT_EQ(counter.count, 1) << "notified at once on off";
    // Switching off does not move the delayer; it stays in "started" until its time is up, hence
    // no state lines yet.
    EXPECT_EQ(m_states.take(), Lines{});
    // Reaches 600 ms counted from the first start. Had the second start at 300 restarted the
    // delay, the timeout would come at 900 and these lines would be missing.
    advance(100);
    settle();
    EXPECT_EQ(m_states.take(), (Lines{"delayer: Timeout started@600", "delayer: Transition started->stopped",
                                      "delayer: Exit started", "delayer: Enter stopped"}));
    EXPECT_EQ(counter.count, 1) << "not again by the delayer";

    // The second run stays on past the delay. Nothing is notified at 599 ms, and the last
    // millisecond brings the timeout and the second notification.
    security(true);
    settle();
    advance(599);
    settle();
    EXPECT_EQ(counter.count, 1);
    advance(1);
    settle();
    EXPECT_EQ(counter.count, 2) << "the machine ran for the whole delay";
    // take() emptied the list in the first run, so this holds the second run alone, without the
    // "Enter stopped" that came first at the beginning.
    EXPECT_EQ(m_states.take(),
              (Lines{"delayer: Transition stopped->started", "delayer: Exit stopped", "delayer: Enter started",
                     "delayer: Timeout started@600", "delayer: Transition started->stopped", "delayer: Exit started",
                     "delayer: Enter stopped"}));
    onControl([&](CRecordingSewControl& control) { control.getModelPatternSelectionType()->removeObserver(&counter); });
}

}  // namespace
}  // namespace sewctltest
