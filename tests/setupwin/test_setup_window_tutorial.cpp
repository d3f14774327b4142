// The home screen's tutorial over the built data directory: its page, the two knobs scrolling it by their steps while it is shown, and nothing after its close.
#include "WelcomeFixture.h"

#include "support/screen/WidgetAs.h"

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "UICUtil/CUIManualIncrementEncoder.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIM43/setup/CUISubAppSetup.h"
#include "UIM43/setup/CUIWinSetup.h"

#include <gtest/gtest.h>

namespace setupwintest {
namespace {

class SetupWindowTutorial : public uiapptest::WelcomeFixture {
protected:
    UIM43::CUIWinSetup& window() const { return *m_app->setup()->window(); }
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerDown ? 1 : 0;
        m_queue.post(message);
        pump();
    }
    // Tutorial page > inner panel > tutorial deck > its second card > frame > page.
    UIF::CUIFHTMLPanel* page()
    {
        UIF::CUIFHTMLPanel* found = nullptr;
        runOn(m_thread, [&] {
            UIF::CUIFWidget* const inner = testsupport::childAs(
                testsupport::cardAs(window().homeDeck(), 6, "the tutorial page"), 0, "its inner panel");
            auto* deck = testsupport::childAs<UIF::CUIFCardDeck>(inner, 0, "the tutorial deck");
            UIF::CUIFWidget* const frame =
                testsupport::childAs(testsupport::cardAs(deck, 1, "the tutorial's page card"), 0, "the page frame");
            found = testsupport::childAs<UIF::CUIFHTMLPanel>(frame, 0, "the tutorial's page");
        });
        return found;
    }
    float scroll(UIF::CUIFHTMLPanel* panel)
    {
        float value = 0.0f;
        runOn(m_thread, [&] { value = panel->scrollModel()->value(); });
        return value;
    }
    // `delta` ticks of 32 a revolution on knob `code`.
    void turn(std::int32_t code, std::int32_t delta)
    {
        MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender().sendMsgMIEEncoderValueChanged(code, delta,
                                                                                                           32);
        settle();
        // A burst of knob steps takes effect once the knob rests.
        advance(UICUtil::CUIManualIncrementEncoder::kBurstMs);
        settle();
        pump();
    }
    std::size_t knobBindings(std::int32_t code) { return m_app->knob(code)->stackSize(); }
};

TEST_F(SetupWindowTutorial, theKnobsScrollThePageByTheirSteps_whileItIsShown_andNotAfterItsClose)
{
    enter(3, 183);
    ticks(1);
    const std::size_t before1 = knobBindings(1);
    const std::size_t before2 = knobBindings(2);
    // The tutorial opens on the press, on its hourglass for one tick.
    pointer(PegMsg::kPointerDown, 177, 222);
    pointer(PegMsg::kPointerUp, 177, 222);
    EXPECT_EQ(knobBindings(1), before1);
    ticks(1);
    EXPECT_EQ(knobBindings(1), before1 + 1);
    EXPECT_EQ(knobBindings(2), before2 + 1);
    UIF::CUIFHTMLPanel* const html = page();
    ASSERT_NE(html, nullptr);
    EXPECT_EQ(scroll(html), 0.0f);
    // One step of 32 a revolution: knob 1 moves 20; knob 2 moves 40 and
    // lands on a multiple of 40 (60 + 40 rounds to 120).
    turn(1, 1);
    EXPECT_EQ(scroll(html), 20.0f);
    turn(1, 2);
    EXPECT_EQ(scroll(html), 60.0f);
    turn(2, 1);
    EXPECT_EQ(scroll(html), 120.0f);
    turn(1, -1);
    EXPECT_EQ(scroll(html), 100.0f);

    // The close button, on release, returns to the mode selection.
    pointer(PegMsg::kPointerDown, 455, 24);
    pointer(PegMsg::kPointerUp, 455, 24);
    EXPECT_EQ(knobBindings(1), before1);
    EXPECT_EQ(knobBindings(2), before2);
    turn(1, 3);
    turn(2, 1);
    EXPECT_EQ(scroll(html), 100.0f);
}

}  // namespace
}  // namespace setupwintest
