/*
 * Builds the modify screen as one tree of widgets: a frame that sets the view's zoom and takes
 * both encoders while shown, and inside it a deck whose cards share one set of pieces. Control
 * runs through models rather than calls back into this class: a click writes a card number to a
 * deck or a value to a parameter, and the widgets bound to that model follow. The cards' modify
 * views and zoom buttons use one view name, so they work on the same stitch view and zoom. Where
 * the window has no stitch combination or length model, most accessors at the end supply a
 * substitute, so the tree can still be built. build() must create the modify deck before any card,
 * because the cards' click actions take the deck's pointer as they are made.
 */
#include "UIM43/sewing/CSewModifyScreen.h"

#include "UIM43/sewing/CSewModifyAttributeCard.h"
#include "UIM43/sewing/CSewModifyBalanceCard.h"
#include "UIM43/sewing/CSewModifySizeCards.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICSew/CUICSewApp.h"
#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"
#include "UICI/CUIParamAdapter.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFFader.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/CUIFValueModel.h"

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;

constexpr std::int16_t kWidth = 480;
constexpr std::int16_t kHeight = 272;
// A card of the window's main deck, not of the modify deck, whose own card 0 is the overview.
constexpr std::int32_t kMainSewingScreen = 0;

// Parameter ids, passed to adapter(). Two of them also select cards directly: the value of
// kModeIsCombinationId picks a card in the mode switch, and that of kShowLengthTypeId picks one in
// the length readout.
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kPatternLengthId = 327;
constexpr std::int32_t kOffsetXId = 382;
constexpr std::int32_t kOffsetYId = 383;
constexpr std::int32_t kCombinationLengthId = 552;
constexpr std::int32_t kPatternWidthId = 553;
constexpr std::int32_t kCombinationWidthId = 554;
constexpr std::int32_t kShowLengthTypeId = 555;

// The view's zoom whenever the screen is entered.
constexpr float kEnteringZoom = 0.8f;
// While the screen is shown the encoders shift the selected pattern.
constexpr float kOffsetStep = 100.0f;
// One step from the entering zoom of 0.8 asks for 0.9 or 0.7.
constexpr float kZoomStep = 0.1f;
constexpr std::int16_t kIButtonY = 64;
// A crumb's icon slides in from 64 pixels left in 500 ms.
constexpr std::int32_t kCrumbSlide = -64;
constexpr std::int32_t kCrumbSlideMs = 500;

// The pattern list's six items: 35 pixels apart but for the fifth step.
constexpr std::int16_t kItemTops[] = {0, 35, 70, 105, 141, 176};
constexpr std::int16_t kItemWidth = 37;
// The sixth item runs from 176 to 211 but the list is only 195 high, so 19 of its 35 pixels fit.
// That is why the last row has a look of its own.
constexpr std::int16_t kItemHeight = 35;

// Shorthand for a plain panel with a look; `container` is handed on to the tree builder unchanged.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, CTreeBuilder::Look look,
                      bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, width, height), look, container);
}

}  // namespace

CSewModifyScreen::CSewModifyScreen(CUIWinSewing& window, CTreeBuilder& builder) : m_window(window), m_builder(builder)
{
}

