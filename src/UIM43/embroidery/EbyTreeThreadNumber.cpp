// The embroidery window's thread-number card (card 7 of the mode deck): a keypad sliding down types the number of a thread of the current chart, the field at the upper left shows the thread of that number, a touch on it gives its colour to the current stop layer and closes the card; the right column repeats the thread colour view's.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyThreadBrand.h"
#include "UICUtil/CUIModelText.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

using EbyTree::addNumberKeys;
using EbyTree::click;
using EbyTree::SDigitKey;
using Look = CTreeBuilder::Look;

// The keypad slides down from 380 pixels above in 400 ms.
constexpr std::int32_t kKeypadDrop = -380;
constexpr std::int32_t kKeypadDropMs = 400;
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kViewsCard = 0;

constexpr SDigitKey kDigitKeys[] = {
    {"1", 5, 49, ebyStyle221},    {"2", 62, 49, ebyStyle222},  {"3", 119, 49, ebyStyle223}, {"4", 5, 91, ebyStyle224},
    {"5", 62, 91, ebyStyle225},   {"6", 119, 91, ebyStyle226}, {"7", 5, 133, ebyStyle227},  {"8", 62, 133, ebyStyle228},
    {"9", 119, 133, ebyStyle229}, {"0", 62, 175, ebyStyle230},
};

UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container, const char* help = nullptr)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container, help);
}

}  // namespace

UIF::CUIFPanel* CUIWinEmbroidery::buildThreadNumberCard(CTreeBuilder& builder)
{
    UICEby::CUICEbyThreadBrand* const brand = getThreadBrand();
    UICEby::CUICEbyThreadBrand::CThreadList* const threads = brand != nullptr ? brand->threadList() : nullptr;
    UICUtil::CUIModelText* const number = threads != nullptr ? threads->numberEntry() : nullptr;
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle437, true);

    // The thread of the typed number, empty while none matches.
    UIF::CUIFValueModel* const matches = threads != nullptr ? new UIF::CUIFSelectedValueModel(threads, false) : nullptr;
    auto* match = CTreeBuilder::shape(new UIF::CUIFCardDeck(12, 46, 219, 47, matches), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(match, 2);
    CTreeBuilder::attach(match, panel(0, 0, 219, 47, styleNormalFrameFlat, false));
    auto* shown = panel(0, 0, 219, 47, styleNormalFrameFlat, true);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 219, 47, threads), styleNormalFrameFlat, true);
    list->setOptionFlags(UIF::CUIFList::kOptionNoChildModels, true);
    list->setPageSize(1);
    auto* thread = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 219, 47), ebyStyle160, true);
    builder.selectCard(thread, CTreeBuilder::EWhen::kClick, m_modeDeck, kViewsCard);
    CTreeBuilder::attach(thread, panel(11, 5, 198, 37, ebyStyle236, false));
    list->addItem(thread);
    CTreeBuilder::attach(shown, list);
    CTreeBuilder::attach(match, shown);
    CTreeBuilder::attach(card, match);

    CTreeBuilder::attach(card, panel(3, 3, 56, 39, ebyStyle193, false));
    auto* secondCrumb = panel(47, 3, 56, 39, styleNormalFrameFlat, true);
    CTreeBuilder::attach(secondCrumb, panel(0, 0, 56, 39, ebyStyle029, false, "w4724"));
    CTreeBuilder::attach(card, secondCrumb);

    auto* keypadHolder = panel(243, 43, 184, 221, styleNormalFrameFlat, true);
    auto* keypad = panel(4, 0, 176, 218, styleNormalFrameFlat, true);
    CTreeBuilder::fader(keypad, kSlideIn, 0, kKeypadDrop, kKeypadDropMs);
    // The typed number: empty whenever the card comes or goes, and on a touch.
    addNumberKeys(keypad, number, kDigitKeys, 119, 1, 4, 7);
    CTreeBuilder::attach(keypadHolder, keypad);
    CTreeBuilder::attach(card, keypadHolder);

    CTreeBuilder::attach(card, buildThreadMenuColumn(builder));

    // Over the two breadcrumbs: back to the views.
    auto* firstBack = CTreeBuilder::shape(new UIF::CUIFActionButton(6, 7, 48, 31), styleNormalSelectedFlat, false);
    builder.selectCard(firstBack, CTreeBuilder::EWhen::kClick, m_modeDeck, kViewsCard);
    CTreeBuilder::attach(card, firstBack);
    auto* secondBack = CTreeBuilder::shape(new UIF::CUIFActionButton(50, 7, 49, 31), ebyStyle179, false);
    builder.selectCard(secondBack, CTreeBuilder::EWhen::kClick, m_modeDeck, kViewsCard);
    CTreeBuilder::attach(card, secondBack);
    return card;
}

}  // namespace UIM43
