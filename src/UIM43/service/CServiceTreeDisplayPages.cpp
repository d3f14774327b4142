// The display and speaker pages of the service page deck: "2a Display" (touch calibration), "2b Display"
// (brightness with buttons and knob 1), the black and the white screen check, and "4i Speaker" (the repeating test
// sound).
#include "UIM43/service/CServiceTreeBuild.h"

#include "UIM43/service/CUIWinService.h"
#include "UIM43/msgbox/MsgBoxLooks.h"

#include "UICI/CUIParamAdapter.h"
#include "UICI/IUIAction.h"
#include "UICUtil/CUIActionChangeParameter.h"
#include "UICUtil/CUIActionParamApplyAndSave.h"
#include "UICUtil/CUIAudioOutputDevice.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFCardDeck.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

namespace UIM43 {

namespace {

// `SRC_CALIBRATION_PDC_DONE`, set by OK after the touch calibration.
constexpr std::int32_t kTouchCalibrationDoneId = 273;
// `VXK_DISPLAY_BRIGHTNESS`.
constexpr std::int32_t kBrightnessId = 75;
// Knob 1 sweeps the brightness's whole range in one turn.
constexpr float kBrightnessKnobDegrees = 360.0f;
// The deck, both its cards and both keys share this size, so each key fills its card and the
// switch looks like one key changing its text.
constexpr std::int16_t kCardWidth = 300;
constexpr std::int16_t kCardHeight = 46;
// These are card positions in the deck, given by the order of the attach calls in
// buildSpeakerPage. Attaching the stop card first would make each key lead to the wrong card.
constexpr std::int32_t kSpeakerStartCard = 0;
constexpr std::int32_t kSpeakerStopCard = 1;

// Adds `action` to the click actions when the area has it (the sound player
// may be missing).
void addClick(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    // A null action leaves the widget as it is: the key still shows and runs whatever other click
    // actions it has.
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

}  // namespace

void CServiceTreeBuild::titleAndPicture(UIF::CUIFWidget* page, const char* title, const char* picture)
{
    titleBar(page, title);
    picturePanel(page, picture);
}

// The calibration itself belongs to the window's action behind the big key. This page only adds
// the done mark and the save to OK, while ESC gets neither.
UIF::CUIFPanel* CServiceTreeBuild::buildTouchCalibrationPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle2aDisplay", "styleTile2aDisplay");
    UIF::CUIFActionButton* const calibrate = button(nullptr, 87, 126, 300, 46, "styleKeyCalibrateDisplay");
    addClick(calibrate, m_window.calibrateTouchAction());
    CTreeBuilder::attach(page, calibrate);
    UIF::CUIFActionButton* const ok = okButton(page);
    // The same pair as in markDoneAndSave, in the same order: the done value is set ahead of the
    // save, so that the save can include it.
    ok->addClickAction(new UICUtil::CUIActionChangeParameter(kTouchCalibrationDoneId, 1.0f));
    addClick(ok, m_window.getActionParamApplyAndSave());
    pageEscButton(page);
    return page;
}

// The two bars, the step keys, the knob and the reset key don't know each other. Each works on the
// brightness parameter through the window's adapter, so a change made by one reaches the others by
// way of that parameter.
UIF::CUIFPanel* CServiceTreeBuild::buildBrightnessPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle2bDisplay", "styleTile2bDisplay");

    UIF::CUIFPanel* const group = panel(6, 122, 465, 56, "styleCaptionBrightness");
    CTreeBuilder::attach(group, styled(new UIF::CUIFBarGraph(5, 23, 192, 18, m_window.parameterAdapter(kBrightnessId)),
                                       "styleGraphDisplayValue"));
    // A thin second bar on the same parameter, directly under the first (23 + 18 = 41), which adds
    // the reference value.
    auto* const defaultBar =
        styled(new UIF::CUIFBarGraph(5, 41, 192, 7, m_window.parameterAdapter(kBrightnessId)), "styleGraphDisplayBar");
    defaultBar->setShowReferenceValue(true);
    CTreeBuilder::attach(group, defaultBar);
    CTreeBuilder::attach(group, stepButton(203, 5, 60, 46, "styleValueMinus", kBrightnessId, -1.0f));
    UIF::CUIFPanel* const knob = panel(266, 6, 44, 45, "stylePictureKnobStitchWidth");
    // Knob 1 is bound through the knob picture, and the hide call below undoes that binding. Keep
    // the two together: without the pop, knob 1 would go on changing the brightness after the page
    // is left.
    m_builder.pushParameter(knob, CTreeBuilder::kEncoder1, m_window.parameterAdapter(kBrightnessId),
                            kBrightnessKnobDegrees, 0.0f);
    m_builder.popOnHide(knob, CTreeBuilder::kEncoder1);
    CTreeBuilder::attach(group, knob);
    CTreeBuilder::attach(group, stepButton(312, 5, 60, 46, "styleValuePlus", kBrightnessId, 1.0f));
    auto* const reset =
        styled(new UIF::CUIFValueButton(377, 5, 83, 46, m_window.parameterAdapter(kBrightnessId)), "styleValueDefault");
    reset->setName("reset");
    reset->setMode(UIF::CUIFValueButton::kModeReset);
    CTreeBuilder::attach(group, reset);
    CTreeBuilder::attach(page, group);

