/*
 * Builds the attribute dialog as a tree of widgets: a panel at the right edge whose deck switches
 * between four pages, set beside a view column. The build starts in dialogPanel(), which makes the
 * page deck before any page, because the pages wire their buttons to that deck. Widgets get their
 * values from adapters that the screen hands out by parameter id, so a key, a dial and a picture
 * made with the same id follow one value without calling each other. Moving between pages is done
 * by click actions that select a card, and the combination page holds a second deck of its own for
 * its two views.
 */
#include "UIM43/sewing/CSewModifyAttributeCard.h"

#include "UIM43/sewing/CSewModifyScreen.h"
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICSew/CUIActionSewRemoveAllPatterns.h"
#include "UICSew/CUIActionSewRemovePattern.h"
#include "UICSew/CUICSewApp.h"
#include "UICUtil/CUIFavoriteFunction.h"
#include "UICUtil/CUIModelIsSubSystemRegistered.h"
#include "UICUtil/CUIModelPointer.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using Look = CTreeBuilder::Look;

// The page size is also the size of the page deck. The deck starts at x 54 in the dialog, so 54 +
// 120 fills the dialog's width of 174.
constexpr std::int16_t kPageWidth = 120;
constexpr std::int16_t kPageHeight = 272;

// Ids for m_screen.adapter(). Using one id for several widgets is what ties them together: 385,
// for example, drives both the multi-pattern button and the deck that swaps the grid for its
// inactive pictures.
constexpr std::int32_t kBalanceXId = 12;
constexpr std::int32_t kBalanceYId = 13;
constexpr std::int32_t kCombinationRepeatCountId = 22;
constexpr std::int32_t kCombinationMirrorId = 33;
constexpr std::int32_t kPatternMirrorHorizontalId = 34;
constexpr std::int32_t kPatternMirrorVerticalId = 37;
constexpr std::int32_t kSkipStitchesId = 213;
constexpr std::int32_t kPatternAngleId = 334;
constexpr std::int32_t kCombinationAngleId = 338;
constexpr std::int32_t kOffsetXId = 382;
constexpr std::int32_t kOffsetYId = 383;
constexpr std::int32_t kMultiPatternMoveId = 385;
constexpr std::int32_t kSiblingIndexId = 562;

// The dialog slides in from 200 pixels right in 400 ms, and out again.
constexpr std::int32_t kDialogSlide = 200;
// Used for the way in and the way out, so both slides take equally long.
constexpr std::int32_t kDialogSlideMs = 400;
// A page's content slides in from 160 pixels (left on the main page).
constexpr std::int32_t kContentSlide = 160;
constexpr std::int32_t kContentSlideMs = 500;
// One click of a key and one step of an encoder change an offset by the same amount; only the sign
// differs from place to place.
constexpr float kOffsetStep = 100.0f;
// The fine step serves the keys and the first encoder, the coarse one the second encoder only.
constexpr float kAngleStep = 0.5f;
constexpr float kAngleCoarseStep = 1.0f;
// The pointer shows the angle turned by half a circle.
constexpr float kPointerOffset = 180.0f;
// The skip-stitch button is favourite function 1 while shown.
constexpr std::int32_t kSkipStitchFavorite = 1;
constexpr const char* kNeedleBarClutch = "NBC";
constexpr const char* kValueHelp = "w4744";

// A minus or plus key of a value.
struct SKey {
    // Only x is kept, since both keys of a pair share a row and the caller supplies its y. The
    // sign of the step makes the key a minus or a plus.
    std::int16_t x;
    float step;
    Look look;
};

// The position counts from the panel that the picture is attached to; the size is fixed in icon().
struct SIcon {
    std::int16_t x;
    std::int16_t y;
    Look look;
};

// Pass true for `container` when the panel is to take children; the widgets in this file that get
// children are all shaped that way.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

// Starts at 0, 0 because a child's position counts from its parent, here a deck that already sits
// in the right place.
UIF::CUIFPanel* page()
{
    return panel(0, 0, kPageWidth, kPageHeight, styleNormalFrameFlat, true);
}

// An inactive attribute: a picture of the button's place.
UIF::CUIFPanel* icon(const SIcon& row)
{
    return panel(row.x, row.y, 42, 40, row.look, false);
}

}  // namespace

