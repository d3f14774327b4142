// The sewing controller's models and actions: the repeat-count entry, the file-action and tutorial models, the coded
// action, the size variant kept for the same pattern, the category rules 8 and 14, the selected stitch's texts, the
// missing owner; and the sewing screen's actions (controller requests, stitch-setting messages, the advisor window).
#include "SewControlFixture.h"

#include "UICSew/CUIActionSewAddPatternToPersonalProgram.h"
#include "UICSew/CUIActionSewClearStitchSettings.h"
#include "UICSew/CUIActionSewEscape.h"
#include "UICSew/CUIActionSewModeDeleteCombination.h"
#include "UICSew/CUIActionSewModeLoadNewCombination.h"
#include "UICSew/CUIActionSewModeOverwriteCombination.h"
#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUIActionSewRemovePatternFromPersonalProgram.h"
#include "UICSew/CUIActionSewResetStitchSettings.h"
#include "UICSew/CUIActionSewRewindToStart.h"
#include "UICSew/CUIActionSewSaveStitchSettings.h"
#include "UICSew/CUIActionSewShowStitchAdvisor.h"
#include "UICSew/CUICSewStitchAdvisor.h"
#include "UICSew/IUICSewWinStitchAdvisor.h"
#include "UICSew/SewParamIds.h"
#include "UICSew/UICSewEvents.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "SWCI/CMsgSWCRewindToStart.h"
#include "SWCI/CMsgSWCSaveStitchSettings.h"
#include "USSI/CMsgUSSSet.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sewctltest {
namespace {

using UICSew::CUICSewControl;
namespace param = UICSew::param;
using Ids = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

// Serves the change requests of the repeat count and the sibling index, and
// takes the stitch-setting messages; notes each as a text.
class CStandInServer : public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                       public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsReceiver,
                       public SWCI::CMsgSWCRewindToStart::CMsgSWCRewindToStartReceiver,
                       public SWCI::CMsgSWCSaveStitchSettings::CMsgSWCSaveStitchSettingsReceiver {
public:
    // Serving is switched on for these two ids, which show up in the noted texts as 23 for the
    // repeat count and 562 for the sibling index.
    CStandInServer()
    {
        setServing(param::SEW_PATTERN_REPEAT_COUNT, true);
        setServing(param::SEW_PATTERN_SIBLING_INDEX, true);
    }
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override
    {
        // A change request is noted as id=value with the value read as an integer, so a repeat
        // count of 42 becomes "23=42".
        const PARI::CParameterRef& parameter = message.getParameter();
        note(std::to_string(parameter->getId()) + "=" + std::to_string(parameter->getValue()->getLong()));
    }
    void onMsgSWCResetStitchSettings(const SWCI::CMsgSWCResetStitchSettings& message) override
    {
        // The level comes first and the argument second, so "reset 2 0" is level 2 with argument
        // 0.
        note("reset " + std::to_string(message.getLevel()) + " " + std::to_string(message.getArgument()));
    }
    void onMsgSWCRewindToStart(const SWCI::CMsgSWCRewindToStart& /*message*/) override { note("rewind"); }
    void onMsgSWCSaveStitchSettings(const SWCI::CMsgSWCSaveStitchSettings& /*message*/) override { note("save"); }

    Texts take()
    {
        // Swaps the list for an empty one under the lock, so a check sees just what arrived since
        // the previous take().
        std::lock_guard<std::mutex> guard(m_lock);
        return std::exchange(m_texts, {});
    }

private:
    void note(const std::string& text)
    {
        // The handlers run on "UI" while the test body calls take() from its own thread, so both
        // sides need the lock.
        std::lock_guard<std::mutex> guard(m_lock);
        m_texts.push_back(text);
    }

    std::mutex m_lock;
    Texts m_texts;
};

// Adds to the common fixture a message server living on "UI", so that a test can compare what the
// controller and the actions send out.
class SewControlModels : public SewControlFixture {
protected:
    void SetUp() override
    {
        SewControlFixture::SetUp();
        m_server = makeOn<CStandInServer>(m_ui);
        // The return category is static and outlives a controller, so a value left by an earlier
        // test would leak into this one without the reset.
        CUICSewControl::s_returnCategory = 0;
    }
    void TearDown() override
    {
        // The controller goes first, while the server it sends to still exists; the server then
        // goes on "UI", the thread it was made on, before the base fixture takes its parts down.
        endControl();
        destroyOn(m_ui, m_server);
        SewControlFixture::TearDown();
    }

