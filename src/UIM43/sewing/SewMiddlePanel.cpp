// The middle panel of the main sewing screen: the mode deck on combination mode with the single-pattern card (the pattern's stitch view, readouts, status icons, needle position and the segment stepper) and the combination card (the whole combination, its readouts and the pattern stepper), and the encoder mappings while each is shown.
#include "UIM43/sewing/CSewSizeDialogs.h"
#include "UIM43/sewing/CUIWinSewing.h"

#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/shared/CUISewModelAttributesChangedModernStyle.h"
#include "UIM43/shared/CUISewModelPatternNotAtBegin.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingEbyLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUIActionSewRewindToStart.h"
#include "UICSew/CUICSewFeatureModels.h"
#include "UICSew/CUICSewSmallModels.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewStitchView.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFLoadableBitmapProvider.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"
#include "UIF/IUIFActionCB.h"

#include <array>
#include <cstdint>
#include <tuple>
#include <utility>

namespace UIM43 {

namespace {

using EWhen = CTreeBuilder::EWhen;
using Look = CTreeBuilder::Look;
using SPlace = CUIWinSewing::SPlace;
using UICSew::CUICSewStitchSnapshotCombination;

// Places inside the panel count from its own corner. The view starts at 37 and is 235 high, so it
// ends at 272, the panel height; a change to one of these numbers has to keep that sum.
constexpr std::int16_t kPanelX = 44;
constexpr std::int16_t kPanelWidth = 188;
constexpr std::int16_t kPanelHeight = 272;
constexpr std::int16_t kViewTop = 37;
constexpr std::int16_t kViewHeight = 235;

// The parameters the panel shows and edits.
constexpr std::int32_t kCombinationScaleXId = 3;
constexpr std::int32_t kCombinationScaleYId = 4;
constexpr std::int32_t kSegmentChangeId = 20;
constexpr std::int32_t kCombinationRepeatRemainderId = 25;
constexpr std::int32_t kPatternRepeatRemainderId = 26;
constexpr std::int32_t kNeedleStopUpId = 39;
// Picks the card of the mode deck and is also what the mode switch steps, so 0 has to stay the
// single-pattern card and 1 the combination card, in the order panel() attaches them.
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kLengthControlModeId = 82;
constexpr std::int32_t kCombinationBreakAtEndId = 106;
constexpr std::int32_t kPatternBreakAtEndId = 107;
constexpr std::int32_t kCuttingSpaceLengthId = 167;
constexpr std::int32_t kOffsetXId = 214;
constexpr std::int32_t kScaleXId = 215;
constexpr std::int32_t kScaleYId = 216;
constexpr std::int32_t kTaperingLengthId = 304;
constexpr std::int32_t kPatternOverallLengthId = 327;
constexpr std::int32_t kDarningLengthId = 395;
constexpr std::int32_t kCombinationOverallLengthId = 552;
constexpr std::int32_t kPatternOverallWidthId = 553;
constexpr std::int32_t kCombinationOverallWidthId = 554;
constexpr std::int32_t kShowLengthTypeId = 555;
constexpr std::int32_t kSecuringActiveId = 577;

// The right-hand deck's cards the panel opens.
constexpr std::int32_t kSelectionCard = 0;
// These numbers select cards of the window's right-hand deck and have to match the order there.
// The four size cards below take theirs from CSewSizeDialogs, so they follow a change made in that
// class.
constexpr std::int32_t kIDialogCard = 1;
constexpr std::int32_t kWidthCard = CSewSizeDialogs::kWidthCard;
constexpr std::int32_t kLengthCard = CSewSizeDialogs::kLengthCard;
constexpr std::int32_t kCombinationWidthCard = CSewSizeDialogs::kCombinationWidthCard;
constexpr std::int32_t kCombinationLengthCard = CSewSizeDialogs::kCombinationLengthCard;

// Encoder travels over the whole range of the width and length factors.
constexpr float kWidthTravel = 380.0f;
// The pattern's and the combination's length factors share this travel, so encoder 2 keeps the
// same feel when its mapping changes from one to the other. The width travel does the same for
// encoder 1.
constexpr float kLengthTravel = 460.0f;
// The foot cards by the maximum width in millimetres.
constexpr float kNarrowFoot = CSewSizeDialogs::kNarrowWidth;
// Set as user value on the foot cards and matched there against the maximum width model, so both
// have to be in the same unit.
constexpr float kWideFoot = CSewSizeDialogs::kWideWidth;
// The user value the pattern area and the length-control card carry.
constexpr float kAreaUserValue = 9.0f;
// The length-control card of every mode without a card of its own.
constexpr std::int32_t kOtherLengthControlModes = 200;
// The needle-position bar keeps its sibling of this kit id on the value;
// the button shows five times the offset.
constexpr std::uint16_t kNeedleButtonId = 1;
// The factor applies to the display alone: an offset of 2 shows as 10, while the click action
// writes the offset parameter itself.
constexpr float kNeedleButtonFactor = 5.0f;
// The segment stepper's buttons carry this kit id.
constexpr std::uint16_t kSegmentStepperId = 0x4000;
// The combination view's kit style word.
constexpr std::uint16_t kCombinationViewStyle = 261;
// The blinking back icon steps every 16 kit ticks.
constexpr std::int32_t kBlinkTicks = 16;
// The stepper window slides in from 70 pixels right in 500 ms.
constexpr std::int32_t kStepperSlide = 70;
constexpr std::int32_t kStepperSlideMs = 500;

// Both the widget name given in combinationView() and the key for getOrCreateView(). The two uses
// have to stay the same string, or the focus actions would work on another view than the one
// drawn.
constexpr const char* kCombinationView = "CombiView";
constexpr const char* kSingleView = "SingleView";

// The segments of the selected pattern as "<segment>/<count>": the
// selected-pattern model's value and range with its own position text.
class CSegmentPositionModel : public UIF::CUIFDerivedValueModel {
public:
    // The base class gets the segment model as its first value and no second one; the getters
    // below read that first value. The text is built on the same model, so number and text can't
    // drift apart.
    explicit CSegmentPositionModel(UIF::CUIFValueModel* segments)
        : CUIFDerivedValueModel(segments, nullptr),
          m_text(new CUICSewStitchSnapshotCombination::CModelSelectedPatternSimpleText(segments))
    {
        // Takes a reference of its own, given back in the destructor. Without it the text could go
        // away while textProvider() still hands it out.
        m_text->retain();
    }
    ~CSegmentPositionModel() override { m_text->release(); }
    // A copy would hold the same text without having retained it, and the two destructors would
    // release it twice.
    CSegmentPositionModel(const CSegmentPositionModel&) = delete;
    CSegmentPositionModel& operator=(const CSegmentPositionModel&) = delete;

