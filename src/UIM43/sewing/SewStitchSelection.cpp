// The stitch selection of the sewing screens: the compact card of the main sewing screen's right-hand deck, the full-screen selection of the main deck, and the pieces both (and the memory screens) are made of.
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewSelectionParts.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/CUIStorageDeviceCatalog.h"
#include "UICUtil/CUIStorageDeviceCatalogModels.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

#include <vector>

namespace UIM43 {

namespace {

using namespace sewparts;

constexpr std::int16_t kCardWidth = 248;
// The content ends where the category tabs begin: they start at 197 and are 48 wide, so they end
// at 245, inside the card's 248. Changing this width means moving the tab bar too.
constexpr std::int16_t kContentWidth = 197;
// The card panel slides in from 350 pixels right; the full screen from 800.
constexpr std::int32_t kScreenSlide = 800;
constexpr std::int32_t kScreenSlideInMs = 400;
constexpr std::int32_t kScreenSlideOutMs = 500;
// The keypad drops from above.
constexpr std::int32_t kKeypadDrop = -380;
constexpr std::int32_t kKeypadDropMs = 400;
constexpr std::int32_t kCharacterTypeId = 590;
// This is the highest index of the character-type list, not its length: four items run from 0 to
// 3.
constexpr float kCharacterTypeItems = 3.0f;

// An item of a list that is enabled while another model is: the list hands
// each item its entry's model (replacing the one the item was made with), so
// the item's enabling lives in the model the list hands out; selected and
// shown as the list sets it.
class CEnabledItemModel final : public UIF::CUIFDefaultPresentationModel, private UIF::CUIFModelCB {
public:
    explicit CEnabledItemModel(UIF::CUIFPresentationModel* enabler) : m_enabler(enabler)
    {
        m_enabler->retain();
        m_enabler->addObserver(this);
    }
    ~CEnabledItemModel() override
    {
        // The observer has to go first, because the release may destroy the enabler; if it
        // survives, it would otherwise go on notifying a destroyed item.
        m_enabler->removeObserver(this);
        m_enabler->release();
    }
    // A copy would release the enabler a second time without having retained it and would not be
    // registered as its observer.
    CEnabledItemModel(const CEnabledItemModel&) = delete;
    CEnabledItemModel& operator=(const CEnabledItemModel&) = delete;

    // Asked of the enabler at each call and never stored, so the item cannot fall behind it.
    bool isEnabled() override { return m_enabler->isEnabled(); }

private:
    // Passes the enabler's change on to whoever observes the item. Without this a button would
    // keep its old enabled state until something else made it look again.
    void modelChanged() override { notifyObservers(); }

    UIF::CUIFPresentationModel* m_enabler;
};

// A list's selection that hands the list one `CEnabledItemModel` per entry.
class CEnabledItemsSelection final : public UIF::CUIFDefaultValueModel {
public:
    CEnabledItemsSelection() = default;
    // Gives back the one reference per entry that addItem took. An item still held by a button
    // lives on until that button lets it go.
    ~CEnabledItemsSelection() override
    {
        for (CEnabledItemModel* item : m_items) {
            item->release();
        }
    }
    CEnabledItemsSelection(const CEnabledItemsSelection&) = delete;
    CEnabledItemsSelection& operator=(const CEnabledItemsSelection&) = delete;

