// The light and display pages of the service page deck: "2f Keyboard Lights" (each key LED lit while its picture is
// held), "2e Test RGB-Display" (the colour picture) and "2h Light" (the sewing light's switch and brightness, by
// buttons and by knob 1).
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"
#include "UIM43/sewing/SewingLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICUtil/CUIActionExecuteCmd.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <string>

namespace UIM43 {

namespace {

// The key LEDs: the pattern-end key, the start/stop key's green and red light.
constexpr std::int32_t kPatternEndLed = 2;
constexpr std::int32_t kStartStopRedLed = 3;
constexpr std::int32_t kStartStopGreenLed = 4;
// `VXK_SEWING_LIGHT_BRIGHTNESS` and `VXK_SEWING_LIGHT_IS_ON`.
constexpr std::int32_t kLightBrightnessId = 321;
constexpr std::int32_t kLightOnId = 322;
// Knob 1 sweeps the brightness's whole range in this much turning.
constexpr float kLightKnobDegrees = 500.0f;
constexpr std::int16_t kKeyButtonWidth = 75;
constexpr std::int16_t kKeyButtonHeight = 58;
constexpr std::int16_t kLightCardWidth = 405;
constexpr std::int16_t kLightCardHeight = 53;

// The command script that switches LED `led` on or off, as the command
// reader takes it.
UICUtil::CUIActionExecuteCmd* ledAction(std::int32_t led, bool on)
{
    const std::string script =
        "<OBJECT><CCmdComposite ID=\"0\" VERSION=\"0\"><Commands SIZE=\"1\"><Element "
        "TYPE=\"CCmdMsg\"><Message TYPE=\"CMsgKICActivateLED\"><LEDID>" +
        std::to_string(led) + "</LEDID><Activate>" + (on ? "1" : "0") +
        "</Activate></Message></Element></Commands></CCmdComposite></OBJECT>";
    return new UICUtil::CUIActionExecuteCmd(script.c_str());
}

// The key's LED on while it is held, off once it is let go.
void lightWhileHeld(UIF::CUIFWidget* key, std::int32_t led)
{
    key->addPressAction(ledAction(led, true));
    key->addReleaseAction(ledAction(led, false));
}

}  // namespace

UIF::CUIFPanel* CServiceTreeBuild::buildKeyboardLightsPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle2fKeyboardLights");
    okButton(page);
    pageEscButton(page);

    UIF::CUIFPanel* const keys = flatPanel(0, 45, kWidth, 178, true);
    CTreeBuilder::attach(keys, panel(198, 2, kTileWidth, kTileHeight, "styleTile2fKeyboardLights"));
    UIF::CUIFPanel* const holder = panel(126, 83, kKeyButtonWidth, kKeyButtonHeight, "styleIndicatorCardFrame", true);
    UIF::CUIFActionButton* const patternEnd =
        button(nullptr, 0, 0, kKeyButtonWidth, kKeyButtonHeight, "styleIndicatorExtButtonPatternEnd");
    lightWhileHeld(patternEnd, kPatternEndLed);
    CTreeBuilder::attach(holder, patternEnd);
    CTreeBuilder::attach(keys, holder);
    // Each showing puts the start/stop key's lights out, green first.
    UIF::CUIFActionButton* const green =
        button(nullptr, 269, 83, kKeyButtonWidth, kKeyButtonHeight, "styleKeyStartStopLedGreen");
    green->addShowAction(ledAction(kStartStopGreenLed, false));
    lightWhileHeld(green, kStartStopGreenLed);
    CTreeBuilder::attach(keys, green);
    UIF::CUIFActionButton* const red =
        button(nullptr, 362, 83, kKeyButtonWidth, kKeyButtonHeight, "styleKeyStartStopLedRed");
    red->addShowAction(ledAction(kStartStopRedLed, false));
    lightWhileHeld(red, kStartStopRedLed);
    CTreeBuilder::attach(keys, red);
    CTreeBuilder::attach(page, keys);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildRgbTestPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleBar(page, "styleTitle2eTestRGBDisplay");
    okButton(page);
    pageEscButton(page);
    CTreeBuilder::attach(page, panel(0, 45, kWidth, 178, "stylePictureTestRGB"));
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSewingLightPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle2hLight", "styleTile2hLight");
    UIF::CUIFActionButton* const ok = okButton(page);
    if (UIF::IUIFActionCB* const save = m_window.getActionParamApplyAndSave()) {
        ok->addClickAction(save);
    }
    pageEscButton(page);

    UIF::CUIFPanel* const frame = panel(6, 109, 465, 56, "styleBlackCutCornerFrame", true);
    auto* const lightSwitch = styled(new UIF::CUIFValueButton(5, 5, 50, 44, m_window.parameterAdapter(kLightOnId)),
                                     "styleValueKeySewingLight");
    lightSwitch->setStep(1.0f);
    lightSwitch->setWrapAround(true);
    CTreeBuilder::attach(frame, lightSwitch);

    // The brightness controls while the light is on, nothing while it is off.
    auto* const brightness = CTreeBuilder::shape(
        new UIF::CUIFCardDeck(56, 1, kLightCardWidth, kLightCardHeight, m_window.parameterAdapter(kLightOnId)),
        styleNormalFrameFlat, true);
    CTreeBuilder::rangeDeck(brightness, 2);
    CTreeBuilder::attach(brightness, flatPanel(0, 0, kLightCardWidth, kLightCardHeight, false));
    UIF::CUIFPanel* const controls = flatPanel(0, 0, kLightCardWidth, kLightCardHeight, true);
    auto* const reset = styled(new UIF::CUIFValueButton(321, 3, 83, 46, m_window.parameterAdapter(kLightBrightnessId)),
                               "styleValueDefaultPlain");
    reset->setName("reset");
    reset->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(controls, reset);
    CTreeBuilder::attach(controls, stepButton(257, 3, 60, 46, "styleValuePlus", kLightBrightnessId, 1.0f));
    CTreeBuilder::attach(controls, stepButton(147, 3, 60, 46, "styleValueMinus", kLightBrightnessId, -1.0f));
    // Knob 1 drives the brightness while the controls show.
    UIF::CUIFPanel* const knob = panel(210, 7, 45, 40, "stylePictureKnobStitchWidth");
    m_builder.pushParameter(knob, CTreeBuilder::kEncoder1, m_window.parameterAdapter(kLightBrightnessId),
                            kLightKnobDegrees, 0.0f);
    m_builder.popOnHide(knob, CTreeBuilder::kEncoder1);
    CTreeBuilder::attach(controls, knob);
    UIF::CUIFPanel* const bars = flatPanel(5, 15, 135, 23, true);
    CTreeBuilder::attach(bars,
                         styled(new UIF::CUIFBarGraph(2, 1, 132, 16, m_window.parameterAdapter(kLightBrightnessId)),
                                "styleLightBarWithValue"));
    auto* const defaultMark = styled(
        new UIF::CUIFBarGraph(2, 18, 132, 5, m_window.parameterAdapter(kLightBrightnessId)), "styleLightBarThin");
    defaultMark->setShowReferenceValue(true);
    CTreeBuilder::attach(bars, defaultMark);
    CTreeBuilder::attach(bars, CTreeBuilder::shape(new UIF::CUIFPanel(0, 0, 135, 23), styleNormalFrame7Grey, false));
    CTreeBuilder::attach(controls, bars);
    CTreeBuilder::attach(brightness, controls);
    CTreeBuilder::attach(frame, brightness);
    CTreeBuilder::attach(page, frame);
    return page;
}

}  // namespace UIM43
