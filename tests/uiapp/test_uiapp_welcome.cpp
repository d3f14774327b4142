// The welcome window: its status table, the logo with the welcome text, the debug sequence on the kit timer and the main application's start-up that drives it.
#include "WelcomeFixture.h"

#include "UIM43/popups/CUIWinWelcome.h"

#include "MACI/CMsgMACSystemInitialized.h"
#include "UIF/CUIFCardDeck.h"

#include <gtest/gtest.h>

#include <string>

namespace uiapptest {
namespace {

using UICUtil::IUIWinWelcome;

class CNoticeCount : public UIF::CUIFModelCB {
public:
    void modelChanged() override { ++count; }
    int count{0};
};

// The status and text rules need no screen: the window is not built.
class UiWelcomeStatus : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.statusModel()->addObserver(&m_status);
        m_window.welcomeTextModel()->addObserver(&m_text);
    }
    // The counters are declared after the window and are therefore destroyed before it. Without
    // this the window's models would keep pointers to observers that no longer exist.
    void TearDown() override
    {
        m_window.statusModel()->removeObserver(&m_status);
        m_window.welcomeTextModel()->removeObserver(&m_text);
    }

    UIM43::CUIWinWelcome m_window;
    CNoticeCount m_status;
    CNoticeCount m_text;
};

// One step: a status to set, or a text (null: none) to hand over.
struct SStep {
    // Selects which of the other two members counts: the text when true, the status when false.
    // The unused one is filled with 0 or null.
    bool isText;
    std::int32_t status;
    const char* text;
};

// A start-up sequence with the status it must end in and the number of notices the status model
// must have sent on the way.
struct SStatusCase {
    const char* name;
    std::vector<SStep> steps;
    std::int32_t status;
    int statusNotices;
};

TEST_F(UiWelcomeStatus, statusAndText_followTheStartUp_andTheDebugWordOnlyExactly)
{
    // In the first case the debug word sets status 4 and sends one notice; the welcome status 1 is
    // then refused, so 4 stays and the count stays 1. Statuses 2 and 3 do replace 4, each with a
    // second notice. Setting a status that already holds sends nothing.
    const SStatusCase cases[] = {
        {"debug word, then welcome keeps debug", {{true, 0, "VORNA"}, {false, 1, nullptr}}, 4, 1},
        {"debug word, then start replaces it", {{true, 0, "VORNA"}, {false, 1, nullptr}, {false, 3, nullptr}}, 3, 2},
        {"debug word, then 0 is refused", {{true, 0, "VORNA"}, {false, 0, nullptr}}, 4, 1},
        {"debug word, then waiting replaces it", {{true, 0, "VORNA"}, {false, 2, nullptr}}, 2, 2},
        {"lower case is no debug word", {{true, 0, "vorna"}}, 0, 0},
        {"longer text is no debug word", {{true, 0, "VORNA "}}, 0, 0},
        {"same status twice notifies once", {{false, 1, nullptr}, {false, 1, nullptr}}, 1, 1},
        {"debug word twice switches once", {{true, 0, "VORNA"}, {true, 0, "VORNA"}}, 4, 1},
        {"welcome, then start", {{false, 1, nullptr}, {false, 3, nullptr}}, 3, 2},
    };
    for (const SStatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on a window of its own with status 0; the fixture's window would carry
        // the status over from the case before.
        UIM43::CUIWinWelcome window;
        CNoticeCount notices;
        window.statusModel()->addObserver(&notices);
        for (const SStep& step : c.steps) {
            if (step.isText) {
                window.setWelcomeText(step.text);
            } else {
                window.setAppStatus(step.status);
            }
        }
        EXPECT_EQ(window.appStatus(), c.status);
        // The status is kept as an integer for the application and as a float in the model, and
        // both must agree.
        EXPECT_EQ(window.statusModel()->value(), static_cast<float>(c.status));
        EXPECT_EQ(notices.count, c.statusNotices);
        // The counter dies before the window at the end of this pass, so it has to be taken off
        // the model first.
        window.statusModel()->removeObserver(&notices);
    }
}

TEST_F(UiWelcomeStatus, longTextIsCutTo99_andNullKeepsTheTextButStillNotifies)
{
    // The highest status is 4, the debug one; a lower maximum would leave no room for it in the
    // model.
    EXPECT_EQ(m_window.statusModel()->maximum(), 4.0f);
    m_window.setWelcomeText(std::string(150, 'x').c_str());
    EXPECT_EQ(m_window.welcomeText(), std::string(99, 'x'));
    m_window.setWelcomeText("Hello");
    m_window.setWelcomeText(nullptr);
    EXPECT_EQ(m_window.welcomeText(), "Hello");
    // Three calls, three notices: the 150 characters, "Hello" and the null, which changes nothing
    // but still notifies. None of the texts is the debug word, so the status model stays silent.
    EXPECT_EQ(m_text.count, 3);
    EXPECT_EQ(m_status.count, 0);
}