    // The model of the next entry, enabled while `enabler` is.
    CEnabledItemModel* addItem(UIF::CUIFPresentationModel* enabler)
    {
        // The position in m_items is the entry's index, so the calls have to follow the order in
        // which the buttons are added to the list. The returned pointer is borrowed: the reference
        // taken here stays with the selection.
        auto* item = new CEnabledItemModel(enabler);
        item->retain();
        m_items.push_back(item);
        return item;
    }
    // Overrides the lookup by which the list gets the model of an entry. Fractions are cut off, so
    // 2.7 gives the third item; an index from the number of items upwards gives null.
    UIF::CUIFPresentationModel* itemModel(float index) override
    {
        const auto at = static_cast<std::size_t>(index);
        return index >= 0.0f && at < m_items.size() ? m_items[at] : nullptr;
    }

private:
    std::vector<CEnabledItemModel*> m_items;
};

// Wraps a character type, 1 to 4 in this file, as the filter parameter the catalog takes. Each
// call makes a new parameter, so two actions never share one.
PARI::CParameterRef characterType(std::int32_t type)
{
    return PARI::CParameterRef(new PARI::CParameter(kCharacterTypeId, new PARI::CVariant(type)));
}

// The stitch-selection card's category backdrop looks, practical to personal.
constexpr Look kCardBackdrop[kCategories] = {
    stylePANELMAINMENUHOMESEWINGPRACTICALNORMAL, stylePANELMAINMENUHOMESEWINGDECORATIVE,
    stylePANELMAINMENUHOMESEWINGALPHABETS,       stylePANELMAINMENUHOMESEWINGBUTTONHOLE,
    stylePANELMAINMENUHOMESEWINGQUILTING,        stylePANELMAINMENUHOMESEWINGPERSONALNORMAL};
// Goes with kTabTops index by index: the second tab runs from 45 to 91, where the third begins,
// and the last one from 225 to 269, inside the 272 pixels of the screen.
constexpr std::int16_t kCardTabHeights[kCategories] = {44, 46, 46, 46, 44, 44};

// The card's own pattern-number keypad and the two of the full screen.
const CUIWinSewing::SKeypadLayout kCardKeypad = {{0, 0, 170, 224},   {114, 0, 56, 51},  {2, 58, 114},
                                                 {48, 90, 132},      {58, 174, 56, 40}, {2, 6, 113, 40},
                                                 {116, 174, 53, 40}, {2, 174, 56, 40}};

// One file-menu entry: where it stands, its look and help key, whether it
// opens the personal memory first and which deck card it shows.
struct SFileEntry {
    std::int16_t y;
    Look look;
    const char* help;
    bool openPersonal;
    bool mainDeck;  // else the memory-view deck
    // The number counts in the deck that `mainDeck` chooses, so the same number means different
    // things: 1 is the memory's contents in the memory-view deck but the full-screen selection in
    // the main deck.
    std::int32_t card;
};

}  // namespace

// The two triples are the left edges of the key columns and the top edges of the key rows. Keys
// are 56 x 40, so the 5 in the middle covers 57 to 113 across and 90 to 130 down. The last digit
// row ends at 172, just above the bottom row at 174.
const CUIWinSewing::SKeypadLayout CUIWinSewing::kTallKeypad = {{0, 0, 171, 222},   {114, 0, 56, 51},  {0, 57, 114},
                                                               {48, 90, 132},      {57, 174, 56, 40}, {0, 6, 113, 40},
                                                               {116, 174, 53, 40}, {2, 175, 53, 40}};
// Here the keys stand to the right of the input field instead of below it. The last column ends at
// 289 + 56 = 345 within the panel's 349, and the bottom row at 127 + 40 = 167 within its 169.
const CUIWinSewing::SKeypadLayout CUIWinSewing::kWideKeypad = {{58, 0, 349, 169},  {118, -5, 56, 51},  {175, 232, 289},
                                                               {1, 43, 85},        {232, 127, 56, 40}, {3, 1, 113, 40},
                                                               {289, 127, 56, 40}, {175, 127, 56, 40}};

const CUIWinSewing::SEntryList CUIWinSewing::kPersonalPatternList = {{17, 2, 179, 222},
                                                                     true,
                                                                     styleNormalFrameThin,
                                                                     {0, 0, 178, 277},
                                                                     10,
                                                                     5,
                                                                     4,
                                                                     4,
                                                                     {10, 5, 76, 64},
                                                                     styleBUTTONPATTERNPERSONALSINGLEDISABLED,
                                                                     210,
                                                                     400};
// This row does not scroll, so the list hangs directly in the frame and the null look is not read.
// The negative slide brings folders in from the left, while the pattern lists come from the right.
const CUIWinSewing::SEntryList CUIWinSewing::kPersonalFolderList = {
    {12, 0, 173, 217},          false, nullptr, {0, 0, 173, 217}, 10, 9, 12, 2, {10, 9, 76, 61},
    styleBUTTONPATTERNFOLDER_4, -210,  500};
// The narrower items allow three side by side: 3 x 54 = 162 leaves 16 of the 178 pixels for margin
// and gaps. The 76-wide folder and personal items fit only twice.
const CUIWinSewing::SEntryList CUIWinSewing::kStitchPatternList = {
    {17, 45, 178, 217},        true, nullptr, {0, 0, 178, 217}, 5, 6, 2, 4, {6, 5, 54, 64},
    styleBUTTONPATTERNREGULAR, 221,  400};
const CUIWinSewing::SEntryList CUIWinSewing::kStitchFolderList = {
    {17, 45, 178, 217},         true, nullptr, {0, 0, 178, 217}, 5, 6, 11, 2, {6, 5, 76, 61},
    styleBUTTONPATTERNFOLDER_3, -210, 400};
const CUIWinSewing::SEntryList CUIWinSewing::kAlphabetList = {
    {17, 45, 178, 217},           true, nullptr, {0, 0, 178, 217}, 5, 6, 2, 4, {6, 5, 54, 64},
    styleBUTTONPATTERNREGULARSEL, 221,  400};

UIF::CUIFValueModel* CUIWinSewing::modelStitchCategory()
{
    if (UICSew::CUICSewControl* const control = getSewControl()) {
        if (UIF::CUIFValueModel* const model = control->getModelStitchCategory()) {
            return model;
        }
    }
    if (m_categoryStandIn == nullptr) {
        m_categoryStandIn = new CFixedRangeModel(15.0f);
        m_categoryStandIn->retain();
    }
    return m_categoryStandIn;
}

UICUtil::CUIModelText* CUIWinSewing::patternNumberText()
{
    if (UICUtil::CUIModelText* const text = getPatternNumberText()) {
        return text;
    }
    if (m_numberTextStandIn == nullptr) {
        m_numberTextStandIn = new UICUtil::CUIModelText(0);
        // The base is named because retain has to be called through one particular base of the
        // text model. releaseSelectionStandIns names the same base, so that the reference taken
        // here is the one given back.
        m_numberTextStandIn->UIF::CUIFSimpleTextPresentationModel::retain();
    }
    return m_numberTextStandIn;
}

void CUIWinSewing::releaseSelectionStandIns()
{
    if (m_categoryStandIn != nullptr) {
        m_categoryStandIn->release();
        m_categoryStandIn = nullptr;
    }
    if (m_numberTextStandIn != nullptr) {
        m_numberTextStandIn->UIF::CUIFSimpleTextPresentationModel::release();
        m_numberTextStandIn = nullptr;
    }
}

// The pieces.

UIF::CUIFCardDeck* CUIWinSewing::categoryBackdrop(const SPlace& place, const Look (&looks)[6], bool resetBrowse)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(place.x, place.y, place.width, place.height, modelStitchCategory()),
                            styleNormalFrameFlat, true);
    // The cards are found by their user value, not by position: categories count from 1 and the
    // looks from 0, so category 3 shows looks[2]. Category 8 has no card here.
    CTreeBuilder::rangeDeck(deck, kCategories, UIF::CUIFCardDeck::kModeUserValue);
    // This is the model that drives the memory-view deck. Setting it to 0 when another category's
    // backdrop appears means that the personal memory opens on its file menu next time. If the
    // model does not exist, the cards are built without that action.
    UIF::CUIFDefaultValueModel* const browse = m_models[kPersonalMemoryBrowse];
    for (std::int32_t category = 1; category <= kCategories; ++category) {
        auto* card = panel({0, 0, place.width, place.height}, looks[category - 1], false);
        // Another category than the personal memory leaves its contents.
        if (resetBrowse && category != kPersonalCategory && browse != nullptr) {
            card->addShowAction(new UIF::CUIFActionSelectValue(browse, 0.0f));
        }
        CTreeBuilder::attachCard(deck, card, category);
    }
    return deck;
}