    // Value and range are read from the segment model on each call and not cached, so a newly
    // selected pattern with another segment count shows without further work.
    float value() override { return firstValue()->value(); }
    float maximum() override { return firstValue()->maximum(); }
    float minimum() override { return firstValue()->minimum(); }
    // This is the one thing the class changes: a widget showing the model gets the position text
    // in place of the segment model's own text.
    UIF::IUIFTextProvider* textProvider() override { return m_text; }

private:
    CUICSewStitchSnapshotCombination::CModelSelectedPatternSimpleText* m_text;
};

// A needle-position gauge's places and looks.
struct SGauge {
    // Both places count from the corner of the stitch view that needleGauge() attaches them to,
    // not from the panel.
    SPlace bar;
    Look barLook;
    SPlace button;
    Look buttonLook;
};

// The four gauges differ by card and by foot. The bar is 27 wide for the narrow foot and 45 for
// the wide one. The wide single button starts at 6 and is 50 wide, so it ends exactly at the right
// edge of its 56-wide view.
constexpr SGauge kSingleNarrowGauge{
    {5, 29, 27, 7}, styleNormalSelectedFlat, {5, 8, 35, 27}, styleICONSAA_NEEDLEPOSITION_2};
constexpr SGauge kSingleWideGauge{
    {6, 29, 45, 7}, styleNormalSelectedFlat, {6, 8, 50, 27}, styleICONSAA_NEEDLEPOSITION_2};
constexpr SGauge kCombinationNarrowGauge{
    {6, 30, 27, 7}, styleNormalSelectedFlat, {5, 10, 35, 27}, styleICONSAA_NEEDLEPOSITION_2};
constexpr SGauge kCombinationWideGauge{
    {6, 31, 45, 7}, styleNormalThinSelectedFlat, {6, 10, 50, 27}, styleICONSAA_NEEDLEPOSITION};

// One length-control card: its look (and model), its button's kind, look,
// help key and whether the button shows the pattern's overall length.
struct SLengthControlCard {
    // The value of the length-control mode parameter that brings up this card; it becomes the
    // card's user value.
    std::int32_t mode;
    Look cardLook;
    // When set, the card panel itself is built on the tapering length parameter, so the value
    // shows on the card and not on the button above it.
    bool cardOnTaperingLength;
    Look buttonLook;
    // May be null, as in the row for mode 2; the button is then made without a help key.
    const char* help;
    bool showsOverallLength;
};

// The steppers' differences.
struct SStepper {
    Look window;
    // Gives the window a slide-in of its own. Leave it off when the parent already slides, as in
    // combinationRightColumn(), or the two movements would add up.
    bool slides;
    std::uint16_t buttonId;
    const char* previousHelp;
    // Width of the lower button alone; the upper one is fixed at 49 in stepperWindow().
    std::int16_t nextWidth;
    Look nextLook;
    const char* nextHelp;
    // When set, both buttons also get the window's pattern-selection-type model, as the mode
    // switch and the pattern-begin button do.
    bool enabledBySelection;
    SPlace text;
};

// The build of the panel: the window's models and the builder of this tree.
class CMiddlePanelBuild {
public:
    // The combination is fetched once and may be null. Code that uses m_combination has to check
    // for that, as the model getters and combinationView() do.
    CMiddlePanelBuild(CUIWinSewing& window, CTreeBuilder& builder)
        : m_window(window), m_builder(builder), m_combination(window.getStitchSnapshotCombination())
    {
    }

    UIF::CUIFPanel* panel();

private:
    UIF::CUIFPanel* singlePatternCard();
    UIF::CUIFPanel* patternArea();
    UIF::CUIFCardDeck* viewDeck();
    UIF::CUIFCardDeck* singleFootDeck();
    UIF::CUIFPanel* stitchViewPanel(const SPlace& place);
    UIF::CUIFActionButton* widthReadout();
    UIF::CUIFCardDeck* lengthReadoutDeck();
    UIF::CUIFCardDeck* lengthControlDeck();
    UIF::CUIFCardDeck* darningDeck();
    UIF::CUIFPanel* repeatIndicator();
    UIF::CUIFCardDeck* segmentChangeDeck();
    UIF::CUIFCardDeck* rightColumnDeck();
    UIF::CUIFPanel* combinationCard();
    UIF::CUIFPanel* combinationArea();
    UIF::CUIFPanel* viewArea();
    UIF::CUIFActionButton* combinationView(const SGauge& gauge);
    UIF::CUIFCardDeck* combinationWidthDeck();
    UIF::CUIFCardDeck* combinationLengthDeck();
    UIF::CUIFPanel* combinationRightColumn();

    // The composites both cards use.
    void needleGauge(UIF::CUIFWidget* parent, const SGauge& gauge);
    UIF::CUIFCardDeck* iDialogButtonDeck(std::int16_t x, std::int16_t y);
    UIF::CUIFPanel* stepperWindow(const SStepper& stepper, UIF::CUIFValueModel* stepped,
                                  UIF::CUIFPresentationModel* text);
    // The card decides on the pressed feedback: the single-pattern card passes false and has it
    // cleared, the combination card keeps it.
    UIF::CUIFActionButton* patternBeginButton(std::int16_t y, bool keepFeedback);
    UIF::CUIFValueButton* needleStopButton();
    UIF::CUIFValueButton* modeSwitch(Look look, const char* help);
    UIF::CUIFPanel* securingIcon();
    UIF::CUIFPanel* stopIcon(std::int32_t id);
    // The four encoder actions of the panel and of the single-pattern card.
    void scaleEncoders(UIF::CUIFWidget* widget);

    // A panel of `place`, holding children when `container`.
    static UIF::CUIFPanel* panelAt(const SPlace& place, Look look, bool container);
    // Gives the adapter as a plain value model, which is enough for decks, readouts and icons.
    // Encoder mappings and the needle gauge take the adapter from the window directly.
    UIF::CUIFValueModel* parameter(std::int32_t id) { return m_window.getParamAdapter(id); }
    // The overall width or length to one decimal in the states of
    // `state`.
    UIF::CUIFPresentationModel* readoutText(std::int32_t valueId, UIF::CUIFPresentationModel* state);
    // The pattern's length in the states of the stitch-length model.
    UIF::CUIFValueStateModel* lengthInStitchLengthStates(std::int32_t valueId);
    // The shared way from a readout or button in this panel to its dialog: a click brings the
    // given card of the right-hand deck to the front. It adds to the click actions the widget
    // already has, so the order of calls counts where a widget has several.
    void toRightCard(UIF::CUIFWidget* widget, std::int32_t card)
    {
        m_builder.selectCard(widget, EWhen::kClick, right(), card);
    }
    // Read from the window at each call while the tree is being built, so the click actions work
    // on the deck the window holds at that moment.
    UIF::CUIFCardDeck* right() const { return m_window.rightDeck(); }

    // The sub-application's models, or a plain model of the widget's own
    // while the area has none (an area never entered).
    UIF::CUIFValueModel* selectedPatternModel();
    UIF::CUIFValueModel* maximumWidthModel();
    UIF::CUIFValueModel* stitchLengthModel();
    UIF::CUIFValueModel* lengthControlFeatureModel();
    UIF::CUIFValueModel* manualSegmentModel();
    UIF::CUIFValueModel* allPatternsSelectedModel();
    UIF::CUIFValueModel* patternPositionModel();
    UIF::CUIFValueModel* patternCounterModel();
    // Makes a new model on each call with null, so two calls for the same missing model give two
    // unconnected ones. Widgets that have to agree with each other should share the result of one
    // call, as rightColumnDeck() does with its segments.
    static UIF::CUIFValueModel* orOwn(UIF::CUIFValueModel* model)
    {
        return model != nullptr ? model : new UIF::CUIFDefaultValueModel;
    }