// Call it once per object for a build: it sets m_pages on the way, and a second call would point
// m_pages at a new deck while the first tree kept its own.
UIF::CUIFPanel* CSewModifyAttributeCard::build()
{
    auto* card = CSewModifyScreen::fullCard();
    CTreeBuilder::attach(card, dialogPanel());
    const CSewModifyScreen::SViewForm form{
        223,   181,   styleBUTTONIDIALOGSAAPRESSEDCHANGED, CSewModifyScreen::kOverviewCard,
        false, false, CSewModifyScreen::kStandardReadouts};
    m_screen.addViewColumn(card, form);
    return card;
}

// The panel ends at x 306 + 174 = 480. The deck is created, stored in m_pages and given its range
// before the page makers run, as they read m_pages when they wire their clicks; called earlier,
// they would pass a null deck.
UIF::CUIFPanel* CSewModifyAttributeCard::dialogPanel()
{
    auto* dialog = panel(306, 0, 174, kPageHeight, stylePANELIDIALOGSMALL, true);
    CTreeBuilder::fader(dialog, 0, kDialogSlide, 0, kDialogSlideMs);
    // The exit slide is registered with the modify deck, since this dialog is part of one of that
    // deck's cards and leaves when another card is chosen.
    CTreeBuilder::registerExitFader(dialog, EWhen::kShow, m_screen.modifyDeck(),
                                    CTreeBuilder::exitFader(dialog, kDialogSlide, 0, kDialogSlideMs));

    // Every opening starts on the main page.
    m_pages = CTreeBuilder::shape(new UIF::CUIFCardDeck(54, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_pages, kPages);
    m_screen.builder().selectCard(m_pages, EWhen::kShow, m_pages, kMainPage);
    // The order of these four calls gives the cards their numbers, so it must match kMainPage 0,
    // kMovePage 1, kRotationPage 2 and kCombinationPage 3. Swapping two lines would send clicks to
    // the wrong page.
    CTreeBuilder::attach(m_pages, mainPage());
    CTreeBuilder::attach(m_pages, movePage());
    CTreeBuilder::attach(m_pages, rotationPage());
    CTreeBuilder::attach(m_pages, combinationPage());
    CTreeBuilder::attach(dialog, m_pages);
    // The pattern column starts at x 6, in the strip of 54 pixels that the page deck leaves free.
    CTreeBuilder::attach(dialog, m_screen.patternColumn(6, CSewModifyScreen::EDelete::kFirstFive));
    return dialog;
}

// Makes two nested panels: the outer one stays in place and is returned for the page, the inner
// one carries the slide and is handed back through `inner`, which must not be null. Callers attach
// their widgets to the inner panel so that they move with it; crumbs and the close button go on
// the page itself and stand still.
UIF::CUIFPanel* CSewModifyAttributeCard::content(UIF::CUIFPanel** inner, std::int32_t slide)
{
    auto* outer = panel(8, 38, 98, 221, styleNormalFrameFlat, true);
    *inner = panel(0, 0, 98, 221, styleNormalFrameFlat, true);
    // The sign gives the side: 160 starts the content to the right of its place, -160 to the left.
    if (slide != 0) {
        CTreeBuilder::fader(*inner, 0, slide, 0, kContentSlideMs);
    }
    CTreeBuilder::attach(outer, *inner);
    return outer;
}

// The cast is unchecked, so the widget must really be a CUIFClickable. The callers pass action and
// value buttons; a plain panel here would be undefined behaviour.
void CSewModifyAttributeCard::keepShown(UIF::CUIFWidget* button)
{
    static_cast<UIF::CUIFClickable*>(button)->setPressModeFlags(UIF::CUIFClickable::kOptionDisableInsteadOfHide, true);
}

// Two models meet in the button: the adapter holds the value that a click changes, while the
// selection type is set apart from it as the value model. The combination page calls this with x
// and y 0, because there a small deck around the button gives the position.
UIF::CUIFValueButton* CSewModifyAttributeCard::toggle(std::int16_t x, std::int16_t y, std::int32_t id, const char* help,
                                                      Look look)
{
    // The default step of 1 with wrap-around: a click switches it.
    auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(x, y, 42, 40, m_screen.adapter(id)), look, false, help);
    button->setValueModel(m_screen.selectionType());
    keepShown(button);
    return button;
}