// Makes six tabs on one shared category model, tab index 0 choosing category 1 and index 5
// category 6. `memoryView` may be null for a bar that has no memory view beside it. The bar keeps
// no more than a reference to that deck in a click action; attaching the deck is left to the
// caller.
UIF::CUIFPanel* CUIWinSewing::categoryBar(CTreeBuilder& builder, const SPlace& place, const std::int16_t (&heights)[6],
                                          UIF::CUIFCardDeck* memoryView)
{
    UIF::CUIFValueModel* const category = modelStitchCategory();
    auto* bar = panel(place, styleNormalFrameFlat, true);
    for (std::int32_t index = 0; index < kCategories; ++index) {
        auto* tab = CTreeBuilder::shape(new UIF::CUIFActionButton(0, kTabTops[index], 48, heights[index], category),
                                        styleNormalSelectedFlat, false, kTabHelp[index]);
        clickSelect(tab, category, static_cast<float>(index + 1));
        // The personal tab gets a second click action. It leads back to the file menu even when
        // the personal category is already chosen and its contents are open, a case in which the
        // category value itself does not change.
        if (index + 1 == kPersonalCategory && memoryView != nullptr) {
            builder.selectCard(tab, CTreeBuilder::EWhen::kClick, memoryView, 0);
        }
        CTreeBuilder::attach(bar, tab);
    }
    return bar;
}

