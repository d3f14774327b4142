// The language page: the installed languages as a grid of up to 17 buttons in a scrolling panel, the current one ticked; a tap on another asks for it.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapStreamFactory.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

constexpr std::int32_t kLanguageItems = 17;
constexpr std::int32_t kLanguagePageSize = 16;
// Four columns 105 apart (the items, 110 wide, overlap by 5), rows 46 apart.
constexpr std::int16_t kItemWidth = 110;
constexpr std::int16_t kItemHeight = 46;
constexpr std::int16_t itemX(std::int32_t k)
{
    return static_cast<std::int16_t>(11 + 105 * (k % 4));
}
constexpr std::int16_t itemY(std::int32_t k)
{
    return static_cast<std::int16_t>(7 + 46 * (k / 4));
}

// The installed languages; without the resource factory a model of none.
UIF::CUIFValueModel* languagesModel()
{
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    UIF::CUIFValueModel* const languages = factory != nullptr ? factory->createLanguagesModel() : nullptr;
    if (languages != nullptr) {
        return languages;
    }
    auto* none = new UIF::CUIFDefaultValueModel();
    none->setMaximum(-1.0f);
    return none;
}

}  // namespace

UIF::CUIFCardDeck* CSetupTreeBuild::tickDeck(std::int16_t x, std::int16_t y, Look tick)
{
    // The list hands the deck a selector of its item's choice.
    UIF::CUIFCardDeck* const ticks = deck(x, y, 24, 30, nullptr, styleOf("styleNormalFrameFlat"), 2);
    CTreeBuilder::attach(ticks, panel(0, 0, 24, 30, styleOf("styleNormalFrameFlat"), false));
    CTreeBuilder::attach(ticks, panel(0, 0, 24, 30, tick, false));
    return ticks;
}

UIF::CUIFPanel* CSetupTreeBuild::buildLanguageSelectionPage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE05"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(
        page, crumbButton(47, styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button"),
                          m_machineSettingsDeck, 0));
    CTreeBuilder::attach(page,
                         pageIcon(91, styleOf("styleNormalFrameFlat"),
                                  styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBLANGUAGESELECTIONNORMAL")));

    // The window shows 208 of the list's 251 pixels; the fifth row is
    // reached by scrolling.
    auto* window = panel(17, 50, 446, 208, nullptr, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 446, 251), nullptr, true);
    auto* list =
        CTreeBuilder::shape(new UIF::CUIFList(0, 0, 446, 251, languagesModel()), styleOf("styleNormalFrameFlat"), true);
    list->setPageSize(kLanguagePageSize);
    for (std::int32_t k = 0; k < kLanguageItems; ++k) {
        auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(itemX(k), itemY(k), kItemWidth, kItemHeight),
                                         styleOf("styleFlatThreeStates"), true);
        CTreeBuilder::attach(item, tickDeck(88, 3, styleOf("ICONBANDEROLERIGHTCONFIRM / language")));
        list->addItem(item);
    }
    CTreeBuilder::attach(scroller, list);
    CTreeBuilder::attach(window, scroller);
    CTreeBuilder::attach(page, window);
    CTreeBuilder::attach(page, homeButtonDeck());
    return page;
}

}  // namespace UIM43
