// The customization page: the welcome text in its edit box, and the screen's look as a theme from up to eight skins and a wallpaper from up to four textures of the current skin; each choice saves the settings once released.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICI/IUIAction.h"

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

constexpr std::int32_t kWelcomeText = 259;
constexpr std::int32_t kThemeItems = 8;
constexpr std::int32_t kWallpaperItems = 4;
constexpr std::int16_t kListHeight = 212;
constexpr std::int16_t kFrameHeight = 164;

enum class EChoice : std::uint8_t { kThemes, kTextures };

// The themes or the current theme's textures; without the resource factory
// a model of none.
UIF::CUIFValueModel* choiceModel(EChoice choice)
{
    UIF::IUIFBitmapStreamFactory* const factory = UIF::bitmapStreamFactory();
    UIF::CUIFValueModel* made = nullptr;
    if (factory != nullptr) {
        made = choice == EChoice::kThemes ? factory->createThemesModel() : factory->createTexturesModel();
    }
    if (made != nullptr) {
        return made;
    }
    auto* none = new UIF::CUIFDefaultValueModel();
    none->setMaximum(-1.0f);
    return none;
}

}  // namespace

UIF::CUIFList* CSetupTreeBuild::pictureList(std::int16_t width, UIF::CUIFValueModel* model, std::int32_t items,
                                            bool twoColumns)
{
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, width, kListHeight, model),
                                     styleOf("styleNormalFrameFlat"), true, twoColumns ? "w4712" : nullptr);
    list->setPageSize(items);
    for (std::int32_t k = 0; k < items; ++k) {
        const auto x = static_cast<std::int16_t>(twoColumns ? 2 + 134 * (k % 2) : 0);
        const auto y = static_cast<std::int16_t>(twoColumns ? 2 + 50 * (k / 2) : 2 + 50 * k);
        auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(x, y, 142, 52),
                                         styleOf("BUTTONPANELWALLPAPERSELECTIONSELECTED"), true);
        item->addReleaseAction(m_window.getActionParamApplyAndSave());
        // The last wallpaper's tick stands two pixels higher.
        const std::int16_t tickY = !twoColumns && k == 3 ? 4 : 6;
        CTreeBuilder::attach(item, tickDeck(119, tickY, styleOf("ICONBANDEROLERIGHTCONFIRM / wallpaper")));
        list->addItem(item);
    }
    return list;
}

UIF::CUIFPanel* CSetupTreeBuild::buildCustomizationPage()
{
    // No show action: the page leaves the machine's mode as it is.
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, pageIcon(47, styleOf("styleNormalFrameFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBCUSTOMIZATIONNORMAL")));

    // The welcome text shows the parameter and edits it in the message box.
    UICI::CUIParamAdapter* const text = parameter(kWelcomeText);
    auto* welcome = CTreeBuilder::shape(
        text != nullptr ? new UIF::CUIFActionButton(61, 52, 398, 33, text) : new UIF::CUIFActionButton(61, 52, 398, 33),
        styleOf("styleWhiteTextFont5TwoStates"), false, "w4687");
    welcome->addClickAction(m_window.createActionChangeWelcomeText());
    CTreeBuilder::attach(page, welcome);

    auto* themeFrame = panel(19, 93, 285, kFrameHeight, styleOf("styleNormalFrameFlat"), true);
    auto* themeScroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 285, kListHeight),
                                              styleOf("styleNormalFrameThin"), true);
    CTreeBuilder::attach(themeScroller, pictureList(285, choiceModel(EChoice::kThemes), kThemeItems, true));
    CTreeBuilder::attach(themeFrame, themeScroller);
    CTreeBuilder::attach(page, themeFrame);

    auto* wallpaperFrame = panel(312, 93, 149, kFrameHeight, styleOf("styleNormalFrameFlat"), true);
    auto* wallpaperScroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 149, kListHeight),
                                                  styleOf("styleNormalFrameThin"), true);
    CTreeBuilder::attach(wallpaperScroller, pictureList(149, choiceModel(EChoice::kTextures), kWallpaperItems, false));
    CTreeBuilder::attach(wallpaperFrame, wallpaperScroller);
    CTreeBuilder::attach(page, wallpaperFrame);

    CTreeBuilder::attach(page, homeButtonDeck());
    return page;
}

}  // namespace UIM43
