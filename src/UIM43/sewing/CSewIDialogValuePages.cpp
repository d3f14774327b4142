/*
 * Builds the page bodies on which a sewing value is adjusted (balance, darning length, slit width,
 * elongation and density) and the page that picks a subdivider pattern. Each body is a tree of
 * panels assembled from the inside out and returned to the caller, with a fader that slides it in.
 * The controls of one value share no state of their own: keys, dial, slider, number and encoders
 * are all bound to the parameter adapter of the same id, so a change made through one shows in the
 * others. Encoder bindings are pushed for a widget and popped when it hides, and every push needs
 * its matching pop.
 */
#include "UIM43/sewing/CSewIDialogValuePages.h"

#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

using Parts = CSewIDialogParts;

// Used by the buttons of the pattern-extend and subdivider pages; the balance, darning and slit
// pages pass kPlain and do not depend on the selection type.
constexpr std::uint8_t kEnabled = Parts::kEnabledBySelectionType;

// The ids are the only link between the controls of a value, so a key, its dial and its number
// must use the same one. Combination mode and sideways motion are not edited here; they only
// choose the balance view.
constexpr std::int32_t kBalanceYId = 13;
constexpr std::int32_t kModeIsCombinationId = 81;
constexpr std::int32_t kSidewayMotionId = 120;
constexpr std::int32_t kCuttingSpaceWidthId = 128;
constexpr std::int32_t kDarningLengthId = 395;
constexpr std::int32_t kElongationFactorId = 520;
constexpr std::int32_t kStitchDensityId = 521;

// One step serves both directions: the plus key takes it as it is, the minus key negated, and the
// encoders use the same size. Changing a step may also call for another number format, since the
// formats show just enough decimals for it.
constexpr float kBalanceStep = 0.01f;
constexpr float kDarningStep = 0.5f;
constexpr float kSlitStep = 0.1f;
constexpr float kFactorStep = 0.01f;
constexpr float kDensityStep = 0.05f;
// The factor step button adds a whole 1.0 and wraps past the maximum.
constexpr float kFactorWholeStep = 1.0f;
constexpr float kPercent = 100.0f;
// Encoder travel 0: the step times 32 over a turn.
constexpr float kEncoderTravel = 0.0f;
constexpr const char* kValueHelp = "w4744";

// Pattern-selection type 6 (no selection): the balance page has no view.
constexpr std::int32_t kNoSelection = 6;

// Object ids the bars keep on the value and on the default.
constexpr std::uint16_t kHandleId = 1;
constexpr std::uint16_t kDefaultMarkId = 2;

// The bodies slide in from the right.
constexpr std::int32_t kBodySlide = 300;
constexpr std::int32_t kDarningSlide = 330;
constexpr std::int32_t kBodySlideMs = 500;

// The utility entries of the subdividers, with their pictures and help.
struct SSubdivider {
    // Only the height differs between rows; x, width and key height are fixed in the loop. The
    // rows lie 59 apart, which leaves 11 between keys 48 high.
    std::int16_t y;
    CTreeBuilder::Look look;
    const char* help;
    std::int32_t entry;
};

}  // namespace

// The sign of the step decides whether the key counts up or down. Holding the key repeats the
// step, and with wrapping off it stops at the end of the range instead of jumping to the other
// end.
UIF::CUIFValueButton* CSewIDialogValuePages::stepKey(const SPlace& place, std::int32_t id, float step, Look look,
                                                     const char* help, std::uint8_t rules) const
{
    UIF::CUIFValueButton* const key = m_parts.valueButton(place, m_parts.adapter(id), look, help, rules);
    key->setStep(step);
    key->setPressMode(UIF::CUIFClickable::kModeRepeat);
    key->setWrapAround(false);
    return key;
}

// Made as a container because the caller attaches the number panel to it. In reset mode a press
// returns the parameter to its default; turning comes only from the encoder binding, which the
// caller adds separately.
UIF::CUIFValueButton* CSewIDialogValuePages::dial(const SPlace& place, std::int32_t id, Look look, const char* help,
                                                  std::uint8_t rules) const
{
    UIF::CUIFValueButton* const made = m_parts.valueButton(place, m_parts.adapter(id), look, help, rules, true);
    made->setMode(UIF::CUIFValueButton::kModeReset);
    return made;
}