// The fader sits on the inner icon, so the holder keeps its place while the icon slides within it;
// the icon's own position is therefore 0, 0. With a null model the icon is built by the
// constructor without one, and it is then a plain picture.
UIF::CUIFPanel* CUIWinSewing::slideInCrumb(const SPlace& place, Look look, UIF::CUIFValueModel* model)
{
    auto* holder = panel(place, styleNormalFrameFlat, true);
    auto* icon = model != nullptr ? new UIF::CUIFPanel(0, 0, place.width, place.height, model)
                                  : new UIF::CUIFPanel(0, 0, place.width, place.height);
    CTreeBuilder::shape(icon, look, false);
    CTreeBuilder::fader(icon, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(holder, icon);
    return holder;
}

// The second crumb starts at 53, 12 pixels before the first one ends at 65, so that the two join
// into one trail. `task` is the look that tells which memory screen this is.
void CUIWinSewing::attachMemoryCrumbs(UIF::CUIFWidget* parent, Look task)
{
    CTreeBuilder::attach(parent,
                         panel({9, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_ICONBREADCRUMBPERSONALPROGRAM, false));
    CTreeBuilder::attach(parent, slideInCrumb({53, 3, 56, 39}, task, nullptr));
}

// Binds the crumb to the same catalog model that upButton works on, so the picture and the touch
// area over it follow one state. Without a catalog both fall back to plain models.
UIF::CUIFPanel* CUIWinSewing::parentFolderCrumb(UICUtil::CUIStorageDeviceCatalog* catalog, const SPlace& place,
                                                Look look)
{
    return slideInCrumb(place, look, parentFolderModel(catalog));
}

// No click action is added, because a value button works on its model directly and this model
// stands for going to the parent folder. Without a catalog the button acts on a plain model and
// leads nowhere.
UIF::CUIFValueButton* CUIWinSewing::upButton(UICUtil::CUIStorageDeviceCatalog* catalog, const SPlace& place)
{
    return CTreeBuilder::shape(
        new UIF::CUIFValueButton(place.x, place.y, place.width, place.height, parentFolderModel(catalog)),
        styleNormalSelectedFlat, false);
}

// The model's values 0 and 1 have an empty card each, and whatever no card claims falls to the
// last one: 2 or 3 both show the folder crumb. That card must stay the last one attached and
// without a user value of its own.
UIF::CUIFCardDeck* CUIWinSewing::folderDepthDeck(UICUtil::CUIStorageDeviceCatalog* catalog)
{
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(141, 3, 56, 39, parentFolderModel(catalog)),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 3, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(deck, panel({0, 0, 56, 39}, styleNormalFrameFlat, false), 0);
    CTreeBuilder::attachCard(deck, panel({0, 0, 56, 39}, styleNormalFrameFlat, false), 1);
    auto* deeper = panel({0, 0, 56, 39}, styleBC_FOLDER, false);
    CTreeBuilder::fader(deeper, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(deck, deeper);
    return deck;
}

// Builds the two source buttons, with the look of the pressed one chosen by `showsStick`. They do
// nothing yet: the caller adds the click actions through `machine` and `stick`, either of which
// may be null if it is not wanted.
UIF::CUIFPanel* CUIWinSewing::sourceSwitch(bool showsStick, bool stickSlot, UIF::CUIFActionButton** machine,
                                           UIF::CUIFActionButton** stick)
{
    auto* sources = panel({223, 4, 110, 37}, styleNormalFrameFlat, true);
    auto* machineButton = button(
        {0, 0, 55, 37}, showsStick ? styleBUTTONPANELSOURCEMACHINE : styleBUTTONPANELSOURCEMACHINEPRESSED, "w5205");
    CTreeBuilder::attach(sources, machineButton);
    // Inside a slot the button stands at 0, because the slot itself is placed at 55; without a
    // slot the button carries the 55. Both ways it ends up in the right half of the 110-pixel
    // switch.
    auto* stickButton = button(stickSlot ? SPlace{0, 0, 55, 37} : SPlace{55, 0, 55, 37},
                               showsStick ? styleBUTTONPANELSOURCEUSB : styleBUTTONPANELSOURCEUSBNORMAL, "w5204");
    if (machine != nullptr) {
        *machine = machineButton;
    }
    if (stick != nullptr) {
        *stick = stickButton;
    }
    if (!stickSlot) {
        CTreeBuilder::attach(sources, stickButton);
        return sources;
    }
    // The stick's slot always shows its one card.
    auto* slot = CTreeBuilder::shape(new UIF::CUIFCardDeck(55, 0, 55, 37), applyCentredTextStyle, true);
    auto* card = panel({0, 0, 55, 37}, styleNormalFrameThin, true);
    CTreeBuilder::attach(card, stickButton);
    CTreeBuilder::attach(slot, card);
    CTreeBuilder::attach(sources, slot);
    return sources;
}

// Shows a close button while the selection type is 5, search, and a search button for any other
// type. Neither button touches the deck: it sets the type, and the deck follows the same model.
UIF::CUIFCardDeck* CUIWinSewing::searchToggle()
{
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(391, 3, 39, 39, type), styleNormalFrameFlat, true);
    // The mode needs the card with the user value first and the fallback last; attached the other
    // way round, the close button would be the fallback.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* open = panel({0, 0, 39, 39}, styleNormalFrameFlat, true);
    auto* close = button({0, 0, 39, 39}, styleBUTTONPANELSEARCH_3);
    clickSelect(close, type, kTypeRestore);
    CTreeBuilder::attach(open, close);
    CTreeBuilder::attachCard(deck, open, kTypeSearch);
    auto* other = panel({0, 0, 39, 39}, styleNormalFrameFlat, true);
    auto* search = button({0, 0, 39, 39}, styleBUTTONPANELSEARCH_4);
    clickSelect(search, type, static_cast<float>(kTypeSearch));
    CTreeBuilder::attach(other, search);
    CTreeBuilder::attach(deck, other);
    return deck;
}

UIF::CUIFCardDeck* CUIWinSewing::characterTypeBar()
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStitchCatalog();
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(156, 3, 206, 39, type), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* alphabet = panel({0, 0, 206, 39}, styleNormalFrameThin, true);

    auto* selection = new CEnabledItemsSelection;
    selection->setMaximum(kCharacterTypeItems);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 206, 39, selection), styleNormalFrameFlat, true);
    // Leaving the alphabet shows every character again; opening it selects
    // the first item without a filter.
    if (catalog != nullptr) {
        // The filter belongs to the catalog, not to this list, so it would outlive the alphabet
        // and go on hiding patterns in other folders that the same catalog shows.
        list->addHideAction(catalog->createActionSetFilterProperty(PARI::CParameterRef()));
    }
    list->addShowAction(new UIF::CUIFActionSelectValue(selection, 0.0f));
    list->setPageSize(1);
    struct SItem {
        std::int16_t x;
        Look look;
    };
    constexpr SItem kItems[] = {{0, styleBUTTONPANELUPPER},
                                {53, styleBUTTONPANELLOWER},
                                {103, styleBUTTONPANELNUM},
                                {155, styleBUTTONPANELSPECIAL}};
    // Counts along with the rows below and is the character type of each: 1 for upper case, 2 for
    // lower case, 3 for numbers and 4 for special characters. A new row has to keep that order.
    std::int32_t characters = 1;
    for (const SItem& row : kItems) {
        // Upper case is there whenever a pattern may be chosen; the others
        // while the folder has such a character.
        UIF::CUIFValueModel* enabledBy = type;
        if (characters > 1) {
            // Asks the catalog for a model that tells whether the filter would find anything.
            // Without a catalog a plain model takes its place, and the item made from it holds the
            // reference that keeps it alive.
            enabledBy =
                orPlain(catalog != nullptr ? catalog->getModelFilterResult(characterType(characters)) : nullptr);
        }
        // addItem on the selection and addItem on the list run once each per row, in the same
        // order. The list later asks the selection for models by index, so a skipped call would
        // give the following buttons the enabling of their neighbours.
        auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(row.x, 0, 55, 39, selection->addItem(enabledBy)),
                                         row.look, false);
        if (catalog != nullptr) {
            item->addClickAction(catalog->createActionSetFilterProperty(characterType(characters)));
        }
        list->addItem(item);
        ++characters;
    }
    CTreeBuilder::attach(alphabet, list);
    CTreeBuilder::attachCard(deck, alphabet, kTypeAlphabet);
    CTreeBuilder::attach(deck, panel({0, 0, 206, 39}, styleNormalFrameThin, false));
    return deck;
}

