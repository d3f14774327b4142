// The service area's buttonhole calibration page (its sub mode, the result field over the test responses with the save on success, the sensitivities after their labels) and its three instruction pages (their sub modes and pages, the knobs scrolling the text only while it is shown, the page shown again with its request when the area is opened again).
#include "SetupDataFixture.h"

#include "SRCI/CMsgSRCTestResponse.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIF/CUIFHTMLPanel.h"

#include <set>
#include <string>

namespace setupwintest {
namespace {

// The setup menu's machine-settings button (neither component, or the
// embroidery module only) and the machine-settings menu's service button.
constexpr int kMachineButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kServiceButton[] = {6 + 161 + 72, 42 + 114 + 51};
constexpr int kRootCrumb[] = {20, 22};
constexpr int kServiceCrumb[] = {119, 22};
// The service menu's entries without the embroidery module, and the packing
// position with it (the entries panel at (6, 42)).
constexpr int kButtonholeEntry[] = {6 + 11 + 110, 42 + 8 + 50};
constexpr int kCleaningEntry[] = {6 + 11 + 110, 42 + 114 + 50};
constexpr int kOilingEntry[] = {6 + 236 + 110, 42 + 114 + 50};
constexpr int kPackingEntry[] = {6 + 11 + 110, 42 + 8 + 50};
// The third step's value lines (panel at (317, 50)).
constexpr int kValueA[] = {317 + 48 + 25, 50 + 78 + 11};
constexpr int kValueB[] = {317 + 48 + 25, 50 + 104 + 11};

constexpr int kButtonholeCard = 2;
// The result deck with an empty card selected.
constexpr int kEmpty = -1;
constexpr int kCleaningCard = 3;
constexpr int kOilingCard = 4;
constexpr int kPackingCard = 5;

// The length-measurement component's answers, as the test injects them.
class CCalibration : public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {};

class SetupWindowServicePages : public SetupDataFixture {
protected:
    void SetUp() override
    {
        SetupDataFixture::SetUp();
        m_calibration = makeOn<CCalibration>(m_peerThread);
    }
    void TearDown() override
    {
        destroyOn(m_peerThread, m_calibration);
        SetupDataFixture::TearDown();
    }
    // The service menu shown, the requests so far taken.
    void openService(std::set<std::string> names = {})
    {
        components(std::move(names));
        openMenu();
        tap(kMachineButton[0], kMachineButton[1]);
        tap(kServiceButton[0], kServiceButton[1]);
        requests();
    }
    UIF::CUIFCardDeck* serviceDeck() { return window().serviceDeck(); }
    int serviceCard() { return shown(serviceDeck()); }
    // The buttonhole page's result deck, its only deck.
    int resultCard()
    {
        UIF::CUIFCardDeck* found = nullptr;
        const auto search = [&](auto& self, PegThing* thing) -> void {
            for (PegThing* child = thing->getFirstChild(); child != nullptr && found == nullptr;
                 child = child->getNext()) {
                found = dynamic_cast<UIF::CUIFCardDeck*>(child);
                if (found == nullptr) {
                    self(self, child);
                }
            }
        };
        runOn(m_thread, [&] { search(search, serviceDeck()->card(kButtonholeCard)->widget()); });
        return found != nullptr ? shown(found) : -2;
    }
    void respond(std::uint32_t response)
    {
        runOn(m_peerThread, [&] { m_calibration->sendMsgSRCTestResponse(response); });
        settle();
        pump();
    }
    // The text panel of instruction page `card`: page > frame > text.
    UIF::CUIFHTMLPanel* text(int card)
    {
        UIF::CUIFHTMLPanel* found = nullptr;
        runOn(m_thread, [&] {
            for (PegThing* child = serviceDeck()->card(static_cast<std::size_t>(card))->widget()->getFirstChild();
                 child != nullptr && found == nullptr; child = child->getNext()) {
                if (child->getFirstChild() != nullptr) {
                    found = dynamic_cast<UIF::CUIFHTMLPanel*>(child->getFirstChild());
                }
            }
        });
        return found;
    }
    float scroll(UIF::CUIFHTMLPanel* panel)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = panel->scrollModel()->value(); });
        return value;
    }
    float scrollMaximum(UIF::CUIFHTMLPanel* panel)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = panel->scrollModel()->maximum(); });
        return value;
    }
    std::size_t knobBindings(std::int32_t code) { return m_app->knob(code)->stackSize(); }
    // `delta` steps of 32 a revolution on knob `code`, once the knob rests.
    void turnKnob(std::int32_t code, std::int32_t delta)
    {
        m_turns.sendMsgMIEEncoderValueChanged(code, delta, 32);
        settle();
        advance(UICUtil::CUIManualIncrementEncoder::kBurstMs);
        settle();
        pump();
    }

    std::unique_ptr<CCalibration> m_calibration;
};

