// The service window's style functions of the builder's own frame widgets that no other group names: the card decks
// that show an optional entry, and the framed panel that holds an entry or a tile.
#include "UIM43/ServiceStyles.h"

#include "UIM43/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

constexpr SRow kStyleOptionalEntryDeckRows[] = {clause(0), frame(2),
                                                text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleOptionalEntryDeck{0, nullptr, nullptr, nullptr, kStyleOptionalEntryDeckRows};
constexpr SRow kStyleFramedPanelRows[] = {clause(0), frame(2)};
constexpr SMember kStyleFramedPanel{0, nullptr, nullptr, nullptr, kStyleFramedPanelRows};

}  // namespace
}  // namespace servicestyle

void styleOptionalEntryDeck(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleOptionalEntryDeck);
}

void styleFramedPanel(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleFramedPanel);
}

namespace servicestyle {
std::span<const SEntry> frameStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleOptionalEntryDeck", &styleOptionalEntryDeck},
        {"styleFramedPanel", &styleFramedPanel},
    };
    return kEntries;
}
}  // namespace servicestyle

}  // namespace UIM43
