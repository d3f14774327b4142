// The service window's style functions of the builder's own frame widgets that no other group names: the card decks
// that show an optional entry, the framed panel that holds an entry or a tile, and the test pages' status bar.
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
constexpr SRow kStyleStatusBarScriptTextRows[] = {clause(0), frame(1),
                                                  text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 8)};
constexpr SMember kStyleStatusBarScriptText{0, nullptr, nullptr, nullptr, kStyleStatusBarScriptTextRows};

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

void styleStatusBarScriptText(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleStatusBarScriptText);
}

namespace servicestyle {
std::span<const SEntry> frameStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleOptionalEntryDeck", &styleOptionalEntryDeck},
        {"styleFramedPanel", &styleFramedPanel},
        {"styleStatusBarScriptText", &styleStatusBarScriptText},
    };
    return kEntries;
}
}  // namespace servicestyle

}  // namespace UIM43
