// The tutorial box: its tree against its transcribed rows, the introduction with its page, the next key going on to
// the tutorial page that fits the machine (with or without the fabric feed in Y) under the breadcrumbs, the fifth
// breadcrumb sliding in on the kit clock, and the keys that end the box.
#include "CardPictures.h"
#include "MsgBoxFixture.h"

#include "../uifw/CTestBitmapFactory.h"

#include "UIM43/application/LookInspector.h"

#include "SYMI/ISystemMGR.h"
#include "UICI/CUIConfirmationToken.h"
#include "UICI/IMIEMapAction.h"
#include "UICI/IUIMainApp.h"
#include "UICUtil/CMIEMapAction.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"

#include "support/CStateRecorder.h"
#include "support/LookLines.h"
#include "support/screen/WidgetAs.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace msgboxtest {
namespace {

using UICUtil::IUIWinMsgBox;
using Lines = std::vector<std::string>;
using testsupport::childAs;
using testsupport::childWidgets;
using testsupport::widgetAs;
using testsupport::withoutVerdict;

// A system manager that knows only the components it is given.
class CComponents : public SYMI::ISystemMGR {
public:
    explicit CComponents(std::vector<std::string> names) : m_names(std::move(names)) {}
    void registerSubSystem(SYMI::ISubSystemMGR* /*manager*/) override {}
    bool isSubSystemRegistered(const std::string& name) override
    {
        return std::find(m_names.begin(), m_names.end(), name) != m_names.end();
    }
    void resolveRelation(SYMI::ISubSystemMGR* /*usedManager*/) override {}
    void registerModeMaster(SYMI::IChangeRunModeCB* /*modeMaster*/) override {}
    void changeRunMode(std::int32_t /*runMode*/, std::int32_t /*subMode*/,
                       SYMI::IChangeRunModeCB* /*requester*/) override
    {
    }
    void terminate() override {}
    // The one system manager while the test runs, and none after.
    void install() { setInstance(this); }
    static void uninstall() { setInstance(nullptr); }

private:
    std::vector<std::string> m_names;
};

// Long pages under every name, recording the names asked for.
class CTutorialPages : public uifwtest::CTestBitmapFactory {
public:
    UIF::IUIFTextProvider* streamForName(const char* page) override
    {
        asked.emplace_back(page);
        return new UIF::CUIFSimpleTextProvider(m_page.c_str(), false);
    }
    std::vector<std::string> asked;

private:
    std::string m_page = [] {
        std::string text = "<html><body>";
        for (int line = 0; line < 60; ++line) {
            text += "<p>Line " + std::to_string(line) + "</p>";
        }
        return text + "</body></html>";
    }();
};

// The knob mapper: each action it makes writes what it does into the recorder's sequence when it runs.
class CKnobNotes : public UICI::IMIEMapAction {
public:
    explicit CKnobNotes(CStateRecorder& states) : m_states(states) {}
    UICI::IUIAction* createActionPopAction(std::int32_t encoderCode) override
    {
        return new CNote(m_states, "pop " + std::to_string(encoderCode));
    }
    UICI::IUIAction* createActionPushAction(std::int32_t encoderCode, UICI::IUIAction* /*action*/,
                                            float /*factor*/) override
    {
        return new CNote(m_states, "push action " + std::to_string(encoderCode));
    }
    UICI::IUIAction* createActionPushNULLAction(std::int32_t encoderCode) override
    {
        return new CNote(m_states, "push nothing " + std::to_string(encoderCode));
    }
    UICI::IUIAction* createActionPushParamAction(std::int32_t encoderCode, UICI::CUIParamAdapter* /*adapter*/,
                                                 float /*degreesPerRange*/, float /*step*/) override
    {
        return new CNote(m_states, "push parameter " + std::to_string(encoderCode));
    }
    UICI::IUIAction* createActionPushValueAction(std::int32_t encoderCode, UIF::CUIFValueModel* model,
                                                 float degreesPerRange, float step) override
    {
        // Which page's scroll model it binds: the page asked for last is the one on show.
        scrolled.push_back(model);
        return new CNote(m_states, "push " + std::to_string(encoderCode) + " " +
                                       std::to_string(static_cast<int>(degreesPerRange)) + " " +
                                       std::to_string(static_cast<int>(step)));
    }
    std::vector<UIF::CUIFValueModel*> scrolled;

private:
    class CNote : public UICI::IUIAction {
    public:
        CNote(CStateRecorder& states, std::string line) : m_states(states), m_line(std::move(line)) {}
        void run(float /*context*/) override { m_states.note(m_line); }

