// The memory screens of the sewing window's main deck: the personal memory's delete and save screens (single patterns in the machine or on the storage stick) and the combination memory's open, save and delete screens. Each tells the sewing controller when it is shown and when it is left, then shows the main sewing screen.
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSelectionParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICSew/CUIActionSewEscape.h"
#include "UICSew/CUIActionSewModeLoadNewCombination.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

namespace {

using namespace sewparts;
using Stick = UICSew::CUICSewUSBStickDevice;

// Once saved, the save slot closes the screen by itself after this long.
constexpr std::int32_t kDoneDelayMs = 300;
// The pattern picture of the personal save slot and its style word.
constexpr std::uint16_t kPictureStyle = 0x2001;
// All three previews in the combination save slot get this one name, so the name does not tell the
// slot's states apart.
constexpr const char* kSaveCombinationView = "SaveCombiView";

// The personal memory's lists.
const CUIWinSewing::SEntryGrid kDeletePatterns = {true,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameFlat,
                                                  true,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameThin,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameThin,
                                                  "w4724",
                                                  0,
                                                  7,
                                                  -4,
                                                  4,
                                                  true,
                                                  0,
                                                  {0, 7, 84, 64},
                                                  styleBUTTONPATTERNPERSONALSINGLESEL,
                                                  true,
                                                  true};
// The second block (false, an empty place, no look) asks for no holder panel between the outer
// panel and the list. placeGrid then attaches the list to the outer panel itself. The list starts
// at 0, 0 because the content deck around it already stands at 18, 43.
const CUIWinSewing::SEntryGrid kDeleteFolders = {true,
                                                 {0, 0, 410, 222},
                                                 styleNormalFrameFlat,
                                                 false,
                                                 {},
                                                 nullptr,
                                                 {0, 0, 410, 222},
                                                 styleNormalFrameThin,
                                                 nullptr,
                                                 4,
                                                 6,
                                                 3,
                                                 2,
                                                 false,
                                                 0,
                                                 {4, 6, 76, 61},
                                                 styleBUTTONPATTERNFOLDER_4,
                                                 true,
                                                 false};
// The stick card has no content deck, so this grid carries the offset 18, 43 itself and fills the
// same area as the machine card's lists.
const CUIWinSewing::SEntryGrid kDeleteStick = {true,
                                               {18, 43, 410, 222},
                                               styleNormalFrameThin,
                                               true,
                                               {0, 0, 410, 222},
                                               styleNormalFrameThin,
                                               {0, 0, 410, 222},
                                               styleNormalFrameThin,
                                               "w4724",
                                               0,
                                               4,
                                               0,
                                               0,
                                               false,
                                               0,
                                               {0, 4, 102, 102},
                                               styleBUTTONPATTERNEMBROIDERY,
                                               true,
                                               false};
// The 85 leaves the first cell to the save slot: left margin 5 + item width 76 + gap 4 = 85, which
// is also the x of the item's place. A change to the margin, the width or the gap has to be
// carried into both numbers. The holder block must stay true, for personalSaveMachineCard attaches
// the slot to the holder without a check. The list ends at 45 + 164 = 209, above the confirm and
// cancel buttons at 219.
const CUIWinSewing::SEntryGrid kSavePatterns = {true,
                                                {17, 45, 408, 164},
                                                styleNormalFrameThin,
                                                true,
                                                {0, 0, 408, 164},
                                                nullptr,
                                                {0, 0, 408, 164},
                                                styleNormalFrameFlat,
                                                nullptr,
                                                5,
                                                5,
                                                4,
                                                4,
                                                false,
                                                85,
                                                {85, 5, 76, 64},
                                                styleBUTTONPATTERNPERSONALSINGLE_SEL,
                                                true,
                                                false};
// It has no holder, like the delete screen's folder list. Its 221 pixels of height would reach
// over the confirm and cancel buttons, but those belong to the pattern card and are not shown
// together with the folders.
const CUIWinSewing::SEntryGrid kSaveFolders = {true,
                                               {0, 0, 415, 221},
                                               styleNormalFrameFlat,
                                               false,
                                               {},
                                               nullptr,
                                               {0, 0, 415, 221},
                                               styleNormalFrameFlat,
                                               nullptr,
                                               6,
                                               6,
                                               3,
                                               2,
                                               false,
                                               0,
                                               {6, 6, 76, 61},
                                               styleBUTTONPATTERNFOLDER_4,
                                               true,
                                               false};
// The grid ends at 43 + 169 = 212, which keeps it clear of the confirm and cancel buttons that
// start at 219 on the same card. No first cell is kept free here: the stick card has no save slot
// and saves through its confirm button.
const CUIWinSewing::SEntryGrid kSaveStick = {true,
                                             {13, 43, 415, 169},
                                             styleNormalFrame7,
                                             true,
                                             {0, 0, 415, 169},
                                             styleNormalFrameThin,
                                             {0, 0, 415, 169},
                                             styleNormalFrameThin,
                                             "w4724",
                                             0,
                                             4,
                                             0,
                                             0,
                                             false,
                                             0,
                                             {0, 4, 102, 102},
                                             styleBUTTONPATTERNEMBROIDERY,
                                             true,
                                             false};
// The combination memory's lists: no user value on their items.
const CUIWinSewing::SEntryGrid kOpenCombinations = {true,
                                                    {18, 43, 410, 222},
                                                    styleNormalFrameFlat,
                                                    true,
                                                    {0, 0, 410, 222},
                                                    styleNormalFrameThin,
                                                    {0, 0, 410, 222},
                                                    styleNormalFrameFlat,
                                                    nullptr,
                                                    4,
                                                    7,
                                                    4,
                                                    4,
                                                    false,
                                                    0,
                                                    {4, 7, 196, 64},
                                                    styleBUTTONPATTERNPERSONALCOMBI,
                                                    false,
                                                    false};
// The free first cell follows the same sum as in the personal save list: margin 9 + item width 196
// + gap 4 = 209, repeated as the x of the item's place. The slot in combinationSaveScreen is
// placed at 9, 8 to match the two margins, so these numbers and the slot's place have to change
// together. The holder block must be true here too, as the screen uses the holder directly.
const CUIWinSewing::SEntryGrid kSaveCombinations = {true,
                                                    {13, 42, 416, 171},
                                                    styleNormalFrameFlat,
                                                    true,
                                                    {0, 0, 416, 171},
                                                    styleNormalFrameFlat,
                                                    {0, 0, 416, 171},
                                                    styleNormalFrameFlat,
                                                    nullptr,
                                                    9,
                                                    8,
                                                    4,
                                                    4,
                                                    false,
                                                    209,
                                                    {209, 8, 196, 64},
                                                    styleBUTTONPATTERNPERSONALCOMBISEL,
                                                    false,
                                                    false};
// The items are wider than in the open list but overlap: 204 with a gap of -4 gives a step of 200
// pixels, the same as 196 with a gap of 4. The last flag is true in just the two grids whose item
// gets a delete mark attached, this one and kDeletePatterns.
const CUIWinSewing::SEntryGrid kDeleteCombinations = {true,
                                                      {18, 43, 410, 222},
                                                      styleNormalFrameFlat,
                                                      true,
                                                      {0, 0, 410, 222},
                                                      styleNormalFrameThin,
                                                      {0, 0, 410, 222},
                                                      styleNormalFrameFlat,
                                                      nullptr,
                                                      0,
                                                      7,
                                                      -4,
                                                      4,
                                                      true,
                                                      0,
                                                      {0, 7, 204, 64},
                                                      styleBUTTONPATTERNPERSONALCOMBISEL,
                                                      false,
                                                      true};

// The list with its template item in its holder.
UIF::CUIFWidget* placeGrid(const CUIWinSewing::SGridParts& grid)
{
    // The template is registered with the list before the list enters the tree. Callers that need
    // extra parts on the item, such as a delete mark or a value model, put them on grid.item
    // before they call this function.
    grid.list->addItem(grid.item);
    // The holder is optional: the two folder grids are described without one, and their list then
    // goes straight into the outer panel.
    CTreeBuilder::attach(grid.holder != nullptr ? grid.holder : grid.outer, grid.list);
    // The outer panel comes back unattached. The caller has to attach it, either through this
    // return value or, as the personal save card does, later through grid.outer.
    return grid.outer;
}

// A panel that holds nothing but is built as a container and then left
// without the container bit.
UIF::CUIFPanel* openedPanel(const SPlace& place, Look look)
{
    // The third argument builds the panel as a container; the bit is taken off again in the next
    // step, once the panel is made.
    UIF::CUIFPanel* const made = panel(place, look, true);
    made->removeStatus(PegThing::kStatusOrdered);
    return made;
}

// A button that clicks itself `kDoneDelayMs` after it is shown, unless it
// is hidden first.
void clickWhenShownAWhile(UIF::CUIFActionButton* done)
{
    // The timer runs a click on the button itself, not a copy of its actions. Whatever click
    // actions the button has when the time is up are therefore run, including ones added after
    // this call, and a touch and the timer have the same effect.
    done->addShowAction(done->setTimedAction(kDoneDelayMs, 0, UIF::CUIFClickable::CActionAction::create(done)));
    // Without the stop, a user who leaves within the 300 ms would still get the click afterwards,
    // and with it a second leave action and a change of screen.
    done->addHideAction(UIF::CUIFWidget::CActionStopTimed::create(done));
}

}  // namespace

