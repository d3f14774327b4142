// The bobbin winder's speed pop-up: the model's state from the winder's broadcasts and requests, the pop-up it opens and closes, its buttons and the run modes that allow it.
#include "WelcomeFixture.h"

#include "UIM43/popups/CUIWinBobbinWinderSpeed.h"

#include "support/CStateRecorder.h"

#include "UICUtil/CUIModelBobbinWinderSpeed.h"
#include "UIF/CUIFDialog.h"
#include "UIF/CUIFValueButton.h"

#include <gtest/gtest.h>

namespace uiapptest {
namespace {

// The shipped beep type of the key feedback (parameter 86).
constexpr std::int32_t kFeedbackSound = 1;

// Each test acts from outside: broadcasts set the winder and the speed, taps press the buttons,
// and the outcome is read from the window, the screen picture and the peer's notes. The inherited
// publish settles and pumps twice, so the save request of a closing pop-up is already counted when
// it returns.
class UiBobbinWinder : public WelcomeFixture {
protected:
    UICUtil::CUIModelBobbinWinderSpeed* model() { return m_app->bobbinWinderModel(); }
    UIM43::CUIWinBobbinWinderSpeed* window() { return m_app->bobbinWinderWindow(); }
    // Sewing, with the speed at `speed`.
    void startSewing(std::int32_t speed = 600)
    {
        // The run mode has to come first: until one is entered the model is disabled and drops the
        // winder's announcements.
        enter(0);
        publishSpeed(speed);
        // Throws away the sounds noted so far, so that a test's next take() holds just its own.
        m_sounds->take();
    }
    // The open pop-up's widget at a point of the screen.
    UIF::CUIFWidget* widgetAt(int x, int y)
    {
        // Walks down from the pop-up's root to the deepest thing under the point. The root is
        // taken without a check of its own. Where siblings overlap, the last one in the list wins,
        // because a later match overwrites an earlier one. Child rectangles are compared with the
        // same screen point at every level.
        PegThing* found = nullptr;
        for (PegThing* thing = window()->root(); thing != nullptr;) {
            found = thing;
            PegThing* inner = nullptr;
            for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
                if (child->getRect().contains(PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)})) {
                    inner = child;
                }
            }
            thing = inner;
        }
        return UIF::CUIFWidget::asWidget(found);
    }
};

TEST_F(UiBobbinWinder, winderOn_opensThePopUpOnceWithASound_plusStepsTheSpeed_winderOffClosesAndSaves)
{
    startSewing();
    publishBool(kWinderId, true);
    EXPECT_TRUE(window()->isOpen());
    EXPECT_EQ(m_sounds->take(), (std::vector<std::int32_t>{kFeedbackSound}));
    EXPECT_TRUE(expectScreen("bobbin_popup.png"));

    tap(174, 143);
    EXPECT_EQ(m_peer->takeChanges(), (std::vector<std::string>{"258=605"}));
    // The result is 595 and not 600: the peer notes the first tap's request for 605 but broadcasts
    // no new value, so both taps step by 5 from the published 600.
    tap(120, 143);
    EXPECT_EQ(m_peer->takeChanges(), (std::vector<std::string>{"258=595"}));

    // The taps' own key feedback; the closing sounds nothing.
    m_sounds->take();
    publishBool(kWinderId, false);
    EXPECT_FALSE(window()->isOpen());
    EXPECT_EQ(m_peer->saves, 1);
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
    EXPECT_TRUE(m_sounds->take().empty());
}