    // Plays the parameter's owner announcing a new value. The caller passes a newly made
    // parameter, which the reference built here takes over; settle() lets the receivers finish
    // before the test goes on.
    static void broadcast(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
    }

    std::unique_ptr<CStandInServer> m_server;
    // The advisor test's objects, made and let go on "UI".
    std::function<void()> m_cleanup;
    // Both pointers are members so that later calls on "UI" can reach the objects through this;
    // the references held on them are given back by m_cleanup.
    UICI::IUIAction* m_action{nullptr};
    UICSew::CUICSewStitchAdvisor* m_advisor{nullptr};
};

TEST_F(SewControlModels, repeatCount_isTruncated_andKeptWithinOneToNinetyNine)
{
    // The value is cut to a whole number and held within 1 to 99: 0.9 becomes 0 and is raised to
    // 1, 99.9 becomes 99. The 1.0e12 case does not fit 32 bits, so the limit has to apply before
    // the conversion to an integer, which would otherwise be undefined.
    const std::pair<double, std::int32_t> cases[] = {
        {0.0, 1}, {-5.0, 1}, {0.9, 1}, {1.0, 1}, {42.7, 42}, {99.9, 99}, {100.0, 99}, {150.0, 99}, {1.0e12, 99},
    };
    for (const auto& [typed, count] : cases) {
        EXPECT_EQ(CUICSewControl::CSelectPatternRepeatByNumberCB::repeatCount(typed), count) << typed;
    }
    // The number the entry reads as is requested as the pattern's repeat count.
    makeControl();
    // The same rule is followed through the entry's callback. A new callback object is used for
    // each number, so nothing carries over between them.
    for (const float typed : {0.0f, 150.0f, 42.7f}) {
        onControl([typed](CRecordingSewControl& /*control*/) {
            CUICSewControl::CSelectPatternRepeatByNumberCB().onTextNotification5(typed);
        });
    }
    settle();
    // The requests arrive in the order typed: 0 is raised to 1, 150 is lowered to 99 and 42.7
    // loses its fraction.
    EXPECT_EQ(m_server->take(), (Texts{"23=1", "23=99", "23=42"}));
}

TEST_F(SewControlModels, fileActionModel_keepsWholeValuesFromZeroToTwo_andIgnoresOthers)
{
    CUICSewControl::CModelFileAction model;
    CNotificationCounter counter;
    model.addObserver(&counter);
    // The rows build on each other: 3 and -1 are refused and leave the 2 of the first row, 1.5 is
    // accepted as 1.
    const std::pair<float, float> steps[] = {{2.0f, 2.0f}, {3.0f, 2.0f}, {-1.0f, 2.0f}, {1.5f, 1.0f}, {0.0f, 0.0f}};
    for (const auto& [set, kept] : steps) {
        model.setValue(set);
        EXPECT_EQ(model.value(), kept) << set;
    }
    // Three of the five values were accepted (2, 1.5 and 0), and the refused ones must not notify.
    EXPECT_EQ(counter.count, 3);
    // The counter is declared after the model and is destroyed before it, so it is taken off the
    // model's list while both exist.
    model.removeObserver(&counter);
}

TEST_F(SewControlModels, tutorialModel_togglesAboveZero_andClearsOtherwise)
{
    CUICSewControl::CModelTutorialIsActive model;
    // A value above zero flips the state instead of setting it, so the order matters: 1 turns it
    // on, a second 1 turns it off, 0.5 turns it on again. Zero and below give 0 whatever the state
    // was.
    const std::pair<float, float> steps[] = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const auto& [set, shown] : steps) {
        model.setValue(set);
        EXPECT_EQ(model.value(), shown) << set;
    }
}

