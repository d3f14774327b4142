// The setup window's style functions of the value-editing controls: slider, value dial, minus and plus, and the option rows.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// A single bitmap with nothing told per state. Like the other looks here it is a compile-time
// constant with static storage, so its address, which valueEditingStyles() hands out, stays valid
// for the whole run of the program.
constexpr SSetupLook kButtonIDialogSliderSetup01 = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERSETUP01"));
constexpr SSetupLook kButtonIDialogSliderDefaultValue = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE"));
constexpr SSetupLook kButtonIDialogSliderHandle = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERHANDLE"));
// State 1 gets the normal plate anew: a disabled dial looks enabled.
constexpr SSetupLook kButtonSetupValueEditDialNormalBoth = valueEditStyle(
    bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTH"), bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTH"),
    bitmap("BUTTONSETUPVALUEEDITDIALSELECTEDBOTH"), bitmap("BUTTONSETUPVALUEEDITDIALDISABLEDBOTH", kTransparentBlack),
    bitmap("BUTTONSETUPVALUEEDITDIALPRESSEDBOTH"));
// Unlike the dial, this look passes the disabled plate for state 1, the second argument, so a
// disabled minus does not look enabled. The third argument, where the dial has a selected plate,
// repeats the normal one: being selected does not change the plate of the button.
constexpr SSetupLook kButtonSetupValueEditToggleNormalMinus =
    valueEditStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS"),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS"),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS"));
// Follows the minus look argument for argument: normal, disabled, normal, disabled, pressed.
// Change the two together, or minus and plus will show different kinds of plate in the same state.
constexpr SSetupLook kButtonSetupValueEditToggleNormalPlus = valueEditStyle(
    bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS"), bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", kTransparentBlack),
    bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS"), bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", kTransparentBlack),
    bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS"));
// The arguments come in pairs, plate before icon, first the normal pair and then the pressed one.
// All four are made by bitmap(), so the compiler does not notice when a plate and an icon change
// places.
constexpr SSetupLook kIcon12_015_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_015_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_015_01PRESSED"));
// [frame 2] on the selected state.
constexpr SSetupLook kIcon12_015_01_2 =
    withFrame(twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_015_01NORMAL"),
                                bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_015_01PRESSED")),
              2, kFrameThin);
// The pressed pair is given twice, so the button looks pressed whether it is touched or not.
constexpr SSetupLook kIcon12_015_01Pressed =
    twoStateIconStyle(bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_015_01PRESSED"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_12_015_01PRESSED"));
// Both plates are those of kIcon12_015_01 and only the icon pair differs. The plate names are
// spelled out in each icon look, so a new plate has to be entered in all of them.
constexpr SSetupLook kIcon12_017_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_017_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_017_01PRESSED"));
constexpr SSetupLook kIcon12_016_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_016_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_016_01PRESSED"));
// The value of an option row: the model's value over the plate, bold while
// touched; selected, the plate stands against the top edge.
constexpr SSetupLook kButtonSetup_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSETUPNORMAL"),
     .secondary = modelText(place(1, 0, 1, 0, 0), kBlack, 5)},
    {.state = 1, .background = bitmap("BUTTONSETUPNORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPSELECTED", place(1, 0, 0, 0, 0)),
     .secondary = modelText(place(1, 0, 1, 0, 0), kBlack, 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .secondary = modelText(place(1, 0, 1, 0, 1), kBlack, 8)},
});
// One plate and one icon, with no second pair, so a touch gets no appearance of its own.
// kIcon12_016_01 holds no disabled bitmap, which is why the disabled look is a separate style.
constexpr SSetupLook kIcon12_016_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_016_01DISABLED"));
constexpr SSetupLook kIcon12_017_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_017_01DISABLED"));
// The same bitmap with the same kTransparentBlack that kButtonSetupValueEditToggleNormalMinus
// passes for state 1. Keep them in step, so that the button looks alike whether its state or this
// style makes it disabled.
constexpr SSetupLook kButtonSetupValueEditToggleDisabledMinus =
    plainBitmapStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack));
