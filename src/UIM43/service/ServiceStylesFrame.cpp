// The service window's style functions of the builder's own frame widgets that no other group names: the card decks
// that show an optional entry, the framed panel that holds an entry or a tile, the test pages' status bar, the items
// of the service script lists and the weight measurement's result card of a machine without a tension gauge.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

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
// A script of a list: its picture at the left, then its text; selected blue
// on cyan, running on green.
constexpr SRow kStyleScriptEntryRows[] = {clause(0),
                                          frame(4),
                                          fill(192, 192, 192),
                                          foreFromModel(at(kLeft, 4, kMiddle, 0, kCut)),
                                          text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8),
                                          clause(2),
                                          frame(6),
                                          fill(0, 255, 255),
                                          foreFromModel(at(kLeft, 4, kMiddle, 0, kCut)),
                                          text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 255, 8),
                                          clause(4),
                                          frame(4),
                                          fill(0, 255, 0),
                                          foreFromModel(at(kLeft, 4, kMiddle, 0, kCut)),
                                          text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleScriptEntry{0, nullptr, nullptr, nullptr, kStyleScriptEntryRows};
// As the weight measurement's other failure cards.
constexpr SRow kStyleResultNoTensionGaugeRows[] = {
    clause(0),
    frame(7),
    fill(255, 128, 128),
    line(128, 128, 128),
    text("No thread tension gauge!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white()),
    clause(2),
    frame(7),
    fill(255, 255, 128),
    text("No thread tension gauge!", at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8),
    fore("OFF", at(kLeft, 10, kMiddle, 0, kCut), white())};
constexpr SMember kStyleResultNoTensionGauge{0, nullptr, nullptr, nullptr, kStyleResultNoTensionGaugeRows};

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

void styleScriptEntry(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleScriptEntry);
}

void styleResultNoTensionGauge(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleResultNoTensionGauge);
}

namespace servicestyle {
std::span<const SEntry> frameStyles()
{
    static constexpr SEntry kEntries[] = {
        {"styleOptionalEntryDeck", &styleOptionalEntryDeck},       {"styleFramedPanel", &styleFramedPanel},
        {"styleStatusBarScriptText", &styleStatusBarScriptText},   {"styleScriptEntry", &styleScriptEntry},
        {"styleResultNoTensionGauge", &styleResultNoTensionGauge},
    };
    return kEntries;
}
}  // namespace servicestyle

}  // namespace UIM43
