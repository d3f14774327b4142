// The stitch-regulator window's right-hand deck: the home page with the sewing screens' home background and, for the categories and selection kinds that list patterns, a breadcrumb and a list of three pattern buttons.
#include "UIM43/regulator/CUIWinZRG.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/regulator/ZrgLooks.h"

#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICSew/CUIActionSewResetStitchSettings.h"
#include "UICSew/CUIActionSewSaveStitchSettings.h"
#include "UIM43/regulator/CUISubAppZRG.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFScrollablePanel.h"

namespace UIM43 {

namespace {

constexpr std::int16_t kPageWidth = 248;
constexpr std::int16_t kPageHeight = 272;
// The list area is narrower than the page: the list's frame starts at 17 and is 178 wide, so it
// ends at 195, just inside 197.
constexpr std::int16_t kListAreaWidth = 197;
// Pages slide in from the right; the pattern list a shorter way.
constexpr std::int32_t kSlide = 350;
constexpr std::int32_t kListSlide = 221;
// Shared by the home page, its pattern list and the i-dialog's body. The i-dialog page itself
// takes kIDialogSlideMs, so its body is still moving for 100 ms after the page has arrived.
constexpr std::int32_t kSlideMs = 500;
// Category 6 shows no list; the list only for selection type 1.
constexpr std::int32_t kCategoryWithoutList = 6;
constexpr std::int32_t kListedSelectionType = 1;
// Used both as the list's page size and as the number of buttons created, so the two can't drift
// apart. A larger value also needs a new button spacing, as three buttons already fill the list's
// width.
constexpr std::int32_t kListItems = 3;
// The i-dialog page slides in from the right, its body from the left.
constexpr std::int32_t kIDialogSlideMs = 400;
// Negative, so the offset lies to the left. Its 300 exceeds the body's width of 227, which puts
// the whole body outside its frame when the slide begins.
constexpr std::int32_t kBodySlide = -300;
constexpr std::int16_t kIDialogWidth = 244;
// Picks the card of the save and reset tiles: 0 the single-pattern card, 1 the combination card.
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kPatternNumberId = 582;
constexpr std::int32_t kPatternHasUserSettingsId = 585;
// The first crumb's kit style word: the pattern picture.
constexpr std::uint16_t kPatternPictureStyle = 0x2001;

}  // namespace

// Builds the page from the inside out and returns it unattached, so the caller has to place it.
// `right` is needed only for the exit fader; no card of that deck is selected here.
UIF::CUIFPanel* CUIWinZRG::buildHomePage(UIF::CUIFCardDeck* right)
{
    // `home` is the fixed outer panel and `page` the part that moves inside it, so the faders
    // below belong on `page`.
    auto* home = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::fader(page, 0, kSlide, 0, kSlideMs);
    // The exit fader is tied to this page's showing and to the deck `right`. buildIDialogPage
    // registers its own on the same deck with 400 ms instead of 500, so each page leaves at the
    // speed it came in with.
    CTreeBuilder::registerExitFader(page, CTreeBuilder::EWhen::kShow, right,
                                    CTreeBuilder::exitFader(page, kSlide, 0, kSlideMs));

    // The home background with the practical-stitch panel, always shown.
    auto* background =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgMainMenuHomeSmall, true);
    auto* practical =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    // The deck has no model and a single card, so nothing in this method switches the panel away.
    CTreeBuilder::rangeDeck(practical, 1);
    auto* panel =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kPageWidth, kPageHeight), styleZrgMainMenuHomePractical, false);
    CTreeBuilder::attachCard(practical, panel, 1);
    CTreeBuilder::attach(background, practical);
    CTreeBuilder::attach(page, background);

    // Category 6: nothing; any other: the list while the selection type is 1.
    auto* categories = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kListAreaWidth, kPageHeight, modelStitchCategory()), styleNormalFrameFlat, true);
    // A category is compared with the cards' user values, and one without a match gets the last
    // card. Category 6 finds the empty panel; category 2, for example, matches nothing and falls
    // through to `listing`. That works only while `listing` is the last card attached.
    CTreeBuilder::rangeDeck(categories, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attachCard(
        categories,
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, false),
        kCategoryWithoutList);
    auto* listing =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* kinds =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kListAreaWidth, kPageHeight, modelPatternSelectionType()),
                            styleNormalFrameFlat, true);
    // Without the "or last" fallback, a selection type other than 1 matches no card, and the crumb
    // and list disappear together because both sit in `listed`.
    CTreeBuilder::rangeDeck(kinds, 1, UIF::CUIFCardDeck::kModeUserValue);
    auto* listed =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kListAreaWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        listed, CTreeBuilder::shape(new UIF::CUIFPanel(8, 3, 56, 39), styleZrgBreadcrumbSewingSettings, false));
    auto* frame = CTreeBuilder::shape(new UIF::CUIFPanel(17, 45, 178, 217), styleNormalFrameFlat, true);
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(0, 0, 178, 217, patternCatalog()), styleNormalFrameFlat, true);
    CTreeBuilder::fader(list, 0, kListSlide, 0, kSlideMs);
    list->textModel();
    list->setPageSize(kListItems);
    // The buttons stand at x 6, 62 and 118, each 54 wide with a gap of 2; the last ends at 172,
    // inside the list's 178. The sum is computed as int, hence the cast back to the 16-bit
    // coordinate.
    for (std::int16_t item = 0; item < kListItems; ++item) {
        auto* button =
            CTreeBuilder::shape(new UIF::CUIFActionButton(static_cast<std::int16_t>(6 + 56 * item), 5, 54, 64),
                                styleZrgPatternListItem, false);
        button->setUserValueFromInt(1);
        list->addItem(button);
    }
    CTreeBuilder::attach(frame, list);
    CTreeBuilder::attach(listed, frame);
    CTreeBuilder::attachCard(kinds, listed, kListedSelectionType);
    CTreeBuilder::attach(listing, kinds);
    // Attached without a user value and after the empty card: being last is what makes it the card
    // for the other categories.
    CTreeBuilder::attach(categories, listing);
    CTreeBuilder::attach(page, categories);
    CTreeBuilder::attach(home, page);
    return home;
}

