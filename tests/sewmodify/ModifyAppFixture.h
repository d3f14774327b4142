// The sewing window's modify screen over the built data directory in the entered sewing area (run mode 0) with a machine on its own thread that keeps the parameters a test publishes, answers their change requests and notes removals, and a combination of three patterns in the controller's snapshot: what the screen tests share, and how they reach the screen's decks and widgets.
#pragma once

#include "AreaMachineFixture.h"
#include "WelcomeFixture.h"

#include "CombinationStitches.h"
#include "SewWinWidgets.h"

#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <string>
#include <vector>

namespace sewmodifytest {

using PARI::CVariant;
using testsupport::cardAs;
using testsupport::childAs;
using uiapptest::Lines;

// The machine's side: keeps the parameters the test publishes, answers a
// change request of one of them by broadcasting it with the new value, and
// notes every request ("id=value") and the removals ("remove <position>").
class CModifyMachine : public uiapptest::CParameterMachine,
                       public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationReceiver,
                       public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender {
public:
    CModifyMachine() : CParameterMachine(ENoted::kEveryRequest) {}

    // The combination of `patterns` straight seams, as the machine sends it
    // after every change.
    void sendCombination(std::int32_t patterns)
    {
        m_patterns = patterns;
        sendMsgSWCStitchSnapShot(sewsnaptest::straightSeams(patterns), 0);
    }
    void onMsgSewRemovePatternFromCombination(const SWCI::CMsgSWCRemovePatternFromCombination& message) override
    {
        note("remove " + std::to_string(message.getPosition()));
        // The test's combination keeps its patterns: a removal is only noted.
        sendCombination(m_patterns);
    }

private:
    std::int32_t m_patterns{0};
};

using uiapptest::boolParameter;
using uiapptest::floatParameter;
using uiapptest::longParameter;
using uiapptest::parameter;

using sewwintest::childAt;

class ModifyAppFixture : public uiapptest::AreaMachineFixture<uiapptest::WelcomeFixture, CModifyMachine> {
protected:
    static constexpr int kModifyScreen = 11;

    void SetUp() override
    {
        AreaMachineFixture::SetUp();
        enter(0);
        publish(boolParameter(81, true));
        // What the touches ask for: the selected pattern and its offsets.
        publish(longParameter(69, 0, 0, 100));
        for (const std::int32_t offset : {382, 383}) {
            publish(longParameter(offset, 0, -100000, 100000));
        }
        publish(floatParameter(215, 1.0f, 1.0f, 0.1f, 1.0f));
        // Three straight seams of 5 mm one after the other along the feed.
        loadCombination(3);
    }
    void loadCombination(std::int32_t patterns)
    {
        runOn(m_machineThread, [&] { m_machine->sendCombination(patterns); });
        settle();
        pump();
    }
    UIM43::CUIWinSewing* window() const { return m_app->sewing()->window(); }
    UICSew::CUICSewStitchSnapshotCombination* combination() const { return window()->getStitchSnapshotCombination(); }
    UIF::CUIFCardDeck* mainDeck() const { return window()->mainDeck(); }
    // The screen's frame and its modify deck.
    UIF::CUIFWidget* frame() const { return cardAs(mainDeck(), kModifyScreen, "the modify screen"); }
    UIF::CUIFCardDeck* modifyDeck() const { return childAs<UIF::CUIFCardDeck>(frame(), 0, "the modify deck"); }
    UIF::CUIFWidget* modifyCard(int card) const
    {
        return cardAs(modifyDeck(), static_cast<std::size_t>(card), "a card of the modify deck");
    }

    // Selects card `card` of `deck` the way the window's buttons do.
    void select(UIF::CUIFCardDeck* deck, int card)
    {
        choose(deck, card);
        ticks(kSlideTicks);
    }
    // The screen is reached from the window's main deck only.
    void openScreen() { select(mainDeck(), kModifyScreen); }
    void press(int x, int y) { post(PegMsg::kPointerDown, x, y); }
    void moveTo(int x, int y) { post(PegMsg::kPointerMove, x, y); }
    void release(int x, int y) { post(PegMsg::kPointerUp, x, y); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
        ticks(kSlideTicks);
    }
    // The screen point of `widget`'s centre.
    PegPoint centreOf(UIF::CUIFWidget* widget)
    {
        PegPoint point{};
        runOn(m_thread, [&] {
            const PegRect& rect = widget->getRect();
            point = PegPoint{static_cast<std::int16_t>((rect.left + rect.right) / 2),
                             static_cast<std::int16_t>((rect.top + rect.bottom) / 2)};
        });
        return point;
    }
    void tapOn(UIF::CUIFWidget* widget)
    {
        const PegPoint point = centreOf(widget);
        tap(point.x, point.y);
    }
    UIF::CUIFValueModel* adapter(std::int32_t id)
    {
        UIF::CUIFValueModel* made = nullptr;
        runOn(m_thread, [&] { made = window()->getParamAdapter(id); });
        return made;
    }

private:
    void post(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        m_queue.post(message);
        pump();
        settle();
        pump();
    }
};

}  // namespace sewmodifytest