// Puts the two move buttons above a deck with the other attributes. The content comes in from the
// left here, the opposite side to the move and rotation pages, so going back looks like the
// reverse of going in.
UIF::CUIFPanel* CSewModifyAttributeCard::mainPage()
{
    auto* main = page();
    UIF::CUIFPanel* inner = nullptr;
    CTreeBuilder::attach(main, content(&inner, -kContentSlide));

    auto* multiMove =
        CTreeBuilder::shape(new UIF::CUIFValueButton(49, 7, 42, 40, m_screen.adapter(kMultiPatternMoveId)),
                            styleICON_06_021_02, false, "w5188");
    keepShown(multiMove);
    CTreeBuilder::attach(inner, multiMove);
    // The button stands for two parameters, so its presentation model is built from both offset
    // adapters; with one alone it would take no account of a pattern moved only along the other
    // axis.
    auto* move = CTreeBuilder::shape(
        new UIF::CUIFActionButton(
            7, 7, 42, 40,
            new UIF::CUIFMultipleSelectedPresentationModel(m_screen.adapter(kOffsetXId), m_screen.adapter(kOffsetYId))),
        styleICON_06_042_01, false, "w4653");
    keepShown(move);
    move->setPressMode(UIF::CUIFClickable::kModeRepeat);
    m_screen.builder().selectCard(move, EWhen::kClick, m_pages, kMovePage);
    CTreeBuilder::attach(inner, move);

    // With multi-pattern move on, the attributes show inactive.
    auto* attributes = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 47, 98, 166, m_screen.adapter(kMultiPatternMoveId)),
                                           styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(attributes, 2);
    // The deck is driven by the multi-pattern parameter itself: 0 picks the first card with the
    // working buttons, 1 the second with the pictures. No action is needed to switch it, but the
    // order of these two lines matters.
    CTreeBuilder::attach(attributes, attributeGrid());
    CTreeBuilder::attach(attributes, inactiveGrid());
    CTreeBuilder::attach(inner, attributes);

    CTreeBuilder::attach(main, m_screen.firstCrumb(5, 8));
    CTreeBuilder::attach(main, m_screen.closeButton(76));
    return main;
}