// Builds a keypad that edits the shared number text; the layout decides positions and nothing
// else, so the card and the full screen differ only in the table they pass. `confirm` may be null;
// otherwise it receives the confirmation button, to which the caller can add more actions.
UIF::CUIFPanel* CUIWinSewing::numberKeypad(const SKeypadLayout& layout, UIF::CUIFActionButton** confirm)
{
    UICUtil::CUIModelText* const text = patternNumberText();
    auto* keypad = panel(layout.panel, styleNormalFrameFlat, true);
    CTreeBuilder::fader(keypad, 0, 0, kKeypadDrop, kKeypadDropMs);

    auto* backspace = button(layout.backspace, styleINPUTFIELDACTIONBARDELSMALLNORMAL, "w4606");
    backspace->setPressMode(UIF::CUIFClickable::kModeRepeat);
    backspace->addClickAction(UICUtil::CUIModelText::createActionBackSpace(text));
    CTreeBuilder::attach(keypad, backspace);

    constexpr Look kDigitLooks[] = {
        styleBUTTONPANELKEYBOARD1,       styleBUTTONPANELKEYBOARD2, styleBUTTONPANELKEYBOARD3,
        styleBUTTONPANELKEYBOARD4,       styleBUTTONPANELKEYBOARD5, styleBUTTONPANELKEYBOARD6,
        styleBUTTONPANELKEYBOARD7NORMAL, styleBUTTONPANELKEYBOARD8, styleBUTTONPANELKEYBOARD9};
    constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (std::size_t digit = 0; digit < 9; ++digit) {
        // Digits fill the grid row by row: index 4, the 5, takes columns[4 % 3] and rows[4 / 3],
        // the middle of both. With the card's layout that is (58, 90). The zero has its own place
        // in the layout and is made after the loop.
        auto* key = button({layout.columns[digit % 3], layout.rows[digit / 3], 56, 40}, kDigitLooks[digit]);
        key->addClickAction(UICUtil::CUIModelText::createActionAddText(text, kDigits[digit]));
        CTreeBuilder::attach(keypad, key);
    }
    auto* zero = button(layout.zero, styleBUTTONPANELKEYBOARD0);
    zero->addClickAction(UICUtil::CUIModelText::createActionAddText(text, "0"));
    CTreeBuilder::attach(keypad, zero);

    // Empty whenever the keypad shows, and emptied by a touch.
    auto* field = CTreeBuilder::shape(
        new UIF::CUIFActionButton(layout.field.x, layout.field.y, layout.field.width, layout.field.height, text),
        styleINPUTFIELDNUMBER, false, "w4651");
    // The two lines create separate action objects on the same text. The one on show matters after
    // a cancel, which leaves the typed digits standing.
    field->addClickAction(UICUtil::CUIModelText::createActionClear(text));
    field->addShowAction(UICUtil::CUIModelText::createActionClear(text));
    CTreeBuilder::attach(keypad, field);

    auto* finished = button(layout.confirm, styleBUTTONPANELKEYBOARDCONFIRMATIONNORMAL02, "w0315");
    finished->addClickAction(UICUtil::CUIModelText::createActionFinished(text));
    CTreeBuilder::attach(keypad, finished);
    if (confirm != nullptr) {
        *confirm = finished;
    }

    auto* cancel = button(layout.cancel, styleBUTTONPANELKEYBOARDCANCELATIONNORMAL02, "w0266");
    // Cancelling restores the selection type; the decks driven by that type then leave the search
    // card, and the keypad disappears with it.
    clickSelect(cancel, modelPatternSelectionType(), kTypeRestore);
    CTreeBuilder::attach(keypad, cancel);
    return keypad;
}

// The three forms share size and source and differ in look: save and combination take the second
// background, delete takes the second bar. The save form also has the help key on the gauge
// itself, while the bar has it in all forms.
UIF::CUIFPanel* CUIWinSewing::freeSpaceGauge(UICUtil::CUIStorageDeviceCatalog* catalog, EGaugeForm form)
{
    const bool save = form == EGaugeForm::kSave;
    const bool secondBackground = save || form == EGaugeForm::kCombination;
    auto* gauge = panel({335, 7, 93, 31},
                        secondBackground ? stylePROGRESSBARDISKSPACEBACKGROUND_2 : stylePROGRESSBARDISKSPACEBACKGROUND,
                        true, save ? "w4950" : nullptr);
    // Without a catalog the bar gets a plain model, so the gauge can be built before the memory
    // area was ever entered.
    UIF::CUIFValueModel* const space =
        orPlain(catalog != nullptr ? catalog->getModelDeviceFreeSpacePercentage("") : nullptr);
    auto* bar = CTreeBuilder::shape(
        new UIF::CUIFBarGraph(0, 0, 93, 31, space),
        form == EGaugeForm::kDelete ? stylePROGRESSBARDISKSPACE_2 : stylePROGRESSBARDISKSPACE, false, "w4950");
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(gauge, bar);
    return gauge;
}

// Builds a complete list from one table row: frame, an optional scroller, and the list with its
// item already in place. The caller has nothing left to do but attach the returned frame.
UIF::CUIFPanel* CUIWinSewing::catalogEntryList(UICUtil::CUIStorageDeviceCatalog* catalog, const SEntryList& row)
{
    auto* frame = panel(row.frame, styleNormalFrameFlat, true);
    UIF::CUIFWidget* holder = frame;
    if (row.scrolls) {
        // The scroller takes the list's rectangle and the list is then placed at the same
        // coordinates inside it. A scrolling row therefore needs a list origin of 0, 0, as the
        // tables have; any other origin would count twice.
        auto* scroller =
            CTreeBuilder::shape(new UIF::CUIFScrollablePanel(row.list.x, row.list.y, row.list.width, row.list.height),
                                row.scrollLook, true);
        CTreeBuilder::attach(frame, scroller);
        holder = scroller;
    }
    // The catalog is itself the list's model, so the entries follow whatever folder it has open. A
    // missing catalog is replaced by a plain model.
    auto* list = CTreeBuilder::shape(
        new UIF::CUIFList(row.list.x, row.list.y, row.list.width, row.list.height, orPlain(catalog)),
        styleNormalFrameFlat, true);
    list->setLeftMargin(row.left);
    list->setTopMargin(row.top);
    list->setHorizontalGap(row.horizontalGap);
    list->setVerticalGap(row.verticalGap);
    // In template mode the one button added below serves as the pattern for the catalog's entries,
    // which is why a single item is enough for a folder of any size.
    list->setTemplateMode(true);
    list->setPageSize(1);
    auto* item = button(row.item, row.itemLook);
    item->setUserValueFromInt(1);
    list->addItem(item);
    // The slide is on the list and not on the frame, so the entries move within a frame that stays
    // in place.
    CTreeBuilder::fader(list, 0, row.slide, 0, row.slideMs);
    CTreeBuilder::attach(holder, list);
    return frame;
}