// The model's value is the card index, so the order of attaching matters: 0, no pattern number,
// shows the picture, and 1 shows the number.
UIF::CUIFCardDeck* CUIWinZRG::patternCrumb()
{
    auto* crumb =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 3, 56, 39, modelHasPatternNumber()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(crumb, 2);
    CTreeBuilder::attach(crumb, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, stitchSnapshotCombination(),
                                                                       std::uint16_t{0}, kPatternPictureStyle),
                                                    styleZrgBreadcrumbFirstPlain, false));
    CTreeBuilder::attach(crumb, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 39, getParamAdapter(kPatternNumberId)),
                                                    styleZrgBreadcrumbFirstNumber, false));
    return crumb;
}

// Nests page, `outer`, `outerCard`, `pages` and `proper`, and puts the visible content into
// `proper`. As with the home page, the result is returned unattached. The tiles' actions come from
// the sub-application, the page's state from the window's own models.
UIF::CUIFPanel* CUIWinZRG::buildIDialogPage(CTreeBuilder& builder, UIF::CUIFCardDeck* right)
{
    UIF::CUIFValueModel* const open = windowModel(kIDialogOpen);
    auto* page = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIDialogWidth, kPageHeight), styleNormalFrameFlat, true);
    // The open flag hangs on the page's showing and hiding, not on the buttons, so it is cleared
    // whichever way the page is left. A new way out needs no code of its own for it.
    page->addShowAction(new UIF::CUIFActionSelectValue(open, 1.0f));
    page->addHideAction(new UIF::CUIFActionSelectValue(open, 0.0f));
    // The offset of 350 is larger than the page's width of 244, so the page starts completely out
    // of view.
    CTreeBuilder::fader(page, 0, kSlide, 0, kIDialogSlideMs);
    CTreeBuilder::registerExitFader(page, CTreeBuilder::EWhen::kShow, right,
                                    CTreeBuilder::exitFader(page, kSlide, 0, kIDialogSlideMs));
    auto* outer =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kIDialogWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(outer, 1);
    builder.selectCard(outer, CTreeBuilder::EWhen::kShow, outer, 0);
    auto* outerCard =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIDialogWidth, kPageHeight), styleNormalFrameFlat, true);
    auto* pages = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kIDialogWidth, kPageHeight, windowModel(kIDialogPage)), styleNormalFrameFlat, true);
    // The window's page model chooses the card, but only index 0 exists. A further i-dialog page
    // needs a larger range here as well as its own attach.
    CTreeBuilder::rangeDeck(pages, 1);
    auto* proper =
        CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, kIDialogWidth, kPageHeight), styleZrgIdialogPanel, true);

    // The first crumb: the pattern's picture, or its number while it has one.
    auto* crumb = patternCrumb();
    CTreeBuilder::attach(proper, crumb);

    // The body slides in from the left: the tiles' scroll area over the
    // fade-out strip, then the save and reset tiles.
    auto* bodyFrame = CTreeBuilder::shape(new UIF::CUIFPanel(9, 42, 227, 223), styleNormalFrameFlat, true);
    auto* body = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 227, 223), styleNormalFrameFlat, true);
    CTreeBuilder::fader(body, 0, kBodySlide, 0, kSlideMs);
    CTreeBuilder::attach(body,
                         CTreeBuilder::shape(new UIF::CUIFPanel(0, 135, 231, 38), styleZrgIdialogFadeOutBottom, false));
    // The scroll area is 207 high but its holder only 162, so the area ends above the save and
    // reset tiles, which start at 172.
    auto* clip = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 227, 162), styleNormalFrameFlat, true);
    // The scroll area: the length-control column, then the function tiles.
    auto* scroll = CTreeBuilder::shape(new UIF::CUIFScrollablePanel(0, 0, 227, 207), styleNormalFrameFlat, true);
    CTreeBuilder::attach(scroll, buildLengthControlColumn());
    // Unlike buildLengthControlColumn, which returns a widget to attach, this call is handed the
    // scroll area and returns nothing that is used here.
    buildFunctionTiles(scroll);
    CTreeBuilder::attach(clip, scroll);
    CTreeBuilder::attach(body, clip);
    // Single pattern: the working tile; combination: its disabled look.
    const auto tile = [&](std::int16_t x, UIF::CUIFPresentationModel* model, UICI::IUIAction* action,
                          CTreeBuilder::Look look, CTreeBuilder::Look plain, const char* help) {
        // The parameter's value is the card index, so `single` must be attached before
        // `combination`.
        auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, 172, 52, 48, getParamAdapter(kModeIsCombinationId)),
                                         styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(deck, 2);
        auto* single = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 52, 48), styleNormalFrameFlat, true);
        auto* button = CTreeBuilder::shape(
            model != nullptr ? new UIF::CUIFActionButton(0, 0, 52, 48, model) : new UIF::CUIFActionButton(0, 0, 52, 48),
            look, false, help);
        // Without an action the tile is still built and shown, but a press has nothing to run.
        if (action != nullptr) {
            button->addClickAction(action);
        }
        button->setValueModel(modelPatternSelectionType());
        CTreeBuilder::attach(single, button);
        CTreeBuilder::attach(deck, single);
        auto* combination = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 52, 48), styleNormalFrameFlat, true);
        // This button is bound to the window's kDisabled model and gets no click action, yet it
        // carries the same help key as the working one, so both cards refer to the same help.
        CTreeBuilder::attach(
            combination,
            CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 52, 48, windowModel(kDisabled)), plain, false, help));
        CTreeBuilder::attach(deck, combination);
        return deck;
    };
    // The sub-application may be null; both tiles are then created without an action instead of
    // reading through the pointer.
    CUISubAppZRG* const area = subApp();
    // Save stands at 115 to 167 and reset starts at 168, ending at 220 within the body's 227. Only
    // the save tile has a presentation model, the parameter telling whether the pattern has user
    // settings.
    CTreeBuilder::attach(body, tile(115, getParamAdapter(kPatternHasUserSettingsId),
                                    area != nullptr ? area->saveStitchSettingsAction() : nullptr,
                                    styleZrgSmallButtonIcon018First, styleZrgSmallButtonIcon018FirstPlain, "w5020"));
    CTreeBuilder::attach(body, tile(168, nullptr, area != nullptr ? area->resetStitchSettingsAction() : nullptr,
                                    styleZrgSmallButtonIcon018Second, styleZrgSmallButtonIcon018SecondPlain, "w5021"));
    CTreeBuilder::attach(bodyFrame, body);
    CTreeBuilder::attach(proper, bodyFrame);

    // Close, the i-dialog crumb and the home crumb's touch area.
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(202, 3, 39, 39), styleZrgCloseAlertButton, false);
    close->setStyle(0);
    // Selecting card 0 of `right` hides this page, and the hide action then sets the open flag
    // back to 0.
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(proper, close);
    CTreeBuilder::attach(
        proper,
        CTreeBuilder::shape(new UIF::CUIFPanel(49, 3, 56, 39, CUISewModelAttributesChangedModernStyle::getInstance()),
                            styleZrgBreadcrumbIdialog, false));
    // The touch area covers x 8 to 52 and y 6 to 39, within the first crumb's 5 to 61 and 3 to 42.
    // The crumb is a deck of plain panels, so this button is what makes it react to a press, with
    // the same result as the close button.
    auto* home = CTreeBuilder::shape(new UIF::CUIFActionButton(8, 6, 44, 33), styleNormalSelectedFlat, false);
    builder.selectCard(home, CTreeBuilder::EWhen::kClick, right, 0);
    CTreeBuilder::attach(proper, home);

    CTreeBuilder::attach(pages, proper);
    CTreeBuilder::attach(outerCard, pages);
    CTreeBuilder::attach(outer, outerCard);
    CTreeBuilder::attach(page, outer);
    return page;
}

}  // namespace UIM43