TEST_F(SewControlModels, codedAction_queuesItsEvent_andUnknownCodesNothing)
{
    makeControl();
    // Codes 4 and 6 share the escape event. For 7 and 0 an action object is still returned and can
    // be executed, but it queues nothing.
    const std::pair<std::int32_t, Ids> cases[] = {
        {1, {UICSew::evUICSewBeginSaveId}},
        {2, {UICSew::evUICSewSaveId}},
        {3, {UICSew::evUICSewRemovePatternId}},
        {4, {UICSew::evUICSewEscapeId}},
        {5, {UICSew::evUICSewBeginDeleteId}},
        {6, {UICSew::evUICSewEscapeId}},
        {7, {}},
        {0, {}},
    };
    for (const auto& [code, events] : cases) {
        onControl([code](CRecordingSewControl& control) {
            UIF::IUIFActionCB* const action = control.createAction(code);
            action->execute(nullptr);
            action->release();
        });
        settle();
        // Compares the whole list, so an additional event would fail the case as well as a missing
        // one.
        EXPECT_EQ(m_control->takeEvents(), events) << code;
        // Back to the start for the next code.
        onControl([](CRecordingSewControl& control) { control.queue(new UICSew::evUICSewEscape); });
        settle();
        // The escape queued for the reset is itself recorded, so it is dropped here and does not
        // count towards the next code.
        m_control->takeEvents();
    }
}

TEST_F(SewControlModels, theSamePatternChosenTwice_requestsTheSizeVariantItHadBefore)
{
    makeControl();
    onControl([](CRecordingSewControl& control) { control.openCategory(1, {}, false); });
    settle();
    // Chooses a pattern the way the screen does, by setting the main catalog's value to the
    // entry's index in the category opened above.
    auto choose = [this](std::int32_t index) {
        onControl(
            [index](CRecordingSewControl& control) { control.getMainCatalog()->setValue(static_cast<float>(index)); });
        settle();
    };
    // Reports the size variant as if the server had changed it, which is how the controller learns
    // both of the operator's choice and of a fresh load.
    auto siblingIndex = [](std::int32_t index) {
        broadcast(new PARI::CParameter(param::SEW_PATTERN_SIBLING_INDEX, new PARI::CVariant(index)));
    };
    choose(0);
    siblingIndex(0);
    siblingIndex(2);  // the operator chose the third size
    // The first choice has no earlier variant to bring back, and the operator's own change to 2
    // must not be answered with a request.
    EXPECT_TRUE(m_server->take().empty());
    choose(0);
    siblingIndex(0);  // the load starts with the first size again
    // Pattern 0 was last seen with variant 2, and after the second choice it reports 0, so the
    // controller asks for 2 again.
    EXPECT_EQ(m_server->take(), Texts{"562=2"});
    // Once only; another pattern keeps its own.
    siblingIndex(1);
    // Variant 1 belongs to pattern 0. When pattern 1 reports variant 0 after being chosen, no
    // request may follow, since the remembered variant is not for it.
    choose(1);
    siblingIndex(0);
    EXPECT_TRUE(m_server->take().empty());
}