// Returns the frame without a parent, for the caller to attach. The card objects used here are
// gone when the function returns, so the widgets they make must hold models and pointers to other
// widgets, never a reference to the card object itself.
UIF::CUIFPanel* CSewModifyScreen::build()
{
    auto* frame = panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
    // Entering: the view's zoom, then the offsets on both encoders.
    frame->addShowAction(
        new UIF::CUIFActionSelectValue(UICSew::CUICSewStitchView::zoomModelOf(kViewName), kEnteringZoom));
    m_builder.pushParameter(frame, CTreeBuilder::kEncoder1, adapter(kOffsetXId), 0.0f, kOffsetStep);
    // The step is negated for the vertical offset: with equal turns, encoder 1 adds 100 to its
    // offset where encoder 2 takes 100 from its own.
    m_builder.pushParameter(frame, CTreeBuilder::kEncoder2, adapter(kOffsetYId), 0.0f, -kOffsetStep);
    // Each push above needs its pop here. Without it the encoders would keep shifting the pattern
    // after the screen is hidden, and another entry would push a second time.
    m_builder.popOnHide(frame, CTreeBuilder::kEncoder1);
    m_builder.popOnHide(frame, CTreeBuilder::kEncoder2);

    // A new card waits for the shown card's registered slide-out; hidden,
    // the deck returns to the overview card.
    m_modifyDeck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kWidth, kHeight, new UIF::CUIFFader::CModel),
                                       styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(m_modifyDeck, kCards);
    m_modifyDeck->addHideAction(new UIF::CUIFActionSelectValue(m_modifyDeck->selector(), 0.0f));
    // The order of these calls gives the cards their numbers, which must match the constants in
    // the header: overview 0, attribute 1, balance 2, then the four size cards 3 to 6. A card put
    // in elsewhere shifts the later ones, and clicks would open the wrong card. A new card also
    // needs kCards raised.
    CTreeBuilder::attach(m_modifyDeck, overviewCard());
    CTreeBuilder::attach(m_modifyDeck, CSewModifyAttributeCard(*this).build());
    CTreeBuilder::attach(m_modifyDeck, CSewModifyBalanceCard(*this).build());
    CSewModifySizeCards sizes(*this);
    CTreeBuilder::attach(m_modifyDeck, sizes.patternWidthCard());
    CTreeBuilder::attach(m_modifyDeck, sizes.patternLengthCard());
    CTreeBuilder::attach(m_modifyDeck, sizes.combinationWidthCard());
    CTreeBuilder::attach(m_modifyDeck, sizes.combinationLengthCard());
    CTreeBuilder::attach(frame, m_modifyDeck);
    return frame;
}

UIF::CUIFPanel* CSewModifyScreen::fullCard()
{
    return panel(0, 0, kWidth, kHeight, styleNormalFrameFlat, true);
}

UIF::CUIFPanel* CSewModifyScreen::overviewCard()
{
    auto* card = fullCard();
    // The view spans 84 to 428 on the screen, which leaves 4 pixels before the pattern column at
    // 432. The i button is 42 wide, so at 302 it ends flush with the view's right edge at 344. The
    // two flags put the i button before the other overlays and ask for the deck in the mode
    // switch.
    const SViewForm form{344, 302, styleBUTTONIDIALOGSAA, kAttributeCard, false, true, kStandardReadouts};
    CTreeBuilder::attach(card, modifyView(form));
    CTreeBuilder::attach(card, patternColumn(432, EDelete::kAll));
    CTreeBuilder::attach(card, previewFrame());
    CTreeBuilder::attach(card, zoomPair());
    return card;
}

// No pattern column comes with this; a card that wants one attaches patternColumn() itself.
void CSewModifyScreen::addViewColumn(UIF::CUIFWidget* card, const SViewForm& form)
{
    CTreeBuilder::attach(card, modifyView(form));
    CTreeBuilder::attach(card, previewFrame());
    CTreeBuilder::attach(card, zoomPair());
}

// Each call makes a new widget, but all of them carry the same name and so stand for one stitch
// view. The form sets what differs between cards; the left edge at 84 and the full height are
// fixed.
UIF::CUIFActionButton* CSewModifyScreen::modifyView(const SViewForm& form)
{
    // The combination large: a press picks the pattern under the finger, a
    // drag moves it.
    auto* view = CTreeBuilder::shape(
        new UIF::CUIFActionButton(84, 0, form.width, kHeight, combinationModel(), 0, kStyleModifyView),
        styleNormalFrameFlat, true);
    // This must be the name used for getOrCreateView() below and for zoomModelOf() elsewhere; with
    // another name the zoom buttons would act on a different view.
    view->setName(kViewName);
    // The view is the program's and outlives the tree: hidden (and so
    // before it goes with the tree), the widget lets it go again.
    UICSew::CUICSewStitchView* const stitchView = UICSew::CUICSewStitchView::getOrCreateView(kViewName);
    // Several cards hold a widget for this one view, so focus follows visibility: the widget being
    // shown captures it and the one being hidden releases it.
    view->addShowAction(stitchView->createActionCaptureFocus());
    view->addHideAction(stitchView->createActionReleaseFocus());
    // Without a combination there is nothing to pick or drag, so the two actions are left off
    // while the view and its overlays are still built.
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination()) {
        view->addPressPositionAction(combination->createActionSelectPattern());
        view->addPointerMoveAction(combination->createActionMovePattern());
    }
    if (!form.iButtonLast) {
        CTreeBuilder::attach(view, iButton(form));
    }
    CTreeBuilder::attach(view, widthReadout(form.readouts));
    CTreeBuilder::attach(view, lengthReadout(form.readouts));
    CTreeBuilder::attach(view, modeSwitch(form.modeDeck));
    if (form.iButtonLast) {
        CTreeBuilder::attach(view, iButton(form));
    }
    return view;
}