    // Unlike the touch page, OK sets no done mark here; it only applies and saves the brightness.
    UIF::CUIFActionButton* const ok = okButton(page);
    addClick(ok, m_window.getActionParamApplyAndSave());
    pageEscButton(page);
    return page;
}

// The look is the only thing that differs between the checks. OK and ESC get no further actions
// here, as the page changes no parameter.
UIF::CUIFPanel* CServiceTreeBuild::buildScreenCheckPage(const char* look)
{
    // The whole surface shows the check colour; no title, no picture.
    UIF::CUIFPanel* const page = panel(0, 0, kWidth, kHeight, look, true);
    okButton(page);
    pageEscButton(page);
    return page;
}

UIF::CUIFPanel* CServiceTreeBuild::buildSpeakerPage()
{
    UIF::CUIFPanel* const page = flatPanel(0, 0, kWidth, kHeight, true);
    titleAndPicture(page, "styleTitle4iSpeaker", "styleTile4iSpeaker");

    // The deck has its own selector, not a parameter, so the card is moved only by the show action
    // and the two keys below. The 2 must match the number of cards attached.
    UIF::CUIFCardDeck* const deck = ownDeck(86, 128, kCardWidth, kCardHeight, nullptr, 2);
    // Each showing of the page starts on "Start Speaker Test".
    deck->addShowAction(new UIF::CUIFActionSelectValue(deck->selector(), 0.0f));

    UIF::CUIFPanel* const startCard = flatPanel(0, 0, kCardWidth, kCardHeight, true);
    UIF::CUIFActionButton* const start = button(nullptr, 0, 0, kCardWidth, kCardHeight, "styleCommandStartSpeakerTest");
    addClick(start, UICUtil::CUIAudioOutputDevice::createActionPlaySound(UICUtil::CUIAudioOutputDevice::kTestSoundOn));
    m_builder.selectCard(start, CTreeBuilder::EWhen::kClick, deck, kSpeakerStopCard);
    CTreeBuilder::attach(startCard, start);
    CTreeBuilder::attach(deck, startCard);

    UIF::CUIFPanel* const stopCard = flatPanel(0, 0, kCardWidth, kCardHeight, true);
    UIF::CUIFActionButton* const stop = button(nullptr, 0, 0, kCardWidth, kCardHeight, "styleCommandStopSpeakerTest");
    // The click only selects card 0. That hides this key, and the hide action below then ends the
    // sound, so the click needs no sound action of its own.
    m_builder.selectCard(stop, CTreeBuilder::EWhen::kClick, deck, kSpeakerStartCard);
    // Whatever hides the stop button (its own click, leaving the page)
    // switches the test sound off.
    if (UICI::IUIAction* const off =
            UICUtil::CUIAudioOutputDevice::createActionPlaySound(UICUtil::CUIAudioOutputDevice::kTestSoundOff)) {
        stop->addHideAction(off);
    }
    CTreeBuilder::attach(stopCard, stop);
    CTreeBuilder::attach(deck, stopCard);
    CTreeBuilder::attach(page, deck);

    okButton(page);
    pageEscButton(page);
    return page;
}

// The sign of the step gives the direction: the brightness page passes -1 for minus and 1 for
// plus.
UIF::CUIFValueButton* CServiceTreeBuild::stepButton(std::int16_t x, std::int16_t y, std::int16_t width,
                                                    std::int16_t height, const char* look, std::int32_t parameterId,
                                                    float step)
{
    auto* const made =
        styled(new UIF::CUIFValueButton(x, y, width, height, m_window.parameterAdapter(parameterId)), look);
    // Holding the key repeats the step, so a long way through the range needs no series of
    // presses.
    made->setPressMode(UIF::CUIFClickable::kModeRepeat);
    made->setStep(step);
    // Without wrap-around the value stops at the end of its range; a further minus at the minimum
    // doesn't jump to the maximum.
    made->setWrapAround(false);
    return made;
}

}  // namespace UIM43