    // The object lives for the length of one build. Widgets and actions get pointers to models and
    // decks, not to this object, so nothing in the finished tree reaches back to it.
    CUIWinSewing& m_window;
    CTreeBuilder& m_builder;
    CUICSewStitchSnapshotCombination* m_combination;
};

// The last argument goes to the builder's shape(); pass true for panels that get children and
// false for plain icons and texts.
UIF::CUIFPanel* CMiddlePanelBuild::panelAt(const SPlace& place, Look look, bool container)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(place.x, place.y, place.width, place.height), look, container);
}

UIF::CUIFValueModel* CMiddlePanelBuild::selectedPatternModel()
{
    return orOwn(m_combination != nullptr ? m_combination->getSelectedPatternModel() : nullptr);
}

// Two things can be missing here, the stitch width model and its scale model; either way the
// caller gets a plain model. The foot decks use the result to choose between the narrow and the
// wide card.
UIF::CUIFValueModel* CMiddlePanelBuild::maximumWidthModel()
{
    UICSew::CUICSewModelStitchWidth* const width = m_window.getStitchWidthModel();
    return orOwn(width != nullptr ? width->scaleXModel() : nullptr);
}

UIF::CUIFValueModel* CMiddlePanelBuild::stitchLengthModel()
{
    return orOwn(m_window.getStitchLengthModel());
}

UIF::CUIFValueModel* CMiddlePanelBuild::lengthControlFeatureModel()
{
    return orOwn(m_window.getHasLengthControlFeatureModel());
}

UIF::CUIFValueModel* CMiddlePanelBuild::manualSegmentModel()
{
    return orOwn(m_window.getManualSegmentFeatureActiveModel());
}

UIF::CUIFValueModel* CMiddlePanelBuild::allPatternsSelectedModel()
{
    return orOwn(m_combination != nullptr ? m_combination->getAllPatternsSelectedModel() : nullptr);
}

UIF::CUIFValueModel* CMiddlePanelBuild::patternPositionModel()
{
    return orOwn(m_combination != nullptr ? m_combination->getPatternPositionModel() : nullptr);
}

UIF::CUIFValueModel* CMiddlePanelBuild::patternCounterModel()
{
    return orOwn(m_combination != nullptr ? m_combination->getCounterTextModel() : nullptr);
}

// Works in two layers: the inner model joins the number of `valueId` to the states of `state`, the
// outer one formats the result. The width readouts use it to show a measured width in the states
// of the width factor the user can turn.
UIF::CUIFPresentationModel* CMiddlePanelBuild::readoutText(std::int32_t valueId, UIF::CUIFPresentationModel* state)
{
    return new UIF::CUIFNumericTextPresentationModel(new UIF::CUIFValueStateModel(parameter(valueId), state), "%.1f",
                                                     0.1f);
}

// Unlike readoutText() this adds no number format of its own; it just joins the given length to
// the stitch-length states.
UIF::CUIFValueStateModel* CMiddlePanelBuild::lengthInStitchLengthStates(std::int32_t valueId)
{
    return new UIF::CUIFValueStateModel(parameter(valueId),
                                        new UIF::CUIFMultipleSelectedPresentationModel(stitchLengthModel(), nullptr));
}

// Each push is paired with a pop for the same encoder when the widget hides. A push without its
// pop would leave this mapping on the encoder after the widget has gone.
void CMiddlePanelBuild::scaleEncoders(UIF::CUIFWidget* widget)
{
    m_builder.pushParameter(widget, CTreeBuilder::kEncoder1, m_window.getParamAdapter(kScaleXId), kWidthTravel, 0.0f);
    m_builder.popOnHide(widget, CTreeBuilder::kEncoder1);
    m_builder.pushParameter(widget, CTreeBuilder::kEncoder2, m_window.getParamAdapter(kScaleYId), kLengthTravel, 0.0f);
    m_builder.popOnHide(widget, CTreeBuilder::kEncoder2);
}

// Builds from the outside in: a frame at the panel's place on the screen, in it the mode deck, in
// that the two cards. Both cards are built here at once, whichever mode is on.
UIF::CUIFPanel* CMiddlePanelBuild::panel()
{
    auto* middle = panelAt({kPanelX, 0, kPanelWidth, kPanelHeight}, styleNormalFrameFlat, true);
    // The combination card maps no encoders as a whole, so there this mapping of the pattern's
    // width and length is the one in force until a readout of the whole combination pushes its
    // own.
    scaleEncoders(middle);
    auto* modes =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPanelWidth, kPanelHeight, parameter(kModeIsCombinationId)),
                            styleNormalFrameFlat, true);
    // The count has to match the cards attached below, here two. The same holds for the other
    // decks, for example 7 in lengthControlDeck() for one card attached singly and six from a
    // table.
    CTreeBuilder::rangeDeck(modes, 2);
    CTreeBuilder::attach(modes, singlePatternCard());
    CTreeBuilder::attach(modes, combinationCard());
    CTreeBuilder::attach(middle, modes);
    return middle;
}

// ---- the single-pattern card --------------------------------------------------

UIF::CUIFPanel* CMiddlePanelBuild::singlePatternCard()
{
    // Covers the whole mode deck. Its encoder mapping is the same as the panel's and is pushed
    // over it while this card is shown.
    auto* card = panelAt({0, 0, kPanelWidth, kPanelHeight}, styleNormalFrameThin, true);
    scaleEncoders(card);
    CTreeBuilder::attach(card, patternArea());
    CTreeBuilder::attach(card, rightColumnDeck());
    return card;
}