// Lays out two columns at x 7 and 49 and four rows at y 0, 40, 79 and 119. The third row starts
// one pixel inside the second, which ends at 80. inactiveGrid() repeats these places, so move a
// button in both.
UIF::CUIFPanel* CSewModifyAttributeCard::attributeGrid()
{
    auto* grid = panel(0, 0, 98, 166, styleNormalFrameFlat, true);

    // Skip stitches only with the needle-bar clutch.
    auto* skipDeck = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(
            7, 79, 42, 40,
            new UIF::CUIFPresentationToValueModel(new UICUtil::CUIModelIsSubSystemRegistered(kNeedleBarClutch))),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(skipDeck, 2);
    // The blank card comes first, for a value of 0 when the subsystem is not registered. It keeps
    // the cell empty and leaves the other buttons where they are.
    CTreeBuilder::attach(skipDeck, panel(0, 0, 42, 40, styleNormalFrameFlat, false));
    auto* skipCard = panel(0, 0, 42, 40, styleNormalFrameFlat, true);
    auto* skip = CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 42, 40, m_screen.adapter(kSkipStitchesId)),
                                     styleBUTTONIDIALOGREGULAR_ICON_06_014_01, false);
    skip->setValueModel(m_screen.selectionType());
    // Registering and unregistering are a pair bound to show and hide, so the favourite refers to
    // the button only while it can be seen. Either call may return null, in which case that action
    // is left out. Both need the finished button, hence their place after its creation.
    if (UICI::IUIAction* const enlist =
            UICUtil::CUIFavoriteFunction::createActionRegisterWidget(kSkipStitchFavorite, skip)) {
        skip->addShowAction(enlist);
    }
    if (UICI::IUIAction* const delist = UICUtil::CUIFavoriteFunction::createActionUnregisterWidget(skip)) {
        skip->addHideAction(delist);
    }
    keepShown(skip);
    skip->setPressMode(UIF::CUIFClickable::kModeLongPress);
    CTreeBuilder::attach(skipCard, skip);
    CTreeBuilder::attach(skipDeck, skipCard);
    CTreeBuilder::attach(grid, skipDeck);

    CTreeBuilder::attach(grid, toggle(7, 0, kPatternMirrorHorizontalId, "w0239", styleICON_06_002_01));
    CTreeBuilder::attach(grid, toggle(49, 0, kPatternMirrorVerticalId, "w0238", styleICON_06_003_01));

    // This button leaves the dialog: it selects another card of the screen's modify deck. The
    // orientation and combination buttons below only turn a page of m_pages.
    auto* balance = CTreeBuilder::shape(
        new UIF::CUIFActionButton(7, 40, 42, 40,
                                  new UIF::CUIFMultipleSelectedPresentationModel(m_screen.adapter(kBalanceXId),
                                                                                 m_screen.adapter(kBalanceYId))),
        styleICON_06_007_01, false, "w0227");
    keepShown(balance);
    m_screen.selectModifyCard(balance, CSewModifyScreen::kBalanceCard);
    CTreeBuilder::attach(grid, balance);

    // Bound to parameter 334, the same one that the rotation page edits, so the button follows a
    // change made there.
    auto* orientation = CTreeBuilder::shape(
        new UIF::CUIFActionButton(49, 40, 42, 40, m_screen.adapter(kPatternAngleId)), styleICON_06_008_01, false);
    keepShown(orientation);
    m_screen.builder().selectCard(orientation, EWhen::kClick, m_pages, kRotationPage);
    CTreeBuilder::attach(grid, orientation);

    // Clicks cycle through the variants; the icon shows the one chosen.
    auto* variant = CTreeBuilder::shape(new UIF::CUIFValueButton(49, 79, 42, 40, m_screen.adapter(kSiblingIndexId)),
                                        styleICON_06_001_01, true, "w0316");
    variant->setValueModel(m_screen.selectionType());
    keepShown(variant);
    variant->setPressMode(UIF::CUIFClickable::kModeLongPress);
    // The icons are children of the button and read the same parameter. A click that takes the
    // index from 0 to 1 therefore changes the picture too, without an action between them.
    CTreeBuilder::attach(variant, variantIcons());
    CTreeBuilder::attach(grid, variant);

    auto* remove =
        CTreeBuilder::shape(new UIF::CUIFActionButton(7, 119, 42, 40, m_screen.adapter(kCombinationRepeatCountId)),
                            styleICON_06_010_01, false, "w0251");
    remove->setValueModel(m_screen.selectionType());
    // Both the application and its action may be null. The button is then still built and keeps
    // its place in the grid, but gets no click action for removing.
    if (UICSew::CUICSewApp* const app = m_screen.window().getSewApp(); app != nullptr && app->removePatternAction()) {
        remove->addClickAction(app->removePatternAction());
    }
    keepShown(remove);
    remove->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(grid, remove);

    // Its presentation covers the repeat count and the combination angle together. Unlike its
    // neighbours it takes the repeat count as its value model, not the selection type.
    auto* combination = CTreeBuilder::shape(new UIF::CUIFActionButton(49, 119, 42, 40,
                                                                      new UIF::CUIFMultipleSelectedPresentationModel(
                                                                          m_screen.adapter(kCombinationRepeatCountId),
                                                                          m_screen.adapter(kCombinationAngleId))),
                                            styleICON_06_011_01, false, "w4887");
    combination->setValueModel(m_screen.adapter(kCombinationRepeatCountId));
    keepShown(combination);
    m_screen.builder().selectCard(combination, EWhen::kClick, m_pages, kCombinationPage);
    CTreeBuilder::attach(grid, combination);
    return grid;
}

// The outer deck's card is the highest index less 1. With indices from 0, two variants have a
// highest index of 1 and give card 0, three have 2 and give card 1, and a single one has 0 and
// gives -1, which matches no card.
UIF::CUIFCardDeck* CSewModifyAttributeCard::variantIcons()
{
    // Card 0 for two variants, card 1 for three or more; one variant is
    // below the deck's minimum and shows none.
    auto* outer = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, 42, 40, new UIF::CUIFMaxValueModel(m_screen.adapter(kSiblingIndexId), -1.0f)),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(outer, 2);
    const Look two[] = {styleICON_06_001_01NORMAL, styleICON_06_001_02};
    const Look three[] = {styleICON_06_050_01, styleICON_06_050_02, styleICON_06_050_03};
    // `looks` is a bare pointer, so `count` must not exceed the length of the array behind it. The
    // same count sets the deck's range, which keeps the range and the number of attached pictures
    // equal.
    const auto iconCard = [this](const Look* looks, std::int32_t count) {
        // The table gives the card no look; without one it would count as
        // drawing nothing, and the deck would show none.
        auto* card = panel(0, 0, 42, 40, styleNormalFrameFlat, true);
        auto* icons = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 42, 40, m_screen.adapter(kSiblingIndexId)),
                                          styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(icons, count);
        for (std::int32_t index = 0; index < count; ++index) {
            // Attached in array order, so index 0 shows looks[0], index 1 shows looks[1] and so
            // on.
            CTreeBuilder::attach(icons, panel(0, 0, 42, 40, looks[index], false));
        }
        CTreeBuilder::attach(card, icons);
        return card;
    };
    CTreeBuilder::attach(outer, iconCard(two, 2));
    CTreeBuilder::attach(outer, iconCard(three, 3));
    return outer;
}