TEST_F(UiBobbinWinder, eachFurtherAnnouncement_buildsAFreshPopUp_withSoundAndSave)
{
    startSewing();
    publishBool(kWinderId, true);
    // Kept for comparison only and never followed, since the next announcement replaces this
    // pop-up.
    UIF::CUIFWidget* first = window()->root();
    publishBool(kWinderId, true);
    EXPECT_TRUE(window()->isOpen());
    EXPECT_NE(window()->root(), first);
    EXPECT_EQ(m_sounds->take(), (std::vector<std::int32_t>{kFeedbackSound, kFeedbackSound}));
    // The one save comes from the pop-up that was replaced; the second is still open and has sent
    // none.
    EXPECT_EQ(m_peer->saves, 1);
    std::size_t children = 0;
    // Counts the dialogs directly under the presentation manager: a replaced pop-up left attached
    // there would make it two.
    for (PegThing* child = m_root->getFirstChild(); child != nullptr; child = child->getNext()) {
        children += dynamic_cast<UIF::CUIFDialog*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(children, 1u);
}

TEST_F(UiBobbinWinder, okAndClose_closeWhileTheWinderRuns_untilItIsAnnouncedAgain)
{
    startSewing();
    // The winder is never announced off between the passes, so the second pass also shows that a
    // repeated "on" reopens a pop-up closed by hand. Each closing saves once, which gives the 2
    // below.
    for (const PegPoint button : {PegPoint{377, 230}, PegPoint{411, 34}}) {
        publishBool(kWinderId, true);
        ASSERT_TRUE(window()->isOpen());
        tap(button.x, button.y);
        EXPECT_FALSE(window()->isOpen());
        EXPECT_TRUE(expectScreen("popups_sewing.png"));
    }
    EXPECT_EQ(m_peer->saves, 2);
}

TEST_F(UiBobbinWinder, atTheUpperLimit_plusIsDisabled_andHoldingItNeverWraps)
{
    // publishSpeed gives the limits 200 and 1000, so this speed starts at the maximum.
    startSewing(1000);
    publishBool(kWinderId, true);
    auto* plus = dynamic_cast<UIF::CUIFValueButton*>(widgetAt(174, 143));
    auto* minus = dynamic_cast<UIF::CUIFValueButton*>(widgetAt(120, 143));
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    EXPECT_FALSE(plus->isEnabled());
    EXPECT_TRUE(minus->isEnabled());
    tap(174, 143);
    EXPECT_TRUE(m_peer->takeChanges().empty());
    // Clicks the button object directly, since a tap on the disabled button sends nothing. The
    // request stays at 1000: neither 1005 nor a wrap to 200.
    runOn(m_thread, [&] { plus->click(9); });
    settle();
    EXPECT_EQ(m_peer->takeChanges(), (std::vector<std::string>{"258=1000"}));
}

struct SModeCase {
    std::int32_t runMode;
    std::int32_t subMode;
    bool allowed;
};

TEST_F(UiBobbinWinder, runModes_allowThePopUp_butNotProductionTestOrTheWindersOwnServiceTests)
{
    // In run mode 2 the sub-mode decides: 1 is allowed, while 45, 65 and 98 are not.
    const SModeCase cases[] = {{0, 0, true},  {1, 0, true},   {3, 1, true},   {6, 6, true},
                               {2, 1, true},  {2, 45, false}, {2, 65, false}, {2, 98, false},
                               {4, 0, false}, {5, 0, false},  {8, 0, false}};
    for (const SModeCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.runMode) + " " + std::to_string(c.subMode));
        EXPECT_EQ(UIM43::CUIMainApp::bobbinWinderAllowed(c.runMode, c.subMode), c.allowed);
    }
    // The table checks just the static rule; this enters a refused mode and shows that the model
    // then ignores a real announcement.
    enter(4);
    publishSpeed(600);
    publishBool(kWinderId, true);
    EXPECT_FALSE(window()->isOpen());
    EXPECT_FALSE(model()->isWinderOn());
}

TEST_F(UiBobbinWinder, beforeAnyRunMode_theModelIsDisabled_andEnablingDoesNotOpenUntilTheNextAnnouncement)
{
    // This announcement is lost, not kept for later: entering run mode 0 enables the model, but
    // the window stays closed until the winder is announced again.
    publishBool(kWinderId, true);
    EXPECT_FALSE(model()->isWinderOn());
    enter(0);
    EXPECT_TRUE(model()->isEnabledFlag());
    EXPECT_FALSE(window()->isOpen());
    publishBool(kWinderId, true);
    EXPECT_TRUE(window()->isOpen());
    publishBool(kWinderId, false);
}