// Later children lie over earlier ones, so the view deck goes in first: the readouts, icons and
// buttons that follow share its area and would otherwise be covered by it.
UIF::CUIFPanel* CMiddlePanelBuild::patternArea()
{
    auto* area = panelAt({0, 0, kPanelWidth, kPanelHeight}, styleNormalFrameFlat, true);
    area->setUserValue(kAreaUserValue);
    CTreeBuilder::attach(area, viewDeck());
    auto* single = modeSwitch(styleBUTTONSAAMODESWITCHNORMAL, "w4588");
    // Applies to the switch of this card alone; combinationArea() leaves the feedback in place and
    // adds a status to its switch instead.
    single->clearPressedFeedback();
    CTreeBuilder::attach(area, single);
    CTreeBuilder::attach(area, widthReadout());
    CTreeBuilder::attach(area, securingIcon());
    CTreeBuilder::attach(area, lengthReadoutDeck());
    CTreeBuilder::attach(area, repeatIndicator());
    CTreeBuilder::attach(area, stopIcon(kPatternBreakAtEndId));
    CTreeBuilder::attach(area, segmentChangeDeck());
    CTreeBuilder::attach(area, patternBeginButton(124, false));
    CTreeBuilder::attach(area, needleStopButton());
    return area;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::viewDeck()
{
    // With the length-control feature the pattern stands beside a small
    // foot picture; without it in the foot of the machine's width.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, kViewTop, kPanelWidth, kViewHeight, lengthControlFeatureModel()),
                            styleNormalFrameFlat, true);
    // The feature model gives the card number: 0 shows the foot card, 1 the length card, so the
    // two attach calls below have to keep their order.
    CTreeBuilder::rangeDeck(deck, 2);
    auto* footCard = panelAt({0, 0, kPanelWidth, kViewHeight}, styleNormalFrameThin, true);
    CTreeBuilder::attach(footCard, singleFootDeck());
    CTreeBuilder::attach(deck, footCard);

    auto* lengthCard = panelAt({0, 0, kPanelWidth, kViewHeight}, styleNormalFrameThin, true);
    auto* inner = panelAt({0, 0, kPanelWidth, kViewHeight}, styleNormalFrameThin, true);
    inner->setUserValue(kAreaUserValue);
    // This view is wider than the ones in the foot cards but has the same middle: 59 + 82 / 2 =
    // 100, as with the foot at 67 + 66 / 2 = 100. The pattern therefore keeps its axis when the
    // deck changes cards.
    UIF::CUIFPanel* const view = stitchViewPanel({59, 3, 82, 217});
    // A child of the view, so its place counts from there: 11 + 60 / 2 = 41 is the middle of the
    // 82-wide view. This card has no needle gauge.
    CTreeBuilder::attach(view, panelAt({11, 23, 60, 25}, stylePRESSER_FOOT_BIG_2_2, false));
    CTreeBuilder::attach(inner, view);
    CTreeBuilder::attach(lengthCard, inner);
    CTreeBuilder::attach(deck, lengthCard);
    return deck;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::singleFootDeck()
{
    // A maximum width of 11 mm matches neither card: no view then.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPanelWidth, kViewHeight, maximumWidthModel()),
                                     applyCentredTextStyle, true);
    // In this mode the deck compares the maximum width with the cards' user values and not with
    // their position, so each card needs its setUserValue() and the order in the table is free.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValue);
    for (const auto& [width, look, gauge] : std::array<std::tuple<float, Look, const SGauge*>, 2>{
             {{kNarrowFoot, stylePRESSER_FOOT_BIG_1, &kSingleNarrowGauge},
              {kWideFoot, stylePRESSER_FOOT_BIG_2, &kSingleWideGauge}}}) {
        auto* foot = panelAt({67, 0, 66, 223}, look, true);
        foot->setUserValue(width);
        // Each foot card gets a view and a gauge of its own. The views share a name, and the one
        // that is shown holds the focus.
        UIF::CUIFPanel* const view = stitchViewPanel({5, 4, 56, 218});
        needleGauge(view, *gauge);
        CTreeBuilder::attach(foot, view);
        CTreeBuilder::attach(deck, foot);
    }
    return deck;
}

// The single-pattern card is built before the combination card, so the combination's view may not
// exist yet when this runs. That is why it is asked for by name with getOrCreateView() and not
// passed in.
UIF::CUIFPanel* CMiddlePanelBuild::stitchViewPanel(const SPlace& place)
{
    // Drawn through the pattern's view; shown, it is the focused widget of
    // the combination's view.
    auto* view =
        CTreeBuilder::shape(new UIF::CUIFPanel(place.x, place.y, place.width, place.height, selectedPatternModel()),
                            styleNormalFrameFlat, true);
    view->setName(kSingleView);
    UICSew::CUICSewStitchView* const combination = UICSew::CUICSewStitchView::getOrCreateView(kCombinationView);
    // Capture and release belong together: without the release on hide, a view that is no longer
    // shown would keep the focus of the combination's view.
    view->addShowAction(combination->createActionCaptureFocus());
    view->addHideAction(combination->createActionReleaseFocus());
    return view;
}

void CMiddlePanelBuild::needleGauge(UIF::CUIFWidget* parent, const SGauge& gauge)
{
    // The bar keeps the button centred on the needle position; the button
    // shows five times the position and sets it back to its default.
    UICI::CUIParamAdapter* const offset = m_window.getParamAdapter(kOffsetXId);
    // One adapter feeds the bar, the multiplied button value and the default, so all three follow
    // the same parameter.
    auto* bar =
        CTreeBuilder::shape(new UIF::CUIFBarGraph(gauge.bar.x, gauge.bar.y, gauge.bar.width, gauge.bar.height, offset),
                            gauge.barLook, false);
    // The bar finds the button by its kit id among its siblings. The button below therefore has to
    // carry the same id and hang on the same parent, and a parent can hold one gauge.
    bar->setMarker(static_cast<std::int16_t>(kNeedleButtonId));
    bar->setOwnDrawing(true);
    CTreeBuilder::attach(parent, bar);
    auto* button = CTreeBuilder::shape(
        new UIF::CUIFActionButton(gauge.button.x, gauge.button.y, gauge.button.width, gauge.button.height,
                                  new UIF::CUIFMultipliedValueModel(offset, kNeedleButtonFactor), kNeedleButtonId),
        gauge.buttonLook, false);
    // The target is the plain offset and not the multiplied model the button shows; the default is
    // read from the same parameter, so no factor comes into it.
    button->addClickAction(
        new UIF::CUIFActionSelectValueFromModel(offset, new UIF::CUIFValueDefaultModel(offset, 0.0f)));
    CTreeBuilder::attach(parent, button);
}