TEST_F(SetupWindowServicePages, theButtonholePage_asksForItsSubMode_andItsResultFollowsTheResponses)
{
    openService();
    tap(kButtonholeEntry[0], kButtonholeEntry[1]);
    ASSERT_EQ(serviceCard(), kButtonholeCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,109"}));
    // The machine enters the sub mode: the test state starts at 0, an empty
    // field (a card that draws nothing: the deck shows none).
    enter(3, 109);
    EXPECT_EQ(resultCard(), kEmpty);
    const struct {
        std::uint32_t response;
        int card;
        Lines sent;
    } steps[] = {
        {1, 1, {}},
        // Done: the settings are saved once as the card shows, not again
        // while it stays.
        {3, 3, {"Save"}},
        {3, 3, {}},
        {4, 4, {}},
        {2, kEmpty, {}},
        {0, kEmpty, {}},
        {3, 3, {"Save"}},
        // Beyond the last card: the last card.
        {7, 4, {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.response);
        respond(step.response);
        EXPECT_EQ(resultCard(), step.card);
        EXPECT_EQ(requests(), step.sent);
    }
    // The page itself sends no test command and no further request.
    EXPECT_EQ(serviceCard(), kButtonholeCard);
}

TEST_F(SetupWindowServicePages, theSensitivities_showAfterTheirLabels_andEveryChangeAtOnce)
{
    define(268, EKind::kLong, 120.0f, 0.0f, 1000.0f);
    define(269, EKind::kLong, 130.0f, 0.0f, 1000.0f);
    openService();
    tap(kButtonholeEntry[0], kButtonholeEntry[1]);
    EXPECT_EQ(textAt(kValueA[0], kValueA[1]), "120");
    EXPECT_EQ(textAt(kValueB[0], kValueB[1]), "130");
    publish(268, 421.0f);
    EXPECT_EQ(textAt(kValueA[0], kValueA[1]), "421");
    publish(269, 7.0f);
    EXPECT_EQ(textAt(kValueB[0], kValueB[1]), "7");
}

TEST_F(SetupWindowServicePages, theInstructionPages_askForTheirSubModes_andHoldTheirPages)
{
    const struct {
        std::set<std::string> names;
        const int* entry;
        int card;
        const char* request;
        const char* page;
    } pages[] = {
        {{}, kCleaningEntry, kCleaningCard, "Mode 3,166", "t154.htm"},
        {{}, kOilingEntry, kOilingCard, "Mode 3,185", "t058.htm"},
        {{"EBY"}, kPackingEntry, kPackingCard, "Mode 3,1", "t145.htm"},
    };
    for (const auto& one : pages) {
        SCOPED_TRACE(one.page);
        openService(one.names);
        // On the release.
        press(one.entry[0], one.entry[1]);
        EXPECT_EQ(serviceCard(), 0);
        release(one.entry[0], one.entry[1]);
        EXPECT_EQ(serviceCard(), one.card);
        EXPECT_EQ(requests(), (Lines{one.request}));
        UIF::CUIFHTMLPanel* const page = text(one.card);
        ASSERT_NE(page, nullptr);
        runOn(m_thread, [&] { EXPECT_EQ(page->pageName(), one.page); });
        // Back to the menu and in again: the same page, asked for again.
        tap(kServiceCrumb[0], kServiceCrumb[1]);
        EXPECT_EQ(serviceCard(), 0);
        tap(one.entry[0], one.entry[1]);
        EXPECT_EQ(requests(), (Lines{one.request}));
        runOn(m_thread, [&] { EXPECT_EQ(page->pageName(), one.page); });
        enter(0, 0);
    }
}

TEST_F(SetupWindowServicePages, whileAnInstructionPageShows_bothKnobsScrollItsText_andAfterLeavingNeither)
{
    openService({"EBY"});
    const std::size_t before1 = knobBindings(1);
    const std::size_t before2 = knobBindings(2);
    tap(kPackingEntry[0], kPackingEntry[1]);
    ASSERT_EQ(serviceCard(), kPackingCard);
    EXPECT_EQ(knobBindings(1), before1 + 1);
    EXPECT_EQ(knobBindings(2), before2 + 1);
    UIF::CUIFHTMLPanel* const page = text(kPackingCard);
    ASSERT_NE(page, nullptr);
    // The text is longer than its panel; two revolutions scroll through it.
    const float maximum = scrollMaximum(page);
    ASSERT_GT(maximum, 32.0f);
    EXPECT_EQ(scroll(page), 0.0f);
    turnKnob(1, 16);
    const float half = scroll(page);
    EXPECT_NEAR(half, maximum / 4.0f, 1.0f);
    turnKnob(2, 16);
    EXPECT_NEAR(scroll(page), maximum / 2.0f, 1.0f);
    turnKnob(1, 64);
    EXPECT_EQ(scroll(page), maximum);
    turnKnob(2, -8);
    EXPECT_LT(scroll(page), maximum);
    const float left = scroll(page);

    tap(kServiceCrumb[0], kServiceCrumb[1]);
    EXPECT_EQ(knobBindings(1), before1);
    EXPECT_EQ(knobBindings(2), before2);
    turnKnob(1, 8);
    turnKnob(2, -8);
    EXPECT_EQ(scroll(page), left);
}

TEST_F(SetupWindowServicePages, theOilingPageLeftByTheSetupCrumb_showsAgainFromTheMachineSettings_andAsksAgain)
{
    openService();
    tap(kOilingEntry[0], kOilingEntry[1]);
    EXPECT_EQ(requests(), (Lines{"Mode 3,185"}));
    tap(kRootCrumb[0], kRootCrumb[1]);
    EXPECT_EQ(shown(window().pageDeck()), 0);
    requests();
    // The group keeps the service area, the area its oiling page.
    tap(kMachineButton[0], kMachineButton[1]);
    EXPECT_EQ(shown(window().machineSettingsDeck()), 4);
    EXPECT_EQ(serviceCard(), kOilingCard);
    EXPECT_EQ(requests(), (Lines{"Mode 3,185"}));
}

}  // namespace
}  // namespace setupwintest