// The bare plate without an icon, the same one that the four disabled icon looks lay under theirs.
constexpr SSetupLook kButtonSetupDisabled = plainBitmapStyle(bitmap("BUTTONSETUPDISABLED"));
constexpr SSetupLook kButtonSetupValueEditToggleDisabledPlus =
    plainBitmapStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", kTransparentBlack));
// Both icons get place(1, 0, 1, 0, 1), so a touch swaps the bitmaps without moving the icon. The
// text of kButtonSetup_2 does change its place: there the last argument goes from 0 to 1 when
// pressed.
constexpr SSetupLook kIcon06_053_01 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_053_01NORMAL", place(1, 0, 1, 0, 1)),
                      bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_06_053_01PRESSED", place(1, 0, 1, 0, 1)));
constexpr SSetupLook kIcon12_050_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_050_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_050_01PRESSED"));
// Repeats the place of the enabled look. With a different one the icon would jump when a widget
// changes from one style to the other.
constexpr SSetupLook kIcon06_053_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_06_053_01DISABLED", place(1, 0, 1, 0, 1)));
// Names no place, just as kIcon12_050_01 names none, so both leave the icon at the default of
// bitmap().
constexpr SSetupLook kIcon12_050_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_050_01DISABLED"));

}  // namespace
}  // namespace setupstyle

// The pattern of all the style functions here: pass the widget, the function's own name and its
// look to setupstyle::apply(), and keep no state. The name is a plain string that the compiler
// does not check, so a rename has to reach this literal and the function's row in
// valueEditingStyles() too.
void styleSetupButtonIDialogSliderSetup01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogSliderSetup01", setupstyle::kButtonIDialogSliderSetup01);
}

// The looks lie in an unnamed namespace, so code outside this source gets at them only through
// such a function or through the pointer in the table row.
void styleSetupButtonIDialogSliderDefaultValue(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogSliderDefaultValue",
                      setupstyle::kButtonIDialogSliderDefaultValue);
}

void styleSetupButtonIDialogSliderHandle(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogSliderHandle", setupstyle::kButtonIDialogSliderHandle);
}

// Of the three looks made by valueEditStyle(), the dial's is the only one with a selected plate of
// its own. Its disabled plate is passed as the fourth argument alone, not for state 1.
void styleSetupButtonSetupValueEditDialNormalBoth(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditDialNormalBoth",
                      setupstyle::kButtonSetupValueEditDialNormalBoth);
}

void styleSetupButtonSetupValueEditToggleNormalMinus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleNormalMinus",
                      setupstyle::kButtonSetupValueEditToggleNormalMinus);
}

void styleSetupButtonSetupValueEditToggleNormalPlus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleNormalPlus",
                      setupstyle::kButtonSetupValueEditToggleNormalPlus);
}

void styleSetupIcon12_015_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_015_01", setupstyle::kIcon12_015_01);
}

// This look spells out the four bitmaps of kIcon12_015_01 again instead of wrapping that constant.
// A change to the icon or the plates has to be made in both, or the framed and the unframed button
// drift apart.
void styleSetupIcon12_015_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_015_01_2", setupstyle::kIcon12_015_01_2);
}

void styleSetupIcon12_015_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_015_01Pressed", setupstyle::kIcon12_015_01Pressed);
}

void styleSetupIcon12_017_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_017_01", setupstyle::kIcon12_017_01);
}

void styleSetupIcon12_016_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_016_01", setupstyle::kIcon12_016_01);
}

// Trace of a touch: from state 0 to state 6 the plate changes to the pressed one, the last
// argument of the text's place goes from 0 to 1 and the font number from 5 to 8. State 1 names a
// plate only, so it brings no value text and no frame of its own.
void styleSetupButtonSetup_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup_2", setupstyle::kButtonSetup_2);
}

void styleSetupIcon12_016_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_016_01Disabled", setupstyle::kIcon12_016_01Disabled);
}

void styleSetupIcon12_017_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_017_01Disabled", setupstyle::kIcon12_017_01Disabled);
}

void styleSetupButtonSetupValueEditToggleDisabledMinus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleDisabledMinus",
                      setupstyle::kButtonSetupValueEditToggleDisabledMinus);
}

void styleSetupButtonSetupDisabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupDisabled", setupstyle::kButtonSetupDisabled);
}