// The button has the icon and takes the click but has no model; the number stands in a child
// panel. That starts at 10 and is 36 wide, which leaves 10 pixels on both sides of the 56-wide
// button.
UIF::CUIFActionButton* CMiddlePanelBuild::widthReadout()
{
    auto* readout =
        CTreeBuilder::shape(new UIF::CUIFActionButton(72, 18, 56, 16), styleICONSAASTITCHWIDTH, true, "w4795");
    toRightCard(readout, kWidthCard);
    CTreeBuilder::attach(
        readout, CTreeBuilder::shape(
                     new UIF::CUIFPanel(10, 0, 36, 16, readoutText(kPatternOverallWidthId, parameter(kScaleXId))),
                     styleFrame1States024_2, false));
    return readout;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::lengthReadoutDeck()
{
    // By the length type: the overall length, the stitch length, or the
    // length-control state above the stitch length.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 51, 54, 90, parameter(kShowLengthTypeId)),
                                     styleNormalFrameFlat, true);
    // The length type is the card number, so the three cards have to be attached in the order
    // overall length, stitch length, length control.
    CTreeBuilder::rangeDeck(deck, 3);
    // The height position is a parameter because of the third card, where the readout stands at
    // 45, right below the 45-high length-control deck; together they fill the 90 of the card.
    // Clicks here open the length dialog, while those in the length-control deck open the
    // i-dialog.
    const auto readout = [this](std::int16_t y, UIF::CUIFPresentationModel* model, Look look, const char* help) {
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, y, 54, 45, model), look, false, help);
        toRightCard(button, kLengthCard);
        return button;
    };
    auto* overall = panelAt({0, 0, 54, 90}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(
        overall, readout(0, lengthInStitchLengthStates(kPatternOverallLengthId), styleICONSAASTITCHHEIGHT, "w4954"));
    CTreeBuilder::attach(deck, overall);
    auto* stitch = panelAt({0, 0, 54, 90}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(stitch, readout(0, stitchLengthModel(), styleICONSAASTITCHWIDTHLOCKED, "w4794"));
    CTreeBuilder::attach(deck, stitch);
    auto* control = panelAt({0, 0, 54, 90}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(control, lengthControlDeck());
    CTreeBuilder::attach(control, readout(45, stitchLengthModel(), styleICONSAASTITCHHEIGHT_WIDTHLOCKED, "w4794"));
    CTreeBuilder::attach(deck, control);
    return deck;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::lengthControlDeck()
{
    // One card per length-control mode; a mode without one shows the last.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45, parameter(kLengthControlModeId)),
                                     styleNormalFrameFlat, true);
    // A mode with no matching user value falls to the last card. Mode 4, for instance, matches
    // none of 1, 5, 3, 2, 6 and 7 and shows the card of kOtherLengthControlModes, so that card has
    // to be attached last.
    CTreeBuilder::rangeDeck(deck, 7, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* darning = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(darning, darningDeck());
    // Mode 1 is attached by hand and not from the table because its card holds a deck of its own
    // that chooses between two lengths.
    CTreeBuilder::attachCard(deck, darning, 1);

    // In a row either the card or the button has the icon and the other one is flat. The order is
    // free except for the last row, which serves as the fallback.
    static constexpr SLengthControlCard kCards[] = {
        {5, styleICONSAASTATUSREC, false, styleNormalSelectedFlat, "w4932", false},
        {3, styleNormalFrameFlat, false, styleICONSAASTITCHHEIGHTAUTO_2, "w4933", true},
        {2, styleICONSAASTATUSREC123, false, styleNormalSelectedFlat, nullptr, false},
        {6, styleICONSAASTATUSREC, false, styleNormalSelectedFlat, "w4932", false},
        {7, styleICONSAASTITCHHEIGHTAUTO, true, styleNormalSelectedFlat, "w4784", false},
        {kOtherLengthControlModes, styleNormalFrameFlat, false, styleICONSAASTITCHHEIGHT_2, "w4794", true},
    };
    // Each row gives a card and a button of the same size on top of it. The button covers the
    // whole card, so a click anywhere on it opens the i-dialog even where the card draws the icon.
    for (const SLengthControlCard& row : kCards) {
        auto* card = CTreeBuilder::shape(row.cardOnTaperingLength
                                             ? new UIF::CUIFPanel(0, 0, 54, 45, parameter(kTaperingLengthId))
                                             : new UIF::CUIFPanel(0, 0, 54, 45),
                                         row.cardLook, true);
        // The overall length is formatted straight from the parameter here, without the
        // stitch-length states that the readout in lengthReadoutDeck() adds to the same length.
        auto* button = CTreeBuilder::shape(
            row.showsOverallLength ? new UIF::CUIFActionButton(0, 0, 54, 45,
                                                               new UIF::CUIFNumericTextPresentationModel(
                                                                   parameter(kPatternOverallLengthId), "%.1f", 0.1f))
                                   : new UIF::CUIFActionButton(0, 0, 54, 45),
            row.buttonLook, false, row.help);
        toRightCard(button, kIDialogCard);
        CTreeBuilder::attach(card, button);
        CTreeBuilder::attachCard(deck, card, row.mode);
    }
    return deck;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::darningDeck()
{
    // The cutting-space length, or the darning length for a darning stitch.
    auto* deck =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45, UICSew::CUICSewModelIsDarningStitch::getInstance()),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    // The order of the ids is the order of the cards: 0, no darning stitch, shows the
    // cutting-space length and 1 the darning length.
    for (const std::int32_t id : {kCuttingSpaceLengthId, kDarningLengthId}) {
        auto* card = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 45, parameter(id)),
                                           styleICONSAASTITCHHEIGHTAUTO_2, false, "w4933");
        toRightCard(button, kIDialogCard);
        CTreeBuilder::attach(card, button);
        CTreeBuilder::attach(deck, card);
    }
    return deck;
}

UIF::CUIFPanel* CMiddlePanelBuild::repeatIndicator()
{
    // No repeats left: an empty card; any other count: the repeat button.
    auto* indicator = CTreeBuilder::shape(new UIF::CUIFPanel(5, 144, 56, 37, parameter(kPatternRepeatRemainderId)),
                                          styleNormalFrameFlat, true, "w0200");
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 37, parameter(kPatternRepeatRemainderId)),
                                     styleNormalFrameFlat, true);
    // The deck reads the remaining count itself. A count of 3 has no card of its own and falls to
    // the last one, so the empty card has to stay first and the one with the button last.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(deck, panelAt({0, 0, 56, 37}, styleNormalFrameFlat, false));
    auto* holder = panelAt({0, 0, 56, 37}, styleNormalFrameFlat, true);
    auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 56, 37, parameter(kPatternRepeatRemainderId)),
                                       styleICONSAASTATUSREPEAT_2, false, "w0200");
    toRightCard(button, kIDialogCard);
    CTreeBuilder::attach(holder, button);
    CTreeBuilder::attach(deck, holder);
    CTreeBuilder::attach(indicator, deck);
    return indicator;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::segmentChangeDeck()
{
    // 0: the back icon blinks; 1: nothing; any other value: no card.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 187, 55, 37, parameter(kSegmentChangeId)),
                                     styleNormalFrameFlat, true);
    // Without the fallback to the last card, a value of 2 matches nothing and the place stays
    // empty. The repeat deck above differs from this one in just that.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValue);
    auto* blinking = panelAt({0, 0, 55, 37}, styleNormalFrameFlat, true);
    // Two decks are nested because two things decide: the outer one follows the parameter, the
    // inner one has no model and follows time.
    auto* blinker = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 55, 37), styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(blinker, 2);
    // Icon and blank card take 16 ticks each, so a full blink lasts 32.
    blinker->setAutoAdvance(kBlinkTicks);
    CTreeBuilder::attach(blinker, panelAt({0, 0, 55, 37}, styleICONSAASTATUSBACK, false));
    CTreeBuilder::attach(blinker, panelAt({0, 0, 55, 37}, styleNormalFrameFlat, false));
    CTreeBuilder::attach(blinking, blinker);
    CTreeBuilder::attachCard(deck, blinking, 0);
    CTreeBuilder::attachCard(deck, panelAt({0, 0, 55, 37}, styleNormalFrameFlat, false), 1);
    return deck;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::rightColumnDeck()
{
    // The segment stepper joins the i-dialog button while manual segments
    // or tapering are on, or while a length-controlled pattern shows the
    // balance page: manual-segment state + length control x balance page.
    auto* selector = new UIF::CUIFIncrementedValueModel(
        manualSegmentModel(), new UIF::CUIFMultipliedValueModel(lengthControlFeatureModel(),
                                                                m_window.windowModel(CUIWinSewing::kBalancePage)));
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(139, 43, 49, 224, selector), styleNormalFrameThin, true);
    // The sum can go beyond the card numbers: manual segments 1, length control 1 and balance page
    // 1 give 1 + 1 x 1 = 2. Falling back to the last card makes that show the stepper too. With
    // length control 1 but manual segments and balance page 0 the sum is 0, and the plain card
    // shows.
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    auto* plain = panelAt({0, 0, 49, 224}, styleNormalFrameFlat, true);
    CTreeBuilder::attach(plain, iDialogButtonDeck(1, 4));
    CTreeBuilder::attach(deck, plain);
    auto* stepping = panelAt({0, 0, 49, 224}, styleNormalFrameFlat, true);
    // A second i-dialog button at the same place as on the plain card, so it does not move when
    // the stepper joins it. Both follow the same open flag.
    CTreeBuilder::attach(stepping, iDialogButtonDeck(1, 4));
    // Slides in by itself, since this column stands still, and has no help keys. The text starts
    // at 42 and is 20 high, which fills the gap between the buttons exactly.
    static constexpr SStepper kSegmentStepper{styleBUTTONSAAACTIONWINDOWBACKGROUND_2,
                                              true,
                                              kSegmentStepperId,
                                              nullptr,
                                              49,
                                              styleBUTTONSAAACTIONWINDOWDOWNNORMAL,
                                              nullptr,
                                              false,
                                              {7, 42, 37, 20}};
    UIF::CUIFValueModel* const segments = selectedPatternModel();
    CTreeBuilder::attach(stepping, stepperWindow(kSegmentStepper, segments, new CSegmentPositionModel(segments)));
    CTreeBuilder::attach(deck, stepping);
    return deck;
}