TEST_F(SewControlModels, categoryRules_eightAndFourteen_enterAndLeaveTheirViews)
{
    makeControl();
    onControl([](CRecordingSewControl& control) { control.openCategory(2, {}, false); });
    // One row holds the category value set on the model, then the chosen category, selection type
    // and saved type expected afterwards.
    struct Step {
        std::int32_t category;
        std::int32_t chosen;
        std::int32_t type;
        std::int32_t saved;
    };
    // From category 2 shown as a folder (type 1).
    const Step steps[] = {
        {14, 14, 5, 1},  // the families: type 5, the shown type saved
        {14, 2, 1, 1},   // again: back to the saved type and the category before
        {8, 8, 8, 1},    // the eighth view: type 8
        {2, 2, 1, 1},    // another category leaves it
        {14, 14, 5, 1},  // the families ...
        {8, 8, 8, 8},    // ... the eighth view chosen there becomes their saved type and is shown
    };
    for (const Step& step : steps) {
        // The getters are read in the same call as setValue(), before settle(), so the category
        // rules must have taken effect by the time setValue() returns.
        onControl([&](CRecordingSewControl& control) {
            control.getModelStitchCategory()->setValue(static_cast<float>(step.category));
            EXPECT_EQ(control.getChosenCategory(), step.chosen) << step.category;
            EXPECT_EQ(control.getPatternSelectionType(), step.type) << step.category;
            EXPECT_EQ(control.getSavedSelectionType(), step.saved) << step.category;
        });
        settle();
    }
}

TEST_F(SewControlModels, selectedStitch_showsTheNumber_andNoPictureWithoutThumbnail)
{
    makeControl();
    // A null text covers two outcomes: with a number present the long name is expected cut short,
    // without a number no text at all.
    struct Case {
        PARI::CVariant* number;
        const char* text;
    };
    // Longer than the 99 characters the model shows, so the test reaches the cut: of 120
    // characters the first 99 remain.
    const std::string longName(120, 'x');
    // A float is shown with two decimals, an integer without any. The variants are made once here
    // and handed to their parameter in the loop, so a row can be used a single time.
    const Case cases[] = {
        {new PARI::CVariant(12.5f), "12.50"},
        {new PARI::CVariant(std::int32_t{7}), "7"},
        {new PARI::CVariant(longName), nullptr},
        {nullptr, nullptr},
    };
    onControl([&](CRecordingSewControl& control) {
        CUICSewControl::CModelSelectedStitch& model = *control.getModelSelectedStitch();
        CNotificationCounter counter;
        model.addObserver(&counter);
        for (const Case& c : cases) {
            PCC::CCatalogNodeRef entry(new PCC::CCatalogEntry("E", nullptr));
            PARI::CParameterRef number(new PARI::CParameter(param::SEW_COMBINATION_NUMBER));
            number->setValue(c.number);
            entry->setProperty(number);
            model.setEntry(entry);
            const char* const text = model.textProvider()->text();
            if (c.number == nullptr) {
                EXPECT_EQ(text, nullptr);
            } else if (c.text == nullptr) {
                EXPECT_EQ(std::string(text), longName.substr(0, 99));
            } else {
                EXPECT_STREQ(text, c.text);
            }
            EXPECT_EQ(model.bitmapProvider(), nullptr);
        }
        // Setting an entry notifies once per call, also for the entry whose number has no value.
        EXPECT_EQ(counter.count, 4);
        // A thumbnail's bytes give a picture provider with white transparent; another value none.
        PCC::CCatalogNodeRef entry(new PCC::CCatalogEntry("T", nullptr));
        PARI::CParameterRef thumbnail(new PARI::CParameter(param::VXK_THUMBNAIL));
        // Four bytes are no complete picture; they suffice because the checks look at the
        // provider's kind and its transparent colour and do not draw it.
        const std::uint8_t bytes[] = {'B', 'M', 0, 0};
        thumbnail->setValue(new PARI::CVariant(BTI::CByteArray(bytes, sizeof bytes)));
        entry->setProperty(thumbnail);
        model.setEntry(entry);
        auto* const picture = dynamic_cast<UIF::CUIFStreamedBitmapProvider*>(model.bitmapProvider());
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->usesTransparentColor());
        EXPECT_EQ(picture->transparentColor(), 0xFFFFFFu);
        // Asking again returns the same object, so a widget may hold on to the provider while the
        // entry stays.
        EXPECT_EQ(model.bitmapProvider(), picture);
        model.removeObserver(&counter);
    });
}