// The combining model takes two sources, so the three are nested: the two offsets are joined
// first, then joined with the attribute model. The attribute model is a shared instance; the two
// wrappers are new.
UIF::CUIFPresentationModel* CSewModifyScreen::iButtonModel()
{
    return new UIF::CUIFMultipleSelectedPresentationModel(
        CUISewModelAttributesChangedModernStyle::getInstance(),
        new UIF::CUIFMultipleSelectedPresentationModel(adapter(kOffsetXId), adapter(kOffsetYId)));
}

UIF::CUIFActionButton* CSewModifyScreen::iButton(const SViewForm& form)
{
    auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(form.iButtonX, kIButtonY, 42, 40, iButtonModel()),
                                       form.iButtonLook, false, "w4860");
    // Unlike the readouts, this does not check for kNoCard, so a form must name a real card for
    // its i button.
    selectModifyCard(button, form.iButtonCard);
    return button;
}

// The deck's selector is the all-selected model: 0 shows the first entry of the table below, 1 the
// second. The order of the entries therefore matters.
UIF::CUIFCardDeck* CSewModifyScreen::widthReadout(const SReadouts& readouts)
{
    // One pattern's width, or the whole combination's while all are selected.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(67, 2, 61, 36, allPatternsSelected()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    const std::pair<std::int32_t, std::int32_t> cards[] = {{kPatternWidthId, readouts.patternWidth},
                                                           {kCombinationWidthId, readouts.combinationWidth}};
    for (const auto& [id, opens] : cards) {
        auto* card = panel(0, 0, 61, 36, styleNormalFrameFlat, true);
        // The text comes from the width parameter, to one decimal, while the state comes from
        // kScaleXId on both cards, the combination's included.
        auto* width = CTreeBuilder::shape(
            new UIF::CUIFActionButton(0, 0, 61, 36,
                                      new UIF::CUIFNumericTextPresentationModel(
                                          new UIF::CUIFValueStateModel(adapter(id), adapter(kScaleXId)), "%.1f", 0.1f)),
            styleLOCK, false, "w4795");
        clickOpens(width, opens);
        CTreeBuilder::attach(card, width);
        CTreeBuilder::attach(deck, card);
    }
    return deck;
}

// Two decks are nested. With all patterns selected the outer deck shows the combination length,
// whatever the length type is. Otherwise the inner deck decides: type 0 shows the pattern length,
// type 1 the stitch length.
UIF::CUIFCardDeck* CSewModifyScreen::lengthReadout(const SReadouts& readouts)
{
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(-6, 41, 62, 57, allPatternsSelected()), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    // The length's state follows the stitch-length model alone.
    const auto lengthButton = [this](std::int32_t id) {
        return CTreeBuilder::shape(
            new UIF::CUIFActionButton(
                0, 2, 51, 50,
                new UIF::CUIFValueStateModel(adapter(id),
                                             new UIF::CUIFMultipleSelectedPresentationModel(stitchLength(), nullptr))),
            styleICONSAASTITCHHEIGHT_LOCK, false, "w4954");
    };

    // One pattern: its length, or the stitch length with length type 1.
    auto* single = panel(0, 0, 62, 57, styleNormalFrameFlat, true);
    auto* types = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 62, 57, adapter(kShowLengthTypeId)),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(types, 2);
    auto* patternCard = panel(0, 0, 62, 57, styleNormalFrameFlat, true);
    UIF::CUIFActionButton* const pattern = lengthButton(kPatternLengthId);
    clickOpens(pattern, readouts.patternLength);
    CTreeBuilder::attach(patternCard, pattern);
    CTreeBuilder::attach(types, patternCard);
    auto* stitchCard = panel(0, 0, 62, 57, styleNormalFrameFlat, true);
    auto* stitch = CTreeBuilder::shape(new UIF::CUIFActionButton(9, 6, 43, 41, stitchLength()),
                                       styleICONSAASTITCHHEIGHTALTERNATE, false, "w4794");
    // With kStandardReadouts this opens the same card as the pattern length, card 4; the separate
    // field lets a form send the two to different cards.
    clickOpens(stitch, readouts.stitchLength);
    CTreeBuilder::attach(stitchCard, stitch);
    CTreeBuilder::attach(types, stitchCard);
    CTreeBuilder::attach(single, types);
    CTreeBuilder::attach(deck, single);

    auto* whole = panel(0, 0, 62, 57, styleNormalFrameFlat, true);
    auto* holder = panel(0, 0, 62, 57, styleNormalFrameFlat, true);
    UIF::CUIFActionButton* const combination = lengthButton(kCombinationLengthId);
    clickOpens(combination, readouts.combinationLength);
    CTreeBuilder::attach(holder, combination);
    CTreeBuilder::attach(whole, holder);
    CTreeBuilder::attach(deck, whole);
    return deck;
}