    private:
        CStateRecorder& m_states;
        std::string m_line;
    };
    CStateRecorder& m_states;
};

// The main application the box reaches the knob mapper through.
class CKnobApp : public UICI::IUIMainApp {
public:
    explicit CKnobApp(UICI::IMIEMapAction& knobs) : m_knobs(knobs) {}
    UICI::IMIEMapAction* mieMapAction() override { return &m_knobs; }
    UICI::IUISubApp* objectByKind(std::int32_t /*runMode*/, std::int32_t /*subMode*/) override { return nullptr; }
    void initializeStep(UICI::CUIConfirmationToken* token) override { token->release(); }

private:
    UICI::IMIEMapAction& m_knobs;
};

class MsgBoxTutorial : public MsgBoxFixture {
protected:
    void SetUp() override
    {
        MsgBoxFixture::SetUp();
        m_previous = UIF::bitmapStreamFactory();
        UIF::setBitmapStreamFactory(&m_pages);
    }
    void TearDown() override
    {
        MsgBoxFixture::TearDown();
        UIF::setBitmapStreamFactory(m_previous);
        CComponents::uninstall();
    }
    std::int32_t show() { return IUIWinMsgBox::show(16, "", {}, &m_box, ""); }
    UIF::CUIFWidget* card() const
    {
        auto* cards = widgetAs<UIF::CUIFCardDeck>(m_box->root()->getFirstChild(), "the message box's card deck");
        return childAs(cards, 0, "the tutorial's card");
    }
    UIF::CUIFCardDeck* steps() const { return childAs<UIF::CUIFCardDeck>(card(), 0, "the tutorial's step deck"); }
    UIF::CUIFWidget* shownStep() const { return childAs(steps(), 0, "the step on show"); }
    // The tutorial's variant deck and the HTML page of the card it shows.
    UIF::CUIFCardDeck* variants() const
    {
        const std::vector<UIF::CUIFWidget*> step = childWidgets(shownStep());
        return widgetAs<UIF::CUIFCardDeck>(step.empty() ? nullptr : step.back(), "the tutorial's variant deck");
    }
    UIF::CUIFHTMLPanel* shownTutorialPage() const
    {
        return childAs<UIF::CUIFHTMLPanel>(childAs(variants(), 0, "the variant's holder"), 0, "the tutorial page");
    }
    // The introduction's page frame (the step's second child) and its scroll model.
    UIF::CUIFValueModel* introductionScroll() const
    {
        auto* frame =
            childAs<UIF::CUIFPanel>(childAs(shownStep(), 1, "the introduction's frame"), 0, "the introduction's page");
        return frame != nullptr ? frame->scrollModel() : nullptr;
    }
    static float selected(const UIF::CUIFCardDeck* deck)
    {
        return deck != nullptr && deck->selector() != nullptr ? deck->selector()->value() : -1.0f;
    }
    void ticks(int count)
    {
        for (int one = 0; one < count; ++one) {
            m_queue.timerTick();
        }
    }
    void closeBox() { m_box->onMsgUICMessageBoxClose(asClose(closeRequest(0))); }

    static constexpr int kNextX = 395 + 37, kKeysY = 222 + 20;
    static constexpr int kCancelX = 315 + 37;
    static constexpr int kCloseX = 440 + 19, kCloseY = 3 + 19;

