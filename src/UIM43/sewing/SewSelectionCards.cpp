// The two cards of the full-screen stitch selection: the single-pattern card (the machine's categories, folders, lists, search and personal memory, or the patterns on the storage stick), where a picked pattern returns to the sewing screen, and the combination card with its combination bar, where picked patterns are added and the screen stays.
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUISubAppSewing.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSelectionParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewUSBStickDevice.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICUtil/CUIModelText.h"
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

// The content decks of both cards start at x 18, so they end at 428, four pixels short of the
// category bar at 432.
constexpr std::int16_t kContentWidth = 410;
// The stitch-category backdrops of the two cards, practical to personal.
constexpr Look kSingleBackdrop[kCategories] = {
    stylePANELMAINMENUHOMESEWINGPRACTICAL_2, stylePANELMAINMENUHOMESEWINGDECORATIVE,
    stylePANELMAINMENUHOMESEWINGALPHABETS,   stylePANELMAINMENUHOMESEWINGBUTTONHOLE,
    stylePANELMAINMENUHOMESEWINGQUILTING,    stylePANELMAINMENUHOMESEWINGPERSONALNORMAL};
// Differs from the single card's row only in the first entry, the practical stitches. The order is
// that of the categories, so both arrays must keep it.
constexpr Look kCombinationBackdrop[kCategories] = {
    stylePANELMAINMENUHOMESEWINGPRACTICAL, stylePANELMAINMENUHOMESEWINGDECORATIVE,
    stylePANELMAINMENUHOMESEWINGALPHABETS, stylePANELMAINMENUHOMESEWINGBUTTONHOLE,
    stylePANELMAINMENUHOMESEWINGQUILTING,  stylePANELMAINMENUHOMESEWINGPERSONALNORMAL};
// The first tab is taller than the rest: 42 plus five times 36 gives 222 of the bar's 272 pixels.
// The combination card's tabs are equal and take six times 44, or 264.
constexpr std::int16_t kSingleTabHeights[kCategories] = {42, 36, 36, 36, 36, 36};
constexpr std::int16_t kCombinationTabHeights[kCategories] = {44, 44, 44, 44, 44, 44};
// The combination bar's four pattern items.
constexpr const char* kStripItemName = "CombiHorizontalActionView";
constexpr std::uint16_t kStripStyle = 0x4000;

// Which clicks a grid's items (and the list) carry: the single card's
// pattern lists return to the sewing screen.
enum class EPick : std::uint8_t { kStays, kItemReturns, kListAndItemReturn };

// The single-pattern card's lists.
const CUIWinSewing::SEntryGrid kSingleMemoryPatterns = {true,
                                                        {2, 4, 400, 216},
                                                        styleNormalFrameFlat,
                                                        true,
                                                        {0, 0, 400, 211},
                                                        styleNormalFrameThin,
                                                        {0, 0, 400, 211},
                                                        styleNormalFrameFlat,
                                                        nullptr,
                                                        2,
                                                        3,
                                                        4,
                                                        4,
                                                        false,
                                                        0,
                                                        {2, 3, 76, 64},
                                                        styleBUTTONPATTERNPERSONALSINGLE_6,
                                                        true,
                                                        false};
// The second flag is false here, with an empty place and a null look after it. The four folder
// lists are set up this way and the other lists are not. Where entryGrid then gives back no
// holder, the list is attached straight to the outer panel.
const CUIWinSewing::SEntryGrid kSingleMemoryFolders = {true,
                                                       {6, 0, 382, 188},
                                                       styleNormalFrameFlat,
                                                       false,
                                                       {},
                                                       nullptr,
                                                       {0, 0, 377, 179},
                                                       styleNormalFrameFlat,
                                                       nullptr,
                                                       2,
                                                       7,
                                                       3,
                                                       2,
                                                       false,
                                                       0,
                                                       {2, 7, 76, 61},
                                                       styleBUTTONPATTERNFOLDER_4,
                                                       true,
                                                       false};
// The pair 7, 7 after the null help text repeats the x and y of the item's place further down. The
// other grids here keep the same match, apart from the stick's, so a moved item usually means
// changing both.
const CUIWinSewing::SEntryGrid kSinglePatterns = {true,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameFlat,
                                                  true,
                                                  {0, 0, 410, 222},
                                                  nullptr,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameFlat,
                                                  nullptr,
                                                  7,
                                                  7,
                                                  3,
                                                  4,
                                                  false,
                                                  0,
                                                  {7, 7, 54, 64},
                                                  styleBUTTONPATTERNREGULAR_SEL,
                                                  true,
                                                  false};
const CUIWinSewing::SEntryGrid kSingleFolders = {true,
                                                 {0, 0, 410, 168},
                                                 styleNormalFrameFlat,
                                                 false,
                                                 {},
                                                 nullptr,
                                                 {0, 0, 410, 224},
                                                 nullptr,
                                                 nullptr,
                                                 8,
                                                 7,
                                                 3,
                                                 5,
                                                 false,
                                                 0,
                                                 {8, 7, 76, 61},
                                                 styleBUTTONPATTERNFOLDERNORMAL,
                                                 true,
                                                 false};
// Has the same places and spacing as kSinglePatterns; only the look of the second panel and the
// look of the item differ. A change to the layout of one probably belongs in the other too.
const CUIWinSewing::SEntryGrid kSingleAlphabet = {true,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameFlat,
                                                  true,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameThin,
                                                  {0, 0, 410, 222},
                                                  styleNormalFrameFlat,
                                                  nullptr,
                                                  7,
                                                  7,
                                                  3,
                                                  4,
                                                  false,
                                                  0,
                                                  {7, 7, 54, 64},
                                                  styleBUTTONPATTERNREGULARDIMMED,
                                                  true,
                                                  false};
