// The embroidery window's file views over the area's storage-device catalog: saving the design (view 2: breadcrumbs, the writable devices, the folder's designs after the tile that saves the current one, confirm and cancel) and deleting designs (view 5: breadcrumbs, the two devices, the designs marked with the delete sign, its own menu bar).
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EbyViewSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICEby/CUICEbyCombinedDesign.h"
#include "UICEby/CUICEbyCombinedDesignModels.h"
#include "UICEby/CUICEbyControl.h"
#include "UICEby/CUICEbyDrawer.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"

#include "PARI/CParameter.h"

#include <array>
#include <span>

namespace UIM43 {

namespace {

using EbyTree::click;
using EbyTree::clickOnRelease;
using EbyTree::clickSelect;
using EbyView::button;
using EbyView::clickEvent;
using EbyView::EEvent;
using EbyView::modelPanel;
using EbyView::panel;
using Look = CTreeBuilder::Look;

constexpr std::int32_t kNoEntryKind = -1;
// The crumbs slide in from 64 pixels to the left in half a second.
constexpr std::int32_t kCrumbSlide = -64;
// Matches the 500 ms of the folder crumb in the search by number, which slides over the same 64
// pixels.
constexpr std::int32_t kCrumbSlideMs = 500;
constexpr std::int32_t kSlideIn = 0;
// The save tile's drawing leaves out the hoop grid.
constexpr std::uint16_t kSaveTileOptions = 0x0800;
constexpr std::int32_t kSaveTileLayout = 1;
constexpr std::int32_t kTileUserValue = 1;
// The save tile takes the first cell: the designs begin in the second.
constexpr std::int32_t kSaveTileIndent = 85;
// The children of a delete tile keep their own models.
constexpr std::uint32_t kKeepChildModels = UIF::CUIFList::kOptionNoChildModels;

using CategoryLooks = std::array<Look, 5>;

// A crumb that slides in whenever it is shown.
UIF::CUIFPanel* slidingCrumb(Look look, const char* help = nullptr)
{
    // The crumb rests at 0, 0 of the card that holds it. It is 56 pixels wide and starts 64 to the
    // left, so the slide begins 8 pixels clear of its resting place.
    auto* crumb = panel(0, 0, 56, 39, look, false, help);
    CTreeBuilder::fader(crumb, kSlideIn, kCrumbSlide, 0, kCrumbSlideMs);
    return crumb;
}

// The fourth position: empty at folder levels 0 and 1, the more-folders
// crumb deeper down.
UIF::CUIFCardDeck* moreFoldersCrumb(UIF::CUIFValueModel* parentFolder, Look more)
{
    // The parent-folder model is the selector: its value picks the card attached under that
    // number, and a value without a card falls to the last one. At level 1 the second empty panel
    // shows; level 3 has no card of its own, so the more-folders crumb shows.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(135, 3, 56, 39, parentFolder), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 3, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(deck, panel(0, 0, 56, 39, styleNormalFrameFlat), 0);
    CTreeBuilder::attachCard(deck, panel(0, 0, 56, 39, styleNormalFrameFlat), 1);
    // Attached without a number and after the two empty panels: the deck's fallback is its last
    // card, so a card added behind this one would take its place at the deeper levels.
    CTreeBuilder::attach(deck, slidingCrumb(more, "w4724"));
    return deck;
}

// The third position, shown below the device's root: the category of the
// top folder, or the plain folder for a name outside the categories.
UIF::CUIFPanel* categoryCrumb(UICUtil::CUIStorageDeviceCatalog* catalog, const CategoryLooks& looks)
{
    // Without a catalog this model and the category model below stay null, and the crumb is still
    // built.
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;
    auto* third = modelPanel(91, 3, 56, 39, parentFolder, styleNormalFrameFlat, true);
    // The lookup turns the folder's name into an index into the category folders, and that index
    // selects the card. The order of the looks passed in must therefore follow the order of
    // kCategoryFolders.
    UIF::CUIFValueModel* const category =
        catalog != nullptr ? catalog->getModelFolderNameLookup(CUIWinEmbroidery::kCategoryFolders, true) : nullptr;
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 39, category), styleNormalFrameFlat, true);
    // The last look is the fallback and the others belong to one category each. With five looks,
    // cards 0 to 3 take the categories and the fifth serves a name that matches none.
    const auto cards = static_cast<std::int32_t>(looks.size());
    CTreeBuilder::rangeDeck(deck, cards, UIF::CUIFCardDeck::kModeUserValueOrLast);
    for (std::int32_t index = 0; index < cards - 1; ++index) {
        CTreeBuilder::attachCard(deck, slidingCrumb(looks[static_cast<std::size_t>(index)]), index);
    }
    // Must stay the last card attached, since the deck falls back to it when the lookup gives an
    // index without a card. Of these crumbs it alone carries a help page.
    CTreeBuilder::attach(deck, slidingCrumb(looks.back(), "w4724"));
    CTreeBuilder::attach(third, deck);
    return third;
}