void CSewIDialogValuePages::bindBothEncoders(UIF::CUIFWidget* widget, std::int32_t id, float step) const
{
    // Both encoders get the same parameter and step, so either one changes the value. Each push is
    // paired with a pop on hide; without it the encoder would go on changing this value after the
    // page is gone.
    UICI::CUIParamAdapter* const adapter = m_parts.adapter(id);
    CTreeBuilder& builder = m_parts.builder();
    builder.pushParameter(widget, CTreeBuilder::kEncoder1, adapter, kEncoderTravel, step);
    builder.popOnHide(widget, CTreeBuilder::kEncoder1);
    builder.pushParameter(widget, CTreeBuilder::kEncoder2, adapter, kEncoderTravel, step);
    builder.popOnHide(widget, CTreeBuilder::kEncoder2);
}

// Draws one parameter several times: a bar for the current value, a bar for the default, a mark on
// each, and a touch area over them. The places come from the caller and are relative to the
// scale's own panel.
UIF::CUIFPanel* CSewIDialogValuePages::sliderScale(std::int32_t id, const SScale& scale) const
{
    UICI::CUIParamAdapter* const adapter = m_parts.adapter(id);
    // All three bars are made on the one adapter captured here, so they cannot drift apart in
    // value or range.
    const auto bar = [adapter](const SPlace& place, Look look, const char* help) {
        return CTreeBuilder::shape(new UIF::CUIFBarGraph(place.x, place.y, place.width, place.height, adapter), look,
                                   false, help);
    };
    auto* panel = Parts::panel(scale.panel, scale.look, true);
    auto* value = bar(scale.valueBar, styleWhiteSelectedThreeStates, nullptr);
    // The marker id has to equal the id given to the handle panel below; that is how the bar finds
    // the panel it moves. The default mark is tied to the reference bar in the same way, with a
    // different id so that the two do not follow the same bar.
    value->setMarker(kHandleId);
    CTreeBuilder::attach(panel, value);
    auto* reference = bar(scale.referenceBar, styleFrame1States024_4, nullptr);
    // Makes this bar stand at the default instead of the current value, so its mark stays put
    // while the handle moves.
    reference->setShowReferenceValue(true);
    reference->setMarker(kDefaultMarkId);
    CTreeBuilder::attach(panel, reference);
    const SPlace& mark = scale.defaultMark;
    CTreeBuilder::attach(
        panel, CTreeBuilder::shape(new UIF::CUIFPanel(mark.x, mark.y, mark.width, mark.height, kDefaultMarkId),
                                   styleBUTTONIDIALOGSLIDERDEFAULTVALUE, false));
    const SPlace& handle = scale.handle;
    CTreeBuilder::attach(
        panel, CTreeBuilder::shape(new UIF::CUIFPanel(handle.x, handle.y, handle.width, handle.height, kHandleId),
                                   styleBUTTONIDIALOGSLIDERHANDLE, false));
    // Pressed or dragged, the touch bar sets the value along its length.
    auto* touch = bar(scale.touchBar, styleNormalSelectedFlat, scale.touchHelp);
    touch->setMode(true);
    touch->setOwnDrawing(true);
    CTreeBuilder::attach(panel, touch);
    return panel;
}

