// The embroidery window's setting cards over the window fixture: taps and drags on the kit, the kit clock, parameters published as their owners would, the mode deck's card, and the lister's lines of a subtree.
#pragma once

#include "EbyWinFixture.h"

#include "UIM43/LookInspector.h"

#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <string>
#include <vector>

namespace ebywintest {

class EbyCardsFixture : public EbyWinFixture {
protected:
    using Lines = std::vector<std::string>;

    void tick(int count = 1)
    {
        for (int i = 0; i < count; ++i) {
            runOn(m_ui, [&] { m_queue.timerTick(); });
            pump();
        }
    }
    void pointer(std::uint16_t type, int x, int y)
    {
        PegMessage message(type);
        message.point = PegPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
        message.data = type == PegMsg::kPointerUp ? 0 : 1;
        runOn(m_ui, [&] { m_queue.post(message); });
        pump();
    }
    void press(int x, int y) { pointer(PegMsg::kPointerDown, x, y); }
    void release(int x, int y) { pointer(PegMsg::kPointerUp, x, y); }
    void tap(int x, int y)
    {
        press(x, y);
        release(x, y);
    }
    // Broadcasts a parameter as its owner would.
    void publish(PARI::CParameter* parameter)
    {
        PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender().sendMsgPARParameterChanged(
            PARI::CParameterRef(parameter));
        settle();
        pump();
    }
    void publishRange(std::int32_t id, float standard, float low, float high, float value)
    {
        auto* parameter = new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(standard),
                                               new PARI::CVariant(low), new PARI::CVariant(high));
        parameter->setValue(new PARI::CVariant(value));
        publish(parameter);
    }
    void publishText(std::int32_t id, const std::string& text)
    {
        publish(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(text.c_str())));
    }
    float mode()
    {
        float value = 0.0f;
        runOn(m_ui, [&] { value = window()->modeDeck()->selector()->value(); });
        return value;
    }
    // Sets the mode deck's value and lets a content slide out and in.
    void showMode(float value)
    {
        runOn(m_ui, [&] { window()->modeDeck()->selector()->setValue(value); });
        pump();
        tick(12);
    }
    UIF::CUIFWidget* modeCard(std::size_t card) { return cardOf(window()->modeDeck(), card); }
    // The content panel (48, 0, 432, 272) of setting card `card`.
    UIF::CUIFWidget* contentOf(std::size_t card)
    {
        UIF::CUIFWidget* found = nullptr;
        runOn(m_ui, [&] {
            PegThing* child = modeCard(card)->getFirstChild();
            for (; child != nullptr; child = child->getNext()) {
                const PegRect& rect = child->getRect();
                if (rect.right - rect.left + 1 == 432) {
                    found = UIF::CUIFWidget::asWidget(child);
                }
            }
        });
        return found;
    }
    // The children of `parent` in the order they were added.
    static std::vector<UIF::CUIFWidget*> childrenOf(const PegThing* parent)
    {
        std::vector<UIF::CUIFWidget*> children;
        for (PegThing* child = parent->getFirstChild(); child != nullptr; child = child->getNext()) {
            children.push_back(UIF::CUIFWidget::asWidget(child));
        }
        return children;
    }
    static int shownIndex(const UIF::CUIFCardDeck* deck)
    {
        for (std::size_t i = 0; i < deck->cardCount(); ++i) {
            if (deck->currentCard() != nullptr && deck->card(i) == deck->currentCard()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // The lister's lines under `root` without the aspect lines.
    static Lines widgetLines(PegThing* root)
    {
        Lines lines;
        for (const std::string& line : UIM43::describeTree(root)) {
            if (line.find("aspect ") == std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

}  // namespace ebywintest