// Builds the parts of a grid but leaves two steps to the caller, unlike catalogEntryList: adding
// the item to the list, and attaching the list to `holder`. This leaves room to put children or
// actions on the item first. `outer` is what goes into the screen.
CUIWinSewing::SGridParts CUIWinSewing::entryGrid(UICUtil::CUIStorageDeviceCatalog* catalog, const SEntryGrid& row)
{
    SGridParts parts{};
    UIF::CUIFWidget* holder = nullptr;
    // With a frame and a scroller, `outer` is the frame and `holder` the scroller inside it. With
    // just one of them, both name that widget. With neither, `holder` stays null and `outer`
    // becomes the list, so the caller must check `holder` before attaching to it.
    if (row.framed) {
        parts.outer = panel(row.frame, row.frameLook, true);
        holder = parts.outer;
    }
    if (row.scrolls) {
        auto* scroller = CTreeBuilder::shape(
            new UIF::CUIFScrollablePanel(row.scroll.x, row.scroll.y, row.scroll.width, row.scroll.height),
            row.scrollLook, true);
        if (holder != nullptr) {
            CTreeBuilder::attach(holder, scroller);
        } else {
            parts.outer = scroller;
        }
        holder = scroller;
    }
    auto* list = CTreeBuilder::shape(
        new UIF::CUIFList(row.list.x, row.list.y, row.list.width, row.list.height, orPlain(catalog)), row.listLook,
        true, row.help);
    list->setLeftMargin(row.left);
    list->setTopMargin(row.top);
    list->setHorizontalGap(row.horizontalGap);
    list->setVerticalGap(row.verticalGap);
    // Zero or less leaves the list's first row as it is, without a reserve.
    if (row.firstRowIndent > 0) {
        list->setFirstRowReserve(row.firstRowIndent);
    }
    list->setTemplateMode(true);
    if (row.noChildModels) {
        list->setOptionFlags(UIF::CUIFList::kOptionNoChildModels, true);
    }
    list->setPageSize(1);
    auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(row.item.x, row.item.y, row.item.width, row.item.height),
                                     row.itemLook, row.itemHolds);
    if (row.itemUserValue) {
        item->setUserValueFromInt(1);
    }
    parts.list = list;
    parts.item = item;
    parts.holder = holder;
    if (parts.outer == nullptr) {
        parts.outer = list;
    }
    return parts;
}

// Gives a full screen its way in, from 800 pixels to 0 in 400 ms, and registers the way out with
// the main deck at each show. The distance is more than the 480 pixels of the display, so the
// screen starts and ends completely outside it.
void CUIWinSewing::screenFaders(UIF::CUIFPanel* screen)
{
    CTreeBuilder::fader(screen, 0, kScreenSlide, 0, kScreenSlideInMs);
    CTreeBuilder::registerExitFader(screen, CTreeBuilder::EWhen::kShow, m_mainDeck,
                                    CTreeBuilder::exitFader(screen, kScreenSlide, 0, kScreenSlideOutMs));
}

// The stitch-selection card of the right-hand deck.

UIF::CUIFPanel* CUIWinSewing::stitchSelectionCard(CTreeBuilder& builder)
{
    // The card is assembled from the inside out: backdrop with tabs, then the content deck, then
    // the enlarge button go into the dialog panel, and that goes into the card. Both m_rightDeck
    // and m_mainDeck have to exist by now, since the dialog and the button refer to them.
    auto* card = panel({0, 0, kCardWidth, kScreenHeight}, stylePANELIDIALOG, true);
    UIF::CUIFPanel* const dialog = dialogPanel(builder, m_rightDeck, kCardWidth);

    auto* categories = panel({0, 0, kCardWidth, kScreenHeight}, styleICONMAINMENU, true);
    CTreeBuilder::attach(categories, categoryBackdrop({0, 0, kCardWidth, kScreenHeight}, kCardBackdrop, true));
    // The memory-view deck is made before the bar whose sixth tab selects
    // its first card; the bar is added first.
    UIF::CUIFCardDeck* const memoryView = memoryViewDeck(builder);
    CTreeBuilder::attach(categories, categoryBar(builder, {197, 0, 48, 272}, kCardTabHeights, memoryView));
    CTreeBuilder::attach(dialog, categories);

    auto* content = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kContentWidth, kScreenHeight, modelStitchCategory()), styleNormalFrameFlat, true);
    // Two cards cover all categories: 6 finds the personal memory by its user value, and any other
    // category, for example 2, falls to the last card with the stitches. The stitches must
    // therefore be attached second and without a value.
    CTreeBuilder::rangeDeck(content, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* memory = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    // This is where the memory view enters the tree. The tab bar made earlier only refers to it,
    // so it has to be attached here exactly once.
    CTreeBuilder::attach(memory, memoryView);
    CTreeBuilder::attachCard(content, memory, kPersonalCategory);
    auto* stitches = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(stitches, stitchTypeDeck(builder));
    CTreeBuilder::attach(content, stitches);
    CTreeBuilder::attach(dialog, content);

    auto* enlarge = button({0, 111, 19, 50}, styleBUTTONPANELRESIZEMAXIMIZE);
    builder.selectCard(enlarge, CTreeBuilder::EWhen::kClick, m_mainDeck, kMainFullScreen);
    CTreeBuilder::attach(dialog, enlarge);

    CTreeBuilder::attach(card, dialog);
    return card;
}