// Pictures only, without adapters or actions, so nothing here reacts to a click. They stand where
// attributeGrid() has its buttons, and the layout does not jump when the deck changes cards.
UIF::CUIFPanel* CSewModifyAttributeCard::inactiveGrid()
{
    auto* grid = panel(0, 0, 98, 166, styleNormalFrameFlat, true);
    const SIcon icons[] = {
        {7, 0, styleBUTTONIDIALOGREGULAR_ICON_06_002_01},
        {49, 0, styleBUTTONIDIALOGREGULAR_ICON_06_003_01},
        {7, 40, styleBUTTONIDIALOGREGULAR_ICON_06_007_01},
        {49, 40, styleBUTTONIDIALOGREGULAR_ICON_06_008_01},
        {7, 79, styleICON_06_014_01},
        {49, 79, styleBUTTONIDIALOGREGULAR_ICON_06_001_01},
        {7, 119, styleBUTTONIDIALOGREGULAR_ICON_06_010_01},
        {49, 119, styleBUTTONIDIALOGREGULAR_ICON_06_011_01},
    };
    for (const SIcon& row : icons) {
        CTreeBuilder::attach(grid, icon(row));
    }
    return grid;
}

// Edits both offsets, one block for each axis, with a dial above its minus and plus keys.
UIF::CUIFPanel* CSewModifyAttributeCard::movePage()
{
    auto* move = page();
    CTreeBuilder::attach(move, m_screen.firstCrumb(5, 8));
    CTreeBuilder::attach(move, m_screen.followCrumb(40, 8, styleICONBREADCRUMBMOVEMOTIF));
    CTreeBuilder::attach(move, m_screen.closeButton(76));
    // Lies over the first crumb and takes the click there back to the main page. It ends at y 36,
    // above the content that starts at 38, so it covers none of the keys.
    auto* start = CTreeBuilder::shape(new UIF::CUIFActionButton(4, 0, 40, 36), styleNormalSelectedFlat, false);
    m_screen.builder().selectCard(start, EWhen::kClick, m_pages, kMainPage);
    CTreeBuilder::attach(move, start);

    UIF::CUIFPanel* inner = nullptr;
    CTreeBuilder::attach(move, content(&inner, kContentSlide));
    // One row per axis. The encoder has its own step because its sign may differ from that of the
    // keys.
    struct SAxis {
        std::int32_t id;
        std::int32_t encoder;
        float encoderStep;
        std::int16_t dialY;
        std::int16_t keysY;
        Look dialLook;
        Look labelLook;
    };
    // The second encoder's step is negative: one step forward takes 100 from offset Y, whereas the
    // plus key adds 100. The X axis has the same sign for both.
    const SAxis axes[] = {
        {kOffsetXId, CTreeBuilder::kEncoder1, kOffsetStep, 7, 47, styleBUTTONIDIALOGVALUEEDITDIALSELECTEDTOP,
         styleTextX},
        {kOffsetYId, CTreeBuilder::kEncoder2, -kOffsetStep, 87, 126, styleBUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM,
         styleTextY},
    };
    for (const SAxis& axis : axes) {
        UICI::CUIParamAdapter* const offset = m_screen.adapter(axis.id);
        // A click on the dial sets the offset back to its reference.
        auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(7, axis.dialY, 84, 40, offset), axis.dialLook, true,
                                         kValueHelp);
        // The encoder is bound when the dial is shown and released when it is hidden. The two
        // calls belong together: without the second, the encoder would still change the offset
        // after the page was left.
        m_screen.builder().pushParameter(dial, axis.encoder, offset, 0.0f, axis.encoderStep);
        m_screen.builder().popOnHide(dial, axis.encoder);
        dial->setMode(UIF::CUIFValueButton::kModeReset);
        // The label reads the same adapter as the dial, so it follows changes from the keys and
        // the encoder as well as a reset.
        CTreeBuilder::attach(
            dial, CTreeBuilder::shape(new UIF::CUIFPanel(36, 6, 43, 29, offset), axis.labelLook, false, kValueHelp));
        CTreeBuilder::attach(inner, dial);
        // The keys are 42 wide and meet at x 49; together they span 7 to 91, just the width of the
        // dial above.
        const SKey keys[] = {{7, -kOffsetStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS},
                             {49, kOffsetStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS}};
        for (const SKey& row : keys) {
            auto* key =
                CTreeBuilder::shape(new UIF::CUIFValueButton(row.x, axis.keysY, 42, 40, offset), row.look, false);
            key->setStep(row.step);
            key->setPressMode(UIF::CUIFClickable::kModeRepeat);
            // Needed because the keys repeat while held: with wrap-around an offset at its limit
            // would jump to the opposite end. The angle keys below leave it on, since there the
            // two ends meet.
            key->setWrapAround(false);
            CTreeBuilder::attach(inner, key);
        }
    }
    return move;
}