TEST_F(SewControlModels, aModelOrActionWithoutItsController_assertsWithTheControllersSource)
{
    // Starts from an empty record, because the number of assertions is checked below.
    clearAssertions();
    {
        // The inner block ends both models before the record is read, so the count of two covers
        // their construction, the calls and their destruction. The calls must still return
        // harmless values: 0 for the category, disabled for the type.
        CUICSewControl::CModelStitchCategory category(nullptr);
        EXPECT_EQ(category.value(), 0.0f);
        category.setValue(3.0f);
        CUICSewControl::CModelPatternSelectionType type(nullptr);
        EXPECT_FALSE(type.isEnabled());
    }
    const auto found = assertions();
    ASSERT_EQ(found.size(), 2u);
    for (const auto& assertion : found) {
        EXPECT_EQ(assertion.first, "CUICSewControl");
    }
    clearAssertions();
}

// The screen's controller actions.

TEST_F(SewControlModels, eachControllerAction_firedTwice_queuesItsEventTwice)
{
    makeControl();
    using Make = std::function<UICSew::CUIActionSewControl*(CUICSewControl*)>;
    // Pairs a maker with the event expected from its action. Makers are needed because the
    // controller is rebuilt for every case and its address is not known yet.
    const std::pair<Make, std::int32_t> cases[] = {
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewAddPatternToPersonalProgram(c); },
         UICSew::evUICSewAddPatternToPersonalProgramId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewEscape(c); }, UICSew::evUICSewEscapeId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewModeDeleteCombination(c); },
         UICSew::evUICSewModeDeleteCombinationId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewModeLoadNewCombination(c); },
         UICSew::evUICSewModeLoadNewCombinationId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewModeOverwriteCombination(c); },
         UICSew::evUICSewModeOverwriteCombinationId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewRemoveAllPatterns(c); },
         UICSew::evUICSewRemoveAllPatternsId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewRemovePattern(c); }, UICSew::evUICSewRemovePatternId},
        {[](CUICSewControl* c) { return new UICSew::CUIActionSewRemovePatternFromPersonalProgram(c); },
         UICSew::evUICSewRemovePatternFromPersonalProgramId},
    };
    for (const auto& [make, event] : cases) {
        // A folder with free space, for the personal program's action.
        onControl([](CRecordingSewControl& control) { control.openCategory(1, {}, false); });
        onControl([&](CRecordingSewControl& control) {
            UICSew::CUIActionSewControl* const action = make(&control);
            // The reference is held over both runs, so it is one object that fires twice, which
            // shows that an action is not used up by its first run.
            action->retain();
            action->execute(nullptr);
            action->execute(nullptr);
            action->release();
        });
        settle();
        const Ids events = m_control->takeEvents();
        // The controller may queue further events in answer to these, so just the first two are
        // compared. The assertion must come first: stepping two places into a shorter list would
        // run past its end.
        ASSERT_GE(events.size(), 2u) << event;
        EXPECT_EQ(Ids(events.begin(), events.begin() + 2), (Ids{event, event}));
        // Back to the single mode's start.
        endControl();
        m_control.reset();
        makeControl();
    }
    // Without a controller: the assertion, then nothing.
    clearAssertions();
    auto* orphan = new UICSew::CUIActionSewEscape(nullptr);
    orphan->retain();
    orphan->execute(nullptr);
    orphan->release();
    ASSERT_EQ(assertions().size(), 1u);
    // The source named is the common base class and not the escape action, so the check for a
    // missing controller is the one shared by these actions.
    EXPECT_EQ(assertions().front().first, "CUIActionSewControl");
    clearAssertions();
}