UIF::CUIFActionButton* CSewModifyScreen::combinationModeButton()
{
    // Leaves combination mode and the screen in one click.
    auto* button =
        CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 40, 40), styleNormalSelectedFlat, false, "w5026");
    button->setValueModel(selectionType());
    // The mode is written before the screen changes. Where this button sits in the mode deck, the
    // write also turns that deck to its single-pattern card, whose button clicks itself; both
    // paths select the same main card, so the result is the same.
    button->addClickAction(new UIF::CUIFActionSelectValue(adapter(kModeIsCombinationId), 0.0f));
    m_builder.selectCard(button, EWhen::kClick, m_window.mainDeck(), kMainSewingScreen);
    return button;
}

// A click on the switch itself only goes back to the main sewing screen and leaves the combination
// mode as it is. Ending the mode is the work of the 40 pixel button inside it.
UIF::CUIFActionButton* CSewModifyScreen::modeSwitch(bool modeDeck)
{
    auto* modeSwitch =
        CTreeBuilder::shape(new UIF::CUIFActionButton(40, 230, 78, 40), styleBUTTONSAAMODESWITCH, true, "w5027");
    m_builder.selectCard(modeSwitch, EWhen::kClick, m_window.mainDeck(), kMainSewingScreen);
    // Without the deck nothing in the switch watches the combination mode, so a mode ended
    // elsewhere does not by itself take the screen back from here.
    if (!modeDeck) {
        CTreeBuilder::attach(modeSwitch, combinationModeButton());
        return modeSwitch;
    }
    auto* modes = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 40, 40, adapter(kModeIsCombinationId)),
                                      styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(modes, 2);
    // Single-pattern mode: shown, the button clicks itself, so the screen
    // goes back to the main sewing screen once combination mode is left.
    auto* single = panel(0, 0, 40, 40, styleNormalFrameFlat, true);
    auto* leave = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 40, 40), styleNormalSelectedFlat, false, "w5026");
    // Showing the button runs its click actions, so any further click action added to it would
    // also run without a touch.
    leave->addShowAction(UIF::CUIFClickable::CActionAction::create(leave));
    m_builder.selectCard(leave, EWhen::kClick, m_window.mainDeck(), kMainSewingScreen);
    CTreeBuilder::attach(single, leave);
    CTreeBuilder::attach(modes, single);
    auto* combination = panel(0, 0, 40, 40, styleNormalFrameFlat, true);
    CTreeBuilder::attach(combination, combinationModeButton());
    CTreeBuilder::attach(modes, combination);
    CTreeBuilder::attach(modeSwitch, modes);
    return modeSwitch;
}

