/*
 * Takes each of the four cards straight from CSewModifyScreen::fullCard and hands it to the
 * caller, with nothing attached or styled here.
 */
#include "UIM43/CSewModifySizeCards.h"

#include "UIM43/CSewModifyScreen.h"

#include "UIF/CUIFPanel.h"

namespace UIM43 {

UIF::CUIFPanel* CSewModifySizeCards::patternWidthCard()
{
    return CSewModifyScreen::fullCard();
}

UIF::CUIFPanel* CSewModifySizeCards::patternLengthCard()
{
    return CSewModifyScreen::fullCard();
}

UIF::CUIFPanel* CSewModifySizeCards::combinationWidthCard()
{
    return CSewModifyScreen::fullCard();
}

UIF::CUIFPanel* CSewModifySizeCards::combinationLengthCard()
{
    return CSewModifyScreen::fullCard();
}

}  // namespace UIM43