// The personal memory: delete screen.

UIF::CUIFPanel* CUIWinSewing::personalDeleteScreen(CTreeBuilder& builder)
{
    auto* screen = panel({0, 0, kScreenWidth, kScreenHeight}, styleICONMAINMENU_PANELMAINMENUHOMESEWINGBIG, true);
    screenFaders(screen);
    // The deck has to be stored before the two cards are built, because their source buttons take
    // m_deleteSources as the deck to switch.
    m_deleteSources = sourcesDeck();
    // The order of attaching gives the card numbers: the machine card is 0 and the stick card is
    // 1, the numbers the source buttons select. Swapping these two steps would swap the buttons'
    // targets.
    CTreeBuilder::attach(m_deleteSources, personalDeleteMachineCard(builder));
    CTreeBuilder::attach(m_deleteSources, personalDeleteStickCard(builder));
    CTreeBuilder::attach(screen, m_deleteSources);
    return screen;
}

// Builds the right-hand column for both cards of the delete screen. The flag changes nothing but
// the x of the back button, 0 on the stick card and 2 on the machine card.
UIF::CUIFPanel* CUIWinSewing::personalDeleteColumn(CTreeBuilder& builder, bool stickCard)
{
    // The back button lies in front of the painted tabs: a touch anywhere
    // on the column leaves the screen.
    UIF::CUIFValueModel* const category = modelStitchCategory();
    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    // The help texts, the category values below and kTabTops are read with the same index, so the
    // three tables must keep the same order and length.
    constexpr const char* kHelp[kCategories] = {"w0269", "w0270", "w0271", "w0272", "w0273", "w0275"};
    // The first five tabs stand for the categories 1 to 5. The sixth does not continue the count
    // but selects kNoDeviceCategory.
    constexpr std::int32_t kValues[kCategories] = {1, 2, 3, 4, 5, kNoDeviceCategory};
    for (std::int32_t index = 0; index < kCategories; ++index) {
        // The tabs share one category model: each is built on it and writes its own value into it
        // when clicked, so a choice by one tab reaches the others through the model.
        auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(0, kTabTops[index], 48, 44, category),
                                        styleNormalSelectedFlat, false, kHelp[index]);
        clickSelect(tab, category, static_cast<float>(kValues[index]));
        // The first tab does more than set the category: it ends the controller's deleting and
        // then switches the main deck to the full-screen card. The leave action is added first so
        // that the controller has left its delete state before the screen changes.
        if (index == 0) {
            controllerAction(tab, EWhen::kClick, kLeaveDelete);
            builder.selectCard(tab, EWhen::kClick, m_mainDeck, kMainFullScreen);
        }
        CTreeBuilder::attach(column, tab);
    }
    // This button has to be attached after the tabs, as the later sibling lies in front. It is as
    // tall as the column, so it takes the touches over the whole height.
    auto* back = button(stickCard ? SPlace{0, 0, 48, 272} : SPlace{2, 0, 48, 272}, styleNormalSelectedFlat);
    leaveAction(builder, back, kLeaveDelete);
    CTreeBuilder::attach(column, back);
    return column;
}

