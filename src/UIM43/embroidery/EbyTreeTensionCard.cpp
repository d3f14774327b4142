// The content of the embroidery window's thread-tension card (mode card 2): the user card with the tension gauge, the tension keys and the offset reset; the service card with the calibration picture and, in expert mode, the actuator's step offsets; the debug card with both and the live diagnostics. The debug mode chooses the debug card, else the run mode the service card (Service) or the user card.
#include "UIM43/shared/CTreeBuilder.h"
#include "UIM43/embroidery/CUIWinEmbroidery.h"
#include "UIM43/embroidery/EbyTreeSteps.h"
#include "UIM43/embroidery/EmbroideryLooks.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/service/ServiceStyles.h"
#include "UIM43/sewing/SewingLooks.h"
#include "UIM43/shared/SharedLooks.h"
#include "UIM43/regulator/ZrgTreeParts.h"

#include "UICI/CUIParamAdapter.h"
#include "UICSrc/CUICSrcModelTTACalibration.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIModelObservables.h"
#include "UICUtil/CUIModelSYMRunMode.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFList.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <array>
#include <span>

namespace UIM43 {

namespace {

using Look = CTreeBuilder::Look;
using zrgparts::SBox;

constexpr std::int16_t kContentWidth = 432;
constexpr std::int16_t kHeight = CUIWinEmbroidery::kHeight;

constexpr std::int32_t kThreadTension = 131;
constexpr std::int32_t kThreadTensionOffset = 16;
constexpr std::int32_t kSpecialThreadType = 574;
constexpr std::int32_t kRawThreadTension = 300;
constexpr std::int32_t kTensionAdjustment = 257;
constexpr std::int32_t kExpertMode = 695;
constexpr std::int32_t kLowerStepsOffset = 630;
constexpr std::int32_t kHigherStepsOffset = 629;
constexpr std::int32_t kHighestStepsOffset = 632;

// The run mode whose card is the service technician's.
constexpr std::int32_t kServiceRunMode = 2;
constexpr float kTensionStep = 0.025f;
constexpr float kOffsetStep = 1.0f;
// A knob turn over the whole range: 32 steps a rotation.
constexpr float kWholeRange = 0.0f;
constexpr const char* kValueHelp = "w4744";
constexpr const char* kThreadTypeHelp = "t098";
constexpr const char* kSaveSettings = "CMsgPARSaveParameterSettings";
constexpr const char* kDecrementScript = "servicescriptsstandard.zip|_dec_tta_service_offset.xml";
constexpr const char* kIncrementScript = "servicescriptsstandard.zip|_inc_tta_service_offset.xml";

// The tension gauge of the user card: the thin bars move the present-value
// mark (kit id 1) and the default mark (kit id 2), the wide one takes touches.
constexpr zrgparts::SSlider kTensionGauge{{144, 51, 102, 202}, ebyStyle274,       {64, 21, 3, 161},
                                          styleWhiteSelected,  {69, 21, 3, 161},  styleNormalSelectedFlat,
                                          {58, 86, 15, 15},    {44, 110, 43, 43}, {30, 16, 66, 169},
                                          ebyStyle260,         ebyStyle261};

// Where an instance of the tension control puts its value, minus and plus keys.
struct STensionControl {
    SBox value;
    SBox minus;
    SBox plus;
};

constexpr STensionControl kBarControl{{89, 0, 106, 48}, {35, 0, 52, 48}, {197, 0, 52, 48}};
constexpr STensionControl kUserControl{{250, 49, 106, 48}, {250, 99, 52, 48}, {304, 99, 52, 48}};

// The offset editor's parts, as each instance adds them.
enum class EOffsetPart : std::uint8_t {
    kLowerPanel,
    kHigherPanel,
    kHighestPanel,
    kLowerMinus,
    kLowerPlus,
    kHigherMinus,
    kHigherPlus,
    kHighestMinus,
    kHighestPlus,
    kScriptMinus,
    kScriptPlus,
    kFooter
};

// The expert deck's card of the service card, then the rest below it.
constexpr EOffsetPart kServiceExpertParts[] = {
    EOffsetPart::kHighestPanel, EOffsetPart::kHigherPanel,  EOffsetPart::kLowerPanel,
    EOffsetPart::kHighestPlus,  EOffsetPart::kHighestMinus, EOffsetPart::kHigherPlus,
    EOffsetPart::kHigherMinus,  EOffsetPart::kLowerPlus,    EOffsetPart::kLowerMinus};
constexpr EOffsetPart kScriptParts[] = {EOffsetPart::kScriptMinus, EOffsetPart::kScriptPlus, EOffsetPart::kFooter};
// The debug card's editor, without the expert deck.
constexpr EOffsetPart kDebugParts[] = {
    EOffsetPart::kLowerMinus,   EOffsetPart::kLowerPlus,   EOffsetPart::kHigherMinus, EOffsetPart::kHigherPlus,
    EOffsetPart::kHighestMinus, EOffsetPart::kHighestPlus, EOffsetPart::kLowerPanel,  EOffsetPart::kHigherPanel,
    EOffsetPart::kHighestPanel, EOffsetPart::kScriptMinus, EOffsetPart::kScriptPlus,  EOffsetPart::kFooter};

// The five special thread types (`EBY_SPECIAL_THREAD_TYPE` 0 to 4).
struct SThreadType {
    SBox box;
    Look look;
};

constexpr std::array<SThreadType, 5> kThreadTypes{{{{9, 16, 57, 18}, ebyStyle360},
                                                   {{71, 16, 57, 18}, ebyStyle361},
                                                   {{9, 40, 57, 18}, ebyStyle362},
                                                   {{71, 40, 57, 18}, ebyStyle363},
                                                   {{9, 63, 57, 18}, ebyStyle364}}};

UIF::CUIFPanel* panel(const SBox& box, Look look, bool container = false, UIF::CUIFPresentationModel* model = nullptr)
{
    auto* made = model != nullptr ? new UIF::CUIFPanel(box.x, box.y, box.width, box.height, model)
                                  : new UIF::CUIFPanel(box.x, box.y, box.width, box.height);
    return CTreeBuilder::shape(made, look, container);
}

UICUtil::CUIActionSendMsg* saveSettings()
{
    return new UICUtil::CUIActionSendMsg(kSaveSettings, "");
}

// Each variant's close button and title symbol.
UIF::CUIFActionButton* closeButton(CTreeBuilder& builder, CUIWinEmbroidery& window)
{
    auto* close = CTreeBuilder::shape(new UIF::CUIFActionButton(389, 3, 39, 39), ebyStyle429, false);
    EbyTree::clickOnRelease(close);
    builder.selectCard(close, CTreeBuilder::EWhen::kClick, window.modeDeck(), 0);
    return close;
}

UIF::CUIFPanel* titleSymbol()
{
    return panel({9, 3, 56, 39}, ebyStyle272);
}

// The tension value (a click resets it; the knobs move it while shown) and
// the minus and plus keys, added to `parent` in that order.
void addTensionControl(CTreeBuilder& builder, CUIWinEmbroidery& window, UIF::CUIFWidget* parent,
                       const STensionControl& at)
{
    UICI::CUIParamAdapter* const tension = window.parameterAdapter(kThreadTension);
    auto* value =
        CTreeBuilder::shape(new UIF::CUIFValueButton(at.value.x, at.value.y, at.value.width, at.value.height, tension),
                            ebyStyle317, true, kValueHelp);
    value->setMode(UIF::CUIFValueButton::kModeReset);
    builder.pushParameter(value, CTreeBuilder::kEncoder1, tension, kWholeRange, kTensionStep);
    builder.popOnHide(value, CTreeBuilder::kEncoder1);
    builder.pushParameter(value, CTreeBuilder::kEncoder2, tension, kWholeRange, kTensionStep);
    builder.popOnHide(value, CTreeBuilder::kEncoder2);
    CTreeBuilder::attach(value, CTreeBuilder::shape(new UIF::CUIFPanel(50, 9, 40, 29, tension), styleTextFont5TwoStates,
                                                    false, kValueHelp));
    CTreeBuilder::attach(parent, value);
    CTreeBuilder::attach(parent, zrgparts::stepKey(at.minus.x, at.minus.y, tension, -kTensionStep, ebyStyle318));
    CTreeBuilder::attach(parent, zrgparts::stepKey(at.plus.x, at.plus.y, tension, kTensionStep, ebyStyle319));
}

// One part of the offset editor: the three offsets, their keys (each saves
// the settings when released) and the two script keys, which step nothing
// and run their script when released.
UIF::CUIFWidget* offsetPart(CUIWinEmbroidery& window, EOffsetPart part)
{
    struct SKey {
        SBox box;
        Look look;
        std::int32_t id;
        float step;
    };
    auto key = [&window](const SKey& at) {
        return zrgparts::stepKey(at.box.x, at.box.y, window.parameterAdapter(at.id), at.step, at.look);
    };
    auto saving = [](UIF::CUIFValueButton* button) {
        button->addReleaseAction(saveSettings());
        return button;
    };
    auto script = [](UIF::CUIFValueButton* button, const char* name) {
        button->addReleaseAction(new UICUtil::CUIActionExecuteCmd(name));
        return button;
    };
    switch (part) {
    case EOffsetPart::kLowerPanel:
        return panel({53, 5, 20, 40}, ebyStyle386, false, window.parameterAdapter(kLowerStepsOffset));
    case EOffsetPart::kHigherPanel:
        return panel({53, 55, 20, 40}, ebyStyle386, false, window.parameterAdapter(kHigherStepsOffset));
    case EOffsetPart::kHighestPanel:
        return panel({53, 104, 20, 40}, ebyStyle386, false, window.parameterAdapter(kHighestStepsOffset));
    case EOffsetPart::kLowerMinus:
        return saving(key({{0, 1, 52, 48}, ebyStyle318, kLowerStepsOffset, -kOffsetStep}));
    case EOffsetPart::kLowerPlus:
        return saving(key({{74, 1, 52, 48}, ebyStyle319, kLowerStepsOffset, kOffsetStep}));
    case EOffsetPart::kHigherMinus:
        return saving(key({{0, 50, 52, 48}, ebyStyle318, kHigherStepsOffset, -kOffsetStep}));
    case EOffsetPart::kHigherPlus:
        return saving(key({{74, 50, 52, 48}, ebyStyle319, kHigherStepsOffset, kOffsetStep}));
    case EOffsetPart::kHighestMinus:
        return saving(key({{0, 99, 52, 48}, ebyStyle318, kHighestStepsOffset, -kOffsetStep}));
    case EOffsetPart::kHighestPlus:
        return saving(key({{74, 99, 52, 48}, ebyStyle319, kHighestStepsOffset, kOffsetStep}));
    case EOffsetPart::kScriptMinus:
        return script(key({{0, 173, 52, 48}, ebyStyle318, kLowerStepsOffset, 0.0f}), kDecrementScript);
    case EOffsetPart::kScriptPlus:
        return script(key({{74, 173, 52, 48}, ebyStyle319, kLowerStepsOffset, 0.0f}), kIncrementScript);
    case EOffsetPart::kFooter:
        return panel({2, 144, 122, 30}, ebyStyle320);
    }
    return nullptr;
}

void addOffsetParts(CUIWinEmbroidery& window, UIF::CUIFWidget* parent, std::span<const EOffsetPart> parts)
{
    for (const EOffsetPart part : parts) {
        CTreeBuilder::attach(parent, offsetPart(window, part));
    }
}

// The live diagnostics, shown only in the debug mode: the tension
// actuator's position, the offset, the adjustment and the raw tension;
// `width` is that of the list and the three values.
UIF::CUIFPanel* diagnosticsPanel(CUIWinEmbroidery& window, const SBox& box, std::int16_t listWidth,
                                 std::int16_t valueWidth)
{
    auto* diagnostics = panel(box, ebyStyle275, true, UICI::IUIWinAdapter::createDebugVisibleModel());
    auto* position =
        CTreeBuilder::shape(new UIF::CUIFList(2, 15, listWidth, 17, new UICUtil::CUIModelObservables("TTA-Pos")),
                            styleNormalFrame7Grey, true);
    position->setPageSize(1);
    auto* item = CTreeBuilder::shape(new UIF::CUIFActionButton(0, 0, 143, 17), ebyStyle359, false);
    item->setName("self");
    position->addItem(item);
    CTreeBuilder::attach(diagnostics, position);
    CTreeBuilder::attach(
        diagnostics, panel({1, 54, valueWidth, 17}, ebyStyle321, false, window.parameterAdapter(kThreadTensionOffset)));
    CTreeBuilder::attach(
        diagnostics, panel({1, 73, valueWidth, 17}, ebyStyle322, false, window.parameterAdapter(kTensionAdjustment)));
    CTreeBuilder::attach(
        diagnostics, panel({1, 35, valueWidth, 17}, ebyStyle323, false, window.parameterAdapter(kRawThreadTension)));
    return diagnostics;
}

// The special thread types: each key sets its type and saves when released;
// the key of the present type shows selected.
UIF::CUIFPanel* threadTypes(CUIWinEmbroidery& window)
{
    auto* types = panel({5, 94, 136, 86}, ebyStyle324, true);
    UICI::CUIParamAdapter* const type = window.parameterAdapter(kSpecialThreadType);
    float fixed = 0.0f;
    for (const SThreadType& each : kThreadTypes) {
        auto* key =
            CTreeBuilder::shape(new UIF::CUIFValueButton(each.box.x, each.box.y, each.box.width, each.box.height, type),
                                each.look, false, kThreadTypeHelp);
        key->addReleaseAction(saveSettings());
        key->setWrapAround(false);
        key->setStep(0.0f);
        key->setFixedValue(fixed);
        fixed += 1.0f;
        CTreeBuilder::attach(types, key);
    }
    return types;
}

// A deck over the expert mode: card 0 `plain`, card 1 `expert`.
UIF::CUIFCardDeck* expertDeck(CUIWinEmbroidery& window, const SBox& box, UIF::CUIFPanel* plain, UIF::CUIFPanel* expert)
{
    auto* deck = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(box.x, box.y, box.width, box.height, window.parameterAdapter(kExpertMode)),
        styleNormalTextFont5, true);
    CTreeBuilder::rangeDeck(deck, 2);
    CTreeBuilder::attach(deck, plain);
    CTreeBuilder::attach(deck, expert);
    return deck;
}

UIF::CUIFPanel* serviceCard(CTreeBuilder& builder, CUIWinEmbroidery& window)
{
    auto* card = panel({0, 0, kContentWidth, kHeight}, ebyStyle006, true);
    card->setUserValueFromInt(kServiceRunMode);
    CTreeBuilder::attach(card, closeButton(builder, window));
    CTreeBuilder::attach(card, titleSymbol());
    constexpr SBox kPicture{0, 0, 282, 172};
    CTreeBuilder::attach(card,
                         expertDeck(window, {143, 43, 282, 172}, panel(kPicture, styleGreyPanel),
                                    panel(kPicture, styleGreyPanel, false, new UICSrc::CUICSrcModelTTACalibration)));
    auto* bar = panel({143, 217, 282, 48}, ebyStyle273, true);
    addTensionControl(builder, window, bar, kBarControl);
    CTreeBuilder::attach(card, bar);

    auto* offsets = panel({14, 43, 127, 222}, ebyStyle273, true);
    constexpr SBox kEditor{0, 0, 127, 148};
    auto* editor = panel(kEditor, styleNormalFrameFlat, true);
    addOffsetParts(window, editor, kServiceExpertParts);
    CTreeBuilder::attach(offsets, expertDeck(window, kEditor, panel(kEditor, styleNormalFrameFlat), editor));
    addOffsetParts(window, offsets, kScriptParts);
    CTreeBuilder::attach(card, offsets);
    return card;
}

UIF::CUIFPanel* userCard(CTreeBuilder& builder, CUIWinEmbroidery& window)
{
    UICI::CUIParamAdapter* const tension = window.parameterAdapter(kThreadTension);
    UICI::CUIParamAdapter* const offset = window.parameterAdapter(kThreadTensionOffset);
    auto* card = panel({0, 0, kContentWidth, kHeight}, ebyStyle006, true);

    // The offset's reset, there only while the offset is off its default;
    // the settings are saved when it goes.
    auto* reset =
        CTreeBuilder::shape(new UIF::CUIFCardDeck(23, 49, 106, 48, new UIF::CUIFSelectedValueModel(offset, false)),
                            styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(reset, 2);
    CTreeBuilder::attach(reset, panel({0, 0, 106, 48}, styleNormalFrameFlat));
    auto* resetCard = panel({0, 0, 106, 48}, styleNormalFrameFlat, true);
    auto* resetKey =
        CTreeBuilder::shape(new UIF::CUIFValueButton(0, 0, 106, 48, offset), ebyStyle358, true, kValueHelp);
    resetKey->addHideAction(saveSettings());
    resetKey->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(resetKey, CTreeBuilder::shape(new UIF::CUIFPanel(44, 9, 35, 28, offset),
                                                       styleTextFont5TwoStates, false, kValueHelp));
    CTreeBuilder::attach(resetCard, resetKey);
    CTreeBuilder::attach(reset, resetCard);
    CTreeBuilder::attach(card, reset);

    CTreeBuilder::attach(card, closeButton(builder, window));
    CTreeBuilder::attach(card, zrgparts::slider(kTensionGauge, tension, tension));
    addTensionControl(builder, window, card, kUserControl);
    auto* diagnostics = diagnosticsPanel(window, {254, 158, 146, 183}, 143, 144);
    CTreeBuilder::attach(diagnostics, threadTypes(window));
    CTreeBuilder::attach(card, diagnostics);
    CTreeBuilder::attach(card, titleSymbol());
    return card;
}

UIF::CUIFPanel* debugCard(CTreeBuilder& builder, CUIWinEmbroidery& window)
{
    auto* card = panel({0, 0, kContentWidth, kHeight}, ebyStyle006, true);
    CTreeBuilder::attach(card, closeButton(builder, window));
    CTreeBuilder::attach(card, titleSymbol());
    auto* picture = panel({143, 43, 282, 172}, styleGreyPanel, true, new UICSrc::CUICSrcModelTTACalibration);
    CTreeBuilder::attach(picture, diagnosticsPanel(window, {170, 74, 111, 96}, 108, 108));
    CTreeBuilder::attach(card, picture);
    auto* bar = panel({143, 217, 282, 48}, ebyStyle273, true);
    addTensionControl(builder, window, bar, kBarControl);
    CTreeBuilder::attach(card, bar);
    auto* offsets = panel({14, 43, 127, 222}, ebyStyle273, true);
    addOffsetParts(window, offsets, kDebugParts);
    CTreeBuilder::attach(card, offsets);
    return card;
}

}  // namespace

void CUIWinEmbroidery::buildTensionContent(CTreeBuilder& builder, UIF::CUIFPanel* content)
{
    // The debug card while the debug mode is on; otherwise the run mode
    // chooses: the service card in Service, the user card in every other.
    auto* debug = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(0, 0, kContentWidth, kHeight,
                              new UIF::CUIFValueVisibleModel(UICI::IUIWinAdapter::createDebugVisibleModel())),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(debug, 2);
    auto* normal = panel({0, 0, kContentWidth, kHeight}, ebyStyle006, true);
    auto* byRunMode = CTreeBuilder::shape(new UIF::CUIFCardDeck(0, 0, kContentWidth, kHeight, getModelRunMode()),
                                          styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(byRunMode, 2, UIF::CUIFCardDeck::kModeUserValueOrLast);
    CTreeBuilder::attach(byRunMode, serviceCard(builder, *this));
    CTreeBuilder::attach(byRunMode, userCard(builder, *this));
    CTreeBuilder::attach(normal, byRunMode);
    CTreeBuilder::attach(debug, normal);
    CTreeBuilder::attach(debug, debugCard(builder, *this));
    CTreeBuilder::attach(content, debug);
}

}  // namespace UIM43
