// The service window's style functions of the builder's own frame widgets that no other group names: the card decks
// that show an optional entry and the card that holds the entry.
#include "UIM43/ServiceStyles.h"

#include "UIM43/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

constexpr SRow kStyleOptionalEntryDeckRows[] = {clause(0), frame(2),
                                                text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleOptionalEntryDeck{0, nullptr, nullptr, nullptr, kStyleOptionalEntryDeckRows};
constexpr SRow kStyleOptionalEntryCardRows[] = {clause(0), frame(2)};
constexpr SMember kStyleOptionalEntryCard{0, nullptr, nullptr, nullptr, kStyleOptionalEntryCardRows};

}  // namespace
}  // namespace servicestyle

void styleOptionalEntryDeck(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleOptionalEntryDeck);
}

void styleOptionalEntryCard(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleOptionalEntryCard);
}

namespace servicestyle {
std::span<const SEntry> frameStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleOptionalEntryDeck", &styleOptionalEntryDeck},
        {"styleOptionalEntryCard", &styleOptionalEntryCard},
    };
    return kEntries;
}
}  // namespace servicestyle

}  // namespace UIM43