    CTutorialPages m_pages;
    UIF::IUIFBitmapStreamFactory* m_previous{nullptr};
    IUIWinMsgBox* m_box{nullptr};
};

// The "card 16" block of cards.txt.
Lines transcribedTutorial()
{
    std::ifstream in(VXK_MSGBOX_CARDS_FILE);
    Lines block;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (line == "frame" || line.rfind("card ", 0) == 0 || line.rfind("keyboard ", 0) == 0) {
            inside = line == "card 16";
            continue;
        }
        if (inside) {
            block.push_back(line);
        }
    }
    return block;
}

TEST_F(MsgBoxTutorial, theCard_listsItsTranscribedRows_theIntroductionShown)
{
    const Lines expected = transcribedTutorial();
    ASSERT_FALSE(expected.empty());
    then([&] {
        EXPECT_EQ(withoutVerdict(UIM43::describeTree(card())), expected);
        closeBox();
    });
    show();
}

TEST_F(MsgBoxTutorial, opensOnTheIntroduction_nextShowsTheTutorialPageThatFitsTheMachine_andEndsNothing)
{
    struct SCase {
        std::vector<std::string> components;
        const char* page;
        std::size_t card;
    };
    const SCase cases[] = {
        {{}, "t298.htm", 0},
        {{"FFY"}, "t154.htm", 1},
        {{"EBY", "ffy"}, "t298.htm", 0},
    };
    for (const SCase& one : cases) {
        SCOPED_TRACE(one.page);
        CComponents components(one.components);
        components.install();
        m_pages.asked.clear();
        then([&] {
            // The introduction: its page inset in the page frame, read when it is shown.
            const std::vector<UIF::CUIFWidget*> introduction = childWidgets(shownStep());
            ASSERT_EQ(introduction.size(), 4u);
            auto* page = childAs<UIF::CUIFHTMLPanel>(introduction[1], 0, "the introduction's page");
            ASSERT_NE(page, nullptr);
            EXPECT_EQ(page->pageName(), "m99.htm");
            EXPECT_EQ(m_pages.asked, (std::vector<std::string>{"m99.htm"}));
            postTap(kNextX, kKeysY);
        });
        then([&] {
            EXPECT_EQ(selected(steps()), 1.0f);
            // Close, four breadcrumbs, the fifth's holder, the variant deck.
            EXPECT_EQ(childWidgets(shownStep()).size(), 7u);
            EXPECT_EQ(selected(variants()), static_cast<float>(one.card));
            ASSERT_NE(shownTutorialPage(), nullptr);
            EXPECT_EQ(shownTutorialPage()->pageName(), one.page);
            // Only the page on show is read.
            EXPECT_EQ(m_pages.asked, (std::vector<std::string>{"m99.htm", one.page}));
            // No key changes the variant; the next key ended nothing.
            postTap(kNextX, kKeysY);
        });
        then([&] {
            EXPECT_EQ(selected(variants()), static_cast<float>(one.card));
            closeBox();
        });
        EXPECT_EQ(show(), IUIWinMsgBox::kNotConfirmed);
        CComponents::uninstall();
    }
}

TEST_F(MsgBoxTutorial, theFifthBreadcrumb_slidesInFromSixtyFourPixelsLeft_halvingEachTick_theOthersStill)
{
    std::vector<int> offsets;
    std::vector<int> others;
    thenTap(kNextX, kKeysY);
    for (int tick = 0; tick < 8; ++tick) {
        then([&] {
            const std::vector<UIF::CUIFWidget*> tutorial = childWidgets(shownStep());
            ASSERT_EQ(tutorial.size(), 7u);
            PegThing* const holder = tutorial[5];
            PegThing* const crumb = childAs(holder, 0, "the fifth breadcrumb");
            ASSERT_NE(crumb, nullptr);
            offsets.push_back(crumb->getRect().left - holder->getRect().left);
            others.push_back(tutorial[4]->getRect().left);
            ticks(1);
        });
    }
    then([&] { closeBox(); });
    show();
    EXPECT_EQ(offsets, (std::vector<int>{-64, -32, -16, -8, -4, -2, -1, 0}));
    EXPECT_EQ(others, std::vector<int>(8, 135));
}