TEST_F(SewControlModels, stitchSettingActions_sendTheirMessages_clearingTheWholeCombinationWhileAllAreSelected)
{
    makeControl();
    onControl([](CRecordingSewControl& control) {
        auto fire = [](UICI::IUIAction* action) {
            action->retain();
            action->execute(nullptr);
            action->release();
        };
        fire(new UICSew::CUIActionSewClearStitchSettings(&control));
        // From here on the combination view reports all patterns as selected, which changes the
        // argument of the next clear message from 1 to 0.
        control.getCombinationView()->getAllPatternsSelectedModel()->setValue(1.0f);
        fire(new UICSew::CUIActionSewClearStitchSettings(&control));
        fire(new UICSew::CUIActionSewClearStitchSettings(nullptr));
        fire(new UICSew::CUIActionSewResetStitchSettings);
        fire(new UICSew::CUIActionSewRewindToStart);
        fire(new UICSew::CUIActionSewSaveStitchSettings);
    });
    settle();
    // The clear action gives the first three lines: one pattern (2 1), all selected (2 0), and
    // without a controller the one-pattern form again (2 1). The reset action uses level 1.
    EXPECT_EQ(m_server->take(), (Texts{"reset 2 1", "reset 2 0", "reset 2 1", "reset 1 1", "rewind", "save"}));
}

// Notes the advisors it opens windows for.
class CNotedAdvisorFactory : public UICSew::IUICSewWinStitchAdvisor::IFactory {
public:
    // Keeps a reference to the caller's list, which must therefore live until the factory is
    // removed.
    explicit CNotedAdvisorFactory(std::vector<UICSew::CUICSewStitchAdvisor*>& opened) : m_opened(opened) {}
    void createWindow(UICSew::CUICSewStitchAdvisor* model) override { m_opened.push_back(model); }

private:
    std::vector<UICSew::CUICSewStitchAdvisor*>& m_opened;
};

// The advisor's owner here: it selects no pattern.
class CNoPatternSelection : public UICSew::ISewPatternSelector {
public:
    void registerSewControlCB(UICSew::ISewControlCB* /*callback*/, bool /*add*/) override {}
    void selectPatternByNumber(std::int32_t /*number*/) override {}
};
// At namespace scope, so it outlives the advisor that is given its address.
CNoPatternSelection g_noPatterns;

TEST_F(SewControlModels, showAdvisor_opensTheWindowThroughTheFactory_butNotWhileTheSecurityIsActive)
{
    std::vector<UICSew::CUICSewStitchAdvisor*> opened;
    // The security message is sent from "UI" and settled, so the advisor knows the new state
    // before the action is tried.
    auto send = [this](bool activate) {
        runOn(m_ui, [activate] { USSI::CMsgUSSSet::CMsgUSSSetSender().sendMsgUSSSet(activate); });
        settle();
    };
    runOn(m_ui, [&] {
        UICSew::IUICSewWinStitchAdvisor::registerFactory(new CNotedAdvisorFactory(opened));
        auto* advisor = new UICSew::CUICSewStitchAdvisor(&g_noPatterns);
        advisor->retain();
        auto* action = new UICSew::CUIActionSewShowStitchAdvisor(advisor);
        action->retain();
        // The action was given the advisor, so it is released first. Both references were taken on
        // "UI", and the clean-up is run there too.
        m_cleanup = [advisor, action] {
            action->release();
            advisor->release();
        };
        m_action = action;
        m_advisor = advisor;
    });
    send(true);
    runOn(m_ui, [this] { m_action->execute(nullptr); });
    EXPECT_TRUE(opened.empty());
    send(false);
    runOn(m_ui, [this] { m_action->execute(nullptr); });
    // Exactly one window: the attempt made while the security was active is dropped and not made
    // up for once it ends.
    EXPECT_EQ(opened, std::vector<UICSew::CUICSewStitchAdvisor*>{m_advisor});
    runOn(m_ui, [this] {
        // The factory still refers to the local list, so it is removed before the test returns.
        UICSew::IUICSewWinStitchAdvisor::removeFactory();
        m_cleanup();
    });
}

}  // namespace
}  // namespace sewctltest