// Shared by the pattern's rotation page and the combination's; only the parameter id differs.
// Positions count from `inner`, which is expected to be the inner panel made by content(): the
// lowest row ends at 172 + 40 = 212, within its height of 221.
void CSewModifyAttributeCard::addAngleEditor(UIF::CUIFWidget* inner, std::int32_t id)
{
    UICI::CUIParamAdapter* const angle = m_screen.adapter(id);
    auto* background = panel(1, 19, 96, 91, styleBUTTONIDIALOGVALUEEDITROTATIONBACKGROUNDSMALL, true);
    // An angle of 0 is handed on as 180 and one of 90 as 270. Only the drawn pointer gets this
    // offset; the number in the dial reads the plain adapter.
    auto* pointer =
        CTreeBuilder::shape(new UIF::CUIFPanel(13, 12, 70, 66, new UICUtil::CUIModelPointer(angle, kPointerOffset)),
                            styleFrame1States0_7, true);
    CTreeBuilder::attach(pointer, panel(23, 22, 24, 23, styleBUTTONIDIALOGVALUEEDITROTATIONCENTER, false));
    CTreeBuilder::attach(background, pointer);
    CTreeBuilder::attach(inner, background);

    // Both encoders turn the angle, the second in coarser steps; a click
    // on the dial sets it back to its reference.
    auto* dial = CTreeBuilder::shape(new UIF::CUIFValueButton(7, 132, 84, 40, angle),
                                     styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTH, true, kValueHelp);
    CTreeBuilder& builder = m_screen.builder();
    // Both encoders work on one adapter: ten steps turn the angle by 5 on the first and by 10 on
    // the second. Each has its own release on hide, so a binding added here needs one too.
    builder.pushParameter(dial, CTreeBuilder::kEncoder1, angle, 0.0f, kAngleStep);
    builder.popOnHide(dial, CTreeBuilder::kEncoder1);
    builder.pushParameter(dial, CTreeBuilder::kEncoder2, angle, 0.0f, kAngleCoarseStep);
    builder.popOnHide(dial, CTreeBuilder::kEncoder2);
    dial->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(
        dial, CTreeBuilder::shape(new UIF::CUIFPanel(36, 6, 35, 29, angle), styleFrame1States02_4, false, kValueHelp));
    CTreeBuilder::attach(inner, dial);
    // Minus and plus go round the circle (wrap-around left on).
    const SKey keys[] = {{7, -kAngleStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS},
                         {49, kAngleStep, styleBUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS}};
    for (const SKey& row : keys) {
        auto* key = CTreeBuilder::shape(new UIF::CUIFValueButton(row.x, 172, 42, 40, angle), row.look, false);
        key->setStep(row.step);
        key->setPressMode(UIF::CUIFClickable::kModeRepeat);
        CTreeBuilder::attach(inner, key);
    }
}

// The click area for going back is attached last and covers the first crumb.
UIF::CUIFPanel* CSewModifyAttributeCard::rotationPage()
{
    auto* rotation = page();
    UIF::CUIFPanel* inner = nullptr;
    CTreeBuilder::attach(rotation, content(&inner, kContentSlide));
    addAngleEditor(inner, kPatternAngleId);
    CTreeBuilder::attach(rotation, m_screen.followCrumb(40, 8, styleICONBREADCRUMBMULTIDIRECTIONALSEWING));
    CTreeBuilder::attach(rotation, m_screen.firstCrumb(5, 8));
    CTreeBuilder::attach(rotation, m_screen.closeButton(76));
    auto* start = CTreeBuilder::shape(new UIF::CUIFActionButton(4, 0, 40, 36), styleNormalSelectedFlat, false);
    m_screen.builder().selectCard(start, EWhen::kClick, m_pages, kMainPage);
    CTreeBuilder::attach(rotation, start);
    return rotation;
}