// The stick's list of the single-pattern card.
const CUIWinSewing::SEntryGrid kSingleStick = {true,
                                               {13, 43, 415, 222},
                                               styleNormalFrame7,
                                               true,
                                               {0, 0, 415, 222},
                                               styleNormalFrameThin,
                                               {0, 0, 415, 222},
                                               styleNormalFrameFlat,
                                               "w4724",
                                               0,
                                               4,
                                               0,
                                               0,
                                               false,
                                               0,
                                               {5, 6, 102, 102},
                                               styleBUTTONPATTERNEMBROIDERYSEL,
                                               true,
                                               false};
// The combination card's lists: no item returns.
const CUIWinSewing::SEntryGrid kCombinationMemoryPatterns = {false,
                                                             {},
                                                             nullptr,
                                                             true,
                                                             {0, 0, 408, 160},
                                                             styleNormalFrameFlat,
                                                             {0, 0, 408, 160},
                                                             styleNormalFrameThin,
                                                             nullptr,
                                                             5,
                                                             5,
                                                             4,
                                                             4,
                                                             false,
                                                             0,
                                                             {5, 5, 76, 64},
                                                             styleBUTTONPATTERNPERSONALSINGLEDISABLED,
                                                             true,
                                                             false};
// Unlike the combination card's pattern list of the personal memory, this one has its first flag
// set and carries a place and a look for the outer panel.
const CUIWinSewing::SEntryGrid kCombinationMemoryFolders = {true,
                                                            {5, 0, 398, 168},
                                                            styleNormalFrameFlat,
                                                            false,
                                                            {},
                                                            nullptr,
                                                            {0, 0, 398, 168},
                                                            styleNormalFrameFlat,
                                                            nullptr,
                                                            3,
                                                            7,
                                                            3,
                                                            2,
                                                            false,
                                                            0,
                                                            {3, 7, 76, 61},
                                                            styleBUTTONPATTERNFOLDER_2,
                                                            true,
                                                            false};
// The list is 160 high here against 222 on the single card, because the combination bar takes up
// room above. The item keeps its size of 54 by 64, so fewer rows show at a time.
const CUIWinSewing::SEntryGrid kCombinationPatterns = {true,
                                                       {0, 0, 410, 168},
                                                       styleNormalFrameFlat,
                                                       true,
                                                       {0, 0, 410, 160},
                                                       nullptr,
                                                       {0, 0, 410, 160},
                                                       styleNormalFrameFlat,
                                                       nullptr,
                                                       7,
                                                       7,
                                                       3,
                                                       4,
                                                       false,
                                                       0,
                                                       {7, 7, 54, 64},
                                                       styleBUTTONPATTERNREGULAR_SEL,
                                                       true,
                                                       false};
const CUIWinSewing::SEntryGrid kCombinationFolders = {true,
                                                      {0, 0, 410, 168},
                                                      styleNormalFrameFlat,
                                                      false,
                                                      {},
                                                      nullptr,
                                                      {0, 0, 410, 136},
                                                      styleNormalFrameFlat,
                                                      nullptr,
                                                      8,
                                                      7,
                                                      3,
                                                      2,
                                                      false,
                                                      0,
                                                      {8, 7, 76, 61},
                                                      styleBUTTONPATTERNFOLDER,
                                                      true,
                                                      false};
// Shares its places and spacing with kCombinationPatterns, as the two single-card grids do; the
// looks of the second panel and of the item are what set it apart.
const CUIWinSewing::SEntryGrid kCombinationAlphabet = {true,
                                                       {0, 0, 410, 168},
                                                       styleNormalFrameFlat,
                                                       true,
                                                       {0, 0, 410, 160},
                                                       styleNormalFrameThin,
                                                       {0, 0, 410, 160},
                                                       styleNormalFrameFlat,
                                                       nullptr,
                                                       7,
                                                       7,
                                                       3,
                                                       4,
                                                       false,
                                                       0,
                                                       {7, 7, 54, 64},
                                                       styleBUTTONPATTERNREGULARSEL,
                                                       true,
                                                       false};

}  // namespace

// What the selection and memory screens share of the window.

void CUIWinSewing::controllerAction(UIF::CUIFWidget* widget, CTreeBuilder::EWhen when, std::int32_t code)
{
    // Without a controller the widget simply gets no action. Callers need not check first, and
    // other actions on the same widget, such as the card change in leaveAction, still work.
    if (UICSew::CUICSewControl* const control = getSewControl()) {
        addHeld(widget, when, control->createAction(code));
    }
}

// Adds the controller's action before the change to the sewing screen, so it stands first in the
// widget's click actions. If there is no controller, the click still leads back to the sewing
// screen, so the user is not stuck on the card.
void CUIWinSewing::leaveAction(CTreeBuilder& builder, UIF::CUIFWidget* widget, std::int32_t code)
{
    controllerAction(widget, EWhen::kClick, code);
    builder.selectCard(widget, EWhen::kClick, m_mainDeck, kMainSewing);
}

// Adds a stick action with the given code to the widget, to run at the given moment. The optional
// action is handed to the stick's own action, as selectionStickCard does to change the screen when
// loading is done. The caller gives the action away in either case and must not use it afterwards
// unless it holds a reference of its own.
void CUIWinSewing::stickAction(UIF::CUIFWidget* widget, CTreeBuilder::EWhen when, std::int32_t code,
                               UIF::IUIFActionCB* action)
{
    // A window whose application has no controller has no stick.
    UICSew::CUICSewUSBStickDevice* const stick = getUSBStickDevice();
    if (stick == nullptr) {
        if (action != nullptr) {
            // The action was made for this call and may have no holder yet. Taking one reference
            // and giving it up again lets it go; without the pair it would leak whenever there is
            // no stick.
            action->retain();
            action->release();
        }
        return;
    }
    UIF::IUIFActionCB* const made = UICSew::CUICSewUSBStickDevice::createAction(stick, code, action);
    // This action gets a reference before addHeld receives it, whereas controllerAction passes the
    // controller's result on as it comes. The two ways of making actions should not be mixed up
    // when this code is changed.
    made->retain();
    addHeld(widget, when, made);
}