// Switches between the file menu and the memory's contents by the browse model: 0 shows the first
// card, 1 the second. Entries, the personal tab and the backdrops of the other categories move it
// from different places, so the order of the two cards is fixed.
UIF::CUIFCardDeck* CUIWinSewing::memoryViewDeck(CTreeBuilder& builder)
{
    UIF::CUIFDefaultValueModel* const browse = m_models[kPersonalMemoryBrowse];
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, kScreenHeight, browse),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);

    // Card 0, the file menu: single-pattern and combination form.
    auto* menuCard = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    auto* modes =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 191, kScreenHeight, getParamAdapter(kCombinationModeId)),
                            styleNormalFrameFlat, true);
    // The cards follow the combination mode parameter by position: 0 shows the menu for single
    // patterns, 1 the one for combinations. The single menu has to be attached first.
    CTreeBuilder::rangeDeck(modes, 2);
    UICUtil::CUIStorageDeviceCatalog* const personal = getPersonalCatalog();
    // Fills a menu from table rows. It captures by reference and is called only within this
    // method, so the captured locals are still there.
    const auto entries = [&](UIF::CUIFPanel* menu, const SFileEntry* rows, std::size_t count) {
        for (std::size_t index = 0; index < count; ++index) {
            const SFileEntry& row = rows[index];
            auto* entry = button({23, row.y, 167, 48}, row.look, row.help);
            entry->setUserValueFromInt(1);
            entry->clearPressedFeedback();
            if (row.openPersonal) {
                // Added before the card change, so the click actions open the personal device
                // first and the next screen then appears with that device already chosen.
                clickOpenPersonal(entry, personal);
            }
            builder.selectCard(entry, CTreeBuilder::EWhen::kClick, row.mainDeck ? m_mainDeck : deck, row.card);
            CTreeBuilder::attach(menu, entry);
        }
    };
    // Used in both menus, at the top. Entries are 48 high and stand 50 apart, so the next ones
    // follow at 99 and 149, and a fourth at 199 in the combination menu.
    const SFileEntry browseEntry = {49, styleBUTTONPANELFILEHANDLING, "w4891", false, false, 1};
    const SFileEntry single[] = {browseEntry,
                                 {99, styleICON_11_003_01, "w4929", true, true, kMainPersonalSave},
                                 {149, styleICON_10_004_01, "w4892", true, true, kMainPersonalDelete}};
    const SFileEntry combination[] = {{99, styleICON_11_002_01, "w4895", false, true, kMainCombinationOpen},
                                      {149, styleICON_11_003_01, "w4929", true, true, kMainCombinationSave},
                                      {199, styleICON_10_004_01, "w4893", false, true, kMainCombinationDelete}};
    auto* singleMenu = panel({0, 0, 191, kScreenHeight}, styleNormalFrameFlat, true);
    entries(singleMenu, single, std::size(single));
    CTreeBuilder::attach(singleMenu, panel({8, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_5, false));
    CTreeBuilder::attach(modes, singleMenu);
    auto* combinationMenu = panel({0, 0, 191, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(combinationMenu, panel({8, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_5, false));
    // A single entry is passed as an array of one, so the shared entry and the rows of the table
    // go through the same code.
    entries(combinationMenu, &browseEntry, 1);
    entries(combinationMenu, combination, std::size(combination));
    CTreeBuilder::attach(modes, combinationMenu);
    CTreeBuilder::attach(menuCard, modes);
    CTreeBuilder::attach(deck, menuCard);

    // Card 1, the memory's contents.
    UICUtil::CUIStorageDeviceCatalog* const stitchCatalog = getStitchCatalog();
    auto* contents = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    auto* types =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 41, kContentWidth, kScreenHeight, modelPatternSelectionType()),
                            styleNormalFrameFlat, true);
    // Only the types 1 and 3 have a card, because the personal memory is shown as patterns or as
    // folders; search and alphabet have none here.
    CTreeBuilder::rangeDeck(types, 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* patterns = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(patterns, catalogEntryList(stitchCatalog, kPersonalPatternList));
    CTreeBuilder::attachCard(types, patterns, kTypePatternList);
    auto* folders = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, catalogEntryList(stitchCatalog, kPersonalFolderList));
    CTreeBuilder::attachCard(types, folders, kTypeFolderList);
    CTreeBuilder::attach(contents, types);
    CTreeBuilder::attach(contents, panel({8, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_5, false));
    CTreeBuilder::attach(contents, slideInCrumb({52, 3, 56, 39}, styleICONBREADCRUMBNEWMOTIF, nullptr));
    CTreeBuilder::attach(contents, parentFolderCrumb(stitchCatalog, {96, 3, 56, 39}, styleICONBREADCRUMBFOLDER));
    CTreeBuilder::attach(contents, upButton(stitchCatalog, {60, 4, 36, 36}));
    auto* fileMenu = button({13, 4, 41, 37}, styleNormalSelectedFlat);
    // Going back to the menu also opens the personal device again on the catalog that this card
    // lists, which takes it out of a folder the user had entered.
    clickOpenPersonal(fileMenu, stitchCatalog);
    builder.selectCard(fileMenu, CTreeBuilder::EWhen::kClick, deck, 0);
    CTreeBuilder::attach(contents, fileMenu);
    CTreeBuilder::attach(deck, contents);
    return deck;
}

// Shows the stitches by selection type: patterns, folders, search or alphabet. The cards are
// matched by user value (1, 3, 5 and 4), so their order in the code does not matter, but a type
// without a card here has nothing of its own to show.
UIF::CUIFCardDeck* CUIWinSewing::stitchTypeDeck(CTreeBuilder& /*builder*/)
{
    UICUtil::CUIStorageDeviceCatalog* const catalog = getStitchCatalog();
    UIF::CUIFValueModel* const type = modelPatternSelectionType();
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, kScreenHeight, type),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 4, UIF::CUIFCardDeck::kModeUserValue);

    // The category crumb: the first breadcrumb holding the category's icon.
    const auto categoryCrumb = [this](bool alphabetCard) {
        // Makes a new crumb at each call, because three of the cards need one and a widget can
        // hang in just one parent. `alphabetCard` changes the icon of the first category and
        // nothing else.
        auto* crumb = panel({8, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFIRST_2, true);
        auto* icons =
            CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 39, modelStitchCategory()), styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(icons, kCategories, UIF::CUIFCardDeck::kModeUserValue);
        const Look looks[kCategories] = {
            alphabetCard ? styleICONBREADCRUMBSEWINGSETTINGS_2 : styleICONBREADCRUMBSEWINGSETTINGSNORMAL,
            styleICONBREADCRUMBDECORATIVESTITCHESNORMAL,
            styleICONBREADCRUMBALPHABETSNORMAL,
            styleICONBREADCRUMBBUTTONHOLENORMAL,
            styleICONBREADCRUMBQUILTINGSTITCHESNORMAL,
            styleICONBREADCRUMBPERSONALPROGRAM_3};
        for (std::int32_t category = 1; category <= kCategories; ++category) {
            CTreeBuilder::attachCard(icons, panel({5, 6, 40, 28}, looks[category - 1], false), category);
        }
        CTreeBuilder::attach(crumb, icons);
        return crumb;
    };
    const auto searchButton = [type] {
        auto* search = CTreeBuilder::shape(new UIF::CUIFValueButton(160, 3, 39, 39, type), styleBUTTONPANELSEARCHNORMAL,
                                           false, "w0234");
        // The value button writes this fixed value into the selection type when pressed, so it
        // needs no click action; the deck observes the same model and turns to the search card.
        search->setFixedValue(static_cast<float>(kTypeSearch));
        return search;
    };
    const auto folderCrumb = [this, catalog] {
        return parentFolderCrumb(catalog, {52, 3, 56, 39}, styleBUTTONPANELBREADCRUMBFOLLOW_ICONBREADCRUMBFOLDER);
    };

    auto* patterns = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(patterns, categoryCrumb(false));
    CTreeBuilder::attach(patterns, searchButton());
    CTreeBuilder::attach(patterns, folderCrumb());
    CTreeBuilder::attach(patterns, upButton(catalog, {14, 3, 36, 36}));
    CTreeBuilder::attach(patterns, catalogEntryList(catalog, kStitchPatternList));
    CTreeBuilder::attachCard(deck, patterns, kTypePatternList);

    auto* folders = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(folders, categoryCrumb(false));
    CTreeBuilder::attach(folders, catalogEntryList(catalog, kStitchFolderList));
    CTreeBuilder::attach(folders, searchButton());
    CTreeBuilder::attachCard(deck, folders, kTypeFolderList);

    auto* search = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    auto* closeSearch = button({160, 3, 39, 39}, styleBUTTONPANELSEARCH_2, "w0266");
    clickSelect(closeSearch, type, kTypeRestore);
    CTreeBuilder::attach(search, closeSearch);
    auto* keypadFrame = panel({20, 43, 170, 222}, styleNormalFrameFlat, true);
    // No confirmation button is asked for: on the card the keypad's own finished action on the
    // number text is enough.
    CTreeBuilder::attach(keypadFrame, numberKeypad(kCardKeypad, nullptr));
    CTreeBuilder::attach(search, keypadFrame);
    CTreeBuilder::attachCard(deck, search, kTypeSearch);

    auto* alphabet = panel({0, 0, kContentWidth, kScreenHeight}, styleNormalFrameFlat, true);
    if (catalog != nullptr) {
        // Clears the character filter on entry. The character bar sets that filter on the same
        // stitch catalog, and this card has no buttons to change it, so a filter left standing
        // would hide letters with no way to bring them back.
        alphabet->addShowAction(catalog->createActionSetFilterProperty(PARI::CParameterRef()));
    }
    CTreeBuilder::attach(alphabet, folderCrumb());
    CTreeBuilder::attach(alphabet, categoryCrumb(true));
    CTreeBuilder::attach(alphabet, upButton(catalog, {5, 5, 36, 36}));
    CTreeBuilder::attach(alphabet, catalogEntryList(catalog, kAlphabetList));
    CTreeBuilder::attach(alphabet, searchButton());
    CTreeBuilder::attachCard(deck, alphabet, kTypeAlphabet);
    return deck;
}