TEST_F(MsgBoxTutorial, cancelAndBothCloseKeys_endTheBoxWith1)
{
    thenTap(kCancelX, kKeysY);
    EXPECT_EQ(show(), IUIWinMsgBox::kNotConfirmed);
    thenTap(kCloseX, kCloseY);
    EXPECT_EQ(show(), IUIWinMsgBox::kNotConfirmed);
    thenTap(kNextX, kKeysY);
    thenTap(kCloseX, kCloseY);
    EXPECT_EQ(show(), IUIWinMsgBox::kNotConfirmed);
    EXPECT_TRUE(m_queue.steps.empty());
}

TEST_F(MsgBoxTutorial, knobs_scrollTheIntroduction_thenTheTutorialPage_theIntroductionsBindingsPoppedFirst)
{
    CStateRecorder states;
    CKnobNotes knobs(states);
    CKnobApp app(knobs);
    // The knobs' part of the sequence (the application's own states left out).
    auto knobLines = [&] {
        Lines out;
        for (const std::string& line : states.lines()) {
            if (line.rfind("push ", 0) == 0 || line.rfind("pop ", 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    };
    UIF::CUIFValueModel* introduction = nullptr;
    then([&] {
        introduction = introductionScroll();
        EXPECT_EQ(knobLines(), (Lines{"push 1 720 0", "push 2 720 0"}));
        postTap(kNextX, kKeysY);
    });
    then([&] {
        // Hiding the introduction gives the knobs back before the tutorial page takes them.
        EXPECT_EQ(knobLines(),
                  (Lines{"push 1 720 0", "push 2 720 0", "pop 1", "pop 2", "push 1 720 0", "push 2 720 0"}));
        closeBox();
    });
    show();
    // Three pages made two pushes each; the introduction's pair binds its own scroll model, the pair pushed on
    // show of the tutorial the shown page's.
    ASSERT_EQ(knobs.scrolled.size(), 6u);
    EXPECT_EQ(knobs.scrolled[0], introduction);
    EXPECT_EQ(knobs.scrolled[1], introduction);
}

TEST_F(MsgBoxTutorial, oneRotationOfKnob1_scrollsThePageOnShowByHalfItsRange)
{
    UICUtil::CUIManualIncrementEncoder knob(1);
    UICUtil::CUIManualIncrementEncoder::CMIEMapAction knobs;
    knobs.addEncoder(&knob);
    CKnobApp app(knobs);
    auto halfTurnedRange = [&](UIF::CUIFValueModel* scroll) {
        ASSERT_NE(scroll, nullptr);
        const float range = scroll->maximum() - scroll->minimum();
        EXPECT_GT(range, 100.0f);
        EXPECT_EQ(scroll->value(), scroll->minimum());
        // The encoder's rotation is one tick until a turn says otherwise.
        knob.applyIncrements(1);
        EXPECT_NEAR(scroll->value() - scroll->minimum(), range / 2.0f, 1.0f);
    };
    then([&] {
        EXPECT_EQ(knob.stackSize(), 1u);
        halfTurnedRange(introductionScroll());
        postTap(kNextX, kKeysY);
    });
    then([&] {
        // The introduction's binding popped, the tutorial page's pushed.
        EXPECT_EQ(knob.stackSize(), 1u);
        ASSERT_NE(shownTutorialPage(), nullptr);
        halfTurnedRange(shownTutorialPage()->scrollModel());
        closeBox();
    });
    show();
    pump();
    EXPECT_EQ(knob.stackSize(), 0u);
    knobs.removeEncoder(&knob);
}

}  // namespace
}  // namespace msgboxtest