void styleSetupButtonSetupValueEditToggleDisabledPlus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleDisabledPlus",
                      setupstyle::kButtonSetupValueEditToggleDisabledPlus);
}

void styleSetupIcon06_053_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_053_01", setupstyle::kIcon06_053_01);
}

void styleSetupIcon12_050_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_050_01", setupstyle::kIcon12_050_01);
}

void styleSetupIcon06_053_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_053_01Disabled", setupstyle::kIcon06_053_01Disabled);
}

void styleSetupIcon12_050_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_050_01Disabled", setupstyle::kIcon12_050_01Disabled);
}

namespace setupstyle {

// Lets a caller walk this group of styles without naming them one by one. It is back inside
// setupstyle, so the looks need no qualifier, while the style functions are found in the enclosing
// UIM43.
std::span<const SSetupStyleEntry> valueEditingStyles()
{
    // Has to be static: the returned span only points at the array, and an automatic one would be
    // gone on return. A new style needs a row here; without one it still compiles and works when
    // called directly, but is absent from this list. Nothing ties the three fields of a row
    // together either, so a copied row that keeps the old look pointer compiles as well.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonIDialogSliderSetup01", &styleSetupButtonIDialogSliderSetup01, &kButtonIDialogSliderSetup01},
        {"styleSetupButtonIDialogSliderDefaultValue", &styleSetupButtonIDialogSliderDefaultValue,
         &kButtonIDialogSliderDefaultValue},
        {"styleSetupButtonIDialogSliderHandle", &styleSetupButtonIDialogSliderHandle, &kButtonIDialogSliderHandle},
        {"styleSetupButtonSetupValueEditDialNormalBoth", &styleSetupButtonSetupValueEditDialNormalBoth,
         &kButtonSetupValueEditDialNormalBoth},
        {"styleSetupButtonSetupValueEditToggleNormalMinus", &styleSetupButtonSetupValueEditToggleNormalMinus,
         &kButtonSetupValueEditToggleNormalMinus},
        {"styleSetupButtonSetupValueEditToggleNormalPlus", &styleSetupButtonSetupValueEditToggleNormalPlus,
         &kButtonSetupValueEditToggleNormalPlus},
        {"styleSetupIcon12_015_01", &styleSetupIcon12_015_01, &kIcon12_015_01},
        {"styleSetupIcon12_015_01_2", &styleSetupIcon12_015_01_2, &kIcon12_015_01_2},
        {"styleSetupIcon12_015_01Pressed", &styleSetupIcon12_015_01Pressed, &kIcon12_015_01Pressed},
        {"styleSetupIcon12_017_01", &styleSetupIcon12_017_01, &kIcon12_017_01},
        {"styleSetupIcon12_016_01", &styleSetupIcon12_016_01, &kIcon12_016_01},
        {"styleSetupButtonSetup_2", &styleSetupButtonSetup_2, &kButtonSetup_2},
        {"styleSetupIcon12_016_01Disabled", &styleSetupIcon12_016_01Disabled, &kIcon12_016_01Disabled},
        {"styleSetupIcon12_017_01Disabled", &styleSetupIcon12_017_01Disabled, &kIcon12_017_01Disabled},
        {"styleSetupButtonSetupValueEditToggleDisabledMinus", &styleSetupButtonSetupValueEditToggleDisabledMinus,
         &kButtonSetupValueEditToggleDisabledMinus},
        {"styleSetupButtonSetupDisabled", &styleSetupButtonSetupDisabled, &kButtonSetupDisabled},
        {"styleSetupButtonSetupValueEditToggleDisabledPlus", &styleSetupButtonSetupValueEditToggleDisabledPlus,
         &kButtonSetupValueEditToggleDisabledPlus},
        {"styleSetupIcon06_053_01", &styleSetupIcon06_053_01, &kIcon06_053_01},
        {"styleSetupIcon12_050_01", &styleSetupIcon12_050_01, &kIcon12_050_01},
        {"styleSetupIcon06_053_01Disabled", &styleSetupIcon06_053_01Disabled, &kIcon06_053_01Disabled},
        {"styleSetupIcon12_050_01Disabled", &styleSetupIcon12_050_01Disabled, &kIcon12_050_01Disabled},
    };
    // The span takes its length from the array, so there is no count to update when a row is
    // added.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