// The machine side of the delete screen. Its content deck swaps between patterns and folders with
// the pattern selection type, while the crumbs, the column, the gauge and the source switch stay
// the same for both.
UIF::CUIFPanel* CUIWinSewing::personalDeleteMachineCard(CTreeBuilder& builder)
{
    UICUtil::CUIStorageDeviceCatalog* const personal = getPersonalCatalog();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, styleICONMAINMENU_PANELMAINMENUHOMESEWINGBIG, true);
    // The begin action hangs on this card and not on the whole screen, so it is sent again when
    // the user comes back from the stick card.
    controllerAction(card, EWhen::kShow, kBeginDelete);

    // The crumbs are attached from right to left. They overlap, as the one at 53 is 56 wide and
    // reaches to 109, past the next one's start at 97, and attaching the left one later puts its
    // end in front.
    CTreeBuilder::attach(card, parentFolderCrumb(personal, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(card, slideInCrumb({53, 3, 56, 39}, styleICONBREADCRUMBDELETEMOTIF, nullptr));
    CTreeBuilder::attach(card,
                         panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_ICONBREADCRUMBPERSONALPROGRAM, false));
    // A flat button over the painted first crumb makes that crumb work as a way out. It follows
    // the crumbs so that it lies in front of them.
    auto* back = button({19, 2, 49, 34}, styleNormalSelectedFlat);
    leaveAction(builder, back, kLeaveDelete);
    CTreeBuilder::attach(card, back);
    CTreeBuilder::attach(card, upButton(personal, {63, 2, 36, 36}));
    CTreeBuilder::attach(card, personalDeleteColumn(builder, false));

    auto* content = CTreeBuilder::shape(new UIF::CUIFCardDeck(18, 43, 410, 229, modelPatternSelectionType()),
                                        styleNormalFrameFlat, true);
    // In user value mode the deck picks a card by the value given to attachCard, not by its
    // position. The model holds kTypePatternList or kTypeFolderList, so the two attachCard calls
    // below may stand in either order, but their values must match the model's.
    CTreeBuilder::rangeDeck(content, 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* patterns = panel({0, 0, 410, 222}, styleNormalFrameFlat, true);
    SGridParts grid = entryGrid(personal, kDeletePatterns);
    // Every item keeps the delete mark: the list hands the entries' models
    // to the items alone.
    CTreeBuilder::attach(grid.item, panel({56, 2, 30, 30}, styleICONBANDEROLERIGHTDELETE, false));
    // The mark is already on the template item at this point; placeGrid then puts the item into
    // the list and the list into its holder.
    CTreeBuilder::attach(patterns, placeGrid(grid));
    CTreeBuilder::attachCard(content, patterns, kTypePatternList);
    auto* folders = panel({0, 0, 410, 222}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, placeGrid(entryGrid(personal, kDeleteFolders)));
    CTreeBuilder::attachCard(content, folders, kTypeFolderList);
    CTreeBuilder::attach(card, content);

    CTreeBuilder::attach(card, freeSpaceGauge(personal, EGaugeForm::kPlain));
    // The button starts 5 pixels left of the screen and ends at -5 + 30 = 25, so it reaches over
    // the content, which starts at 18. It is attached after the content and therefore stays in
    // front and can be touched.
    auto* minimise = button({-5, 113, 30, 45}, styleBUTTONPANELRESIZEMINIMIZE);
    leaveAction(builder, minimise, kLeaveDelete);
    CTreeBuilder::attach(card, minimise);
    UIF::CUIFActionButton* toStick = nullptr;
    // sourceSwitch hands the buttons back through its pointer arguments. The machine button is not
    // asked for here, since this card is the machine's and has nothing to add to it.
    UIF::CUIFPanel* const sources = sourceSwitch(false, true, nullptr, &toStick);
    // The device is opened before the deck turns to the stick card. The controller's deleting is
    // not ended by this button; the stick card's own exits send kLeaveDelete instead. The save
    // screen does it the other way round and ends its state at this point.
    clickOpenDevice(toStick, stickCatalog(), kStickDevice);
    builder.selectCard(toStick, EWhen::kClick, m_deleteSources, 1);
    CTreeBuilder::attach(card, sources);
    return card;
}

// The stick side of the delete screen. It has no deck for patterns and folders: one grid shows the
// stick's entries, and the stick device, not the controller, is put into its delete mode when the
// card is shown.
UIF::CUIFPanel* CUIWinSewing::personalDeleteStickCard(CTreeBuilder& builder)
{
    UICUtil::CUIStorageDeviceCatalog* const stick = stickCatalog();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);
    stickAction(card, EWhen::kShow, Stick::kDelete, nullptr);

    attachMemoryCrumbs(card, styleICONBREADCRUMBDELETEMOTIF);
    // Back to the machine ends the stick's deleting before the machine card
    // begins the controller's again.
    UIF::CUIFActionButton* toMachine = nullptr;
    // Both buttons are fetched here, unlike on the machine card: the machine button needs the
    // leave action as well as the card change.
    UIF::CUIFActionButton* toStick = nullptr;
    UIF::CUIFPanel* const sources = sourceSwitch(true, false, &toMachine, &toStick);
    controllerAction(toMachine, EWhen::kClick, kLeaveDelete);
    builder.selectCard(toMachine, EWhen::kClick, m_deleteSources, 0);
    // This selects the card that is already showing, so the stick button leaves the user where
    // they are.
    builder.selectCard(toStick, EWhen::kClick, m_deleteSources, 1);
    CTreeBuilder::attach(card, sources);
    // The column brings its own ways out, which send kLeaveDelete as the back and minimise buttons
    // of this card do. That matters because the controller's deleting is still on while the stick
    // is shown.
    CTreeBuilder::attach(card, personalDeleteColumn(builder, true));
    CTreeBuilder::attach(card, freeSpaceGauge(stick, EGaugeForm::kDelete));
    CTreeBuilder::attach(card, placeGrid(entryGrid(stick, kDeleteStick)));
    auto* minimise = button({-5, 113, 30, 45}, styleBUTTONPANELRESIZEMINIMIZE);
    leaveAction(builder, minimise, kLeaveDelete);
    CTreeBuilder::attach(card, minimise);
    CTreeBuilder::attach(card, parentFolderCrumb(stick, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(card, folderDepthDeck(stick));
    // This button spans 53 to 195 and is attached after the folder crumb at 97 and the depth deck,
    // so a touch on that crumb goes one folder up.
    CTreeBuilder::attach(card, upButton(stick, {53, 2, 142, 40}));
    // Attached last because it shares a strip with the up button: it covers 19 to 68 and the other
    // starts at 53. A touch at x 60 thus leaves the screen and does not go up a folder.
    auto* back = button({19, 2, 49, 34}, styleNormalSelectedFlat);
    leaveAction(builder, back, kLeaveDelete);
    CTreeBuilder::attach(card, back);
    return card;
}

// The personal memory: save screen.

UIF::CUIFPanel* CUIWinSewing::personalSaveScreen(CTreeBuilder& builder)
{
    auto* screen = panel({0, 0, kScreenWidth, kScreenHeight}, styleICONMAINMENUNORMALDISABLED, true);
    screenFaders(screen);
    // As on the delete screen, the deck must exist before its cards are built, and the attach
    // order makes the machine card 0 and the stick card 1.
    m_saveSources = sourcesDeck();
    CTreeBuilder::attach(m_saveSources, personalSaveMachineCard(builder));
    CTreeBuilder::attach(m_saveSources, personalSaveStickCard(builder));
    CTreeBuilder::attach(screen, m_saveSources);
    return screen;
}

// The machine side of the save screen. A pattern can be saved by touching the save slot or the
// confirm button; both send kSave to the controller. The slot then follows the save state model
// through its three cards, and the last of them closes the screen by itself.
UIF::CUIFPanel* CUIWinSewing::personalSaveMachineCard(CTreeBuilder& builder)
{
    UICUtil::CUIStorageDeviceCatalog* const personal = getPersonalCatalog();
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);
    // Sent on each showing of the card, so a return from the stick, where the save state was
    // ended, begins it anew.
    controllerAction(card, EWhen::kShow, kBeginSave);

    auto* content =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kScreenWidth, kScreenHeight, type), styleNormalFrameFlat, true);
    // Cards are chosen by their user value here too. The delete screen's content deck follows the
    // same selection type model.
    CTreeBuilder::rangeDeck(content, 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* patterns = panel({0, 0, kScreenWidth, kScreenHeight}, stylePANELMAINMENUHOMEEMBROIDERYPERSONALBIG, true);
    // The list keeps its first place free for the save slot, which stands
    // over it in the same scrollable panel.
    const SGridParts grid = entryGrid(personal, kSavePatterns);
    // The returned outer panel is not attached yet. The slot has to go into the holder first, and
    // grid.outer joins the pattern card after that.
    placeGrid(grid);
    UICSew::CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination();
    // Makes a new panel on each call, since the picture appears on all three cards of the slot and
    // a widget can sit in just one parent. Without a snapshot combination the panel is built with
    // no pattern model, so the slot still has its layout.
    const auto picture = [combination] {
        UIF::CUIFPanel* const made =
            combination != nullptr
                ? new UIF::CUIFPanel(0, 10, 76, 44, combination->getSelectedPatternModel(), 0, kPictureStyle)
                : new UIF::CUIFPanel(0, 10, 76, 44, std::uint16_t{0}, kPictureStyle);
        CTreeBuilder::shape(made, styleNormalFrameFlat, false);
        made->setUserValueFromInt(-1);
        return made;
    };
    // The deck follows the save state. The slot starts at the list's margin 5, 5 and is 82 wide,
    // so it ends at 87, two pixels past the start of the first stored item at 85.
    auto* slot = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 5, 82, 64, modelSaveState()), styleNormalFrameFlat, true);
    // No user value mode here: the cards are taken by position, so the attach order below is the
    // meaning of the state values: 0 ready, 1 saving, 2 saved.
    CTreeBuilder::rangeDeck(slot, 3);
    auto* ready = openedPanel({0, 0, 82, 64}, styleNormalFrameFlat);
    auto* save =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 76, 64), styleBUTTONPATTERNPERSONALSINGLE_PRESSED2, true);
    // Touching the slot asks the controller to save. It does not turn the deck; that happens when
    // the save state model changes.
    controllerAction(save, EWhen::kClick, kSave);
    save->setValueModel(type);
    CTreeBuilder::attach(save, picture());
    CTreeBuilder::attach(ready, save);
    CTreeBuilder::attach(slot, ready);
    // This card holds a picture and no button, so the slot itself cannot send a second kSave while
    // this state is shown.
    auto* saving = panel({0, 0, 82, 64}, styleBUTTONPATTERNPERSONALSINGLEPRESSED2, true);
    CTreeBuilder::attach(saving, picture());
    CTreeBuilder::attach(slot, saving);
    auto* saved = panel({0, 0, 82, 64}, styleBUTTONPATTERNPERSONALSINGLENORMAL2, true);
    // The button carries the whole way out of the screen: first the controller leaves its save
    // state, then the main deck goes to the sewing card.
    auto* done = button({0, 0, 39, 36}, styleOK);
    controllerAction(done, EWhen::kClick, kLeaveSave);
    // The card change is added to the button after this call and is still part of the timed click,
    // because the timer clicks the button and so runs all of its click actions.
    clickWhenShownAWhile(done);
    builder.selectCard(done, EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(saved, done);
    CTreeBuilder::attach(saved, picture());
    CTreeBuilder::attach(saved, panel({58, 2, 24, 30}, styleICONBANDEROLERIGHTCONFIRM_2, false));
    CTreeBuilder::attach(slot, saved);
    // The slot goes into the holder after the list, which puts it in front of the list. Being a
    // child of the holder and not of the list, it is no entry of the list.
    CTreeBuilder::attach(grid.holder, slot);
    CTreeBuilder::attach(patterns, grid.outer);
    // A second way to save: it sends the same kSave and has the same value model as the button in
    // the slot, so the two should be changed together.
    auto* confirm = button({343, 219, 82, 44}, styleBUTTONPANELCONFIRMATIONBIGNORMAL, "w0315");
    confirm->setValueModel(type);
    controllerAction(confirm, EWhen::kClick, kSave);
    confirm->setStyle(0);
    CTreeBuilder::attach(patterns, confirm);
    auto* cancel = button({263, 219, 82, 44}, styleBUTTONPANELCANCELATIONBIG, "w0266");
    leaveAction(builder, cancel, kLeaveSave);
    cancel->setStyle(0);
    CTreeBuilder::attach(patterns, cancel);
    // The confirm and cancel buttons belong to the pattern card, so they disappear while the
    // folder list is shown.
    CTreeBuilder::attachCard(content, patterns, kTypePatternList);
    // The content deck covers the whole screen here, so the folder panel brings its own offset 13,
    // 43. On the delete screen the deck itself is offset instead.
    auto* folders = panel({13, 43, 415, 221}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, placeGrid(entryGrid(personal, kSaveFolders)));
    CTreeBuilder::attachCard(content, folders, kTypeFolderList);
    CTreeBuilder::attach(card, content);

    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    auto* columnBack = button({2, 0, 47, 272}, styleNormalSelectedFlat);
    leaveAction(builder, columnBack, kLeaveSave);
    CTreeBuilder::attach(column, columnBack);
    CTreeBuilder::attach(card, column);
    attachMemoryCrumbs(card, styleICONBREADCRUMBSAVEMOTIF);
    CTreeBuilder::attach(card, parentFolderCrumb(personal, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    // Attached after the crumbs, so that it lies in front of the painted first crumb and gets its
    // touches.
    auto* back = button({12, 5, 49, 34}, styleNormalSelectedFlat);
    leaveAction(builder, back, kLeaveSave);
    CTreeBuilder::attach(card, back);
    CTreeBuilder::attach(card, upButton(personal, {61, 7, 36, 31}));
    CTreeBuilder::attach(card, freeSpaceGauge(personal, EGaugeForm::kSave));
    // Going to the stick ends the controller's save state first.
    UIF::CUIFActionButton* toStick = nullptr;
    UIF::CUIFPanel* const sources = sourceSwitch(false, true, nullptr, &toStick);
    // The leave action comes before the card change. The stick card's exits rely on it: they send
    // no kLeaveSave of their own.
    controllerAction(toStick, EWhen::kClick, kLeaveSave);
    builder.selectCard(toStick, EWhen::kClick, m_saveSources, 1);
    CTreeBuilder::attach(card, sources);
    return card;
}

// The stick side of the save screen. Writing goes through the stick device and not through the
// controller's save state, so there is no save slot and no done button. The main deck must exist
// before this is called, as its selector is read while the card is built.
UIF::CUIFPanel* CUIWinSewing::personalSaveStickCard(CTreeBuilder& builder)
{
    UICUtil::CUIStorageDeviceCatalog* const stick = stickCatalog();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, stylePANELMAINMENUHOMEEMBROIDERYPERSONALBIG, true);
    stickAction(card, EWhen::kShow, Stick::kSave, nullptr);
    // The device is given the action that shows the main sewing screen, in place of the timed done
    // button on the machine card. It is handed over on every showing, after the device has been
    // put into save mode.
    stickAction(card, EWhen::kShow, Stick::kWhenDone,
                new UIF::CUIFActionSelectValue(m_mainDeck->selector(), static_cast<float>(kMainSewing)));

    attachMemoryCrumbs(card, styleICONBREADCRUMBSAVEMOTIF);
    CTreeBuilder::attach(card, parentFolderCrumb(stick, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(card, folderDepthDeck(stick));
    // The wide up button is attached after the folder crumb and the depth deck and before the back
    // button, in the same layers as on the delete screen's stick card.
    CTreeBuilder::attach(card, upButton(stick, {53, 2, 142, 40}));
    // The save state ended when the stick was chosen: these buttons only
    // change cards.
    auto* back = button({17, 3, 49, 34}, styleNormalSelectedFlat);
    builder.selectCard(back, EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(card, back);
    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    auto* columnBack = button({2, 0, 47, 272}, styleNormalSelectedFlat);
    builder.selectCard(columnBack, EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(column, columnBack);
    CTreeBuilder::attach(card, column);
    UIF::CUIFActionButton* toMachine = nullptr;
    UIF::CUIFActionButton* toStick = nullptr;
    UIF::CUIFPanel* const sources = sourceSwitch(true, false, &toMachine, &toStick);
    // Card 0 sends kBeginSave when it is shown, so this button needs no controller action of its
    // own.
    builder.selectCard(toMachine, EWhen::kClick, m_saveSources, 0);
    builder.selectCard(toStick, EWhen::kClick, m_saveSources, 1);
    CTreeBuilder::attach(card, sources);
    CTreeBuilder::attach(card, freeSpaceGauge(stick, EGaugeForm::kSave));
    SGridParts grid = entryGrid(stick, kSaveStick);
    // The catalog can be null, and here a method is called on it. Without one the list is still
    // built, just with no action to open the device.
    if (stick != nullptr) {
        // The stick is opened each time the list is shown, not by a click on the source button as
        // on the delete screen. The entries are thus asked for again on each visit.
        grid.list->addShowAction(stick->createActionOpenDevice(kStickDevice, PARI::CParameterRef(), kOpenNotify));
    }
    CTreeBuilder::attach(card, placeGrid(grid));
    auto* confirm = button({343, 219, 82, 44}, styleBUTTONPANELCONFIRMATIONBIGNORMAL, "w0315");
    // Confirm starts the write on the stick. The screen is not changed here; that is left to the
    // action handed over through kWhenDone.
    stickAction(confirm, EWhen::kClick, Stick::kWrite, nullptr);
    confirm->clearPressedFeedback();
    CTreeBuilder::attach(card, confirm);
    auto* cancel = button({263, 219, 82, 44}, styleBUTTONPANELCANCELATIONBIG, "w0266");
    cancel->clearPressedFeedback();
    // Cancel just returns to the sewing screen, for the controller has no save state to leave at
    // this point.
    builder.selectCard(cancel, EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(card, cancel);
    return card;
}

// The combination memory.

UIF::CUIFPanel* CUIWinSewing::combinationScreenFrame(CTreeBuilder::Look look)
{
    // The common base of the three combination screens: a full-screen container that differs only
    // in its look. Each screen adds its own show action.
    return panel({0, 0, kScreenWidth, kScreenHeight}, look, true);
}

// Makes a way out for the combination screens, used for the column, the first crumb and the
// minimise button. The same leave action may be passed for several buttons; it is not released
// here, so the caller keeps its own hold on it. The builder is not used, as the card is selected
// directly through the main deck's selector.
UIF::CUIFActionButton* CUIWinSewing::combinationBackButton(CTreeBuilder& /*builder*/, const SPlace& place,
                                                           CTreeBuilder::Look look, UIF::IUIFActionCB* leave)
{
    auto* back = button(place, look);
    // Without a sewing controller the save and delete screens have no leave action. The button
    // then still returns to the sewing screen.
    if (leave != nullptr) {
        back->addClickAction(leave);
    }
    // Added after the leave action, so the controller hears of the leaving before the deck
    // changes. The main deck must exist by now, because its selector is read at once.
    clickSelect(back, m_mainDeck->selector(), static_cast<float>(kMainSewing));
    return back;
}

// The open screen sends neither kBeginSave nor kBeginDelete when shown. The load action takes that
// place, and the ways out share the escape action.
UIF::CUIFPanel* CUIWinSewing::combinationOpenScreen(CTreeBuilder& builder)
{
    UIF::CUIFPanel* const screen = combinationScreenFrame(styleICONMAINMENU_PANELMAINMENUHOMESEWINGBIG);
    // The load action can be missing; the screen is then built without it and its list is still
    // filled from the catalog.
    if (UICSew::CUIActionSewModeLoadNewCombination* const load = getLoadNewCombinationAction()) {
        screen->addShowAction(load);
    }
    screenFaders(screen);
    // This action is fetched and not created here, so there is no release at the end as in the
    // save and delete screens.
    UIF::IUIFActionCB* const leave = getEscapeAction();

    // The column's back button covers the category buttons but for their
    // edge pixels.
    UIF::CUIFValueModel* const category = modelStitchCategory();
    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    struct STab {
        SPlace place;
        const char* help;
        std::int32_t category;
    };
    // The places are written out because the tabs are not evenly spaced. A tab at x 2 with width
    // 48 ends at 50, while the back button over it ends at 2 + 47 = 49: one pixel column stays
    // free on the right. The second tab starts at 1 and so keeps a free column on the left
    // instead.
    const STab tabs[] = {{{2, 6, 48, 36}, "w0269", 1},   {{1, 40, 48, 36}, "w0270", 2},
                         {{2, 81, 48, 36}, "w0271", 3},  {{2, 116, 48, 36}, "w0272", 4},
                         {{2, 156, 48, 36}, "w0273", 5}, {{2, 229, 48, 42}, "w0275", kNoDeviceCategory}};
    for (const STab& row : tabs) {
        auto* tab = CTreeBuilder::shape(
            new UIF::CUIFActionButton(row.place.x, row.place.y, row.place.width, row.place.height, category),
            styleNormalSelectedFlat, false, row.help);
        clickSelect(tab, category, static_cast<float>(row.category));
        // The row is picked by its category value and not by its position, so the table can be
        // reordered without moving this extra step to another tab.
        if (row.category == 1) {
            controllerAction(tab, EWhen::kClick, kLeaveDelete);
            clickSelect(tab, m_mainDeck->selector(), static_cast<float>(kMainFullScreen));
        }
        CTreeBuilder::attach(column, tab);
    }
    // Attached after the tabs to lie in front of them. This is the first of three buttons that
    // share the leave action.
    CTreeBuilder::attach(column, combinationBackButton(builder, {2, 0, 47, 272}, styleNormalSelectedFlat, leave));
    CTreeBuilder::attach(screen, column);
    attachMemoryCrumbs(screen, styleICONBREADCRUMBNEWMOTIF);
    CTreeBuilder::attach(screen, combinationBackButton(builder, {19, 3, 49, 34}, styleNormalSelectedFlat, leave));
    CTreeBuilder::attach(screen, freeSpaceGauge(getCombinationCatalog(), EGaugeForm::kCombination));
    CTreeBuilder::attach(screen,
                         combinationBackButton(builder, {1, 111, 19, 50}, styleBUTTONPANELRESIZEMINIMIZE, leave));
    // A stored combination returns to the sewing screen; the list then
    // chooses it and the controller loads it.
    SGridParts grid = entryGrid(getCombinationCatalog(), kOpenCombinations);
    grid.item->setValueModel(modelPatternSelectionType());
    // The action is put on the template item, so one setup serves the stored combinations in the
    // list. It joins two steps into one click: the item's parent action and the change of the main
    // deck to the sewing card.
    grid.item->addClickAction(new UIF::CUIFMultipleAction(
        new UIF::CUIFClickable::CParentActionAction,
        new UIF::CUIFActionSelectValue(m_mainDeck->selector(), static_cast<float>(kMainSewing))));
    CTreeBuilder::attach(screen, placeGrid(grid));
    return screen;
}

// Saves the current combination in the machine. The slot has the same three states as in the
// personal memory and follows the same save state model, but the screen has no source deck and no
// folders.
UIF::CUIFPanel* CUIWinSewing::combinationSaveScreen(CTreeBuilder& builder)
{
    UIF::CUIFPanel* const screen = combinationScreenFrame(styleICONMAINMENU_PANELMAINMENUHOMEEMBROIDERYPERSONALBIG);
    controllerAction(screen, EWhen::kShow, kBeginSave);
    screenFaders(screen);
    UICSew::CUICSewControl* const control = getSewControl();
    // One leave action is created and shared by the column, the crumb, the done button and the
    // cancel button. It is null when there is no controller, which is why each use checks it.
    UIF::IUIFActionCB* const leave = control != nullptr ? control->createAction(kLeaveSave) : nullptr;
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    UICUtil::CUIStorageDeviceCatalog* const combinations = getCombinationCatalog();
    UICSew::CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination();

    // The save slot stands in the list's first cell; the stored
    // combinations follow from the second.
    SGridParts grid = entryGrid(combinations, kSaveCombinations);
    grid.item->setValueModel(type);
    // The steps of placeGrid are done by hand on this screen, because the slot has to go into the
    // list itself between attaching the list and attaching the outer panel.
    grid.list->addItem(grid.item);
    // As with the personal picture, each card of the slot needs a panel of its own. The panel is
    // built on the whole snapshot combination, not on the selected pattern's model, and stays
    // without content if there is none.
    const auto preview = [combination](Look look) {
        UIF::CUIFPanel* const made = combination != nullptr ? new UIF::CUIFPanel(40, 17, 140, 30, combination)
                                                            : new UIF::CUIFPanel(40, 17, 140, 30);
        CTreeBuilder::shape(made, look, false);
        made->setName(kSaveCombinationView);
        return made;
    };
    // The place 9, 8 repeats the margins of kSaveCombinations. With 201 pixels of width the slot
    // ends at 210, one pixel past the start of the first stored item at 209.
    auto* slot =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(9, 8, 201, 64, modelSaveState()), styleNormalFrameFlat, true);
    // The cards go by position again: ready is 0, accepted is 1 and saved is 2, so the order of
    // the three attach calls must be kept.
    CTreeBuilder::rangeDeck(slot, 3);
    auto* ready = panel({0, 0, 201, 64}, styleNormalFrameFlat, true);
    auto* save =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 201, 64), styleBUTTONPATTERNPERSONALCOMBI_PRESSED2, true);
    save->setValueModel(type);
    controllerAction(save, EWhen::kClick, kSave);
    CTreeBuilder::attach(save, preview(styleNormalFrameThin));
    CTreeBuilder::attach(ready, save);
    CTreeBuilder::attach(slot, ready);
    // There is no button on this card: while it is shown, a touch on the slot does not send kSave
    // again.
    auto* accepted = panel({0, 0, 201, 64}, styleBUTTONPATTERNPERSONALCOMBIPRESSED2, true);
    CTreeBuilder::attach(accepted, preview(styleNormalFrameFlat));
    CTreeBuilder::attach(slot, accepted);
    auto* saved = openedPanel({0, 0, 201, 64}, styleNormalFrameThin);
    // The done button is as large as the slot, so a touch anywhere on the slot closes the screen
    // before the timer does.
    auto* done =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 201, 64), styleBUTTONPATTERNPERSONALCOMBINORMAL2, true);
    // The leave action goes in before the card change below, the order used by
    // combinationBackButton. The timed click runs both.
    if (leave != nullptr) {
        done->addClickAction(leave);
    }
    clickSelect(done, m_mainDeck->selector(), static_cast<float>(kMainSewing));
    clickWhenShownAWhile(done);
    CTreeBuilder::attach(done, preview(styleNormalFrameFlat));
    CTreeBuilder::attach(done, panel({179, 1, 24, 30}, styleICONBANDEROLERIGHTCONFIRM_2, false));
    CTreeBuilder::attach(saved, done);
    CTreeBuilder::attach(slot, saved);
    // The list goes into its holder first and the slot then becomes a child of the list, unlike in
    // the personal save card, where slot and list are neighbours in the holder.
    CTreeBuilder::attach(grid.holder, grid.list);
    CTreeBuilder::attach(grid.list, slot);
    CTreeBuilder::attach(screen, grid.outer);

    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    CTreeBuilder::attach(column, combinationBackButton(builder, {2, 0, 47, 272}, styleNormalSelectedFlat, leave));
    CTreeBuilder::attach(screen, column);
    attachMemoryCrumbs(screen, styleICONBREADCRUMBSAVEMOTIF);
    CTreeBuilder::attach(screen, combinationBackButton(builder, {17, 2, 49, 34}, styleNormalSelectedFlat, leave));
    auto* confirm = button({343, 219, 82, 44}, styleBUTTONPANELCONFIRMATIONBIGNORMAL, "w0315");
    confirm->setStyle(0);
    confirm->setValueModel(type);
    controllerAction(confirm, EWhen::kClick, kSave);
    CTreeBuilder::attach(screen, confirm);
    auto* cancel = button({263, 219, 82, 44}, styleBUTTONPANELCANCELATIONBIG, "w0266");
    cancel->setStyle(0);
    // Cancel does the same two steps as a back button, written out because it also has a help text
    // and a changed style.
    if (leave != nullptr) {
        cancel->addClickAction(leave);
    }
    clickSelect(cancel, m_mainDeck->selector(), static_cast<float>(kMainSewing));
    CTreeBuilder::attach(screen, cancel);
    CTreeBuilder::attach(screen, freeSpaceGauge(combinations, EGaugeForm::kSave));
    // The hold from createAction is given up after the last button has received the action, so the
    // pointer stays valid throughout the building. An addClickAction with it below this point
    // would use an action that has already been released.
    if (leave != nullptr) {
        leave->release();
    }
    return screen;
}

// Shows the stored combinations for deleting. Unlike the personal delete screen it has no stick
// card and no folders, so a single grid fills the screen.
UIF::CUIFPanel* CUIWinSewing::combinationDeleteScreen(CTreeBuilder& builder)
{
    UIF::CUIFPanel* const screen = combinationScreenFrame(styleICONMAINMENU_PANELMAINMENUHOMESEWINGBIG);
    // With no second card to switch to, the begin action can hang on the screen itself and is sent
    // once for each showing.
    controllerAction(screen, EWhen::kShow, kBeginDelete);
    screenFaders(screen);
    UICSew::CUICSewControl* const control = getSewControl();
    // Created here and shared by the three back buttons below; null without a controller, in which
    // case those buttons just change the screen.
    UIF::IUIFActionCB* const leave = control != nullptr ? control->createAction(kLeaveDelete) : nullptr;
    UICUtil::CUIStorageDeviceCatalog* const combinations = getCombinationCatalog();

    auto* column = panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONALNORMAL, true);
    CTreeBuilder::attach(column, combinationBackButton(builder, {2, 0, 47, 272}, styleNormalSelectedFlat, leave));
    CTreeBuilder::attach(screen, column);
    attachMemoryCrumbs(screen, styleICONBREADCRUMBDELETEMOTIF);
    CTreeBuilder::attach(screen, combinationBackButton(builder, {12, 5, 49, 34}, styleNormalSelectedFlat, leave));
    CTreeBuilder::attach(screen, freeSpaceGauge(combinations, EGaugeForm::kCombination));
    CTreeBuilder::attach(screen,
                         combinationBackButton(builder, {1, 111, 19, 50}, styleBUTTONPANELRESIZEMINIMIZE, leave));
    // Every item keeps the delete banner: the list hands the entries'
    // models to the items alone.
    SGridParts grid = entryGrid(combinations, kDeleteCombinations);
    grid.item->setValueModel(modelPatternSelectionType());
    // The mark is attached to the template item before placeGrid hands that item to the list, as
    // on the personal delete card.
    CTreeBuilder::attach(grid.item, panel({177, 2, 30, 30}, styleICONBANDEROLERIGHTDELETE, false));
    CTreeBuilder::attach(screen, placeGrid(grid));
    // The three buttons have received the action by now, so the hold taken at its creation can be
    // dropped. The check matches the case without a controller.
    if (leave != nullptr) {
        leave->release();
    }
    return screen;
}

}  // namespace UIM43