// ---- the composites ----------------------------------------------------------

UIF::CUIFCardDeck* CMiddlePanelBuild::iDialogButtonDeck(std::int16_t x, std::int16_t y)
{
    // Closed, a click raises the open flag, starts the i-dialog on its
    // function page and shows it; open, it returns to the stitch selection
    // (the i-dialog's hide clears the flag).
    UIF::CUIFDefaultValueModel* const open = m_window.windowModel(CUIWinSewing::kIDialogOpen);
    // The flag belongs to the window, so the i-dialog buttons of both mode cards show the same
    // state whichever of them was clicked.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(x, y, 47, 47, open), styleNormalFrameFlat, true, "w4860");
    CTreeBuilder::rangeDeck(deck, 2);
    // The button itself is flat; its picture comes from an inner deck that changes between two
    // looks with the attributes-changed model. Closed and open buttons differ in the two looks
    // passed in and in the click actions added afterwards.
    const auto button = [](Look unchanged, Look changed) {
        auto* made = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 47, 47), styleNormalSelectedFlat, true);
        auto* looks = CTreeBuilder::shape(
            new UIF::CUIFCardDeck(
                0, 0, 47, 47,
                new UIF::CUIFSelectedValueModel(CUISewModelAttributesChangedModernStyle::getInstance(), false)),
            styleNormalFrameFlat, true);
        CTreeBuilder::rangeDeck(looks, 2);
        CTreeBuilder::attach(looks, panelAt({0, 0, 47, 47}, unchanged, false));
        CTreeBuilder::attach(looks, panelAt({0, 0, 47, 47}, changed, false));
        CTreeBuilder::attach(made, looks);
        return made;
    };
    auto* closed = panelAt({0, 0, 47, 47}, styleNormalFrameFlat, true);
    auto* opener = button(styleBUTTONIDIALOGSAANORMAL, styleBUTTONIDIALOGSAANORMALCHANGED);
    // The order matters: first the flag, then page 0, and the right-hand card last, so the
    // i-dialog finds its page already set when it is shown.
    opener->addClickAction(new UIF::CUIFActionSelectValue(open, 1.0f));
    opener->addClickAction(new UIF::CUIFActionSelectValue(m_window.windowModel(CUIWinSewing::kIDialogPage), 0.0f));
    toRightCard(opener, kIDialogCard);
    CTreeBuilder::attach(closed, opener);
    CTreeBuilder::attach(deck, closed);
    auto* opened = panelAt({0, 0, 47, 47}, styleNormalFrameFlat, true);
    auto* closer = button(styleBUTTONIDIALOGSAAPRESSED, styleBUTTONIDIALOGSAAPRESSEDCHANGED_2);
    toRightCard(closer, kSelectionCard);
    CTreeBuilder::attach(opened, closer);
    CTreeBuilder::attach(deck, opened);
    return deck;
}

// The window is 104 high: previous takes 0 to 42, next 62 to 104, and the text goes in the 20
// pixels between. The buttons work on `stepped` and the text on `text`, so the caller has to pass
// two models that describe the same position.
UIF::CUIFPanel* CMiddlePanelBuild::stepperWindow(const SStepper& stepper, UIF::CUIFValueModel* stepped,
                                                 UIF::CUIFPresentationModel* text)
{
    // Previous and next step the model without wrapping and repeat while
    // held; the text between them shows the position.
    auto* window = panelAt({0, 118, 49, 104}, stepper.window, true);
    if (stepper.slides) {
        CTreeBuilder::fader(window, 0, kStepperSlide, 0, kStepperSlideMs);
    }
    const auto step = [&](const SPlace& place, float by, Look look, const char* help) {
        auto* button = CTreeBuilder::shape(
            new UIF::CUIFValueButton(place.x, place.y, place.width, place.height, stepped, stepper.buttonId), look,
            false, help);
        // The sign gives the direction: -1 for the upper button, +1 for the lower.
        button->setStep(by);
        button->setPressMode(UIF::CUIFClickable::kModeRepeat);
        // Needed together with the repeat mode: a button held down would otherwise run past the
        // end and start again from the other side.
        button->setWrapAround(false);
        if (stepper.enabledBySelection) {
            button->setValueModel(m_window.modelPatternSelectionType());
        }
        return button;
    };
    CTreeBuilder::attach(window, step({0, 0, 49, 42}, -1.0f, styleBUTTONSAAACTIONWINDOWUP, stepper.previousHelp));
    CTreeBuilder::attach(window, step({0, 62, stepper.nextWidth, 42}, 1.0f, stepper.nextLook, stepper.nextHelp));
    CTreeBuilder::attach(window, CTreeBuilder::shape(new UIF::CUIFPanel(stepper.text.x, stepper.text.y,
                                                                        stepper.text.width, stepper.text.height, text),
                                                     styleFrame1States0_6, false));
    return window;
}

// The caller gives the height because the two cards attach the button to parents that start at
// different heights; the horizontal place is the same in both.
UIF::CUIFActionButton* CMiddlePanelBuild::patternBeginButton(std::int16_t y, bool keepFeedback)
{
    // Shown while the pattern is away from its beginning; a click rewinds.
    auto* button =
        CTreeBuilder::shape(new UIF::CUIFActionButton(76, y, 48, 48, CUISewModelPatternNotAtBegin::getInstance()),
                            styleICONSAAPATTERNBEGIN, false, "w0245");
    button->setValueModel(m_window.modelPatternSelectionType());
    // The window may have no rewind action; the button is then built without a click action and
    // still shows the state.
    if (UICSew::CUIActionSewRewindToStart* const rewind = m_window.getRewindToStartAction()) {
        button->addClickAction(rewind);
    }
    if (!keepFeedback) {
        button->clearPressedFeedback();
    }
    return button;
}

