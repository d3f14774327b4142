// The stitch-regulator window in the entered screen area (run mode 6, sub mode 6) with a machine on its own thread
// that keeps the parameters a test publishes and answers their change requests: what the region and view tests
// share, and how they find the tree's decks and widgets.
#pragma once

#include "AreaMachineFixture.h"
#include "UiAppFixture.h"

#include "UIM43/regulator/CUISubAppZRG.h"
#include "UIM43/regulator/CUIWinZRG.h"

#include "MACI/CMsgMACChangeSystemMode.h"
#include "PARI/CMsgPARSaveParameterSettings.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "PARI/MessageCreators.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFValueModel.h"

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace zrgwintest {

using PARI::CVariant;
using uiapptest::Lines;

// The machine's side: keeps the parameters the test publishes, answers a
// change request of one of them by broadcasting it with the new value, and
// notes the requests, the mode requests and the save requests.
class CMachine : public uiapptest::CParameterMachine,
                 public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsReceiver,
                 public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeReceiver {
public:
    void onMsgPARSaveParameterSettings(const PARI::CMsgPARSaveParameterSettings& /*message*/) override { note("save"); }
    void onMsgMACChangeSystemMode(const MACI::CMsgMACChangeSystemMode& message) override
    {
        note("mode " + std::to_string(message.getRunMode()) + "," + std::to_string(message.getSubMode()));
    }
};

using uiapptest::boolParameter;
using uiapptest::floatParameter;
using uiapptest::longParameter;
using uiapptest::parameter;

using Found = std::function<bool(UIF::CUIFWidget*)>;

// Every widget of the tree, the cards of decks included, that `match` takes.
inline void collect(PegThing* thing, const Found& match, std::vector<UIF::CUIFWidget*>& found)
{
    if (auto* widget = UIF::CUIFWidget::asWidget(thing); widget != nullptr && match(widget)) {
        found.push_back(widget);
    }
    if (auto* deck = dynamic_cast<UIF::CUIFCardDeck*>(thing)) {
        for (std::size_t index = 0; index < deck->cardCount(); ++index) {
            if (UIF::CUIFWidget* card = deck->card(index)->widget()) {
                collect(card, match, found);
            }
        }
        return;
    }
    for (PegThing* child = thing->getFirstChild(); child != nullptr; child = child->getNext()) {
        collect(child, match, found);
    }
}

inline bool hasLook(UIF::CUIFWidget* widget, const char* look)
{
    return widget->lookName() != nullptr && std::strcmp(widget->lookName(), look) == 0;
}

// The card the deck shows, -1 for none.
inline int shown(const UIF::CUIFCardDeck* deck)
{
    for (std::size_t index = 0; index < deck->cardCount(); ++index) {
        if (deck->currentCard() == deck->card(index)) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

class ZrgAppFixture : public uiapptest::AreaMachineFixture<uiapptest::UiAppFixture, CMachine> {
protected:
    void SetUp() override
    {
        AreaMachineFixture::SetUp();
        // The beep key's save request is a message made by its name.
        PARI::registerMessageCreators();
        m_area = m_app->stitchRegulator();
        enter(6, 6);
        // Single-pattern sewing, as the machine announces it.
        publish(boolParameter(81, false));
        ticks(kSlideTicks);
    }

    UIM43::CUIWinZRG* window() const { return m_area->window(); }
    // The decks under `under` that `match` takes, in tree order; without
    // `under`, those of the main view (every view has its own side bar).
    std::vector<UIF::CUIFCardDeck*> decks(const Found& match, PegThing* under = nullptr)
    {
        std::vector<UIF::CUIFWidget*> found;
        runOn(m_thread, [&] {
            collect(
                under != nullptr ? under : window()->viewDeck()->card(0)->widget(),
                [&](UIF::CUIFWidget* widget) {
                    return dynamic_cast<UIF::CUIFCardDeck*>(widget) != nullptr && match(widget);
                },
                found);
        });
        std::vector<UIF::CUIFCardDeck*> made;
        for (UIF::CUIFWidget* widget : found) {
            made.push_back(static_cast<UIF::CUIFCardDeck*>(widget));
        }
        return made;
    }
    UIF::CUIFCardDeck* deckOn(UIF::CUIFValueModel* selector)
    {
        const std::vector<UIF::CUIFCardDeck*> found =
            decks([selector](UIF::CUIFWidget* widget) { return widget->model() == selector; });
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The deck whose first card has `look`.
    UIF::CUIFCardDeck* deckOfCards(const char* look)
    {
        const std::vector<UIF::CUIFCardDeck*> found = decks([look](UIF::CUIFWidget* widget) {
            auto* deck = static_cast<UIF::CUIFCardDeck*>(widget);
            return deck->cardCount() > 0 && deck->card(0)->widget() != nullptr &&
                   hasLook(deck->card(0)->widget(), look);
        });
        return found.empty() ? nullptr : found.front();
    }
    // The deck whose first card holds a widget of `look`.
    UIF::CUIFCardDeck* deckHolding(const char* look)
    {
        const std::vector<UIF::CUIFCardDeck*> found = decks([look](UIF::CUIFWidget* widget) {
            auto* deck = static_cast<UIF::CUIFCardDeck*>(widget);
            if (deck->cardCount() == 0 || deck->card(0)->widget() == nullptr) {
                return false;
            }
            auto* child = UIF::CUIFWidget::asWidget(deck->card(0)->widget()->getFirstChild());
            return child != nullptr && hasLook(child, look);
        });
        return found.size() == 1 ? found.front() : nullptr;
    }
    UIF::CUIFValueModel* adapter(std::int32_t id)
    {
        UIF::CUIFValueModel* made = nullptr;
        runOn(m_thread, [&] { made = window()->getParamAdapter(id); });
        return made;
    }
    void tap(int x, int y)
    {
        for (const std::uint16_t type : {PegMsg::kPointerDown, PegMsg::kPointerUp}) {
            PegMessage message(type);
            message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
            message.data = type == PegMsg::kPointerDown ? 1 : 0;
            m_queue.post(message);
            pump();
        }
        settle();
        ticks(kSlideTicks);
    }

    UIM43::CUISubAppZRG* m_area{nullptr};
};

}  // namespace zrgwintest