// The free-space bar of the catalog's device.
UIF::CUIFPanel* freeSpaceBar(UICUtil::CUIStorageDeviceCatalog* catalog, const char* help)
{
    auto* frame = panel(335, 7, 93, 31, ebyStyle074, true, help);
    UIF::CUIFValueModel* const freeSpace =
        catalog != nullptr ? catalog->getModelDeviceFreeSpacePercentage("") : nullptr;
    auto* bar = CTreeBuilder::shape(new UIF::CUIFBarGraph(0, 0, 93, 31, freeSpace), ebyStyle163, false, help);
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(frame, bar);
    return frame;
}

// One source button. The x counts from the left edge of the button strip, not of the window, and
// the device name is the key for the state model as well as for the click actions.
struct SDevice {
    std::int16_t x;
    const char* help;
    Look look;
    const char* device;
};

// The source buttons: each opens its device at the root; on the save view
// the free-space bar follows it too.
UIF::CUIFPanel* deviceButtons(UICUtil::CUIStorageDeviceCatalog* catalog, std::span<const SDevice> devices,
                              bool showFreeSpace)
{
    // The strip is 110 pixels wide and each button 55, so it has room for two devices, at x 0 and
    // 55. A third row would need a wider strip, and the free-space bar already begins at 335, two
    // pixels after this one ends.
    auto* sources = panel(223, 4, 110, 37, styleNormalFrameFlat, true);
    for (const SDevice& row : devices) {
        UIF::CUIFPresentationModel* const state =
            catalog != nullptr ? catalog->getModelDeviceState(row.device) : nullptr;
        auto* source = button(row.x, 0, 55, 37, state, row.look, row.help);
        // Without a catalog the buttons still appear, but a click has nothing to open.
        if (catalog != nullptr) {
            click(source, catalog->createActionOpenDevice(row.device, PARI::CParameterRef(), kNoEntryKind));
            // The save view asks for this so that the bar tells the room on the device just chosen
            // as the target; the delete view passes false and its clicks only open the device.
            if (showFreeSpace) {
                click(source, catalog->createActionChangeFreeSpaceDevice(row.device));
            }
        }
        CTreeBuilder::attach(sources, source);
    }
    return sources;
}

}  // namespace