UIF::CUIFPanel* CSewModifyScreen::patternColumn(std::int16_t x, EDelete deletes)
{
    auto* column = panel(x, 0, 42, kHeight, styleBUTTONSAAACTIONWINDOWBACKGROUND, true);
    // Up as far as the whole combination (-1), down to the last pattern.
    const auto stepper = [this](std::int16_t y, Look look, const char* help, float step) {
        auto* button =
            CTreeBuilder::shape(new UIF::CUIFValueButton(0, y, 42, 34, patternPosition()), look, false, help);
        // The button steps the position but takes the selection type as its value model, so the
        // two models play separate parts here.
        button->setValueModel(selectionType());
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        // With wrapping off a held button stops at the end of the range: from 0 one step up gives
        // -1, the whole combination, and further steps stay there instead of jumping to the last
        // pattern.
        button->setWrapAround(false);
        button->setStep(step);
        return button;
    };
    CTreeBuilder::attach(column, stepper(6, styleBUTTONSAAACTIONWINDOWUP, "w4590", -1.0f));
    CTreeBuilder::attach(column, stepper(232, styleBUTTONSAAACTIONWINDOWDOWN, "w4589", 1.0f));

    // The selected pattern never shows in the last row: the list pages on
    // one further when the selection reaches it.
    auto* list = CTreeBuilder::shape(new UIF::CUIFList(2, 38, 37, 195, combinationModel(), 0, kStylePatternList),
                                     styleNormalFrameFlat, true);
    list->setOptionFlags(UIF::CUIFList::kOptionLookAhead, true);
    list->setPageSize(1);
    std::size_t index = 0;
    for (const std::int16_t top : kItemTops) {
        // The index is raised before the comparison, so it counts from 1 and reaches 6 at the item
        // placed at 176.
        const bool last = ++index == std::size(kItemTops);
        auto* item = CTreeBuilder::shape(
            new UIF::CUIFActionButton(0, top, kItemWidth, kItemHeight),
            last ? styleBUTTONSAAACTIONWINDOWBUTTONBGHALF : styleBUTTONSAAACTIONWINDOWBUTTONBG, false, "w0428");
        item->setName(kListItemName);
        item->setValueModel(selectionType());
        // kFirstFive leaves out the cut-off last row, and kNone fails both tests, so no item gets
        // the gesture.
        const bool withDelete = deletes == EDelete::kAll || (deletes == EDelete::kFirstFive && !last);
        // The sub-application's remove action is required: without one (an
        // area never built) no item deletes.
        if (withDelete && m_window.getSewApp() != nullptr && m_window.getSewApp()->removePatternAction() != nullptr) {
            item->addReleasePositionAction(m_window.createActionGestureDelete());
        }
        list->addItem(item);
    }
    CTreeBuilder::attach(column, list);
    return column;
}

UIF::CUIFPanel* CSewModifyScreen::previewFrame()
{
    auto* frame = panel(6, 3, 76, 228, styleMODIFYPREVIEWEMBOSS, true);
    // The preview is centred in its frame: 2 + 72 + 2 makes 76 across and 9 + 210 + 9 makes 228
    // down. It shows the same combination as the modify view but has its own name, so the zoom
    // looked up under kViewName is not looked up for it.
    auto* preview =
        CTreeBuilder::shape(new UIF::CUIFPanel(2, 9, 72, 210, combinationModel()), styleNormalFrameFlat, false);
    preview->setName(kPreviewName);
    CTreeBuilder::attach(frame, preview);
    return frame;
}

UIF::CUIFPanel* CSewModifyScreen::zoomPair()
{
    auto* pair = panel(5, 230, 78, 40, styleNormalFrameFlat, true);
    // Looked up by name, so the zoom pair of each card changes one model and the zoom carries over
    // from card to card. Only entering the screen sets it back.
    UIF::CUIFValueModel* const zoom = UICSew::CUICSewStitchView::zoomModelOf(kViewName);
    const auto zoomButton = [zoom](std::int16_t x, Look look, const char* help, float step) {
        auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(x, 0, 39, 40, zoom), look, false, help);
        button->setStep(step);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        button->setWrapAround(false);
        return button;
    };
    CTreeBuilder::attach(pair, zoomButton(39, styleBUTTONSAAMAGNIFICATIONZOOMIN, "w5029", kZoomStep));
    CTreeBuilder::attach(pair, zoomButton(0, styleBUTTONSAAMAGNIFICATIONZOOMOUT, "w5028", -kZoomStep));
    return pair;
}

// Its model is a new one over the same three sources as the i button's, so crumb and button change
// state together without sharing an object.
UIF::CUIFPanel* CSewModifyScreen::firstCrumb(std::int16_t x, std::int16_t y)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(x, y, 36, 24, iButtonModel()), styleICONBREADCRUMBIDIALOG, false);
}

