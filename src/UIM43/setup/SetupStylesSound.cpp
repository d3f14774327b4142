// The setup window's style functions of the sound and customization pages: row icons, level and sound buttons, disabled rows and wallpaper items.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// plainBitmapStyle gets a single picture, so this look holds no second one for a pressed or
// selected widget.
constexpr SSetupLook kIcon12_053_01 = plainBitmapStyle(bitmap("ICON_12_053_01NORMAL"));
// The text is not part of the look: modelText names only a place, a colour and a 5, and the words
// come from the widget's model. k4 below does the opposite and spells its digit out with
// fixedText. One constant can therefore serve rows with different values.
constexpr SSetupLook kIcon12_054_01 =
    valueTextStyle(modelText(place(1, 0, 1, 0, 0), kBlack, 5), bitmap("ICON_12_054_01NORMAL"));
// The picture at rest comes first and the pressed one second. Both arguments have the same type,
// so the compiler accepts them swapped and the button would then look pressed while at rest.
constexpr SSetupLook kButtonSetup1 = twoStateBitmapStyle(bitmap("BUTTONSETUP1NORMAL"), bitmap("BUTTONSETUP1PRESSED"));
constexpr SSetupLook kButtonSetup2 = twoStateBitmapStyle(bitmap("BUTTONSETUP2NORMAL"), bitmap("BUTTONSETUP2PRESSED"));
constexpr SSetupLook kButtonSetup3 = twoStateBitmapStyle(bitmap("BUTTONSETUP3NORMAL"), bitmap("BUTTONSETUP3PRESSED"));
constexpr SSetupLook kButtonSetup4 = twoStateBitmapStyle(bitmap("BUTTONSETUP4NORMAL"), bitmap("BUTTONSETUP4PRESSED"));
// The arguments come in two pairs, each a background followed by the icon on it: first the pair at
// rest, then the pair for the selected state. Here both halves change together, so a press swaps
// the button face and the icon.
constexpr SSetupLook kIcon12_051_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_051_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_051_01PRESSED"));
// The pressed pictures at rest, the normal ones when selected.
constexpr SSetupLook kIcon12_051_01Pressed =
    twoStateIconStyle(bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_051_01PRESSED"), bitmap("BUTTONSETUPNORMAL"),
                      bitmap("ICON_12_051_01NORMAL"));
// With only the disabled picture given, this look has nothing different to show when the row is
// touched. The disabled looks of buttons 3 and 4 below do have a second picture.
constexpr SSetupLook kButtonSetup1Disabled = plainBitmapStyle(bitmap("BUTTONSETUP1DISABLED"));
constexpr SSetupLook kButtonSetup2Disabled = plainBitmapStyle(bitmap("BUTTONSETUP2DISABLED"));
// The second picture is the regular dialog button's pressed face, not BUTTONSETUP3PRESSED. The
// other two-state disabled looks below use the same face, so replacing that bitmap changes them
// together.
constexpr SSetupLook kButtonSetup3Disabled =
    twoStateBitmapStyle(bitmap("BUTTONSETUP3DISABLED"), bitmap("BUTTONIDIALOGREGULARPRESSED"));
// The digit has no colour at rest, so only the selected look shows it.
constexpr SSetupLook k4 =
    textButtonStyle(fixedText("4", place(1, 0, 1, 0, 0), kNoColour, 5), bitmap("BUTTONSETUP4DISABLED"),
                    fixedText("4", place(1, 0, 1, 0, 0), kWhite, 5), bitmap("BUTTONIDIALOGREGULARPRESSED"));
// Uses the same two backgrounds as k4 but has no text layer. An item that must show the digit when
// selected needs k4, not this look.
constexpr SSetupLook kButtonSetup4Disabled =
    twoStateBitmapStyle(bitmap("BUTTONSETUP4DISABLED"), bitmap("BUTTONIDIALOGREGULARPRESSED"));
// Only the icon at rest has a disabled drawing of its own. Selected, it takes
// ICON_12_051_01PRESSED, the same icon the enabled button shows when pressed, on the dialog
// button's face instead of BUTTONSETUPPRESSED.
constexpr SSetupLook kIcon12_051_01Disabled =
    twoStateIconStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_051_01DISABLED"),
                      bitmap("BUTTONIDIALOGREGULARPRESSED"), bitmap("ICON_12_051_01PRESSED"));
// A wallpaper item: the model's thumbnail, and behind it the selection frame
// while selected.
constexpr SSetupLook kButtonPanelWallpaperSelectionSelected = toldInFull({
    {.state = 0, .frame = 1, .foreground = modelBitmap()},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELWALLPAPERSELECTIONSELECTED"),
     .foreground = modelBitmap()},
});

}  // namespace
}  // namespace setupstyle

