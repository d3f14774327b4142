// Reaching a widget of a window's tree (or a widget's model) in a test: one that is missing or of another type fails
// the test where it was looked for, and the test goes on without it instead of ending the test program.
#pragma once

#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFWidget.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <source_location>
#include <string_view>
#include <vector>

namespace testsupport {

// `thing` as a `Wanted`, or null after failing the test at the caller's line
// with `place` (where the test looked, as a reader finds it on the screen:
// "the keyboard's mode deck", "first child of the stitch list"). Null in,
// from a lookup that failed before, is reported the same way. Whoever uses
// the answer checks it first (ASSERT in a test body; on a framework thread
// or in a step of a modal run, hand it out or skip what needs it).
template <typename Wanted, typename Thing>
Wanted* widgetAs(Thing* thing, std::string_view place, std::source_location where = std::source_location::current())
{
    if (thing == nullptr) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << "nothing at " << place;
        return nullptr;
    }
    auto* wanted = dynamic_cast<Wanted*>(thing);
    if (wanted == nullptr) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "the widget at " << place << " is of another type";
    }
    return wanted;
}

// The child at `index` (in add order) of `parent` as a `Wanted`; missing (a
// null parent, too few children) or of another type fails as `widgetAs`.
template <typename Wanted = UIF::CUIFWidget>
Wanted* childAs(const PegThing* parent, std::size_t index, std::string_view place,
                std::source_location where = std::source_location::current())
{
    PegThing* child = parent != nullptr ? parent->getFirstChild() : nullptr;
    for (std::size_t i = 0; i < index && child != nullptr; ++i) {
        child = child->getNext();
    }
    return widgetAs<Wanted>(child, place, where);
}

// The widget of card `index` of `deck`; a null deck, a card beyond the last
// or one without a widget fails as `widgetAs`.
template <typename Wanted = UIF::CUIFWidget>
Wanted* cardAs(const UIF::CUIFCardDeck* deck, std::size_t index, std::string_view place,
               std::source_location where = std::source_location::current())
{
    UIF::CUIFCardDeck::CCard* card = deck != nullptr && index < deck->cardCount() ? deck->card(index) : nullptr;
    return widgetAs<Wanted>(card != nullptr ? card->widget() : nullptr, place, where);
}

// The widget of the card `deck` shows, as `cardAs`.
template <typename Wanted = UIF::CUIFWidget>
Wanted* shownCardAs(const UIF::CUIFCardDeck* deck, std::string_view place,
                    std::source_location where = std::source_location::current())
{
    UIF::CUIFCardDeck::CCard* card = deck != nullptr ? deck->currentCard() : nullptr;
    return widgetAs<Wanted>(card != nullptr ? card->widget() : nullptr, place, where);
}

// The index of the card `deck` shows; -1 for none or without a deck (a
// lookup before failed).
inline int shownIndex(const UIF::CUIFCardDeck* deck)
{
    for (std::size_t i = 0; deck != nullptr && i < deck->cardCount(); ++i) {
        if (deck->currentCard() != nullptr && deck->card(i) == deck->currentCard()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The children of `parent` that are widgets, in add order (none without a
// parent); another child fails as `widgetAs` and is left out.
inline std::vector<UIF::CUIFWidget*> childWidgets(const PegThing* parent,
                                                  std::source_location where = std::source_location::current())
{
    std::vector<UIF::CUIFWidget*> widgets;
    for (PegThing* child = parent != nullptr ? parent->getFirstChild() : nullptr; child != nullptr;
         child = child->getNext()) {
        if (auto* widget = widgetAs<UIF::CUIFWidget>(child, "a child that is no widget", where)) {
            widgets.push_back(widget);
        }
    }
    return widgets;
}

}  // namespace testsupport