// Sets neither step nor wrap-around and so relies on the kit's defaults for a value button, while
// stepperWindow() turns wrapping off. From 1 the next click goes back to 0.
UIF::CUIFValueButton* CMiddlePanelBuild::needleStopButton()
{
    // Steps 1 with wrap-around: toggles the needle stop up and down.
    return CTreeBuilder::shape(new UIF::CUIFValueButton(5, 2, 54, 46, parameter(kNeedleStopUpId)),
                               styleBUTTONSAANEEDLESTOP, false, "w4885");
}

// Both mode cards place their switch through this method, so it stays on the same spot when the
// mode changes; just look and help key differ.
UIF::CUIFValueButton* CMiddlePanelBuild::modeSwitch(Look look, const char* help)
{
    // Steps 1 with wrap-around: switches between single-pattern and
    // combination mode.
    auto* button = CTreeBuilder::shape(new UIF::CUIFValueButton(75, 221, 49, 45, parameter(kModeIsCombinationId)), look,
                                       false, help);
    button->setValueModel(m_window.modelPatternSelectionType());
    return button;
}

UIF::CUIFPanel* CMiddlePanelBuild::securingIcon()
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(5, 223, 55, 37, parameter(kSecuringActiveId)),
                               styleICONSAASTATUSSECURING, false);
}

// The id chooses between the pattern's and the combination's stop at the end, while the place is
// fixed. The combination card uses both ids, which puts the two icons on top of each other.
UIF::CUIFPanel* CMiddlePanelBuild::stopIcon(std::int32_t id)
{
    return CTreeBuilder::shape(new UIF::CUIFPanel(81, 181, 38, 31, parameter(id)), styleICONSAASTATUSSTOP, false);
}

// ---- the combination card -----------------------------------------------------

UIF::CUIFPanel* CMiddlePanelBuild::combinationCard()
{
    // Showing the card fills the table of the special patterns' icons (the
    // first icon of a type stays).
    auto* card = panelAt({0, 0, kPanelWidth, kPanelHeight}, styleNormalFrameFlat, true);
    // The providers are called once during the build, but the actions run at each showing of the
    // card. Repeating them does no harm, because an icon already set for a type is kept. The types
    // differ, so the order of the rows is free.
    for (const auto& [type, provider] : std::array<std::pair<std::int32_t, UIF::CUIFLoadableBitmapProvider* (*)()>, 4>{
             {{31, sewStyle463}, {35, sewStyle460}, {32, sewStyle461}, {44, sewStyle462}}}) {
        card->addShowAction(UICSew::CUICSewStitchSnapshot::createActionSetPatternTypeIcon(type, provider()));
    }
    CTreeBuilder::attach(card, combinationArea());
    return card;
}

UIF::CUIFPanel* CMiddlePanelBuild::combinationArea()
{
    auto* area = panelAt({0, 0, kPanelWidth, kPanelHeight}, styleNormalFrameThin, true);
    CTreeBuilder::attach(area, securingIcon());
    // The pattern's stop icon lies over the combination's.
    CTreeBuilder::attach(area, stopIcon(kCombinationBreakAtEndId));
    CTreeBuilder::attach(area, stopIcon(kPatternBreakAtEndId));
    CTreeBuilder::attach(area, viewArea());
    // The parameter is the button's own model here; there is no deck with an empty card around it
    // as in repeatIndicator().
    auto* repeat =
        CTreeBuilder::shape(new UIF::CUIFActionButton(5, 144, 56, 37, parameter(kCombinationRepeatRemainderId)),
                            styleICONSAASTATUSREPEAT, false);
    toRightCard(repeat, kIDialogCard);
    CTreeBuilder::attach(area, repeat);
    CTreeBuilder::attach(area, combinationWidthDeck());
    CTreeBuilder::attach(area, combinationLengthDeck());
    CTreeBuilder::attach(area, needleStopButton());
    CTreeBuilder::attach(area, combinationRightColumn());
    auto* single = modeSwitch(styleBUTTONSAAMODESWITCHPRESSED, "w5026");
    single->addStatus(PegThing::kStatusOrdered);
    CTreeBuilder::attach(area, single);
    return area;
}

UIF::CUIFPanel* CMiddlePanelBuild::viewArea()
{
    // Starts at the view's top, so children count from there and not from the top of the panel.
    auto* area = panelAt({0, kViewTop, kPanelWidth, kViewHeight}, styleNormalFrameFlat, true);
    // A maximum width of 11 mm matches neither card: no view then.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kPanelWidth, kViewHeight, maximumWidthModel()),
                                     applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(deck, 2, UIF::CUIFCardDeck::kModeUserValue);
    for (const auto& [width, look, gauge] : std::array<std::tuple<float, Look, const SGauge*>, 2>{
             {{kNarrowFoot, stylePRESSER_FOOT_BIG_1, &kCombinationNarrowGauge},
              {kWideFoot, stylePRESSER_FOOT_BIG_2, &kCombinationWideGauge}}}) {
        // The foot has the same place and size as in singleFootDeck(), and both decks lie at the
        // view's top, so the foot stays put when the mode changes.
        auto* foot = panelAt({67, 0, 66, 223}, look, true);
        foot->setUserValue(width);
        CTreeBuilder::attach(foot, combinationView(*gauge));
        CTreeBuilder::attach(deck, foot);
    }
    CTreeBuilder::attach(area, deck);
    // 87 here plus the 37 at which this area starts gives 124, the height the single-pattern card
    // passes, so the button is in the same place on both cards.
    CTreeBuilder::attach(area, patternBeginButton(87, true));
    return area;
}

