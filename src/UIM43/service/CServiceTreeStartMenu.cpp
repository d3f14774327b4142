// The start menu "Service - Program": the numbered menu tiles, the check-out script and the service-script entry.
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"

namespace UIM43 {

namespace {

// A tile's width and height have to stay below the spacing of the grid: columns are 150 apart, so
// 18 + 144 = 162 leaves 6 free before 168, and the last column ends at 462.
constexpr std::int16_t kMenuTileWidth = 144;
constexpr std::int16_t kMenuTileHeight = 53;
constexpr std::int16_t kColumns[] = {18, 168, 318};
// The row spacing is uneven: the first tile row ends at 42 + 53 = 95, 2 above the next, while the
// second ends at 150, 4 above the third.
constexpr std::int16_t kRows[] = {42, 97, 154, 209};
// Marks a tile that opens no card; it must stay outside the range of real card indexes, because
// menuTile compares against it.
constexpr std::int32_t kNoMenu = -1;
constexpr char kCheckOutScript[] = "servicescriptsstandard.zip|checkouttests.xml";

}  // namespace

// Creates a tile, styles it and, unless `menu` is kNoMenu, makes a click select that card of
// m_menuDeck. A null parent leaves the tile unattached, so the caller can add actions first and
// must attach the returned tile itself.
UIF::CUIFActionButton* CServiceTreeBuild::menuTile(UIF::CUIFWidget* parent, std::int16_t x, std::int16_t y,
                                                   const char* look, std::int32_t menu,
                                                   UIF::CUIFPresentationModel* model)
{
    auto* tile = model != nullptr ? new UIF::CUIFActionButton(x, y, kMenuTileWidth, kMenuTileHeight, model)
                                  : new UIF::CUIFActionButton(x, y, kMenuTileWidth, kMenuTileHeight);
    styled(tile, look);
    if (menu != kNoMenu) {
        m_builder.selectCard(tile, CTreeBuilder::EWhen::kClick, m_menuDeck, menu);
    }
    if (parent != nullptr) {
        CTreeBuilder::attach(parent, tile);
    }
    return tile;
}

UIF::CUIFPanel* CServiceTreeBuild::buildStartMenu()
{
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(card, styled(new UIF::CUIFPanel(15, 3, 450, 28), "styleTitleServiceProgram"));

    menuTile(card, kColumns[0], kRows[0], "styleMenuKey1ServiceInfo", kServiceInfoMenu);
    menuTile(card, kColumns[1], kRows[0], "styleMenuKey2Display", kDisplayMenu);
    menuTile(card, kColumns[2], kRows[0], "styleMenuKey3Sensors", kSensorsMenu);
    menuTile(card, kColumns[0], kRows[1], "styleMenuKey4Signals", kSignalsMenu);
    menuTile(card, kColumns[1], kRows[1], "styleMenuKey5Motors", kMotorsMenu);
    menuTile(card, kColumns[2], kRows[1], "styleMenuKey6Adjustments", kAdjustmentsMenu);

    // The tile sits at 0, 0 because its coordinates count from the holder; optionalEntry receives
    // the place in the grid.
    CTreeBuilder::attach(card, optionalEntry(kColumns[0], kRows[2], kMenuTileWidth, kMenuTileHeight, "EBY",
                                             "styleOptionalEntryDeck", [this](UIF::CUIFPanel* holder) {
                                                 menuTile(holder, 0, 0, "styleMenuKey7Embroidery", kEmbroideryMenu);
                                             }));
    // The "8" tile only shows whether the wireless foot control is there.
    CTreeBuilder::attach(card, optionalEntry(kColumns[1], kRows[2], kMenuTileWidth, kMenuTileHeight, "WFC",
                                             "styleOptionalEntryDeck", [this](UIF::CUIFPanel* holder) {
                                                 // With kNoMenu a click selects no card; the tile
                                                 // only carries the model that tells whether the part
                                                 // is registered.
                                                 menuTile(holder, 0, 0, "styleMenuKey8WirelessFootControl", kNoMenu,
                                                          new UICUtil::CUIModelIsSubSystemRegistered("WFC"));
                                             }));

    menuTile(card, kColumns[2], kRows[2], "styleYellowKey", kNoMenu);
    menuTile(card, kColumns[0], kRows[3], "styleYellowKeyGreyLineSelected", kStandardScriptsList);
    // Built without a parent so that the script action is in place before the tile joins the card.
    UIF::CUIFActionButton* const checkOut = menuTile(nullptr, kColumns[1], kRows[3], "styleMenuKey11CheckOut", kNoMenu);
    checkOut->addClickAction(new UICUtil::CUIActionExecuteCmd(kCheckOutScript));
    CTreeBuilder::attach(card, checkOut);
    menuTile(card, kColumns[2], kRows[3], "styleMenuKeyServiceScripts", kServiceScriptsList,
             UICI::IUIWinAdapter::createDebugVisibleModel());

    // Showing the menu puts the machine into its idle service sub mode and
    // switches the upper-thread monitor on.
    card->addShowAction(requestSubMode(kSubModeIdle));
    // Writes 1 to the monitor's parameter on every show, not just once when the tree is built, so
    // a value changed on another page is set again on return.
    card->addShowAction(new UIF::CUIFActionSelectValue(m_window.parameterAdapter(kUpperThreadMonitorId), 1.0f));
    return card;
}

}  // namespace UIM43
