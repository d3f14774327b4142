// The service area of the machine settings: its deck of ten cards, the menu in the layout of the machine's components, the update page with the versions and the restore confirmation, and the three pages that run a software-service step and show its progress.
#include "UIM43/setup/CSetupTreeBuild.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/setup/SetupTreeStyles.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

using setuptree::styleOf;

namespace {

// Cards of the machine-settings deck and of the service deck.
constexpr std::int32_t kMachineSettingsMenu = 0;
// Counts the attach() calls in buildServiceArea(): menu, update page, four from
// buildServicePages(), three progress pages and the confirmation, 1 + 1 + 4 + 3 + 1 = 10. A card
// added there needs this count raised too.
constexpr std::int32_t kServiceCards = 10;
// The numbers from here to kConfirmationCard are positions in the deck, given only by the order in
// which the cards are attached. Moving an attach() call without changing the constants makes
// buttons open the wrong page.
constexpr std::int32_t kServiceMenu = 0;
constexpr std::int32_t kUpdateCard = 1;
// Cards 2 to 5 are attached inside buildServicePages(), in the order calibration, cleaning,
// oiling, packing position.
constexpr std::int32_t kButtonholeCard = 2;
constexpr std::int32_t kCleaningCard = 3;
constexpr std::int32_t kOilingCard = 4;
constexpr std::int32_t kPackingCard = 5;
// The three progress cards must stay next to each other, because CActionLeaveProgress recognises
// them by the range kUploadCard to kRestoreCard.
constexpr std::int32_t kUploadCard = 6;
constexpr std::int32_t kSaveCard = 7;
constexpr std::int32_t kRestoreCard = 8;
constexpr std::int32_t kConfirmationCard = 9;

// The state deck's cards: waiting, running (two), done, failed.
constexpr std::int32_t kStateCards = 5;
// Delays in milliseconds: how long the waiting card stands before it writes kStart, and how long
// the two result cards stand before they go back to the update page.
constexpr std::int32_t kAutoStartMs = 500;
constexpr std::int32_t kDoneMs = 1200;
constexpr std::int32_t kFailedMs = 2000;
constexpr float kStart = 1.0f;

// Parameter ids of the three version rows, looked up through parameter() in versionBlock().
constexpr std::int32_t kSoftwareVersion = 454;
constexpr std::int32_t kBootloaderVersion = 455;
constexpr std::int32_t kDataVersion = 507;

// Names under which the components are registered. This one is used twice, to choose the menu
// layout and to decide whether the packing entry shows, so both follow the same module.
constexpr const char* kEmbroideryComponent = "EBY";
constexpr const char* kSewingComponent = "SWC";
constexpr const char* kRestoreQuestion = "m32.htm";

// The two crumb looks shared by the three progress pages; the update page passes looks of its own
// to serviceTitleBar().
constexpr CTreeBuilder::Look kMachineCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button");
constexpr CTreeBuilder::Look kServiceCrumb =
    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSERVICENORMAL / button");
constexpr CTreeBuilder::Look kUpdateIcon = styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBUPDATENORMAL");

// A menu entry: its look, help key and the card it opens.
struct SEntry {
    CTreeBuilder::Look look;
    const char* help;
    std::int32_t card;
};
// Each entry is stated once and pointed to by the layouts, so a change of look, help key or card
// here reaches every layout that places it.
constexpr SEntry kUpdateEntry{
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_022_01NORMAL + BUTTONPANELMORESMALLPRESSED"), "w4613", kUpdateCard};
constexpr SEntry kButtonholeEntry{
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_018_01NORMAL + BUTTONPANELMORESMALLPRESSED"), "w4907",
    kButtonholeCard};
constexpr SEntry kCleaningEntry{
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_039_01NORMAL + BUTTONPANELMORESMALLPRESSED"), "w5071", kCleaningCard};
constexpr SEntry kOilingEntry{
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_040_01NORMAL + BUTTONPANELMORESMALLPRESSED"), "w5072", kOilingCard};
constexpr SEntry kPackingEntry{
    styleOf("BUTTONPANELMORESMALLNORMAL + ICON_12_041_01NORMAL + BUTTONPANELMORESMALLPRESSED"), "w5073", kPackingCard};

// The entries of a layout in their creation order with their places.
struct SPlacedEntry {
    // Points to one of the constants above and is dereferenced without a check, so it must not be
    // null.
    const SEntry* entry;
    // The place is relative to the 468 by 224 matrix panel. The size is not kept here, as
    // serviceMenuEntries() takes it from the layout.
    std::int16_t x;
    std::int16_t y;
};
// Without the embroidery module; with it but without the sewing
// controller; with both.
constexpr SPlacedEntry kLayoutNoEmbroidery[] = {
    {&kOilingEntry, 236, 114}, {&kCleaningEntry, 11, 114}, {&kUpdateEntry, 236, 8}, {&kButtonholeEntry, 11, 8}};
// Has no buttonhole entry, so on a machine with this layout the menu offers no way to card 2,
// though the page is still built.
constexpr SPlacedEntry kLayoutEmbroidery[] = {
    {&kPackingEntry, 11, 8}, {&kUpdateEntry, 236, 8}, {&kOilingEntry, 236, 114}, {&kCleaningEntry, 11, 114}};
// Three columns 150 pixels apart: with a width of 145 the first ends at 156 and the next begins at
// 161. The other layouts have two columns, 220 wide, with the same gap of five (11 + 220 = 231,
// then 236).
constexpr SPlacedEntry kLayoutBoth[] = {{&kButtonholeEntry, 11, 8},
                                        {&kUpdateEntry, 161, 8},
                                        {&kCleaningEntry, 311, 8},
                                        {&kOilingEntry, 11, 114},
                                        {&kPackingEntry, 161, 114}};
// Ids by which serviceMenuEntries() picks one of the three tables above; they are not card
// numbers, as the layouts sit in two nested decks.
constexpr std::int32_t kLayoutNoEmbroideryId = 0;
constexpr std::int32_t kLayoutEmbroideryId = 1;
constexpr std::int32_t kLayoutBothId = 2;

// Leaving the area while a progress page shows brings its deck back to the
// update page, so that opening the area again starts no step by itself.
class CActionLeaveProgress : public UIF::IUIFActionCB {
public:
    // Keeps only the pointer and never deletes the deck, which therefore has to exist before this
    // action and stay alive as long as the action can run.
    explicit CActionLeaveProgress(UIF::CUIFCardDeck* deck) : m_deck(deck) {}
    // Reads the card from the deck's selector and rewrites it only if it is a progress card; the
    // other cards stay selected for the next visit.
    void execute(UIF::CUIFWidget* /*widget*/) override
    {
        UIF::CUIFValueModel* const selector = m_deck->selector();
        if (selector == nullptr) {
            return;
        }
        // Turns the selector's value into a card number counted from 0. The minimum is added again
        // when writing, so the comparison with the card constants holds wherever the selector's
        // range begins.
        const float card = selector->value() - selector->minimum();
        // Cards 6, 7 and 8 match. The confirmation, card 9, does not: if the area is left there,
        // the question shows again on return, which starts nothing until it is confirmed.
        if (card >= static_cast<float>(kUploadCard) && card <= static_cast<float>(kRestoreCard)) {
            selector->setValue(selector->minimum() + static_cast<float>(kUpdateCard));
        }
    }

private:
    UIF::CUIFCardDeck* m_deck;
};

}  // namespace

// One member of the progress family: the sub mode it runs, where its
// start/stop button and state deck stand, its two pictures and how it
// differs in order and looks.
struct CSetupTreeBuild::SProgress {
    // Requested together with kSetupRunMode each time the page shows.
    std::int32_t subMode;
    SRect button;
    Look buttonLook;
    // May be null, as for save and restore, when the button has no help key.
    const char* buttonHelp;
    // When set, a click on the button also selects kUploadCard in the service deck; only the
    // upload member sets it.
    bool buttonLink;
    // The other two functions, drawn in their disabled look as plain panels. They stand where the
    // update page has its buttons, so the picture hardly changes between the pages, but they can't
    // be pressed.
    struct SPicture {
        SRect rect;
        Look look;
        const char* help;
    } pictures[2];
    // Overlaps the right end of the button: for upload the button ends at 68 + 116 = 184 and the
    // deck begins at 171; for save and restore it ends at 410 and the deck begins at 384.
    SRect stateDeck;
    // The waiting card's look; the look of the running cards, the banners
    // and the failed button.
    Look waitingLook;
    // Used for both running cards, 1 and 2.
    Look runningLook;
    Look doneLook;
    // The look of the whole failed card, while failedLook belongs to the button lying on it.
    Look failedBannerLook;
    Look failedLook;
    // The button first (then the pictures and the strip), else the strip
    // and the pictures first.
    bool buttonFirst;
};

namespace {

using SProgress = CSetupTreeBuild::SProgress;

// The initializer is positional and follows the field order of SProgress; several neighbours are
// all of type Look, so the compiler does not notice two that are swapped.
const SProgress kUploadSoftware{
    161,
    {68, 168, 116, 44},
    styleOf("BUTTONPANELUPDATENORMAL + ICON_12_058_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_058_01PRESSED"),
    "w4709",
    true,
    {{{294, 193, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_057_01DISABLED"), nullptr},
     {{294, 143, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_056_01DISABLED"), nullptr}},
    {171, 168, 68, 44},
    styleOf("styleNormalFrameThin"),
    styleOf("ICON_07_017_01NORMAL"),
    styleOf("ICONBANDEROLERIGHTCONFIRM"),
    styleOf("ICONBANDEROLERIGHTALERT"),
    styleOf("Failed!"),
    true,
};
// Mirrors the upload member: here the button stands on the right, at the place of the update
// page's save button, and upload becomes a disabled picture on the left.
const SProgress kSaveUserSettings{
    20,
    {294, 143, 116, 44},
    styleOf(
        "BUTTONPANELUPDATENORMAL + ICON_12_056_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_056_01PRESSED / value"),
    nullptr,
    false,
    {{{68, 168, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_058_01DISABLED"), "w4709"},
     {{294, 193, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_057_01DISABLED"), nullptr}},
    {384, 143, 68, 44},
    styleOf("ICON_07_017_01NORMAL / right"),
    styleOf("ICON_07_017_01NORMAL / right"),
    styleOf("ICONBANDEROLERIGHTCONFIRM / right"),
    styleOf("ICONBANDEROLERIGHTALERT / right"),
    styleOf("Failed! / right"),
    false,
};
// The save picture stands one pixel above the save button's place.
const SProgress kRestoreUserSettings{
    21,
    {294, 193, 116, 44},
    styleOf(
        "BUTTONPANELUPDATENORMAL + ICON_12_057_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_057_01PRESSED / value"),
    nullptr,
    false,
    {{{68, 168, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_058_01DISABLED"), "w4709"},
     {{294, 142, 116, 44}, styleOf("BUTTONPANELUPDATEDISABLED + ICON_12_056_01DISABLED"), nullptr}},
    {384, 193, 68, 44},
    styleOf("ICON_07_017_01NORMAL / right"),
    styleOf("ICON_07_017_01NORMAL / right"),
    styleOf("ICONBANDEROLERIGHTCONFIRM / right"),
    styleOf("ICONBANDEROLERIGHTALERT / right"),
    styleOf("Failed! / right"),
    false,
};

}  // namespace

// Builds the deck and fills it in card order. m_pageDeck and m_machineSettingsDeck must already be
// set, since the crumbs built here take those pointers as their targets.
UIF::CUIFPanel* CSetupTreeBuild::buildServiceArea()
{
    // No show action on the deck: the area opens on the card it showed last
    // (a progress page excepted, see the hide action).
    auto* area = panel(0, 0, kWidth, kHeight, styleOf("styleNormalFrameFlat"), true);
    // Assigned before any card is built, because the menu entries, crumbs and result buttons below
    // all receive m_serviceDeck as the deck to switch. No model is passed; cards are changed
    // through the deck's own selector.
    m_serviceDeck = deck(0, 0, kWidth, kHeight, nullptr, styleOf("styleNormalFrameFlat"), kServiceCards);
    CTreeBuilder::attach(m_serviceDeck, buildServiceMenu());
    CTreeBuilder::attach(m_serviceDeck, buildUpdatePage());
    // Attaches four cards by itself, so it has to stay between the update page (1) and the first
    // progress page (6).
    buildServicePages(m_serviceDeck);
    // Upload, save, restore, in the order of cards 6, 7 and 8.
    CTreeBuilder::attach(m_serviceDeck, buildProgressPage(kUploadSoftware));
    CTreeBuilder::attach(m_serviceDeck, buildProgressPage(kSaveUserSettings));
    CTreeBuilder::attach(m_serviceDeck, buildProgressPage(kRestoreUserSettings));
    CTreeBuilder::attach(m_serviceDeck, buildRestoreConfirmation());
    CTreeBuilder::attach(area, m_serviceDeck);
    // Placed on the area and not on a progress page, so it belongs to leaving the whole area; a
    // step that runs to its end goes back through its result card instead.
    area->addHideAction(new CActionLeaveProgress(m_serviceDeck));
    return area;
}

// Chooses the layout with two nested component decks: the outer one asks for the embroidery
// module, the inner one, on its second card, for the sewing controller. With embroidery but no
// sewing controller, the outer deck shows its second card and the inner one its first, which is
// kLayoutEmbroidery.
UIF::CUIFPanel* CSetupTreeBuild::buildServiceMenu()
{
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL"), true);
    CTreeBuilder::attach(page, rootCrumb());
    CTreeBuilder::attach(page, crumbButton(47, kMachineCrumb, m_machineSettingsDeck, kMachineSettingsMenu));
    // The last place in the crumb row shows the current page and is a plain icon, not a button.
    CTreeBuilder::attach(page, pageIcon(91, styleOf("styleNormalFrameFlat"),
                                        styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSERVICENORMAL")));

    UIF::CUIFCardDeck* const layouts =
        componentDeck(6, 42, 468, 224, kEmbroideryComponent, styleOf("applyCentredTextStyle"));
    // Attached first, so it is the card for a missing embroidery module. The sewing controller is
    // not asked for on this branch.
    auto* withoutEmbroidery = panel(0, 0, 468, 224, styleOf("styleNormalFrameThin"), true);
    auto* holder = panel(0, 0, 468, 224, styleOf("applyCentredTextStyle"), true);
    CTreeBuilder::attach(holder, serviceMenuEntries(kLayoutNoEmbroideryId));
    CTreeBuilder::attach(withoutEmbroidery, holder);
    CTreeBuilder::attach(layouts, withoutEmbroidery);

    auto* withEmbroidery = panel(0, 0, 468, 224, styleOf("styleNormalFrameThin"), true);
    UIF::CUIFCardDeck* const inner = componentDeck(0, 0, 468, 224, kSewingComponent, styleOf("applyCentredTextStyle"));
    // Again the card for the missing component comes first, then the one with both present.
    CTreeBuilder::attach(inner, serviceMenuEntries(kLayoutEmbroideryId));
    CTreeBuilder::attach(inner, serviceMenuEntries(kLayoutBothId));
    CTreeBuilder::attach(withEmbroidery, inner);
    CTreeBuilder::attach(layouts, withEmbroidery);
    CTreeBuilder::attach(page, layouts);
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Builds the entry panel of one layout. It is called once for each of the three, so every layout
// owns its own buttons and only the constant entries are shared.
UIF::CUIFPanel* CSetupTreeBuild::serviceMenuEntries(std::int32_t layout)
{
    const bool both = layout == kLayoutBothId;
    auto* entries = panel(
        0, 0, 468, 224,
        both ? styleOf("PANELMAINMENUSETUPMATRIXALTERNATE06") : styleOf("PANELMAINMENUSETUPMATRIXALTERNATE11"), true);
    // The size goes with the table's spacing: 145 by 102 for three columns, 220 by 101 for two.
    // Changing one without the other makes the buttons overlap or drift apart.
    const std::int16_t width = both ? 145 : 220;
    const std::int16_t height = both ? 102 : 101;
    const auto place = [&](const SPlacedEntry& placed) {
        const SEntry& entry = *placed.entry;
        // The packing position shows only with the embroidery module.
        auto* button = entry.card == kPackingCard
                           ? new UIF::CUIFActionButton(placed.x, placed.y, width, height,
                                                       new UICUtil::CUIModelIsSubSystemRegistered(kEmbroideryComponent))
                           : new UIF::CUIFActionButton(placed.x, placed.y, width, height);
        // From here on the steps are those of entryButton(), which can't be used because it takes
        // no model for the visibility condition of the packing entry.
        CTreeBuilder::shape(button, entry.look, false, entry.help);
        button->clearPressedFeedback();
        m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_serviceDeck, entry.card);
        CTreeBuilder::attach(entries, button);
    };
    // The tables are arrays of different length and so of different type, which is why each has
    // its own loop and place() holds the common part.
    if (layout == kLayoutNoEmbroideryId) {
        for (const SPlacedEntry& placed : kLayoutNoEmbroidery) {
            place(placed);
        }
    } else if (layout == kLayoutEmbroideryId) {
        for (const SPlacedEntry& placed : kLayoutEmbroidery) {
            place(placed);
        }
    } else {
        for (const SPlacedEntry& placed : kLayoutBoth) {
            place(placed);
        }
    }
    return entries;
}

// Puts the head on a page three levels deep: crumbs to the setup menu, the machine settings and
// the service menu, then the page's own icon. The calibration and instruction pages use it as
// well. All three decks must be set before the call.
void CSetupTreeBuild::serviceTitleBar(UIF::CUIFWidget* page, Look setupCrumb, Look machineCrumb, Look serviceCrumb,
                                      Look icon)
{
    auto* first = CTreeBuilder::shape(new UIF::CUIFActionButton(3, 3, 56, 39), setupCrumb, false);
    // Card 0 of the page deck is the setup menu, the same target as that of rootCrumb(), whose
    // look is fixed while this one comes from the caller.
    m_builder.selectCard(first, CTreeBuilder::EWhen::kClick, m_pageDeck, 0);
    CTreeBuilder::attach(page, first);
    CTreeBuilder::attach(page, crumbButton(47, machineCrumb, m_machineSettingsDeck, kMachineSettingsMenu));
    CTreeBuilder::attach(page, crumbButton(91, serviceCrumb, m_serviceDeck, kServiceMenu));
    // The places advance by 44 pixels, 3, 47, 91, 135, while each element is 56 wide, so
    // neighbours overlap by 12.
    CTreeBuilder::attach(page, pageIcon(135, styleOf("styleNormalFrameFlat"), icon));
}

// Makes a new block on every call; the update page and each progress page own one.
UIF::CUIFPanel* CSetupTreeBuild::versionBlock()
{
    // Made software, bootloader, data; they read software, data, bootloader.
    auto* block = panel(20, 55, 391, 54, styleOf("styleNormalFrameFlat"), true);
    const struct {
        // Row tops in the block. Sorted they are 0, 18 and 37, which gives the reading order, and
        // the last row ends at 37 + 17 = 54, the block's height.
        std::int16_t y;
        Look label;
        std::int32_t id;
    } rows[] = {{0, styleOf("Software Version"), kSoftwareVersion},
                {37, styleOf("Bootloader Version"), kBootloaderVersion},
                {18, styleOf("Data Version"), kDataVersion}};
    // Label and value fill the width exactly: 180 + 211 = 391.
    for (const auto& row : rows) {
        CTreeBuilder::attach(block, panel(0, row.y, 180, 17, row.label, false));
        // Without a sub application parameter() returns null and modelPanel() makes a plain panel,
        // so the row keeps its label but has no value.
        CTreeBuilder::attach(block, CTreeBuilder::shape(modelPanel(180, row.y, 211, 17, parameter(row.id)),
                                                        styleOf("model text / version"), false));
    }
    return block;
}

// The hub of the three software functions: each button only selects a card, and the selected page
// does the rest. Result cards and the confirmation's cancel and close buttons lead back here.
UIF::CUIFPanel* CSetupTreeBuild::buildUpdatePage()
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE16"), true);
    // Each progress page asks for its own sub mode when shown, so coming back here has to ask for
    // the idle one again.
    page->addShowAction(changeMode(kSetupRunMode, kSubModeIdle));
    serviceTitleBar(page, styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / back kick"),
                    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / update"),
                    styleOf("BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSERVICENORMAL / update"), kUpdateIcon);
    CTreeBuilder::attach(page, versionBlock());
    // The three functions act on the press.
    const struct {
        SRect rect;
        Look look;
        const char* help;
        // Restore points to the confirmation, not to kRestoreCard, because the restore page starts
        // its step by itself soon after it shows.
        std::int32_t card;
    } functions[] = {
        {{294, 143, 116, 44},
         styleOf("BUTTONPANELUPDATENORMAL + ICON_12_056_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_056_01PRESSED"),
         "w5069",
         kSaveCard},
        {{294, 193, 116, 44},
         styleOf("BUTTONPANELUPDATENORMAL + ICON_12_057_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_057_01PRESSED"),
         "w5070",
         kConfirmationCard},
        {{68, 168, 116, 44},
         styleOf("BUTTONPANELUPDATENORMAL + ICON_12_058_01NORMAL + BUTTONPANELUPDATEPRESSED + ICON_12_058_01PRESSED"),
         "w4709",
         kUploadCard},
    };
    for (const auto& function : functions) {
        const SRect& rect = function.rect;
        // Unlike entryButton(), this leaves the pressed feedback on; the looks of the three
        // functions include a pressed icon.
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(rect.x, rect.y, rect.width, rect.height),
                                           function.look, false, function.help);
        m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_serviceDeck, function.card);
        CTreeBuilder::attach(page, button);
    }
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Stands between the update page and the restore page. Only its confirm button selects
// kRestoreCard; the other two go back to the update page, so nothing is restored.
UIF::CUIFPanel* CSetupTreeBuild::buildRestoreConfirmation()
{
    // No title bar, no home button and no mode request of its own.
    auto* page = panel(0, 0, kWidth, kHeight, styleOf("PANELPOPUPANIMATION"), true);
    auto* question = CTreeBuilder::shape(new UIF::CUIFHTMLPanel(70, 50, 323, 150), styleOf("styleNormalFrame7"), false);
    question->loadPage(kRestoreQuestion, true);
    CTreeBuilder::attach(page, question);
    const struct {
        SRect rect;
        Look look;
        const char* help;
        std::int32_t card;
    } buttons[] = {
        // Cancel ends three pixels inside the confirm button.
        {{336, 218, 82, 44},
         styleOf("BUTTONPANELCONFIRMATIONBIGNORMAL + BUTTONPANELCONFIRMATIONBIGPRESSED"),
         "w0315",
         kRestoreCard},
        {{257, 218, 82, 44},
         styleOf("BUTTONPANELCANCELATIONBIGNORMAL + BUTTONPANELCANCELATIONBIGPRESSED / service"),
         nullptr,
         kUpdateCard},
        {{393, 3, 39, 39},
         styleOf("BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED"),
         nullptr,
         kUpdateCard},
    };
    // The cards change on a click through entryButton(); the restore itself is not started here
    // but by the page that the confirm button opens.
    for (const auto& made : buttons) {
        const SRect& rect = made.rect;
        CTreeBuilder::attach(
            page, entryButton(rect.x, rect.y, rect.width, rect.height, made.look, made.help, m_serviceDeck, made.card));
    }
    return page;
}

// Builds one page that runs a step. Showing it requests the sub mode, after 500 ms the waiting
// card sets the start/stop model to 1, the window's state model then moves the state deck, and a
// result card returns to the update page. For save that is sub mode 20 on card 7.
UIF::CUIFPanel* CSetupTreeBuild::buildProgressPage(const SProgress& member)
{
    auto* page =
        panel(0, 0, kWidth, kHeight, styleOf("PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE16"), true);
    // Requested on showing, ahead of the delayed start, so the sub mode has been asked for before
    // the start/stop model becomes 1.
    page->addShowAction(changeMode(kSetupRunMode, member.subMode));
    serviceTitleBar(page, styleOf("BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / button"), kMachineCrumb,
                    kServiceCrumb, kUpdateIcon);
    CTreeBuilder::attach(page, versionBlock());

    // A press steps the start/stop model: 1 starts the step, 0 stops it.
    UIF::CUIFValueModel* const startStop = m_window.getModelStartStop();
    const SRect& rect = member.button;
    // Without a start/stop model the button is still made, so the page looks the same, but it has
    // nothing to step.
    auto* button = CTreeBuilder::shape(
        startStop != nullptr ? new UIF::CUIFValueButton(rect.x, rect.y, rect.width, rect.height, startStop)
                             : new UIF::CUIFValueButton(rect.x, rect.y, rect.width, rect.height),
        member.buttonLook, false, member.buttonHelp);
    if (member.buttonLink) {
        m_builder.selectCard(button, CTreeBuilder::EWhen::kClick, m_serviceDeck, kUploadCard);
    }
    auto* strip = panel(0, 0, kWidth, 35, styleOf("styleNormalFrameFlat"), false);
    // Attaches both pictures when called; exactly one branch below calls it, once.
    const auto pictures = [&] {
        for (const SProgress::SPicture& picture : member.pictures) {
            const SRect& at = picture.rect;
            CTreeBuilder::attach(page, panel(at.x, at.y, at.width, at.height, picture.look, false, picture.help));
        }
    };
    // Both branches attach the same widgets and differ only in their order among the page's
    // children.
    if (member.buttonFirst) {
        CTreeBuilder::attach(page, button);
        pictures();
        CTreeBuilder::attach(page, strip);
    } else {
        CTreeBuilder::attach(page, strip);
        pictures();
        CTreeBuilder::attach(page, button);
    }
    // Comes after the button in either order, as the two rectangles overlap.
    CTreeBuilder::attach(page, progressStateDeck(member));
    CTreeBuilder::attach(page, homeButtonHolder());
    return page;
}

// Builds the five cards in the order of the state model's values: 0 waiting, 1 and 2 running, 3
// done, 4 failed. The pages of all three steps are bound to the same state model.
UIF::CUIFCardDeck* CSetupTreeBuild::progressStateDeck(const SProgress& member)
{
    const SRect& at = member.stateDeck;
    UIF::CUIFCardDeck* const states =
        deck(at.x, at.y, at.width, at.height, m_window.getModelState(), styleOf("styleNormalTextFont5"), kStateCards);
    // Values above the last card show the last card.
    UIF::CUIFValueModel* const startStop = m_window.getModelStartStop();

    // A button of a card whose timed action runs once per showing.
    const auto timed = [](UIF::CUIFActionButton* button, std::int32_t delayMs, UIF::IUIFActionCB* action) {
        // The delay is armed by the show action, so it counts from the moment the card appears and
        // not from the building of the tree.
        button->addShowAction(button->setTimedAction(delayMs, 0, action));
        // Stops a delay that is still running when the card goes away. If the failed card is
        // tapped after 500 ms, its timer must not switch the deck again at 2000 ms.
        button->addHideAction(UIF::CUIFWidget::CActionStopTimed::create(button));
    };

    // Waiting: the step starts half a second after the card shows.
    auto* waiting = panel(0, 0, at.width, at.height, member.waitingLook, true);
    // Fills the whole card and has no click action; it serves as the widget that carries the
    // timer.
    auto* autoStart = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, at.width, at.height),
                                          styleOf("styleNormalSelectedFlat"), false);
    // Without the model there is nothing to write, so no timer is set and the step does not begin
    // by itself.
    if (startStop != nullptr) {
        timed(autoStart, kAutoStartMs, new UIF::CUIFActionSelectValue(startStop, kStart));
    }
    CTreeBuilder::attach(waiting, autoStart);
    CTreeBuilder::attach(states, waiting);
    // Running, as the start answered and while it goes on.
    CTreeBuilder::attach(states, panel(0, 0, at.width, at.height, member.runningLook, false));
    // The second running card can't be dropped as a duplicate: without it done would move to
    // position 2 and failed to 3, and the state values would show the wrong cards.
    CTreeBuilder::attach(states, panel(0, 0, at.width, at.height, member.runningLook, false));

    // Done and failed: back to the update page after a while or at a tap.
    const auto result = [&](Look banner, Look buttonLook, std::int32_t delayMs) {
        auto* card = panel(0, 0, at.width, at.height, banner, true);
        // Covers 56 of the card's 68 pixels in width, so a tap on the remaining 12 does not reach
        // it.
        auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 56, 44), buttonLook, false);
        // The timer triggers the button's own action, so waiting and tapping take the same way,
        // through the card selection set up next.
        timed(back, delayMs, UIF::CUIFClickable::CActionAction::create(back));
        m_builder.selectCard(back, CTreeBuilder::EWhen::kClick, m_serviceDeck, kUpdateCard);
        CTreeBuilder::attach(card, back);
        CTreeBuilder::attach(states, card);
    };
    // Done must be added before failed, which puts them at 3 and 4. Its button has a flat look of
    // its own, while the failed button carries the text and stays longer, 2000 ms against 1200.
    result(member.doneLook, styleOf("styleNormalSelectedFlat"), kDoneMs);
    result(member.failedBannerLook, member.failedLook, kFailedMs);
    return states;
}

}  // namespace UIM43
