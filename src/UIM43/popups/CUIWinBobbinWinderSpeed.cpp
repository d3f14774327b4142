/*
 * Builds the widget tree of a full-screen window in which a single speed parameter is shown and
 * changed. createWindow fetches the parameter adapter once and passes that pointer to the value
 * field, both step buttons and the slider, so they work on one shared model and need no links to
 * one another. The knobs reach the same adapter through actions that run when the field is shown
 * and hidden. Close and OK both run the plain close action; the request to save hangs on the
 * hiding of the root panel instead.
 */
#include "UIM43/popups/CUIWinBobbinWinderSpeed.h"

#include "UIM43/popups/PopupLooks.h"

#include "UICUtil/CUIActionSendMsg.h"
#include "UICUtil/CUIBackgroundImagePresentationModel.h"
#include "UICI/CUIParamAdapter.h"
#include "UICI/IMIEMapAction.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFBarGraph.h"
#include "UIF/CUIFClickable.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <string>

namespace UIM43 {

namespace {

using namespace looks;

constexpr std::int32_t kFont = 5;
constexpr std::int32_t kKnob1 = 1;
constexpr std::int32_t kKnob2 = 2;
// These two ids tie a bar graph to its mark: the same number goes to setMarker on the graph and to
// the panel's constructor in createSlider, so change them in both places together.
constexpr std::int16_t kHandleMarker = 1;
constexpr std::int16_t kDefaultMarker = 2;
// State numbers an aspect is registered under. The combined states are sums: 3 is selected plus
// disabled (2 + 1), and 6 is selected plus pressed (2 + 4).
constexpr std::uint32_t kStateNormal = 0;
constexpr std::uint32_t kStateDisabled = 1;
constexpr std::uint32_t kStateSelected = 2;
constexpr std::uint32_t kStateSelectedDisabled = 3;
constexpr std::uint32_t kStatePressed = 4;
constexpr std::uint32_t kStateHeld = 6;

// Covers the common case of an aspect that is just one background picture; the frame stays off
// unless the caller asks for one.
UIF::CUIFVisualAspect* picture(std::uint32_t state, const char* name, std::uint32_t frame = kFrameNone)
{
    return withBackground(plain(state, frame), name);
}

// Knobs 1 and 2 move the speed while `widget` is shown.
void bindKnobs(UIF::CUIFWidget* widget, UICI::CUIParamAdapter* speed)
{
    // Without the knob service or the adapter no knob action is added, and the speed can still be
    // changed with the step buttons.
    UICI::IMIEMapAction* const knobs = UICI::IUIWinAdapter::mieMapAction();
    if (knobs == nullptr || speed == nullptr) {
        return;
    }
    // Every push on show has its pop on hide for the same knob. Dropping the pop would leave the
    // speed action on the knob after the field is gone.
    for (const std::int32_t knob : {kKnob1, kKnob2}) {
        widget->addShowAction(
            knobs->createActionPushParamAction(knob, speed, CUIWinBobbinWinderSpeed::kKnobDegreesPerRange, 1.0f));
        widget->addHideAction(knobs->createActionPopAction(knob));
    }
}

}  // namespace

UIF::CUIFWidget* CUIWinBobbinWinderSpeed::createWindow()
{
    UICI::CUIParamAdapter* const speed = parameterAdapter(kSpeedId);
    auto* root = new UIF::CUIFPanel(0, 0, 480, 272, UICUtil::CUIBackgroundImagePresentationModel::getInstance());
    UIF::CUIFVisualAspect* look =
        withForeground(withBackground(plain(kStateNormal, kFrameThin), "SWGBACKGROUND"), "PANELPOPUPNORMAL");
    root->addVisualAspect(withText(look, nullptr, kFont, black()));
    // Bound to hiding and not to a button, so leaving by the close button saves just as OK does.
    // Nothing in this tree puts an earlier speed back.
    root->addHideAction(new UICUtil::CUIActionSendMsg("CMsgPARSaveParameterSettings", ""));

    auto* close = new UIF::CUIFActionButton(392, 15, 39, 39);
    close->addVisualAspect(picture(kStateNormal, "BUTTONPANELCLOSENORMAL"));
    close->addVisualAspect(
        withForeground(withBackground(plain(kStatePressed, kFrameNone), "BACK", topCentred()), "I_SMALL_ALERT"));
    close->addVisualAspect(picture(kStateHeld, "BUTTONPANELCLOSEPRESSED"));
    close->addClickAction(closeAction());
    root->add(close, false);

    auto* ok = new UIF::CUIFActionButton(336, 208, 82, 44);
    ok->addVisualAspect(picture(kStateNormal, "BUTTONPANELCONFIRMATIONBIGNORMAL"));
    // Selected shares the normal picture, so selection alone does not change the button; the held
    // state does.
    ok->addVisualAspect(picture(kStateSelected, "BUTTONPANELCONFIRMATIONBIGNORMAL"));
    ok->addVisualAspect(picture(kStateHeld, "BUTTONPANELCONFIRMATIONBIGPRESSED"));
    ok->addClickAction(closeAction());
    root->add(ok, false);

    root->add(createSpeedField(speed), false);
    // The step buttons sit under the field and line up with it: 94 to 146 and 148 to 200, against
    // the field's 94 to 200.
    root->add(createStepButton(speed, 94, -kSpeedStep, "MINUS"), false);
    root->add(createStepButton(speed, 148, kSpeedStep, "PLUS"), false);
    root->add(createSlider(speed), false);
    return root;
}

// The field is a value button carrying the pictures, with a smaller panel on top that writes the
// number. Both take the same model, so the text follows whatever changes the speed.
UIF::CUIFWidget* CUIWinBobbinWinderSpeed::createSpeedField(UIF::CUIFValueModel* speed)
{
    auto* field = new UIF::CUIFValueButton(94, 69, 106, 48, speed);
    field->setPressMode(UIF::CUIFClickable::kModeLongPress);
    field->setHelpPage(kSpeedHelpPage);
    field->addVisualAspect(picture(kStateNormal, "BUTTONIDIALOGVALUEEDITDIALNORMALBOTH"));
    field->addVisualAspect(picture(kStateDisabled, "BUTTONIDIALOGVALUEEDITDIALNORMALBOTH"));
    field->addVisualAspect(picture(kStateSelected, "BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH"));
    field->addVisualAspect(picture(kStateSelectedDisabled, "BUTTONIDIALOGVALUEEDITDIALALTERNATEBOTH"));
    field->addVisualAspect(picture(kStatePressed, "BUTTONIDIALOGVALUEEDITDISABLEDTOP"));
    field->addVisualAspect(picture(kStateHeld, "BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH"));
    // The downcast holds because createWindow passes in a CUIParamAdapter. A caller with another
    // kind of value model would make it undefined behaviour.
    bindKnobs(field, static_cast<UICI::CUIParamAdapter*>(speed));

    auto* text = new UIF::CUIFPanel(51, 9, 35, 29, speed);
    // The text panel covers part of the field, so it names the same help page as the field beneath
    // it.
    text->setHelpPage(kSpeedHelpPage);
    text->addVisualAspect(withText(plain(kStateNormal, kFrameNone), nullptr, kFont, black()));
    text->addVisualAspect(withText(plain(kStateSelected, kFrameNone), nullptr, kFont, black()));
    // White ink for the pressed state, where the other two states use black.
    text->addVisualAspect(withText(plain(kStatePressed, kFrameNone), nullptr, kFont, white()));
    field->add(text, false);
    return field;
}

// One builder serves both directions: the sign of `step` decides whether the speed falls or rises,
// and `side` completes the picture names. "MINUS" with -5, for example, gives names ending in
// NORMALMINUS, DISABLEDMINUS and PRESSEDMINUS, which must exist as pictures.
UIF::CUIFWidget* CUIWinBobbinWinderSpeed::createStepButton(UIF::CUIFValueModel* speed, std::int16_t x, float step,
                                                           const char* side)
{
    const std::string normal = std::string("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMAL") + side;
    const std::string disabled = std::string("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLED") + side;
    const std::string pressed = std::string("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSED") + side;
    auto* button = new UIF::CUIFValueButton(x, 119, 52, 48, speed);
    button->setStep(step);
    // At either end of the range a further step must not jump to the opposite end.
    button->setWrapAround(false);
    button->setPressMode(UIF::CUIFClickable::kModeRepeat);
    button->addVisualAspect(picture(kStateNormal, normal.c_str()));
    button->addVisualAspect(picture(kStateDisabled, disabled.c_str()));
    button->addVisualAspect(picture(kStateSelected, normal.c_str()));
    button->addVisualAspect(picture(kStateSelectedDisabled, disabled.c_str()));
    button->addVisualAspect(picture(kStateHeld, pressed.c_str()));
    return button;
}

// Stacks three bar graphs on the one speed model: a thin line for the current value, a thin line
// for the reference value, and a tall one over both. The two mark panels are tied to the thin
// graphs by id.
UIF::CUIFPanel* CUIWinBobbinWinderSpeed::createSlider(UIF::CUIFValueModel* speed)
{
    auto* slider = new UIF::CUIFPanel(220, 79, 174, 79);
    slider->addVisualAspect(picture(kStateNormal, "BUTTONIDIALOGSLIDERSETUP01"));

    auto* value = new UIF::CUIFBarGraph(15, 39, 143, 2, speed);
    value->setMarker(kHandleMarker);
    value->addVisualAspect(plain(kStateNormal, kFrameThin));
    value->addVisualAspect(plain(kStatePressed, kFrameThin));
    UIF::CUIFVisualAspect* selected = plain(kStateSelected, kFrameThin);
    selected->fillColor() = white();
    selected->frameColor() = white();
    value->addVisualAspect(selected);
    slider->add(value, false);

    // Starts 2 pixels further right than the value line but has the same length of 143, so equal
    // values lie 2 pixels apart.
    auto* reference = new UIF::CUIFBarGraph(17, 59, 143, 2, speed);
    reference->setShowReferenceValue(true);
    reference->setMarker(kDefaultMarker);
    reference->addVisualAspect(plain(kStateNormal, kFrameNone));
    reference->addVisualAspect(plain(kStateSelected, kFrameNone));
    reference->addVisualAspect(withText(plain(kStatePressed, kFrameNone), nullptr, kFont, black()));
    slider->add(reference, false);

    // The marks are found by their ids among the bar graphs' neighbours.
    auto* defaultMark = new UIF::CUIFPanel(76, 31, 18, 17, static_cast<std::uint16_t>(kDefaultMarker));
    defaultMark->addVisualAspect(picture(kStateNormal, "BUTTONIDIALOGSLIDERDEFAULTVALUE"));
    slider->add(defaultMark, false);
    auto* handle = new UIF::CUIFPanel(103, 22, 36, 34, static_cast<std::uint16_t>(kHandleMarker));
    handle->addVisualAspect(picture(kStateNormal, "BUTTONIDIALOGSLIDERHANDLE"));
    slider->add(handle, false);

    // Spans y 18 to 63 and so takes in both thin lines, at 39 and 59. It has no marker.
    auto* bar = new UIF::CUIFBarGraph(15, 18, 143, 45, speed);
    bar->setMode(true);
    bar->setOwnDrawing(true);
    bar->addVisualAspect(plain(kStateNormal, kFrameNone));
    bar->addVisualAspect(plain(kStateSelected, kFrameNone));
    slider->add(bar, false);
    return slider;
}

}  // namespace UIM43