// Puts the save view together from the crumb and device helpers above. There are two ways to save,
// the first tile and the confirm button, and two ways out, home and cancel. The finished card is
// returned unattached, so placing it is up to the caller.
UIF::CUIFPanel* CUIWinEmbroidery::buildSaveDesign()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle045, true);
    // The four crumb positions lie at x 3, 47, 91 and 135: 44 apart but 56 wide, so neighbours
    // overlap by 12 pixels. Moving one means moving the others, and the parent-folder button over
    // them too.
    CTreeBuilder::attach(card, moreFoldersCrumb(parentFolder, ebyStyle164));
    CTreeBuilder::attach(card,
                         categoryCrumb(catalog, {ebyStyle204, ebyStyle205, ebyStyle206, ebyStyle207, ebyStyle208}));
    CTreeBuilder::attach(card, buildMenuBar(EMenuBar::kE));
    CTreeBuilder::attach(card, freeSpaceBar(catalog, "w4950"));
    const SDevice devices[] = {{0, "w0102", ebyStyle161, kUserDesignsFolder}, {55, "w5627", ebyStyle162, kCardDevice}};
    CTreeBuilder::attach(card, deviceButtons(catalog, devices, true));
    CTreeBuilder::attach(card, panel(3, 3, 56, 39, ebyStyle071));
    CTreeBuilder::attach(card, panel(47, 3, 56, 39, ebyStyle090));
    // Over the second to fourth positions: a press opens the parent folder.
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFValueButton(50, 4, 137, 37, parentFolder),
                                                   styleNormalSelectedFlat, false, "w4724"));
    auto* home = button(4, 4, 52, 37, nullptr, styleNormalSelectedFlat, "w0266");
    // Home escapes like cancel does, but then also asks for the design actions view.
    clickEvent(home, *this, EEvent::kEscape);
    EbyTree::click(home, createActionSetMode(kViewDesignActions));
    CTreeBuilder::attach(card, home);

    auto* frame = panel(6, 42, 423, 171, styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 423, 171), styleNormalFrameThin, true);
    auto* tiles = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 423, 171, catalog), styleNormalFrameThin, true, "w4724");
    // Margins, gaps and tile size work together: 6 + 100 + 2 puts the second column at 108, where
    // the template tile stands. Four columns end at 412 within the 423 pixels; a second row would
    // run from 109 to 209, past the frame's 171, which is why the list sits in a scroller.
    tiles->setLeftMargin(6);
    tiles->setTopMargin(7);
    tiles->setHorizontalGap(2);
    tiles->setVerticalGap(2);
    tiles->setFirstRowReserve(kSaveTileIndent);
    // In template mode the one tile added below stands for the designs of the folder, unlike the
    // search by number, which switches the mode off and adds six tiles of its own.
    tiles->setTemplateMode(true);
    tiles->setPageSize(1);
    auto* tile = button(108, 7, 100, 100, nullptr, ebyStyle283);
    tile->setUserValueFromInt(kTileUserValue);
    tiles->addItem(tile);
    // The save tile is a plain child of the list, no item: it stays in the
    // first cell whatever the folder holds.
    auto* saveTile = panel(6, 7, 100, 100, ebyStyle284, true, "w0408");
    auto* preview = button(0, 0, 100, 100, getDrawer(), ebyStyle341, "w4745", kSaveTileOptions);
    // The same event as the confirm button sends, so both ways of saving must be kept in step.
    clickEvent(preview, *this, EEvent::kSaveDesign);
    preview->setUserValueFromInt(kSaveTileLayout);
    CTreeBuilder::attach(saveTile, preview);
    CTreeBuilder::attach(tiles, saveTile);
    CTreeBuilder::attach(scroller, tiles);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(card, frame);

    // Confirm and cancel stand at y 219, just below the tile frame, which ends at 42 + 171 = 213.
    auto* confirm = button(343, 219, 82, 44, nullptr, ebyStyle016, "w0315");
    clickEvent(confirm, *this, EEvent::kSaveDesign);
    clickOnRelease(confirm);
    CTreeBuilder::attach(card, confirm);
    auto* cancel = button(263, 219, 82, 44, nullptr, ebyStyle017, "w0266");
    clickEvent(cancel, *this, EEvent::kEscape);
    clickOnRelease(cancel);
    CTreeBuilder::attach(card, cancel);
    return card;
}

