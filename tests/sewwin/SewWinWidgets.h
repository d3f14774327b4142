// Finding widgets of the sewing window's tree by their place among their parent's children, and the card a deck shows.
#pragma once

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

namespace sewwintest {

// The child at `index` in add order (null beyond the last).
inline UIF::CUIFWidget* childAt(PegThing* parent, int index)
{
    PegThing* thing = parent->getFirstChild();
    for (int i = 0; i < index && thing != nullptr; ++i) {
        thing = thing->getNext();
    }
    return UIF::CUIFWidget::asWidget(thing);
}

inline UIF::CUIFWidget* lastChildOf(PegThing* parent)
{
    UIF::CUIFWidget* last = nullptr;
    for (PegThing* thing = parent->getFirstChild(); thing != nullptr; thing = thing->getNext()) {
        last = UIF::CUIFWidget::asWidget(thing);
    }
    return last;
}

// The index of the card `deck` shows, -1 for none.
inline int shownCard(const UIF::CUIFCardDeck* deck)
{
    for (std::size_t i = 0; i < deck->cardCount(); ++i) {
        if (deck->currentCard() != nullptr && deck->card(i) == deck->currentCard()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Gives an empty card a fill: a deck shows no card that draws nothing.
inline void paintCard(UIF::CUIFWidget* widget)
{
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = UIF::CUIFColor(10, 20, 30, 0);
    widget->addVisualAspect(aspect);
}

}  // namespace sewwintest