// Wraps a second deck, with the combination's attributes as card 0 and its angle as card 1. The
// selecting actions sit on this outer page and not on the two cards, so changing between the cards
// leaves the selection alone.
UIF::CUIFPanel* CSewModifyAttributeCard::combinationPage()
{
    // While shown, the whole combination is selected.
    auto* combination = page();
    UIF::CUIFValueModel* const all = m_screen.allPatternsSelected();
    combination->addShowAction(new UIF::CUIFActionSelectValue(all, 1.0f));
    // Clears the flag however the page is left; otherwise the whole combination would stay
    // selected on the main page.
    combination->addHideAction(new UIF::CUIFActionSelectValue(all, 0.0f));
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPageWidth, kPageHeight), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    // Resets the inner deck on every show, so a visit that ended on the angle card does not reopen
    // there.
    m_screen.builder().selectCard(deck, EWhen::kShow, deck, 0);
    CTreeBuilder::attach(deck, combinationMainPage(deck));
    CTreeBuilder::attach(deck, combinationRotationPage(deck));
    CTreeBuilder::attach(combination, deck);
    return combination;
}

// Watches the all-patterns flag through its deck: 1 shows the empty second card, 0 the first with
// the button. When the flag drops to 0 while the page is open, the button appears, and its show
// action triggers its click action, which selects the main page.
UIF::CUIFCardDeck* CSewModifyAttributeCard::returnDeck(std::int16_t x, std::int16_t y)
{
    // Once the whole combination is no longer selected, the return button
    // shows and clicks itself: the dialog goes back to its main page.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, 29, 19, m_screen.allPatternsSelected()),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    auto* holder = panel(0, 0, 29, 19, styleNormalFrameFlat, true);
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 42, 40), styleNormalFrameFlat, false);
    back->addShowAction(UIF::CUIFClickable::CActionAction::create(back));
    m_screen.builder().selectCard(back, EWhen::kClick, m_pages, kMainPage);
    back->setPressMode(UIF::CUIFClickable::kModeLongPress);
    CTreeBuilder::attach(holder, back);
    // The holder has to be card 0 and the empty panel card 1. In the other order the page would be
    // left as soon as the combination was selected.
    CTreeBuilder::attach(deck, holder);
    CTreeBuilder::attach(deck, panel(0, 0, 29, 19, styleNormalFrameFlat, false));
    return deck;
}