// Returns null when there is no stick device, and passes on whatever the device gives otherwise. A
// caller that calls a method on the result has to test it first, as selectionStickCard does before
// it adds the open action.
UICUtil::CUIStorageDeviceCatalog* CUIWinSewing::stickCatalog()
{
    UICSew::CUICSewUSBStickDevice* const stick = getUSBStickDevice();
    return stick != nullptr ? stick->getCatalog() : nullptr;
}

// Gives the controller's save progress model, or a fallback owned by the window if there is no
// controller or it has no such model. The result is therefore never null and can be bound to a
// widget directly. The choice is made anew on each call, so a widget bound to the fallback does
// not move to the controller's model later.
UIF::CUIFValueModel* CUIWinSewing::modelSaveState()
{
    if (UICSew::CUICSewControl* const control = getSewControl()) {
        if (UIF::CUIFValueModel* const model = control->getSaveProgressModel()) {
            return model;
        }
    }
    // The fallback is made once and kept with a reference, so repeated calls return the same model
    // and widgets bound to it agree on its value. releaseMemoryStandIns gives that reference up.
    if (m_saveStateStandIn == nullptr) {
        m_saveStateStandIn = new UIF::CUIFDefaultValueModel;
        m_saveStateStandIn->retain();
    }
    return m_saveStateStandIn;
}

// Works like modelSaveState, with the snapshot combination as the source: its position model if
// there is one, otherwise a fallback the window keeps. combinationBar binds the two step buttons
// to it, so they always have a model to step, even with no combination.
UIF::CUIFValueModel* CUIWinSewing::modelPatternPosition()
{
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination()) {
        if (UIF::CUIFValueModel* const model = combination->getPatternPositionModel()) {
            return model;
        }
    }
    if (m_positionStandIn == nullptr) {
        m_positionStandIn = new UIF::CUIFDefaultValueModel;
        m_positionStandIn->retain();
    }
    return m_positionStandIn;
}

// Gives up the window's references to the two fallback models. A model that was never made is
// skipped, and a second call finds both members null and does nothing. Calling modelSaveState or
// modelPatternPosition afterwards would make a new fallback, which needs another release.
void CUIWinSewing::releaseMemoryStandIns()
{
    // The loop runs over the addresses of the members rather than their values, so that it can set
    // the members themselves to null after the release.
    for (UIF::CUIFDefaultValueModel** model : {&m_saveStateStandIn, &m_positionStandIn}) {
        if (*model != nullptr) {
            (*model)->release();
            *model = nullptr;
        }
    }
}

// Makes a deck that shows the icon of the current stitch category and follows the category model
// by itself. Each crumb card calls it for a deck of its own. The flag changes only the last icon,
// that of the personal memory.
UIF::CUIFCardDeck* CUIWinSewing::categoryIconDeck(bool combinationForm)
{
    auto* icons =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(4, 6, 40, 28, modelStitchCategory()), styleNormalFrameFlat, true);
    // In this mode a card is found by the user value it was attached with, not by its position, so
    // the values given to attachCard below must be the category numbers.
    CTreeBuilder::rangeDeck(icons, kCategories, UIF::CUIFCardDeck::kModeUserValue);
    const Look looks[kCategories] = {
        styleICONBREADCRUMBSEWINGSETTINGS,
        styleICONBREADCRUMBDECORATIVESTITCHES,
        styleICONBREADCRUMBALPHABETS,
        styleICONBREADCRUMBBUTTONHOLE,
        styleICONBREADCRUMBQUILTINGSTITCHES,
        combinationForm ? styleICONBREADCRUMBPERSONALPROGRAMNORMAL : styleICONBREADCRUMBPERSONALPROGRAM_2};
    // Categories count from 1 and the looks from 0: category 3 takes looks[2], the alphabets icon,
    // and is attached with the value 3.
    for (std::int32_t category = 1; category <= kCategories; ++category) {
        CTreeBuilder::attachCard(icons, panel({0, 0, 40, 28}, looks[category - 1], false), category);
    }
    return icons;
}

namespace {

// A panel of the deck's size for each card of a selection-type deck.
UIF::CUIFCardDeck* selectionTypeDeck(UIF::CUIFValueModel* type, std::int16_t height, std::int32_t cards)
{
    // The deck follows the selection type, so a change of type in the model switches the visible
    // list without any action on the widgets. Both halves of a card, personal memory and stitch
    // categories, hang such a deck on the same model.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, height, type), styleNormalFrameFlat, true);
    // The number of cards has to match what the caller attaches: two for the personal memory,
    // which has only patterns and folders, and four for the other categories, which add the search
    // and the alphabet. Each card is attached with its kType value, which is what the deck looks
    // for.
    CTreeBuilder::rangeDeck(deck, cards, UIF::CUIFCardDeck::kModeUserValue);
    return deck;
}

}  // namespace

// The single-pattern card.

UIF::CUIFPanel* CUIWinSewing::singlePatternCard(CTreeBuilder& builder)
{
    // The card is a thin shell around a deck with two sources: card 0 is the machine, card 1 the
    // storage stick. The order of the two attach calls below fixes these numbers, and the source
    // buttons on both cards rely on them.
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);
    // The member has to be set before the two source cards are built, because their buttons are
    // given this deck to switch.
    m_singleSources = sourcesDeck();
    CTreeBuilder::attach(m_singleSources, selectionMachineCard(builder));
    CTreeBuilder::attach(m_singleSources, selectionStickCard(builder));
    CTreeBuilder::attach(card, m_singleSources);
    return card;
}