UIF::CUIFPanel* CSewModifyScreen::followCrumb(std::int16_t x, std::int16_t y, Look look)
{
    auto* holder = panel(x, y, 44, 24, styleNormalFrameFlat, true);
    auto* icon = panel(0, 0, 39, 24, look, false);
    // The icon moves inside a holder that stays put. At -64 the 39 pixel icon ends at -25, wholly
    // left of the holder, so it starts fully outside and comes to rest at 0.
    CTreeBuilder::fader(icon, 0, kCrumbSlide, 0, kCrumbSlideMs);
    CTreeBuilder::attach(holder, icon);
    return holder;
}

UIF::CUIFActionButton* CSewModifyScreen::closeButton(std::int16_t x)
{
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(x, 0, 44, 40), styleBUTTONPANELCLOSE, false);
    close->setStyle(0);
    // Closing leads to the overview, not to the card shown before, so a size card opened from the
    // balance card does not return there.
    selectModifyCard(close, kOverviewCard);
    return close;
}

// Passes on the deck pointer as it is at the time of the call, which is null until build() has
// made the deck. Pieces with clicks must not be made earlier.
void CSewModifyScreen::selectModifyCard(UIF::CUIFWidget* widget, std::int32_t card)
{
    m_builder.selectCard(widget, EWhen::kClick, m_modifyDeck, card);
}

// With kNoCard the widget stays visible and keeps its value but gets no click action.
void CSewModifyScreen::clickOpens(UIF::CUIFWidget* widget, std::int32_t card)
{
    if (card != kNoCard) {
        selectModifyCard(widget, card);
    }
}

// Without a combination each call makes a new default model, so widgets built from separate calls
// share nothing. The cast is needed because the two pointer types in the conditional have no
// common type otherwise.
UIF::CUIFValueModel* CSewModifyScreen::combinationModel()
{
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination();
    return combination != nullptr ? static_cast<UIF::CUIFValueModel*>(combination) : new UIF::CUIFDefaultValueModel;
}

UIF::CUIFValueModel* CSewModifyScreen::allPatternsSelected()
{
    // The combination's own model is preferred; the substitute is made on the first call that
    // finds no combination and then reused by this screen object.
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination()) {
        return combination->getAllPatternsSelectedModel();
    }
    // One for the whole screen, so that what selects all and what shows it agree.
    if (m_allSelectedStandIn == nullptr) {
        m_allSelectedStandIn = new CUIWinSewing::CFixedRangeModel(1.0f);
    }
    return m_allSelectedStandIn;
}

UIF::CUIFValueModel* CSewModifyScreen::selectedPatternModel()
{
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination();
    return combination != nullptr ? combination->getSelectedPatternModel() : new UIF::CUIFDefaultValueModel;
}

// Both steppers of a column ask for this separately, so without a combination each steps a model
// of its own.
UIF::CUIFValueModel* CSewModifyScreen::patternPosition()
{
    UICSew::CUICSewStitchSnapshotCombination* const combination = m_window.getStitchSnapshotCombination();
    return combination != nullptr ? static_cast<UIF::CUIFValueModel*>(combination->getPatternPositionModel())
                                  : new UIF::CUIFDefaultValueModel;
}

UIF::CUIFValueModel* CSewModifyScreen::stitchLength()
{
    UICSew::CUICSewModelStitchLength* const length = m_window.getStitchLengthModel();
    return length != nullptr ? static_cast<UIF::CUIFValueModel*>(length) : new UIF::CUIFDefaultValueModel;
}

UIF::CUIFValueModel* CSewModifyScreen::lengthControlFeature()
{
    UICSew::CUICSewModelHasLengthControlFeature* const feature = m_window.getHasLengthControlFeatureModel();
    return feature != nullptr ? static_cast<UIF::CUIFValueModel*>(feature) : new UIF::CUIFDefaultValueModel;
}

// No substitute is made here or in adapter(): the window's answer is passed on as it is.
UIF::CUIFValueModel* CSewModifyScreen::selectionType()
{
    return m_window.modelPatternSelectionType();
}

UICI::CUIParamAdapter* CSewModifyScreen::adapter(std::int32_t id)
{
    return m_window.getParamAdapter(id);
}

}  // namespace UIM43