// The full-screen stitch selection of the main deck.

UIF::CUIFPanel* CUIWinSewing::fullScreenSelection(CTreeBuilder& builder)
{
    // Builds the screen with one card per mode and the minimise button beside them. The faders
    // refer to m_mainDeck, so the main deck has to exist before this is called.
    auto* screen = panel({0, 0, kScreenWidth, kScreenHeight}, styleNormalFrameFlat, true);
    screenFaders(screen);

    m_selectionModes = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kScreenWidth, kScreenHeight, getParamAdapter(kCombinationModeId)),
        styleNormalFrameFlat, true);
    // The combination mode parameter picks the card by position: 0 the single pattern, 1 the
    // combination. The deck is stored in the member before the two card builders run.
    CTreeBuilder::rangeDeck(m_selectionModes, 2);
    CTreeBuilder::attach(m_selectionModes, singlePatternCard(builder));
    CTreeBuilder::attach(m_selectionModes, combinationCard(builder));
    CTreeBuilder::attach(screen, m_selectionModes);

    auto* minimise = button({1, 111, 19, 50}, styleBUTTONPANELRESIZEMINIMIZE);
    // The button hangs on the screen and not on one of the two cards, so it is there in both
    // modes. It shows card 0 of the main deck, the counterpart of the enlarge button, which shows
    // card 1.
    builder.selectCard(minimise, CTreeBuilder::EWhen::kClick, m_mainDeck, kMainSewing);
    CTreeBuilder::attach(screen, minimise);
    return screen;
}

}  // namespace UIM43