// Built from the same crumb, device and free-space helpers as the save view, with other crumb
// looks. It has no confirm or cancel row, so the tile frame can reach down to 265.
UIF::CUIFPanel* CUIWinEmbroidery::buildDeleteDesign()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStorageDeviceCatalog();
    UIF::CUIFValueModel* const parentFolder = catalog != nullptr ? catalog->getModelGoToParentFolder() : nullptr;
    auto* card = panel(0, 0, kWidth, kHeight, ebyStyle038, true);
    EbyView::freeOwnLooksOnHide(card);
    CTreeBuilder::attach(card, moreFoldersCrumb(parentFolder, ebyStyle185));
    CTreeBuilder::attach(card,
                         categoryCrumb(catalog, {ebyStyle237, ebyStyle238, ebyStyle239, ebyStyle240, ebyStyle241}));
    CTreeBuilder::attach(card, buildDeleteMenuBar());
    const SDevice devices[] = {{0, "w0102", ebyStyle161, kUserDesignsFolder}, {55, "w4501", ebyStyle162, kCardDevice}};
    CTreeBuilder::attach(card, deviceButtons(catalog, devices, false));

    auto* frame = panel(6, 42, 423, 223, styleNormalFrameFlat, true);
    auto* scroller = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 423, 223), styleNormalFrameThin, true);
    auto* tiles = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 423, 223, catalog), styleNormalFrameThin, true, "w4724");
    // The tiles are 104 wide with a gap of -2, so they overlap by two pixels and repeat every 102,
    // the same pitch as on the save view. Two rows end at 5 + 104 - 2 + 104 = 211, which fits the
    // 223 of the frame.
    tiles->setLeftMargin(4);
    tiles->setTopMargin(5);
    tiles->setHorizontalGap(-2);
    tiles->setVerticalGap(-2);
    tiles->setTemplateMode(true);
    // Needed because this tile has a child, the delete sign; the save view's tile has none and
    // does without the option.
    tiles->setOptionFlags(kKeepChildModels, true);
    tiles->setPageSize(1);
    // The closing true makes the button a container, as the delete sign is attached to it.
    auto* tile = button(4, 5, 104, 104, nullptr, ebyStyle306, nullptr, 0, true);
    tile->setUserValueFromInt(kTileUserValue);
    CTreeBuilder::attach(tile, panel(77, 4, 30, 30, ebyStyle342));
    tiles->addItem(tile);
    CTreeBuilder::attach(scroller, tiles);
    CTreeBuilder::attach(frame, scroller);
    CTreeBuilder::attach(card, frame);

    CTreeBuilder::attach(card, panel(3, 3, 56, 39, ebyStyle071));
    CTreeBuilder::attach(card, panel(47, 3, 56, 39, ebyStyle105));
    auto* leave = button(6, 3, 50, 40, nullptr, styleNormalSelectedFlat, "w0266");
    clickEvent(leave, *this, EEvent::kEditDesign);
    clickEvent(leave, *this, EEvent::kEditDesign);
    // Added after the edit event, so the design actions view is the last one asked for.
    EbyTree::click(leave, createActionSetMode(kViewDesignActions));
    CTreeBuilder::attach(card, leave);
    CTreeBuilder::attach(card, CTreeBuilder::shape(new UIF::CUIFValueButton(49, 2, 138, 40, parentFolder),
                                                   styleNormalSelectedFlat, false, "w4724"));
    CTreeBuilder::attach(card, freeSpaceBar(catalog, nullptr));
    return card;
}

// The delete view's own bar, in place of the shared menu bar: each of its buttons also sends the
// edit-design event, whatever else it does. The buttons are attached in another order than they
// stand on screen, where they run from y 3 to 207.
UIF::CUIFPanel* CUIWinEmbroidery::buildDeleteMenuBar()
{
    UICEby::CUICEbyCombinedDesign* const design = getCombinedDesign();
    auto* bar = panel(430, 0, 50, kHeight, ebyStyle073, true);

    auto* second = button(2, 72, 48, 60, nullptr, styleNormalSelectedFlat, "w0134");
    clickEvent(second, *this, EEvent::kEditDesign);
    CTreeBuilder::attach(bar, second);

    auto* bottom = button(2, 207, 48, 60, nullptr, styleNormalSelectedFlat, "w0182");
    clickEvent(bottom, *this, EEvent::kEditDesign);
    // The edit event comes first, so the design is back in editing before the stitch-out is
    // requested.
    clickEvent(bottom, *this, EEvent::kStitchOut);
    CTreeBuilder::attach(bar, bottom);

    // A container, because the small stop-layer panel is attached inside it.
    auto* third = button(2, 139, 48, 60, nullptr, styleNormalSelectedFlat, "w0402", 0, true);
    clickSelect(third, getControl(), static_cast<float>(kViewThreadColours));
    clickEvent(third, *this, EEvent::kEditDesign);
    // The panel follows the combined design's stop-layer mode; without a design it is built on a
    // null model.
    CTreeBuilder::attach(
        third, modelPanel(8, 9, 30, 18, design != nullptr ? design->getModelStopLayerMode() : nullptr, ebyStyle209));
    CTreeBuilder::attach(bar, third);

    auto* top = button(2, 3, 48, 60, nullptr, styleNormalSelectedFlat, "w4971");
    clickEvent(top, *this, EEvent::kEditDesign);
    clickEvent(top, *this, EEvent::kEditDesign);
    EbyTree::click(top, createActionSetMode(kViewDesignActions));
    CTreeBuilder::attach(bar, top);
    return bar;
}

}  // namespace UIM43