TEST_F(UiBobbinWinder, aChangeRequest_readsTheStoredState_andNotifiesEvenUnchanged)
{
    enter(0);
    // Stores "off" before the observer is added, so this broadcast is not among the counted
    // notices.
    publishBool(kWinderId, false);
    int notices = 0;
    class CCount : public UIF::CUIFModelCB {
    public:
        explicit CCount(int& count) : m_count(count) {}
        void modelChanged() override { ++m_count; }

    private:
        int& m_count;
    } counter(notices);
    runOn(m_thread, [&] { model()->addObserver(&counter); });
    // The request asks for "on", yet the model reads the stored "off" again and still notifies
    // once. The peer does not serve this id, so it plays no part.
    PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender().sendMsgPARChangeParameter(kWinderId, true);
    settle();
    pump();
    EXPECT_FALSE(model()->isWinderOn());
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(window()->isOpen());
    EXPECT_EQ(model()->value(), 0.0f);
    // The counter is a local while the application's model outlives the test body, so it must be
    // taken off before returning.
    runOn(m_thread, [&] { model()->removeObserver(&counter); });
}

}  // namespace
}  // namespace uiapptest

namespace uiapptest {
namespace {

// The model's life on the window thread: the reactive base's chart without
// states of its own, listening from its initialisation on.
TEST_F(UiBobbinWinder, modelLife_runsTheChartOfTheReactiveBase)
{
    CStateRecorder states;
    std::unique_ptr<UICUtil::CUIModelBobbinWinderSpeed> own = makeOn<UICUtil::CUIModelBobbinWinderSpeed>(m_thread);
    // Watching starts before the thread is attached, so that the chart's very first entry is
    // recorded.
    states.watch(*own, "Model");
    runOn(m_thread, [&] {
        EXPECT_TRUE(own->isReady());
        EXPECT_TRUE(own->attachThread(m_thread));
    });
    // No run mode is entered here, so the flag is set by hand; without it the announcement below
    // would not switch the winder on.
    own->setEnabledFlag(true);
    own->initialize(token());
    settle();
    own->start();
    settle();
    publishBool(kWinderId, true);
    EXPECT_TRUE(own->isWinderOn());
    own->deinitialize(token());
    settle();
    // Terminating leaves the last state and then the chart itself, the final two lines expected;
    // they are collected before the model is destroyed.
    own->terminate();
    settle();
    std::vector<std::string> lines;
    for (const std::string& line : states.take()) {
        // Keeps the lines that start with "Model: " and cuts off those 7 characters.
        if (line.rfind("Model: ", 0) == 0) {
            lines.push_back(line.substr(7));
        }
    }
    // "initialized" and "started" lie inside "ready": starting does not leave "ready", while
    // de-initialising exits "started" first and then "ready". The winder's announcement adds no
    // line, as it is no state of the chart.
    EXPECT_EQ(lines, (std::vector<std::string>{"Enter CUIModelBobbinWinderSpeed",
                                               "Enter uninitialized",
                                               "Transition uninitialized->initializing",
                                               "Exit uninitialized",
                                               "Enter initializing",
                                               "Transition initializing->ready",
                                               "Exit initializing",
                                               "Enter ready",
                                               "Enter initialized",
                                               "Transition initialized->started",
                                               "Exit initialized",
                                               "Enter started",
                                               "Transition ready->uninitializing",
                                               "Exit started",
                                               "Exit ready",
                                               "Enter uninitializing",
                                               "Transition uninitializing->uninitialized",
                                               "Exit uninitializing",
                                               "Enter uninitialized",
                                               "Exit uninitialized",
                                               "Exit CUIModelBobbinWinderSpeed"}));
    destroyOn(m_thread, own);
}

}  // namespace
}  // namespace uiapptest