UIF::CUIFActionButton* CMiddlePanelBuild::combinationView(const SGauge& gauge)
{
    // A press selects the pattern under the pointer; a release beyond the
    // view's sides removes the pattern selected so, where the combination
    // allows it.
    UIF::CUIFValueModel* const model =
        m_combination != nullptr ? static_cast<UIF::CUIFValueModel*>(m_combination) : new UIF::CUIFDefaultValueModel;
    // The combination itself is the model the view draws. Without one the view still gets a plain
    // model, so the card can be built in either case.
    auto* view = CTreeBuilder::shape(new UIF::CUIFActionButton(5, 4, 58, 218, model, 0, kCombinationViewStyle),
                                     styleNormalFrameThin, true);
    view->setName(kCombinationView);
    // The same key as in stitchViewPanel(), so the pattern's view and the combination's view take
    // and release the focus through one shared view.
    UICSew::CUICSewStitchView* const combination = UICSew::CUICSewStitchView::getOrCreateView(kCombinationView);
    view->addShowAction(combination->createActionCaptureFocus());
    view->addHideAction(combination->createActionReleaseFocus());
    // Without a combination the view reacts to neither press nor release. The removal has its own
    // check: if the window offers no such action, a press still selects a pattern but nothing is
    // removed by dragging out.
    if (m_combination != nullptr) {
        view->addPressPositionAction(m_combination->createActionSelectPattern());
        if (UIF::IUIFActionPosCB* const remove = m_window.createActionGestureDeleteCombinationPreview()) {
            view->addReleasePositionAction(remove);
        }
    }
    view->setValueModel(m_window.modelPatternSelectionType());
    needleGauge(view, gauge);
    return view;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::combinationWidthDeck()
{
    // The selected pattern's width; the whole combination's while all
    // patterns are selected, with encoder 1 on the combination's width.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(72, 18, 56, 16, allPatternsSelectedModel()),
                                     styleNormalFrameFlat, true);
    // The model gives the card number: 0 for a selected pattern, 1 for all patterns. The pattern's
    // card has to be attached first.
    CTreeBuilder::rangeDeck(deck, 2);
    auto* pattern = panelAt({0, 0, 56, 16}, styleNormalFrameFlat, true);
    auto* patternWidth = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 0, 56, 16, readoutText(kPatternOverallWidthId, parameter(kScaleXId))),
        styleICONSAASTITCHWIDTH_LOCKED, false, "w4795");
    toRightCard(patternWidth, kWidthCard);
    CTreeBuilder::attach(pattern, patternWidth);
    CTreeBuilder::attach(deck, pattern);

    auto* whole = panelAt({0, 0, 56, 22}, styleNormalFrameFlat, true);
    // This deck has one card and no model, so it makes no choice; it is just a layer around the
    // readout.
    auto* holder = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 56, 22), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(holder, 1);
    auto* card = CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 56, 22), styleICONSAASTITCHWIDTH_3, true, "w4795");
    auto* wholeWidth = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 0, 56, 22, readoutText(kCombinationOverallWidthId, parameter(kScaleXId))),
        styleICONSAASTITCHWIDTH_4, false, "w4795");
    // Pushed on the readout and not on the card, so it lies over the pattern's width mapping while
    // the whole width is shown. When the readout hides, the pop brings encoder 1 back to the
    // pattern's width.
    m_builder.pushParameter(wholeWidth, CTreeBuilder::kEncoder1, m_window.getParamAdapter(kCombinationScaleXId),
                            kWidthTravel, 0.0f);
    m_builder.popOnHide(wholeWidth, CTreeBuilder::kEncoder1);
    toRightCard(wholeWidth, kCombinationWidthCard);
    CTreeBuilder::attach(card, wholeWidth);
    CTreeBuilder::attach(holder, card);
    CTreeBuilder::attach(whole, holder);
    CTreeBuilder::attach(deck, whole);
    return deck;
}

UIF::CUIFCardDeck* CMiddlePanelBuild::combinationLengthDeck()
{
    // The selected pattern's lengths by the length type; the whole
    // combination's while all patterns are selected, with encoder 2 on the
    // combination's length.
    auto* deck = CTreeBuilder::shape(new UIF::CUIFCardDeck(5, 51, 54, 60, allPatternsSelectedModel()),
                                     styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(deck, 2);
    auto* pattern = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
    auto* types = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45, parameter(kShowLengthTypeId)),
                                      styleNormalFrameFlat, true);
    // Two length types have a card here, against three in lengthReadoutDeck(); the length-control
    // state has none on the combination card.
    CTreeBuilder::rangeDeck(types, 2);
    // Each call adds one card to the inner deck, so the order of the two calls below gives the
    // length type a card answers to: 0 overall length, 1 stitch length.
    const auto readout = [&](UIF::CUIFPresentationModel* model, Look look, const char* help) {
        auto* card = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
        auto* button = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 54, 45, model), look, false, help);
        toRightCard(button, kLengthCard);
        CTreeBuilder::attach(card, button);
        CTreeBuilder::attach(types, card);
    };
    readout(lengthInStitchLengthStates(kPatternOverallLengthId), styleICONSAASTITCHHEIGHT_3, "w4954");
    readout(stitchLengthModel(), styleICONSAASTITCHHEIGHT_4, "w4794");
    CTreeBuilder::attach(pattern, types);
    CTreeBuilder::attach(deck, pattern);

    auto* whole = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
    auto* holder = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, 54, 45), applyCentredTextStyle, true);
    CTreeBuilder::rangeDeck(holder, 1);
    auto* card = panelAt({0, 0, 54, 45}, styleNormalFrameFlat, true);
    auto* wholeLength = CTreeBuilder::shape(
        new UIF::CUIFActionButton(0, 0, 54, 45, lengthInStitchLengthStates(kCombinationOverallLengthId)),
        styleICONSAASTITCHHEIGHT_6, false, "w4954");
    // Works like encoder 1 in combinationWidthDeck(). Both readouts depend on the same
    // all-patterns-selected model, so the two encoders change over to the combination together.
    m_builder.pushParameter(wholeLength, CTreeBuilder::kEncoder2, m_window.getParamAdapter(kCombinationScaleYId),
                            kLengthTravel, 0.0f);
    m_builder.popOnHide(wholeLength, CTreeBuilder::kEncoder2);
    toRightCard(wholeLength, kCombinationLengthCard);
    CTreeBuilder::attach(card, wholeLength);
    CTreeBuilder::attach(holder, card);
    CTreeBuilder::attach(whole, holder);
    CTreeBuilder::attach(deck, whole);
    return deck;
}

// Needs no deck, unlike the column of the single-pattern card: the stepper is there as long as the
// combination card is shown.
UIF::CUIFPanel* CMiddlePanelBuild::combinationRightColumn()
{
    // Slides in as a whole; the pattern stepper goes from the whole
    // combination (-1) through the patterns.
    auto* column = panelAt({139, 43, 49, 224}, styleNormalFrameThin, true);
    // The slide is on the column, so the i-dialog button moves together with the stepper; that is
    // why the stepper below has its own slide turned off.
    CTreeBuilder::fader(column, 0, kStepperSlide, 0, kStepperSlideMs);
    CTreeBuilder::attach(column, iDialogButtonDeck(1, 4));
    static constexpr SStepper kPatternStepper{styleBUTTONSAAACTIONWINDOWBACKGROUND, false,   0,    "w4590",        48,
                                              styleBUTTONSAAACTIONWINDOWDOWN,       "w4589", true, {4, 43, 41, 20}};
    // From position 0, previous goes to -1, the whole combination; pressed again it stays there,
    // since the buttons do not wrap. Position and counter text come from the same combination,
    // which keeps them in step.
    CTreeBuilder::attach(column, stepperWindow(kPatternStepper, patternPositionModel(), patternCounterModel()));
    return column;
}

}  // namespace

// The builder object is gone after this call, while the tree stays. The right-hand deck and the
// models are asked for during the build, so the tree keeps working on those the window held at
// that time. A second call would build a new tree and replace the stored pointer.
UIF::CUIFPanel* CUIWinSewing::middlePanel(CTreeBuilder& builder)
{
    CMiddlePanelBuild build(*this, builder);
    m_middlePanel = build.panel();
    return m_middlePanel;
}

}  // namespace UIM43
