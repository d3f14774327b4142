// The embroidery window's design search by number (view 1): a keypad sliding in from above that types the number into the controller's number text, the field showing it (emptied whenever the view comes or goes), six tiles of the current folder, the breadcrumbs without category crumbs and the source buttons that only open their device.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUIActionEbyEditDesign.h"
#include "UICEby/CUIActionEbyEscape.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include "PARI/CParameter.h"

namespace UIM43 {

namespace {

using EbyTree::addNumberKeys;
using EbyTree::click;
using EbyTree::SDigitKey;
using Look = CTreeBuilder::Look;

// The keypad slides in from 380 pixels above in 400 ms.
constexpr std::int32_t kKeypadDrop = -380;
constexpr std::int32_t kKeypadDropMs = 400;
// The folder crumb slides in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
constexpr std::int32_t kNoEntryKind = -1;
constexpr std::int32_t kTiles = 6;

constexpr SDigitKey kDigitKeys[] = {
    {"1", 0, 48, ebyStyle221},    {"2", 58, 48, ebyStyle222},  {"3", 116, 48, ebyStyle223}, {"4", 0, 90, ebyStyle224},
    {"5", 58, 90, ebyStyle225},   {"6", 116, 90, ebyStyle226}, {"7", 0, 132, ebyStyle227},  {"8", 58, 132, ebyStyle228},
    {"9", 116, 132, ebyStyle229}, {"0", 58, 174, ebyStyle230},
};

struct STile {
    std::int16_t x;
    std::int16_t y;
};

constexpr STile kTileCells[kTiles] = {{5, 6}, {107, 6}, {5, 108}, {107, 108}, {5, 210}, {107, 210}};

}  // namespace

UIF::CUIFPanel* CUIWinEmbroidery::buildDesignByNumber()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;
    UICUtil::CUIModelText* const number = getModelControlText();

    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kWidth, kHeight), ebyStyle042, true);
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kD));

    // Shown pressed: a touch leaves the search by number.
    auto* search = CTreeBuilder::shape(new UIF::CUIFActionButton(392, 3, 39, 39), ebyStyle088, false, "w0119");
    click(search, getActionEbyEscape());
    CTreeBuilder::attach(card, search);

    auto* keypadFrame = CTreeBuilder::shape(new UIF::CUIFPanel(229, 42, 200, 223), styleNormalFrameFlat, true);
    auto* keypad = CTreeBuilder::shape(new UIF::CUIFPanel(13, 1, 172, 214), styleNormalFrameFlat, true);
    CTreeBuilder::fader(keypad, kSlideIn, 0, kKeypadDrop, kKeypadDropMs);
    // The typed number; every visit starts with an empty one.
    addNumberKeys(keypad, number, kDigitKeys, 116, 0, 0, 5);
    CTreeBuilder::attach(keypadFrame, keypad);
    CTreeBuilder::attach(card, keypadFrame);

    // Six tiles of the current folder, each a cell of its own.
    auto* tilesFrame = CTreeBuilder::shape(new UIF::CUIFPanel(7, 43, 217, 222), styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 217, 312), styleNormalFrameThin, true);
    auto* tiles = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 217, 312, catalog), styleNormalFrameFlat, true, "w4724");
    tiles->setTemplateMode(false);
    tiles->setPageSize(kTiles);
    for (const STile& cell : kTileCells) {
        auto* tile = CTreeBuilder::shape(new UIF::CUIFActionButton(cell.x, cell.y, 100, 100), ebyStyle282, false);
        tile->setUserValueFromInt(1);
        tiles->addItem(tile);
    }
    CTreeBuilder::attach(scroller, tiles);
    CTreeBuilder::attach(tilesFrame, scroller);
    CTreeBuilder::attach(card, tilesFrame);

    // The breadcrumbs: device and folder, the plain folder crumb below the
    // device's root; no category crumbs, no more-folders crumb.
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFPanel(3, 3, 56, 39), ebyStyle071, false));
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFPanel(47, 3, 56, 39), ebyStyle070, false));
    auto* third = CTreeBuilder::shape(new UIF::CUIFPanel(91, 3, 56, 39), styleNormalFrameFlat, true);
    auto* folder = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, parentFolder), ebyStyle208, false, "w4724");
    CTreeBuilder::fader(folder, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(third, folder);
    CTreeBuilder::attach(card, third);

    // The source buttons only open their device (this view has no free-space bar).
    auto* sources = CTreeBuilder::shape(new UIF::CUIFPanel(185, 4, 110, 37), styleNormalFrameFlat, true);
    struct SSource {
        std::int16_t x;
        const char* help;
        Look look;
        const char* device;
    };
    const SSource rows[] = {{0, "w0102", ebyStyle161, kUserDesignsDevice}, {55, "w5627", ebyStyle162, kCardDevice}};
    for (const SSource& row : rows) {
        UIF::CUIFPresentationModel* const state =
            catalog != nullptr ? catalog->getModelDeviceState(row.device) : nullptr;
        auto* button = state != nullptr ? new UIF::CUIFActionButton(row.x, 0, 55, 37, state)
                                        : new UIF::CUIFActionButton(row.x, 0, 55, 37);
        CTreeBuilder::shape(button, row.look, false, row.help);
        if (catalog != nullptr) {
            click(button, catalog->createActionOpenDevice(row.device, PARI::CParameterRef(), kNoEntryKind));
        }
        CTreeBuilder::attach(sources, button);
    }
    CTreeBuilder::attach(card, sources);

    auto* home = CTreeBuilder::shape(new UIF::CUIFActionButton(5, 0, 51, 43), styleNormalSelectedFlat, false, "w0266");
    click(home, getActionEbyEditDesign());
    click(home, createActionSetMode(kViewDesignActions));
    CTreeBuilder::attach(card, home);

    auto* up =
        CTreeBuilder::shape(new UIF::CUIFValueButton(94, 3, 93, 38, parentFolder), styleNormalSelectedFlat, false);
    CTreeBuilder::attach(card, up);
    return card;
}

}  // namespace UIM43