// Builds the machine side of the single-pattern card: backdrop and category bar, then the
// breadcrumbs, then the content. Breadcrumbs and content are decks on the same category model, so
// they change together when a tab is chosen. Within the content, the selection type decides which
// list, keypad or alphabet shows.
UIF::CUIFPanel* CUIWinSewing::selectionMachineCard(CTreeBuilder& builder)
{
    UIF::CUIFValueModel* const category = modelStitchCategory();
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    // This one model drives three decks on this card: the memory view, the second breadcrumb and
    // the slot of the source switch. Selecting the file menu or the contents in the memory view
    // therefore moves the other two along; their cards must stay in the same order, file menu
    // first.
    UIF::CUIFDefaultValueModel* const browse = m_models[kPersonalMemoryBrowse];
    UICUtil::CUIStorageDeviceCatalog* const stitches = getStitchCatalog();
    UICUtil::CUIStorageDeviceCatalog* const personal = getPersonalCatalog();
    auto* machine = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);

    // The memory-view deck is made first: the sixth tab and the file-menu
    // crumb select its first card; it is added with the content deck.
    auto* memoryView =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, 222, browse), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(memoryView, 2);

    auto* backdrop = panel({0, 0, kScreenWidth, kScreenHeight}, styleICONMAINMENU_PANELMAINMENUHOMESEWINGBIG, true);
    CTreeBuilder::attach(backdrop, categoryBackdrop({0, 0, kScreenWidth, kScreenHeight}, kSingleBackdrop, false));
    CTreeBuilder::attach(backdrop, categoryBar(builder, {432, 0, 48, 272}, kSingleTabHeights, memoryView));
    CTreeBuilder::attach(machine, backdrop);

    // The breadcrumbs: the personal memory's, and every other category's.
    auto* crumbs = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 432, 43, category), styleNormalFrameFlat, true);
    // The personal memory has a card with its own user value; any other category falls through to
    // the last card. That is why the card for the other categories is attached without a value and
    // after the memory's.
    CTreeBuilder::rangeDeck(crumbs, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* memoryCrumbs = panel({0, 0, 432, 43}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(memoryCrumbs,
                         panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_ICONBREADCRUMBPERSONALPROGRAM, false));
    auto* viewCrumb = CTreeBuilder::shape(new UIF::CUIFCardDeck(53, 3, 56, 39, browse), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(viewCrumb, 2);
    // An empty panel takes the place of card 0, so that no second crumb shows over the file menu
    // and the contents crumb becomes card 1, in step with the memory view.
    CTreeBuilder::attach(viewCrumb, panel({0, 0, 56, 39}, styleNormalFrameFlat, false));
    auto* contentsCrumb = panel({0, 0, 56, 39}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(contentsCrumb, slideInCrumb({0, 0, 56, 39}, styleICONBREADCRUMBNEWMOTIF, nullptr));
    CTreeBuilder::attach(viewCrumb, contentsCrumb);
    CTreeBuilder::attach(memoryCrumbs, viewCrumb);
    CTreeBuilder::attach(memoryCrumbs, parentFolderCrumb(stitches, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(memoryCrumbs, upButton(stitches, {62, 5, 36, 36}));
    // A flat button over the first breadcrumb. It sets the personal category and then selects card
    // 0 of the memory view, which also empties the second crumb and the source slot, since they
    // follow the same model.
    auto* fileMenu = button({13, 3, 41, 36}, styleNormalSelectedFlat);
    clickSelect(fileMenu, category, static_cast<float>(kPersonalCategory));
    builder.selectCard(fileMenu, EWhen::kClick, memoryView, 0);
    CTreeBuilder::attach(memoryCrumbs, fileMenu);
    // The source switch only while the memory's contents are shown.
    auto* sourceSlot = CTreeBuilder::shape(new UIF::CUIFCardDeck(223, 4, 110, 37, browse), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(sourceSlot, 2);
    CTreeBuilder::attach(sourceSlot, panel({0, 0, 110, 37}, styleNormalFrameFlat, false));
    auto* sources = panel({0, 0, 110, 37}, styleNormalFrameFlat, true);
    // The machine half is drawn pressed and gets no action, as this card already is the machine
    // source. Only the stick half beside it switches the source.
    CTreeBuilder::attach(sources, button({0, 0, 55, 37}, styleBUTTONPANELSOURCEMACHINEPRESSED, "w5205"));
    auto* toStick = button({55, 0, 55, 37}, styleBUTTONPANELSOURCEUSBNORMAL, "w5204");
    builder.selectCard(toStick, EWhen::kClick, m_singleSources, 1);
    CTreeBuilder::attach(sources, toStick);
    CTreeBuilder::attach(sourceSlot, sources);
    CTreeBuilder::attach(memoryCrumbs, sourceSlot);
    CTreeBuilder::attachCard(crumbs, memoryCrumbs, kPersonalCategory);

    auto* categoryCrumbs = panel({0, 0, 432, 43}, styleNormalFrameFlat, true);
    auto* first = panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_2, true);
    CTreeBuilder::attach(first, categoryIconDeck(false));
    CTreeBuilder::attach(categoryCrumbs, first);
    // The up button lies over the first breadcrumb here, from x 16 to 52, where the memory's
    // crumbs have their file menu button; there the up button sits further right, at x 62.
    CTreeBuilder::attach(categoryCrumbs, upButton(stitches, {16, 5, 36, 36}));
    CTreeBuilder::attach(categoryCrumbs, parentFolderCrumb(stitches, {53, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(categoryCrumbs, searchToggle());
    CTreeBuilder::attach(categoryCrumbs, characterTypeBar());
    CTreeBuilder::attach(crumbs, categoryCrumbs);
    CTreeBuilder::attach(machine, crumbs);

    // The content: the personal memory (file menu or contents), or the
    // category's lists, folders, keypad and alphabet.
    auto* content =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(18, 43, kContentWidth, 222, category), styleNormalFrameFlat, true);
    // Split like the breadcrumbs: the personal memory by its value, every other category by the
    // last card. The two decks need the same mode and the same split, or the crumbs would not fit
    // the content below them.
    CTreeBuilder::rangeDeck(content, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    // Finishes a grid: adds the clicks that lead back to the sewing screen, puts the item into the
    // list and the list into its panel, and returns the outer panel, which the caller still has to
    // attach. The lambda holds the builder by reference and is used only inside this method.
    const auto pick = [this, &builder](const SGridParts& grid, EPick how) {
        // For the strongest setting both the list and its item select the sewing screen; with
        // kItemReturns only the item does, and with kStays neither, which suits folders, where the
        // pick is not yet a pattern.
        if (how == EPick::kListAndItemReturn) {
            clickSelect(grid.list, m_mainDeck->selector(), static_cast<float>(kMainSewing));
        }
        if (how != EPick::kStays) {
            clickSelect(grid.item, m_mainDeck->selector(), static_cast<float>(kMainSewing));
            builder.selectCard(grid.item, EWhen::kClick, m_mainDeck, kMainSewing);
        }
        grid.list->addItem(grid.item);
        // Folder grids may come without a holder, in which case the list goes directly into the
        // outer panel.
        CTreeBuilder::attach(grid.holder != nullptr ? grid.holder : grid.outer, grid.list);
        return grid.outer;
    };

    auto* memory = panel({0, 0, kContentWidth, 222}, styleNormalFrameFlat, true);
    auto* fileMenuCard = panel({0, 0, kContentWidth, 222}, styleNormalFrameFlat, true);
    // Switches the memory view to its contents. Because that deck sits on the browse model, the
    // same click brings up the contents crumb and the source switch.
    auto* browseEntry = button({121, 6, 167, 48}, styleBUTTONPANELFILEHANDLING, "w4891");
    browseEntry->setUserValueFromInt(1);
    builder.selectCard(browseEntry, EWhen::kClick, memoryView, 1);
    CTreeBuilder::attach(fileMenuCard, browseEntry);
    struct SEntry {
        std::int16_t y;
        Look look;
        const char* help;
        std::int32_t screen;
    };
    // The rows continue the menu begun by the browse entry at y 6. Each step is 50 pixels and each
    // button 48 high, so two pixels stay free between them.
    const SEntry entries[] = {{56, styleICON_11_003_01, "w4929", kMainPersonalSave},
                              {106, styleICON_10_004_01, "w4892", kMainPersonalDelete}};
    for (const SEntry& row : entries) {
        auto* entry = button({121, row.y, 167, 48}, row.look, row.help);
        // The action that opens the personal memory is added before the change of screen, so it
        // stands first among the entry's clicks.
        clickOpenPersonal(entry, personal);
        entry->setUserValueFromInt(1);
        builder.selectCard(entry, EWhen::kClick, m_mainDeck, row.screen);
        CTreeBuilder::attach(fileMenuCard, entry);
    }
    CTreeBuilder::attach(memoryView, fileMenuCard);
    auto* contents = panel({0, 0, kContentWidth, 222}, styleNormalFrameFlat, true);
    UIF::CUIFCardDeck* const memoryTypes = selectionTypeDeck(type, 222, 2);
    auto* memoryPatterns = panel({0, 0, kContentWidth, 222}, styleNormalFrameFlat, true);
    // A click on a pattern returns to the sewing screen, but a click on the list beside the items
    // does not, unlike in the pattern list of the other categories.
    CTreeBuilder::attach(memoryPatterns, pick(entryGrid(stitches, kSingleMemoryPatterns), EPick::kItemReturns));
    CTreeBuilder::attachCard(memoryTypes, memoryPatterns, kTypePatternList);
    auto* memoryFolders = panel({0, 0, kContentWidth, 222}, styleNormalFrameFlat, true);
    // Folders stay on this screen: the user still has to pick a pattern from the folder.
    CTreeBuilder::attach(memoryFolders, pick(entryGrid(stitches, kSingleMemoryFolders), EPick::kStays));
    CTreeBuilder::attachCard(memoryTypes, memoryFolders, kTypeFolderList);
    CTreeBuilder::attach(contents, memoryTypes);
    CTreeBuilder::attach(memoryView, contents);
    CTreeBuilder::attach(memory, memoryView);
    // Attached with the personal category's value, so the deck finds it by category; the stitch
    // card further down is the one for the rest.
    CTreeBuilder::attachCard(content, memory, kPersonalCategory);

    constexpr std::int16_t kStitchHeight = 229;
    auto* stitchCard = panel({0, 0, kContentWidth, kStitchHeight}, styleNormalFrameFlat, true);
    UIF::CUIFCardDeck* const types = selectionTypeDeck(type, kStitchHeight, 4);
    auto* patterns = panel({0, 0, kContentWidth, kStitchHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(patterns, pick(entryGrid(stitches, kSinglePatterns), EPick::kListAndItemReturn));
    CTreeBuilder::attachCard(types, patterns, kTypePatternList);
    auto* folders = panel({0, 0, kContentWidth, kStitchHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, pick(entryGrid(stitches, kSingleFolders), EPick::kStays));
    CTreeBuilder::attachCard(types, folders, kTypeFolderList);
    auto* search = panel({0, 0, kContentWidth, kStitchHeight}, styleNormalFrameFlat, true);
    auto* keypadHolder = panel({118, 0, 171, 222}, styleNormalFrameFlat, true);
    // numberKeypad fills this pointer in with its confirm button, so the keypad must be made
    // before the button can be given its click. Confirming a number then returns to the sewing
    // screen, just as picking a pattern from a list does.
    UIF::CUIFActionButton* confirm = nullptr;
    CTreeBuilder::attach(keypadHolder, numberKeypad(kTallKeypad, &confirm));
    builder.selectCard(confirm, EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(search, keypadHolder);
    CTreeBuilder::attachCard(types, search, kTypeSearch);
    auto* alphabet = panel({0, 0, kContentWidth, kStitchHeight}, styleNormalFrameFlat, true);
    // Every time the alphabet is shown, the catalog's filter property is set with an empty
    // parameter. The action can only be made by the catalog, so without one the card is still
    // built, just without it.
    if (stitches != nullptr) {
        alphabet->addShowAction(stitches->createActionSetFilterProperty(PARI::CParameterRef()));
    }
    CTreeBuilder::attach(alphabet, pick(entryGrid(stitches, kSingleAlphabet), EPick::kItemReturns));
    CTreeBuilder::attachCard(types, alphabet, kTypeAlphabet);
    CTreeBuilder::attach(stitchCard, types);
    // Has to stay the last card of the content deck, as it stands for every category that has no
    // card of its own.
    CTreeBuilder::attach(content, stitchCard);
    CTreeBuilder::attach(machine, content);
    return machine;
}

// Builds the stick side of the single-pattern card, which is card 1 of m_singleSources. Its list
// has no clicks that lead back to the sewing screen. A file must first be loaded from the stick,
// and the screen changes only when the stick reports that this is done.
UIF::CUIFPanel* CUIWinSewing::selectionStickCard(CTreeBuilder& builder)
{
    UICUtil::CUIStorageDeviceCatalog* const stick = stickCatalog();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, stylePANELMAINMENUHOMESEWINGBIG, true);
    // Showing the card puts the stick into its loading mode; once a file is
    // loaded the sewing screen shows.
    stickAction(card, EWhen::kShow, UICSew::CUICSewUSBStickDevice::kLoad, nullptr);
    // The action that changes the screen is created even if there is no stick; stickAction then
    // disposes of it. m_mainDeck must already exist, since its selector is read here and not at
    // the click.
    stickAction(card, EWhen::kShow, UICSew::CUICSewUSBStickDevice::kWhenDone,
                new UIF::CUIFActionSelectValue(m_mainDeck->selector(), static_cast<float>(kMainSewing)));

    CTreeBuilder::attach(card, panel({430, 0, 50, 272}, stylePANELMAINMENUHOMESEWINGPERSONAL, false));
    CTreeBuilder::attach(card, panel({9, 3, 56, 39}, styleICONBREADCRUMBPERSONALPROGRAM, false));
    // The flat button over the first breadcrumb leads back to the machine source, as the machine
    // half of the source switch below does. Both select card 0 of the same deck.
    auto* back = button({14, 5, 41, 36}, styleNormalSelectedFlat);
    builder.selectCard(back, EWhen::kClick, m_singleSources, 0);
    CTreeBuilder::attach(card, back);
    // sourceSwitch hands its machine button back through this pointer, so the click can be added
    // only after the call. The stick half is not asked for, as this card already shows the stick.
    UIF::CUIFActionButton* machine = nullptr;
    UIF::CUIFPanel* const sources = sourceSwitch(true, false, &machine, nullptr);
    builder.selectCard(machine, EWhen::kClick, m_singleSources, 0);
    CTreeBuilder::attach(card, sources);

    SGridParts grid = entryGrid(stick, kSingleStick);
    // The device is opened each time the list is shown, not once when the card is built, so the
    // list can follow a stick that was put in later. Without a stick there is no catalog to make
    // the action, and the list is built without it.
    if (stick != nullptr) {
        grid.list->addShowAction(stick->createActionOpenDevice(kStickDevice, PARI::CParameterRef(), kOpenNotify));
    }
    grid.list->addItem(grid.item);
    // The stick's grid is described with a holder, so this line uses it without the fallback to
    // the outer panel that the other lists need.
    CTreeBuilder::attach(grid.holder, grid.list);
    CTreeBuilder::attach(card, grid.outer);

    CTreeBuilder::attach(card, slideInCrumb({53, 3, 56, 39}, styleICONBREADCRUMBNEWMOTIF, nullptr));
    CTreeBuilder::attach(card, parentFolderCrumb(stick, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(card, folderDepthDeck(stick));
    // Reaches from x 53 to 195 and so covers both breadcrumbs beside the first one, at 53 and at
    // 97: a tap on either goes up a folder. It is attached after them.
    CTreeBuilder::attach(card, upButton(stick, {53, 2, 142, 40}));
    return card;
}

// The combination card.

UIF::CUIFPanel* CUIWinSewing::combinationCard(CTreeBuilder& builder)
{
    // The card has the same parts as the machine side of the single-pattern card, with the
    // combination bar added between breadcrumbs and content. The main difference is in the clicks:
    // nothing picked here leaves the screen, so that several patterns can be added in a row.
    UIF::CUIFValueModel* const category = modelStitchCategory();
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    UIF::CUIFDefaultValueModel* const browse = m_models[kPersonalMemoryBrowse];
    UICUtil::CUIStorageDeviceCatalog* const stitches = getStitchCatalog();
    auto* card = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);

    // Made in the order the model's range needs: the one-card crumb deck
    // first, the two-card memory-view deck after it.
    auto* memoryCrumb = CTreeBuilder::shape(new UIF::CUIFCardDeck(53, 3, 56, 39, browse), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(memoryCrumb, 1);
    auto* memoryView =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, 167, browse), styleNormalFrameFlat, true);
    // Both decks share the browse model, and ranging this one last leaves room in it for two
    // cards. With the crumb deck ranged last, the model would be limited to one card, and card 1,
    // the contents, would be out of reach.
    CTreeBuilder::rangeDeck(memoryView, 2);

    auto* backdrop = panel({0, 0, kScreenWidth, kScreenHeight}, stylePANELMAINMENUHOMESEWINGBIGCOMBI, true);
    CTreeBuilder::attach(backdrop, categoryBackdrop({0, 0, kScreenWidth, kScreenHeight}, kCombinationBackdrop, false));
    CTreeBuilder::attach(backdrop, categoryBar(builder, {432, 0, 48, 272}, kCombinationTabHeights, memoryView));
    CTreeBuilder::attach(card, backdrop);

    // Breadcrumbs fill the upper 44 pixels of this strip and the combination bar the part from 43
    // to 94. The content deck starts below it at 98 and, being 167 high, ends at 265, the same
    // lower edge as on the single card.
    auto* top = panel({0, 0, 432, 95}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(top, combinationBar());
    auto* crumbs = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 432, 44, category), styleNormalFrameFlat, true);
    // Three cards instead of the single card's two: the personal memory and the alphabets by their
    // category values, and the last one for the remaining categories.
    CTreeBuilder::rangeDeck(crumbs, 3, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* memoryCrumbs = panel({0, 0, 432, 44}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(memoryCrumbs,
                         panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_ICONBREADCRUMBPERSONALPROGRAM, false));
    auto* crumbCard = panel({0, 0, 56, 39}, styleNormalFrameFlat, true);
    auto* crumbHolder = panel({0, 0, 56, 39}, styleNormalFrameFlat, true);
    UIF::CUIFValueModel* const parentFolder = parentFolderModel(stitches);
    // The sliding panel and the button inside it are both bound to the parent folder model. The
    // button lies in the panel, so it moves with the icon while that slides in.
    auto* icon = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, parentFolder), styleICONBREADCRUMBNEWMOTIF, true);
    CTreeBuilder::fader(icon, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(icon, CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 56, 39, parentFolder),
                                                   styleNormalSelectedFlat, false));
    CTreeBuilder::attach(crumbHolder, icon);
    CTreeBuilder::attach(crumbCard, crumbHolder);
    CTreeBuilder::attach(memoryCrumb, crumbCard);
    CTreeBuilder::attach(memoryCrumbs, memoryCrumb);
    CTreeBuilder::attach(memoryCrumbs, parentFolderCrumb(stitches, {97, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(memoryCrumbs, upButton(stitches, {16, 5, 36, 36}));
    // Only the memory view is switched here. The category needs no change, since these crumbs show
    // only while the personal category is chosen.
    auto* fileMenu = button({13, 4, 41, 36}, styleNormalSelectedFlat);
    builder.selectCard(fileMenu, EWhen::kClick, memoryView, 0);
    CTreeBuilder::attach(memoryCrumbs, fileMenu);
    CTreeBuilder::attachCard(crumbs, memoryCrumbs, kPersonalCategory);
    // Called twice below, because each of the two cards needs a full set of widgets of its own; a
    // widget cannot be attached in two places. Only the alphabets get the bar for the character
    // types, so the other categories do not offer it.
    const auto categoryCrumbs = [this, stitches](Look look, bool characterTypes) {
        auto* crumbsCard = panel({0, 0, 432, 44}, look, true);
        auto* first = panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_2, true);
        CTreeBuilder::attach(first, categoryIconDeck(true));
        CTreeBuilder::attach(crumbsCard, first);
        CTreeBuilder::attach(crumbsCard, upButton(stitches, {16, 5, 36, 36}));
        CTreeBuilder::attach(crumbsCard, parentFolderCrumb(stitches, {53, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
        CTreeBuilder::attach(crumbsCard, searchToggle());
        if (characterTypes) {
            CTreeBuilder::attach(crumbsCard, characterTypeBar());
        }
        return crumbsCard;
    };
    // The category number counted from 1, which matches the third entry of the backdrops and of
    // the icons in categoryIconDeck.
    constexpr std::int32_t kAlphabetCategory = 3;
    CTreeBuilder::attachCard(crumbs, categoryCrumbs(styleNormalFrameThin, true), kAlphabetCategory);
    // Attached without a value and as the last card, so it serves the categories that have neither
    // of the two cards above.
    CTreeBuilder::attach(crumbs, categoryCrumbs(styleNormalFrameFlat, false));
    CTreeBuilder::attach(top, crumbs);
    CTreeBuilder::attach(card, top);

    constexpr std::int16_t kHeight = 167;
    auto* content = CTreeBuilder::shape(new UIF::CUIFCardDeck(18, 98, kContentWidth, kHeight, category),
                                        styleNormalFrameFlat, true);
    // The content has only two cards although the breadcrumbs have three: the alphabets share the
    // stitch card with the other categories, and the selection type brings up the alphabet inside
    // it.
    CTreeBuilder::rangeDeck(content, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    // No item returns: a picked pattern is added and the screen stays.
    const auto grid = [](const SGridParts& parts) {
        parts.list->addItem(parts.item);
        CTreeBuilder::attach(parts.holder != nullptr ? parts.holder : parts.outer, parts.list);
        return parts.outer;
    };

    auto* memory = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    auto* fileMenuCard = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    // The browse entry stands above the card: only its lowest two rows
    // fall inside it.
    auto* browseEntry = button({106, -46, 167, 48}, styleBUTTONPANELFILEHANDLING, "w4891");
    browseEntry->setUserValueFromInt(1);
    builder.selectCard(browseEntry, EWhen::kClick, memoryView, 1);
    CTreeBuilder::attach(fileMenuCard, browseEntry);
    // The entries go on in steps of 50 from the browse entry: y -46, 4, 54 and 104. The last one
    // ends at 152, inside the card's 167 pixels.
    auto* open = button({106, 4, 167, 48}, styleICON_11_002_01, "w4895");
    open->setUserValueFromInt(1);
    builder.selectCard(open, EWhen::kClick, m_mainDeck, kMainCombinationOpen);
    CTreeBuilder::attach(fileMenuCard, open);
    auto* save = button({106, 54, 167, 48}, styleICON_11_003_01, "w4929");
    // Of the entries here only saving opens the personal memory first; opening and deleting a
    // combination just change to their screens. On the single card both saving and deleting open
    // it.
    clickOpenPersonal(save, getPersonalCatalog());
    save->setUserValueFromInt(1);
    builder.selectCard(save, EWhen::kClick, m_mainDeck, kMainCombinationSave);
    CTreeBuilder::attach(fileMenuCard, save);
    auto* remove = button({106, 104, 167, 48}, styleICON_10_004_01, "w4893");
    remove->setUserValueFromInt(1);
    builder.selectCard(remove, EWhen::kClick, m_mainDeck, kMainCombinationDelete);
    CTreeBuilder::attach(fileMenuCard, remove);
    CTreeBuilder::attach(memoryView, fileMenuCard);
    auto* contents = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    // The same selection type model drives this deck and the one with four cards further down.
    // Only one of the two is visible at a time, depending on the category.
    UIF::CUIFCardDeck* const memoryTypes = selectionTypeDeck(type, kHeight, 2);
    auto* memoryPatterns = panel({0, 0, 408, 164}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(memoryPatterns, grid(entryGrid(stitches, kCombinationMemoryPatterns)));
    CTreeBuilder::attachCard(memoryTypes, memoryPatterns, kTypePatternList);
    auto* memoryFolders = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(memoryFolders, grid(entryGrid(stitches, kCombinationMemoryFolders)));
    CTreeBuilder::attachCard(memoryTypes, memoryFolders, kTypeFolderList);
    CTreeBuilder::attach(contents, memoryTypes);
    CTreeBuilder::attach(memoryView, contents);
    CTreeBuilder::attach(memory, memoryView);
    CTreeBuilder::attachCard(content, memory, kPersonalCategory);

    auto* stitchCard = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    UIF::CUIFCardDeck* const types = selectionTypeDeck(type, kHeight, 4);
    auto* patterns = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(patterns, grid(entryGrid(stitches, kCombinationPatterns)));
    CTreeBuilder::attachCard(types, patterns, kTypePatternList);
    auto* folders = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, grid(entryGrid(stitches, kCombinationFolders)));
    CTreeBuilder::attachCard(types, folders, kTypeFolderList);
    auto* search = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    auto* keypadHolder = panel({0, 0, kContentWidth, 168}, styleNormalFrameFlat, true);
    // No confirm button is asked for, since confirming a number must not leave this screen. The
    // keypad is the wide form and fills the content's full width, where the single card uses a
    // tall one in a holder 171 wide.
    CTreeBuilder::attach(keypadHolder, numberKeypad(kWideKeypad, nullptr));
    CTreeBuilder::attach(search, keypadHolder);
    CTreeBuilder::attachCard(types, search, kTypeSearch);
    auto* alphabet = panel({0, 0, kContentWidth, kHeight}, styleNormalFrameFlat, true);
    // As on the single card, the filter action comes from the catalog and is left out when there
    // is none; the alphabet itself is built either way.
    if (stitches != nullptr) {
        alphabet->addShowAction(stitches->createActionSetFilterProperty(PARI::CParameterRef()));
    }
    CTreeBuilder::attach(alphabet, grid(entryGrid(stitches, kCombinationAlphabet)));
    CTreeBuilder::attachCard(types, alphabet, kTypeAlphabet);
    CTreeBuilder::attach(stitchCard, types);
    // Like the last crumb card, this has to be the final card of its deck, so that any category
    // without its own card ends up here.
    CTreeBuilder::attach(content, stitchCard);
    CTreeBuilder::attach(card, content);
    return card;
}

// Builds the row that shows the combination and edits it. From left to right it holds the previous
// button at 12, the strip of patterns at 67, the next button at 297 and the delete button at 354.
// Both step buttons work on the one position model.
UIF::CUIFPanel* CUIWinSewing::combinationBar()
{
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    UIF::CUIFValueModel* const position = modelPatternPosition();
    auto* bar = panel({12, 43, 418, 51}, styleNormalFrameFlat, true);

    // Held, the buttons repeat: patterns go one after the other, the
    // selection steps on and stops at either end.
    auto* remove = button({354, 0, 56, 51}, styleINPUTFIELDACTIONBARDELSMALL, "w0251");
    remove->setValueModel(type);
    // If there is no application or it has no such action, the delete button still appears but a
    // click removes nothing. The button's looks and place do not depend on it.
    if (UICSew::CUICSewApp* const app = getSewApp()) {
        if (UICSew::CUIActionSewRemovePattern* const action = app->removePatternAction()) {
            remove->addClickAction(action);
        }
    }
    remove->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(bar, remove);
    // Makes one of the two step buttons. The position model given to the constructor is the one to
    // be stepped; the selection type is set separately as the value model, as on the delete
    // button. Turning the wrap-around off is what stops a held button at the first or last pattern
    // instead of letting it run round.
    const auto stepButton = [&](const SPlace& place, Look look, const char* help) {
        auto* step = CTreeBuilder::shape(
            new UIF::CUIFValueButton(place.x, place.y, place.width, place.height, position), look, false, help);
        step->setValueModel(type);
        step->setPressMode(UIF::CUIFClickable::kModeRepeat);
        step->setWrapAround(false);
        return step;
    };
    CTreeBuilder::attach(bar, stepButton({297, 0, 56, 51}, styleINPUTFIELDACTIONBARNEXT, "w4589"));
    UIF::CUIFValueButton* const previous = stepButton({12, 0, 56, 51}, styleINPUTFIELDACTIONBARPREV, "w4590");
    // Only the direction sets this button apart from the next button, which keeps the default
    // step.
    previous->setStep(-1.0f);
    CTreeBuilder::attach(bar, previous);

    // The combination's patterns, drawn by the named view in each item.
    UICSew::CUICSewStitchSnapshotCombination* const combination = getStitchSnapshotCombination();
    // The snapshot combination serves as the list's model itself. Without one, orPlain supplies a
    // model in its place, so the strip is built the same way and the bar keeps its layout.
    auto* strip = CTreeBuilder::shape(
        new UIF::CUIFList(67, 0, 231, 51,
                          combination != nullptr ? static_cast<UIF::CUIFValueModel*>(combination) : orPlain(nullptr), 0,
                          kStripStyle),
        styleNormalFrameFlat, true);
    strip->setPageSize(1);
    // The four items lie 57 pixels apart and are 56 wide, so one pixel stays free between
    // neighbours. The last begins at 173 and ends at 229, just inside the strip's width of 231.
    constexpr PegPoint kItems[] = {{2, -1}, {59, -1}, {116, -1}, {173, -2}};
    for (const PegPoint& at : kItems) {
        auto* item = button({at.x, at.y, 56, 51}, styleBUTTONSAAACTIONWINDOWBUTTONBG);
        // The items share one name, which the drawing of the patterns depends on, so it must not
        // be changed here alone.
        item->setName(kStripItemName);
        strip->addItem(item);
    }
    CTreeBuilder::attach(bar, strip);
    return bar;
}

}  // namespace UIM43