UIF::CUIFPanel* CSewIDialogValuePages::balanceBody()
{
    auto* body = Parts::panel({9, 42, 227, 223}, styleNormalFrameFlat, true);
    // The outer body stays in place and only this inner panel carries the fader, so the contents
    // slide within a fixed area. The slit, pattern-extend and subdivider pages are nested the same
    // way.
    auto* balance = Parts::panel({0, 0, 227, 223}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(balance, 0, kBodySlide, 0, kBodySlideMs);
    // The encoders do nothing on this page but what the dial binds.
    CTreeBuilder& builder = m_parts.builder();
    // Pushed on the page panel before the dial pushes its own binding for encoder 2. The result is
    // that encoder 1 has no effect here and encoder 2 moves the balance by 0.01 a step.
    builder.pushNothing(balance, CTreeBuilder::kEncoder1);
    builder.pushNothing(balance, CTreeBuilder::kEncoder2);
    builder.popOnHide(balance, CTreeBuilder::kEncoder1);
    builder.popOnHide(balance, CTreeBuilder::kEncoder2);

    // No view without a selection; else the pattern straight, or sideways
    // for a combination, sideways motion or the length-control feature (the
    // cards keep user value 0, so a sum above 0 shows the last card).
    auto* views = Parts::deck({5, 10, 217, 148}, m_parts.selectionType(), styleNormalFrameFlat, 2,
                              UIF::CUIFCardDeck::kModeUserValueOrLast);
    // This empty card is the only one attached under a value of its own, 6. For another selection
    // type, say 3, no card matches and the deck falls back to its last card, so the background has
    // to be attached after this one.
    CTreeBuilder::attachCard(views, Parts::panel({0, 0, 217, 148}, styleNormalFrameFlat, false), kNoSelection);
    auto* background = Parts::panel({0, 0, 217, 148}, styleBALANCEBACKGROUND, true, "w4919");
    // Adds three models into one selector. With all at 0 the first card shows; combination mode
    // alone gives 0 + 1 + 0 = 1, which no card carries, so the last card shows, and a sum of 2 or
    // 3 ends there too.
    auto* sideways = new UIF::CUIFIncrementedValueModel(
        m_parts.adapter(kSidewayMotionId),
        new UIF::CUIFIncrementedValueModel(m_parts.adapter(kModeIsCombinationId), m_parts.lengthControlFeature()));
    auto* orientation =
        Parts::deck({0, 0, 217, 148}, sideways, styleNormalFrameFlat, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    // The order of the names is the order of the cards, so the sideways view must stay last. Both
    // views have the same place and pattern model and differ only in their name.
    for (const char* name : {"BalanceView", "BalanceViewSideWay"}) {
        auto* holder = Parts::panel({0, 0, 217, 148}, styleNormalFrameFlat, true);
        auto* view = Parts::panel({11, 9, 195, 126}, styleNormalFrameFlat, false, nullptr, m_parts.selectedPattern());
        view->setName(name);
        CTreeBuilder::attach(holder, view);
        CTreeBuilder::attach(orientation, holder);
    }
    CTreeBuilder::attach(background, orientation);
    CTreeBuilder::attach(views, background);
    CTreeBuilder::attach(balance, views);

    CTreeBuilder::attach(
        balance, stepKey({7, 165, 52, 48}, kBalanceYId, -kBalanceStep,
                         styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS, nullptr, Parts::kPlain));
    CTreeBuilder::attach(balance, stepKey({169, 165, 52, 48}, kBalanceYId, kBalanceStep,
                                          styleBUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS, nullptr, Parts::kPlain));
    // Put together here instead of with dial(), but with the same reset mode; it adds a click
    // action and binds encoder 2 only, where bindBothEncoders would take both.
    auto* balanceDial =
        m_parts.valueButton({61, 165, 106, 48}, m_parts.adapter(kBalanceYId),
                            styleBUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM, kValueHelp, Parts::kPlain, true);
    // Without a combination the dial is still built and still resets the balance; only the extra
    // click action is left out.
    if (UICSew::CUICSewStitchSnapshotCombination* const combination = m_parts.window().getStitchSnapshotCombination()) {
        balanceDial->addClickAction(combination->createActionKeepRecentBalancedSegments(false));
    }
    builder.pushParameter(balanceDial, CTreeBuilder::kEncoder2, m_parts.adapter(kBalanceYId), kEncoderTravel,
                          kBalanceStep);
    builder.popOnHide(balanceDial, CTreeBuilder::kEncoder2);
    balanceDial->setMode(UIF::CUIFValueButton::kModeReset);
    // The number is a child of the dial, so its place counts from the dial's corner, and it reads
    // the same adapter that the keys change.
    CTreeBuilder::attach(balanceDial, Parts::panel({48, 8, 44, 32}, styleTextFont5ThreeStates, false, kValueHelp,
                                                   m_parts.adapter(kBalanceYId)));
    CTreeBuilder::attach(balance, balanceDial);
    CTreeBuilder::attach(body, balance);
    return body;
}

UIF::CUIFPanel* CSewIDialogValuePages::darningLengthBody()
{
    auto* body = Parts::panel({16, 43, 218, 221}, styleNormalFrameThin, true);
    // There is no inner panel on this page: the body itself carries the fader, and its slide is
    // 330 instead of 300.
    CTreeBuilder::fader(body, 0, kDarningSlide, 0, kBodySlideMs);
    auto* lengthDial =
        dial({108, 6, 106, 48}, kDarningLengthId, styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTH, kValueHelp, Parts::kPlain);
    // The encoders use the step of the keys, 0.5, so a value set one way can be reached the other
    // way.
    bindBothEncoders(lengthDial, kDarningLengthId, kDarningStep);
    CTreeBuilder::attach(lengthDial, Parts::panel({50, 9, 40, 29}, styleTextFont5TwoStates, false, kValueHelp,
                                                  m_parts.adapter(kDarningLengthId)));
    CTreeBuilder::attach(body, lengthDial);
    CTreeBuilder::attach(body, stepKey({108, 56, 52, 48}, kDarningLengthId, -kDarningStep,
                                       styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS, nullptr, Parts::kPlain));
    CTreeBuilder::attach(body, stepKey({162, 56, 52, 48}, kDarningLengthId, kDarningStep,
                                       styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS, nullptr, Parts::kPlain));
    // The 3 wide bar at 64 has its middle at 65.5, and so do the 15 wide panel at 58 and the 43
    // wide panel at 44. Moving the bar sideways means moving both by the same amount, or they no
    // longer sit on it.
    CTreeBuilder::attach(body, sliderScale(kDarningLengthId, {{1, 8, 102, 202},
                                                              styleBUTTONIDIALOGSLIDERSCALEDARNINGLENGTH,
                                                              {64, 20, 3, 161},
                                                              {69, 20, 3, 161},
                                                              {58, 86, 15, 15},
                                                              {44, 110, 43, 43},
                                                              {30, 16, 66, 169},
                                                              nullptr}));
    return body;
}

UIF::CUIFPanel* CSewIDialogValuePages::slitBody()
{
    // No minus or plus: the encoders change the width, the dial resets it.
    auto* body = Parts::panel({15, 45, 180, 210}, styleNormalFrameFlat, true);
    auto* slit = Parts::panel({0, 0, 180, 210}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(slit, 0, kBodySlide, 0, kBodySlideMs);
    auto* picture = Parts::panel({57, 10, 102, 144}, styleICONBUTTONHOLEDIMENSIONSSLIT, true);
    // One decimal is enough because the step is 0.1: going from 0.5 to 0.6 changes the text from
    // "0.5 mm" to "0.6 mm". The dial below shows the same value a second time.
    CTreeBuilder::attach(picture, Parts::panel({22, 7, 58, 16}, styleFrame1States02_5, false, kValueHelp,
                                               new UIF::CUIFNumericTextPresentationModel(
                                                   m_parts.adapter(kCuttingSpaceWidthId), "%.1f mm", kSlitStep)));
    CTreeBuilder::attach(slit, picture);
    auto* widthDial = dial({56, 158, 106, 48}, kCuttingSpaceWidthId, styleBUTTONIDIALOGVALUEEDITDIALNORMALBOTH,
                           kValueHelp, Parts::kPlain);
    // With no keys on this page these bindings are what changes the width, so leaving them out
    // would reduce the page to a reset.
    bindBothEncoders(widthDial, kCuttingSpaceWidthId, kSlitStep);
    CTreeBuilder::attach(widthDial, Parts::panel({48, 8, 44, 32}, styleTextFont5TwoStates, false, kValueHelp,
                                                 m_parts.adapter(kCuttingSpaceWidthId)));
    CTreeBuilder::attach(slit, widthDial);
    CTreeBuilder::attach(body, slit);
    return body;
}

UIF::CUIFPanel* CSewIDialogValuePages::patternExtendBody()
{
    auto* body = Parts::panel({13, 45, 221, 215}, styleNormalFrameFlat, true);
    auto* extend = Parts::panel({0, 0, 221, 215}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(extend, 0, kBodySlide, 0, kBodySlideMs);

    // Made directly instead of with stepKey, which would switch wrapping off and turn on repeat.
    auto* whole = m_parts.valueButton({3, 162, 106, 48}, m_parts.adapter(kElongationFactorId),
                                      styleBUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM, "w4863", kEnabled);
    whole->setStep(kFactorWholeStep);
    CTreeBuilder::attach(extend, whole);
    // The factor shown in percent.
    auto* factorDial = dial({110, 4, 106, 48}, kElongationFactorId, styleICON_06_004_01, "w4864", kEnabled);
    // The parameter stays a factor and only the text is scaled: 0.85 times 100 is shown as "85 %".
    // One key step of 0.01 is thus one percent, which is why the text needs no decimals and is
    // given a step of 1.0.
    CTreeBuilder::attach(
        factorDial, Parts::panel({44, 7, 53, 34}, styleTextFont5TwoStates, false, nullptr,
                                 new UIF::CUIFNumericTextPresentationModel(
                                     new UIF::CUIFMultipliedValueModel(m_parts.adapter(kElongationFactorId), kPercent),
                                     "%.0f %%", 1.0f)));
    CTreeBuilder::attach(extend, factorDial);
    CTreeBuilder::attach(extend,
                         stepKey({111, 54, 52, 48}, kElongationFactorId, -kFactorStep,
                                 styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS, "w4867", kEnabled));
    CTreeBuilder::attach(extend, stepKey({165, 54, 52, 48}, kElongationFactorId, kFactorStep,
                                         styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS, "w4866", kEnabled));
    // Laid out like the darning scale but with its own middle: the bar at 50, the 15 wide panel at
    // 44 and the 43 wide panel at 30 share 51.5.
    CTreeBuilder::attach(extend, sliderScale(kElongationFactorId, {{5, 5, 102, 152},
                                                                   styleBUTTONIDIALOGSLIDERSCALEELONGATION,
                                                                   {50, 21, 3, 112},
                                                                   {55, 21, 3, 112},
                                                                   {44, 39, 15, 15},
                                                                   {30, 65, 43, 43},
                                                                   {19, 13, 64, 125},
                                                                   "w4865"}));

    // The density, where the pattern has one.
    auto* density =
        Parts::panel({0, 0, 106, 100}, styleNormalFrameThin, true, nullptr, m_parts.adapter(kStitchDensityId));
    // Placed relative to the density panel, not the page; the deck that later holds the panel
    // moves the whole group to 110, 112.
    auto* densityDial = dial({0, 0, 106, 48}, kStitchDensityId, styleICON_06_037_02, "w4882", kEnabled);
    // Two decimals are needed for the step of 0.05; with one, a change from 0.25 to 0.30 could not
    // be read properly.
    CTreeBuilder::attach(densityDial, Parts::panel({44, 7, 53, 34}, styleTextFont5TwoStates, false, nullptr,
                                                   new UIF::CUIFNumericTextPresentationModel(
                                                       m_parts.adapter(kStitchDensityId), "%.2f mm", kDensityStep)));
    CTreeBuilder::attach(density, densityDial);
    CTreeBuilder::attach(density,
                         stepKey({1, 50, 52, 48}, kStitchDensityId, -kDensityStep,
                                 styleBUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS_DISABLEDMINUS, "w4880", kEnabled));
    CTreeBuilder::attach(density, stepKey({55, 50, 52, 48}, kStitchDensityId, kDensityStep,
                                          styleBUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS, "w4881", kEnabled));
    // The deck has the same 106 by 100 size as the density panel, so the panel fills its card
    // exactly. Resizing one calls for resizing the other and keeping the dial and both keys
    // inside.
    CTreeBuilder::attach(extend, Parts::oneCardDeck({110, 112, 106, 100}, styleNormalFrameThin, density));
    CTreeBuilder::attach(body, extend);
    return body;
}

UIF::CUIFPanel* CSewIDialogValuePages::subdividerBody()
{
    static constexpr SSubdivider kSubdividers[] = {
        {11, styleICON_06_014_02, "w0453", 35},
        {70, styleICON_06_014_03, "w0233", 32},
        {129, styleICON_12_015_01, "w0229", 31},
    };
    // Can be null; the page then still shows its buttons, but they get no action to select a
    // pattern.
    UICSew::CUICSewControl* const control = m_parts.window().getSewControl();
    auto* body = Parts::panel({11, 45, 173, 210}, styleNormalFrameFlat, true);
    auto* subdividers = Parts::panel({0, 0, 173, 210}, styleNormalFrameFlat, true);
    CTreeBuilder::fader(subdividers, 0, kBodySlide, 0, kBodySlideMs);
    for (const SSubdivider& row : kSubdividers) {
        // The null model gives each button a model of its own, so the three do not influence each
        // other; their enabling still follows the shared selection type.
        auto* button = m_parts.actionButton({85, row.y, 52, 48}, nullptr, row.look, row.help, kEnabled);
        if (control != nullptr) {
            // The controller hands the action out with a reference for us.
            UICSew::CUICSewControl::CActionSelectUtilityPattern* const select =
                control->createActionSelectUtilityPattern(row.entry);
            // The action is added before our reference is released; the other way round it could
            // be destroyed before the button has it.
            button->addClickAction(select);
            select->release();
        }
        // Stands outside the check for the controller, so the buttons behave alike when pressed
        // whether or not they have an action.
        button->clearPressedFeedback();
        CTreeBuilder::attach(subdividers, button);
    }
    CTreeBuilder::attach(body, subdividers);
    return body;
}

}  // namespace UIM43