// The style functions sit in UIM43, outside setupstyle, so they name their look with the
// setupstyle:: prefix. The look itself is in an unnamed namespace and can be named only within
// this source file; other code gets at it through this function or through the table at the end.
void styleSetupIcon12_053_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_053_01", setupstyle::kIcon12_053_01);
}

void styleSetupIcon12_054_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_054_01", setupstyle::kIcon12_054_01);
}

void styleSetupButtonSetup1(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup1", setupstyle::kButtonSetup1);
}

void styleSetupButtonSetup2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup2", setupstyle::kButtonSetup2);
}

void styleSetupButtonSetup3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup3", setupstyle::kButtonSetup3);
}

void styleSetupButtonSetup4(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup4", setupstyle::kButtonSetup4);
}

void styleSetupIcon12_051_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_051_01", setupstyle::kIcon12_051_01);
}

// Exchanges the two pairs of styleSetupIcon12_051_01. Switching a widget from one function to the
// other turns the button's look round without touching its state.
void styleSetupIcon12_051_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_051_01Pressed", setupstyle::kIcon12_051_01Pressed);
}

void styleSetupButtonSetup1Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup1Disabled", setupstyle::kButtonSetup1Disabled);
}

void styleSetupButtonSetup2Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup2Disabled", setupstyle::kButtonSetup2Disabled);
}

void styleSetupButtonSetup3Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup3Disabled", setupstyle::kButtonSetup3Disabled);
}

// The digit alone gives this style its name. The string passed here is spelled the same as the
// function and as its row in soundStyles(), so a rename has to touch all three.
void styleSetup4(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup4", setupstyle::k4);
}

void styleSetupButtonSetup4Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup4Disabled", setupstyle::kButtonSetup4Disabled);
}

void styleSetupIcon12_051_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_051_01Disabled", setupstyle::kIcon12_051_01Disabled);
}

// The look has entries for states 0 and 2 only, both with the model's bitmap in front. Selecting
// an item adds the frame behind the thumbnail and leaves the thumbnail itself as it was.
void styleSetupButtonPanelWallpaperSelectionSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelWallpaperSelectionSelected",
                      setupstyle::kButtonPanelWallpaperSelectionSelected);
}

namespace setupstyle {

// Gives callers one row per style of this source file: the name, the function that applies it and
// the look that function passes on. A new style needs its constant, its function and a row here;
// without the row it still compiles but is missing from the list.
std::span<const SSetupStyleEntry> soundStyles()
{
    // Static storage is required because the returned span only points at the rows. An ordinary
    // local array would be gone when the function returns.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_053_01", &styleSetupIcon12_053_01, &kIcon12_053_01},
        {"styleSetupIcon12_054_01", &styleSetupIcon12_054_01, &kIcon12_054_01},
        {"styleSetupButtonSetup1", &styleSetupButtonSetup1, &kButtonSetup1},
        {"styleSetupButtonSetup2", &styleSetupButtonSetup2, &kButtonSetup2},
        {"styleSetupButtonSetup3", &styleSetupButtonSetup3, &kButtonSetup3},
        {"styleSetupButtonSetup4", &styleSetupButtonSetup4, &kButtonSetup4},
        {"styleSetupIcon12_051_01", &styleSetupIcon12_051_01, &kIcon12_051_01},
        {"styleSetupIcon12_051_01Pressed", &styleSetupIcon12_051_01Pressed, &kIcon12_051_01Pressed},
        {"styleSetupButtonSetup1Disabled", &styleSetupButtonSetup1Disabled, &kButtonSetup1Disabled},
        {"styleSetupButtonSetup2Disabled", &styleSetupButtonSetup2Disabled, &kButtonSetup2Disabled},
        {"styleSetupButtonSetup3Disabled", &styleSetupButtonSetup3Disabled, &kButtonSetup3Disabled},
        {"styleSetup4", &styleSetup4, &k4},
        {"styleSetupButtonSetup4Disabled", &styleSetupButtonSetup4Disabled, &kButtonSetup4Disabled},
        {"styleSetupIcon12_051_01Disabled", &styleSetupIcon12_051_01Disabled, &kIcon12_051_01Disabled},
        {"styleSetupButtonPanelWallpaperSelectionSelected", &styleSetupButtonPanelWallpaperSelectionSelected,
         &kButtonPanelWallpaperSelectionSelected},
    };
    // The span takes its length from the array, now 15 rows, so adding or removing a row needs no
    // separate count to be updated.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