// Needs both decks: `combinationDeck` to open the angle card while staying on the combination
// page, and m_pages to leave it.
UIF::CUIFPanel* CSewModifyAttributeCard::combinationMainPage(UIF::CUIFCardDeck* combinationDeck)
{
    auto* main = page();
    UIF::CUIFPanel* inner = nullptr;
    CTreeBuilder::attach(main, content(&inner, 0));
    // The encoders do nothing here.
    CTreeBuilder& builder = m_screen.builder();
    // Puts an empty binding on each encoder while this content is shown, so that turning one does
    // not change a parameter bound earlier. It is taken off on hide, before which no other binding
    // is needed here.
    builder.pushNothing(inner, CTreeBuilder::kEncoder1);
    builder.popOnHide(inner, CTreeBuilder::kEncoder1);
    builder.pushNothing(inner, CTreeBuilder::kEncoder2);
    builder.popOnHide(inner, CTreeBuilder::kEncoder2);

    // The pattern's or, with all patterns selected, the combination's.
    const auto byAllSelected = [this](std::int16_t x, std::int16_t y, UIF::CUIFWidget* single, UIF::CUIFWidget* all) {
        auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, 42, 40, m_screen.allPatternsSelected()),
                                         styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(deck, 2);
        // The order in the list sets the card: `single` is shown for a flag of 0, `all` for 1.
        // Both buttons are built in advance, each in a card of its own.
        for (UIF::CUIFWidget* button : {single, all}) {
            auto* card = panel(0, 0, 42, 40, styleNormalFrameFlat, true);
            CTreeBuilder::attach(card, button);
            CTreeBuilder::attach(deck, card);
        }
        return deck;
    };
    // The two buttons share look, help and place and differ only in the parameter: 34 mirrors the
    // pattern, 33 the combination.
    CTreeBuilder::attach(inner,
                         byAllSelected(7, 47, toggle(0, 0, kPatternMirrorHorizontalId, "w0239", styleICON_06_002_01),
                                       toggle(0, 0, kCombinationMirrorId, "w0239", styleICON_06_002_01)));
    UICSew::CUICSewApp* const app = m_screen.window().getSewApp();
    const auto deleteButton = [this](UICI::IUIAction* remove) {
        auto* button =
            CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 42, 40, m_screen.adapter(kCombinationRepeatCountId)),
                                styleICON_06_010_01, false, "w0251");
        button->setValueModel(m_screen.selectionType());
        // Null when there is no application or it has no such action; the button is then made
        // without a click action.
        if (remove != nullptr) {
            button->addClickAction(remove);
        }
        keepShown(button);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        return button;
    };
    CTreeBuilder::attach(inner,
                         byAllSelected(7, 166, deleteButton(app != nullptr ? app->removePatternAction() : nullptr),
                                       deleteButton(app != nullptr ? app->removeAllPatternsAction() : nullptr)));

    auto* orientation = CTreeBuilder::shape(
        new UIF::CUIFActionButton(49, 87, 42, 40, m_screen.adapter(kCombinationAngleId)), styleICON_06_008_01, false);
    keepShown(orientation);
    // Turns the inner deck, not m_pages. Choosing another page of m_pages would hide the
    // combination page and so clear the selection before the angle could be edited.
    builder.selectCard(orientation, EWhen::kClick, combinationDeck, 1);
    CTreeBuilder::attach(inner, orientation);
    CTreeBuilder::attach(inner, returnDeck(59, -9));

    // The places copy the main page, where the grid lies 47 lower than its own coordinates: the
    // balance button at y 40 there is the picture at 87 here, and the variant at 79 is at 126.
    const SIcon icons[] = {
        {49, 47, styleBUTTONIDIALOGREGULAR_ICON_06_003_01},  {7, 7, styleBUTTONIDIALOGREGULAR_ICON_06_042_01},
        {49, 7, styleBUTTONIDIALOGREGULAR_ICON_06_021_02},   {7, 87, styleBUTTONIDIALOGREGULAR_ICON_06_007_01},
        {49, 126, styleBUTTONIDIALOGREGULAR_ICON_06_001_01}, {7, 126, styleICON_06_014_01},
    };
    for (const SIcon& row : icons) {
        CTreeBuilder::attach(inner, icon(row));
    }
    // Stands where the main page has its combination button (119 + 47 = 166), so a second click on
    // the same spot leaves the combination again.
    auto* mark = CTreeBuilder::shape(new UIF::CUIFActionButton(49, 166, 42, 40), styleBUTTONIDIALOGREGULARSEL, false);
    builder.selectCard(mark, EWhen::kClick, m_pages, kMainPage);
    CTreeBuilder::attach(inner, mark);

    CTreeBuilder::attach(main, m_screen.firstCrumb(5, 8));
    CTreeBuilder::attach(main, m_screen.closeButton(76));
    CTreeBuilder::attach(main, m_screen.followCrumb(40, 8, styleBUTTONPANELBREADCRUMBFOLLOW_ICONBREADCRUMBSELECTALL));
    auto* back = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 43, 40), styleI_SMALL_ALERT, false);
    builder.selectCard(back, EWhen::kClick, m_pages, kMainPage);
    CTreeBuilder::attach(main, back);
    return main;
}

// Unlike the pattern's rotation page, going back leads to card 0 of the inner deck, and the
// combination stays selected meanwhile.
UIF::CUIFPanel* CSewModifyAttributeCard::combinationRotationPage(UIF::CUIFCardDeck* combinationDeck)
{
    auto* rotation = page();
    UIF::CUIFPanel* inner = nullptr;
    CTreeBuilder::attach(rotation, content(&inner, kContentSlide));
    addAngleEditor(inner, kCombinationAngleId);
    // This card needs its own return deck, as the one on the other card is hidden while the angle
    // is edited.
    CTreeBuilder::attach(inner, returnDeck(68, 1));
    CTreeBuilder::attach(rotation, m_screen.followCrumb(40, 8, styleICONBREADCRUMBMULTIDIRECTIONALSEWING));
    CTreeBuilder::attach(rotation, panel(5, 8, 36, 24, styleICONBREADCRUMBSELECTALL, false));
    CTreeBuilder::attach(rotation, m_screen.closeButton(76));
    auto* start = CTreeBuilder::shape(new UIF::CUIFActionButton(4, 0, 40, 36), styleNormalSelectedFlat, false);
    m_screen.builder().selectCard(start, EWhen::kClick, combinationDeck, 0);
    CTreeBuilder::attach(rotation, start);
    return rotation;
}

}  // namespace UIM43