TEST_F(UiWelcomeStatus, debugEndScript_clearsTheWelcomeTextThenSaves)
{
    const std::string script = UIM43::CUIWinWelcome::debugEndScript();
    const auto change = script.find("CCmdPARChangeParameter");
    const auto save = script.find("CMsgPARSaveParameterSettings");
    // Both finds must succeed before the positions are compared: npos is the largest value, so a
    // missing save would otherwise pass as coming after the change.
    ASSERT_NE(change, std::string::npos);
    ASSERT_NE(save, std::string::npos);
    EXPECT_LT(change, save);
    EXPECT_NE(script.find("<ParamName>VXK_WELCOME_TEXT</ParamName>"), std::string::npos);
}

class UiWelcomeScreen : public WelcomeFixture {
protected:
    UIM43::CUIWinWelcome* welcome() { return m_app->welcomeWindow(); }
    // Announces the initialised system with its welcome text, then settles and pumps, so that the
    // caller can check status and screen straight away.
    void systemInitialized(const char* text)
    {
        MACI::CMsgMACSystemInitialized::CMsgMACSystemInitializedSender().sendMsgMACSystemInitialized(text);
        settle();
        pump();
    }
};

TEST_F(UiWelcomeScreen, initialised_showsTheLogoWithTheWelcomeText_andTheStartEmptiesIt)
{
    ASSERT_NE(welcome(), nullptr);
    EXPECT_EQ(welcome()->appStatus(), IUIWinWelcome::kStatusWelcome);
    publishText(kWelcomeTextId, "Welcome");
    EXPECT_TRUE(expectScreen("welcome_logo.png"));
    enter(0);
    EXPECT_EQ(welcome()->appStatus(), IUIWinWelcome::kStatusStarted);
    EXPECT_TRUE(expectScreen("popups_sewing.png"));
    // The test entered the run mode itself, so the window must not have asked for an initial one.
    EXPECT_EQ(m_peer->initialModes, 0);
}

TEST_F(UiWelcomeScreen, buildingTwice_buildsOneTree)
{
    PegThing* first = welcome()->root();
    ASSERT_NE(first, nullptr);
    // A second call on the window thread, where the tree lives. It must leave the first root in
    // place and must not hang another one beside it, hence the count of the children.
    runOn(m_thread, [&] { welcome()->createWindow(m_root.get()); });
    EXPECT_EQ(welcome()->root(), first);
    std::size_t children = 0;
    for (PegThing* child = m_root->getFirstChild(); child != nullptr; child = child->getNext()) {
        ++children;
    }
    EXPECT_EQ(children, 1u);
}

TEST_F(UiWelcomeScreen, debugWord_aTap_startsAtOnce_keepingTheDebugMode)
{
    systemInitialized("VORNA");
    EXPECT_EQ(welcome()->appStatus(), IUIWinWelcome::kStatusDebug);
    EXPECT_TRUE(expectScreen("welcome_debug_confirm.png"));
    // While the confirm card is up the start is held back.
    EXPECT_EQ(m_peer->initialModes, 0);
    tap(240, 136);
    EXPECT_TRUE(expectScreen("welcome_debug_starting.png"));
    EXPECT_EQ(m_peer->initialModes, 1);
    // Without a change or a save the stored debug word remains, and with it the debug mode for the
    // next start.
    EXPECT_TRUE(m_peer->takeChanges().empty());
    EXPECT_EQ(m_peer->saves, 0);
    // The last card stays: nothing more is sent.
    ticks(130);
    EXPECT_EQ(m_peer->initialModes, 1);
}

TEST_F(UiWelcomeScreen, debugWord_withoutATap_endsTheDebugMode_thenStarts)
{
    systemInitialized("VORNA");
    // Stops one tick short of the card's time: the confirm card must still be there, and the
    // single tick after it must bring the next card.
    ticks(UIM43::CUIWinWelcome::kDebugCardTicks - 1);
    EXPECT_TRUE(expectScreen("welcome_debug_confirm.png"));
    ticks(1);
    EXPECT_TRUE(expectScreen("welcome_debug_deactivated.png"));
    // The welcome text, parameter 259, is emptied and then saved once. The initial mode is not yet
    // asked for, because the "deactivated" card has its own full time to run first.
    EXPECT_EQ(m_peer->takeChanges(), (std::vector<std::string>{"259=''"}));
    EXPECT_EQ(m_peer->saves, 1);
    EXPECT_EQ(m_peer->initialModes, 0);
    ticks(UIM43::CUIWinWelcome::kDebugCardTicks);
    EXPECT_TRUE(expectScreen("welcome_debug_starting.png"));
    EXPECT_EQ(m_peer->initialModes, 1);
    // Still one save: the step to the last card sends the initial mode and nothing else.
    EXPECT_EQ(m_peer->saves, 1);
}

TEST_F(UiWelcomeScreen, systemInitialized_withAText_showsIt_withoutOneAsksForTheInitialMode)
{
    systemInitialized("Hello");
    EXPECT_EQ(welcome()->welcomeText(), "Hello");
    EXPECT_EQ(welcome()->appStatus(), IUIWinWelcome::kStatusWelcome);
    EXPECT_EQ(m_peer->initialModes, 0);
    // An empty text leaves nothing to show, so the initial mode is requested at once, whereas
    // "Hello" above kept the window waiting.
    systemInitialized("");
    EXPECT_EQ(m_peer->initialModes, 1);
}

}  // namespace
}  // namespace uiapptest
