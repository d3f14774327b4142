// Finding widgets of the sewing window's tree by their place among their parent's children, and the card a deck shows.
#pragma once

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFVisualAspect.h"
#include "UIF/CUIFWidget.h"

#include "support/screen/WidgetAs.h"

#include <gtest/gtest.h>

namespace sewwintest {

using testsupport::cardAs;
using testsupport::childAs;
using testsupport::shownCardAs;
using testsupport::widgetAs;

// The child at `index` in add order (null beyond the last, or without a
// parent: a lookup before it failed; `testsupport::childAs` reports a miss).
inline UIF::CUIFWidget* childAt(const PegThing* parent, int index)
{
    PegThing* thing = parent != nullptr ? parent->getFirstChild() : nullptr;
    for (int i = 0; i < index && thing != nullptr; ++i) {
        thing = thing->getNext();
    }
    return UIF::CUIFWidget::asWidget(thing);
}

inline UIF::CUIFWidget* lastChildOf(const PegThing* parent)
{
    UIF::CUIFWidget* last = nullptr;
    for (PegThing* thing = parent != nullptr ? parent->getFirstChild() : nullptr; thing != nullptr;
         thing = thing->getNext()) {
        last = UIF::CUIFWidget::asWidget(thing);
    }
    return last;
}

// The index of the card `deck` shows, -1 for none (or without a deck).
inline int shownCard(const UIF::CUIFCardDeck* deck)
{
    return testsupport::shownIndex(deck);
}

// Gives an empty card a fill: a deck shows no card that draws nothing.
inline void paintCard(UIF::CUIFWidget* widget)
{
    ASSERT_NE(widget, nullptr);
    auto* aspect = new UIF::CUIFVisualAspect(0);
    aspect->fillColor() = UIF::CUIFColor(10, 20, 30, 0);
    widget->addVisualAspect(aspect);
}

}  // namespace sewwintest
