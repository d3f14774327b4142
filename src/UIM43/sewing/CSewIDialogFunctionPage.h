// The body of the pattern i-dialog's function page: the function grid of the pattern's attributes, the length-control column beside it and the bottom row (permanent reverse, back stepping, the pattern's own settings saved and reset).
#pragma once

#include "UIM43/sewing/CSewIDialogParts.h"

namespace UIF {
class CUIFCardDeck;
class CUIFGridPanel;
class CUIFPanel;
class CUIFScrollablePanel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

// Window thread, during one build.
class CSewIDialogFunctionPage {
public:
    using SPlace = CSewIDialogParts::SPlace;

    explicit CSewIDialogFunctionPage(CSewIDialogParts& parts) : m_parts(parts) {}

    // The body (9, 42, 227, 223) with its sliding panel.
    UIF::CUIFPanel* body();
    // The function grid alone (62, 0 in the scroll area): thirteen cells,
    // three to a row, in its inner scrollable panel.
    UIF::CUIFGridPanel* functionGrid();
    // The picture of the length-control column while no length control
    // applies (also on the whole-combination page).
    static UIF::CUIFPanel* inactiveBar(const SPlace& place);

private:
    UIF::CUIFCardDeck* mirrorOrSlitCell();
    UIF::CUIFCardDeck* securingCell();
    UIF::CUIFCardDeck* repeatCell();
    UIF::CUIFCardDeck* verticalMirrorCell();
    UIF::CUIFCardDeck* subdividerCell();
    UIF::CUIFCardDeck* combinationCell();
    UIF::CUIFCardDeck* upperBalanceCell();
    UIF::CUIFCardDeck* variantCell();
    UIF::CUIFCardDeck* patternExtendCell();
    UIF::CUIFCardDeck* deleteCell();
    UIF::CUIFWidget* balanceCell();
    UIF::CUIFCardDeck* skipStitchCell();
    UIF::CUIFWidget* tripleStitchCell();
    // The horizontal mirror's button, on both cards of the first cell.
    UIF::CUIFWidget* mirrorButton();

    UIF::CUIFScrollablePanel* lengthControlColumn();
    UIF::CUIFCardDeck* counterPlace();
    UIF::CUIFCardDeck* lengthPlace();
    UIF::CUIFCardDeck* manualPlace();
    // A button of the column on a new length-control mode model of `mode`.
    UIF::CUIFWidget* modeButton(const SPlace& place, std::int32_t mode, CTreeBuilder::Look look, const char* help,
                                bool container = false);
    UIF::CUIFCardDeck* settingsCell();

    CSewIDialogParts& m_parts;
};

}  // namespace UIM43
