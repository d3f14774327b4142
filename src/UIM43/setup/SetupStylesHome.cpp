// The setup window's style functions of the home screen, the tutorial, the service pages and the reset pages.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Plate of the three home screen icon looks that follow, used by each of them in state 0. The
// constant is copied by value into those looks at compile time, so a change of bitmap or placement
// here reaches all three at once. State 2 of kIconHomescreenIcon15_002_01 names the same bitmap
// again without the placement, so that one has to be changed by hand.
constexpr SLookBitmap kHomeMenuPlate = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL", place(2, 0, 2, 0, 0));
// Used only by kB2841, in state 0 and again in state 6. Both take the bitmap whose name ends in
// PRESSED, so the plate alone does not tell those two states apart.
constexpr SLookBitmap kModePlate = bitmap("BUTTON_HOME_MODESELECTION-PRESSED", place(2, 0, 2, 0, 0));
// No string is given: modelText leaves the words to the model and sets only placement, colour and
// text style, whereas fixedText carries its words in the look. kButtonPanelMore_2 spells out the
// same values itself, so it does not follow a change made here.
constexpr SLookText kModeText = modelText(place(1, 0, 1, 0, 0), kBlack, 5);

// The arguments are plate and icon at rest, then plate and icon when touched. kNoBitmap fills both
// icon positions, because the arguments are told apart by position alone and the touched plate
// must stay third. Both plates have the same placement, so a touch swaps the picture without
// shifting it.
constexpr SSetupLook kButtonPanelMore =
    touchIconStyle(bitmap("BUTTONPANELMORENORMAL", place(2, 0, 2, 0, 0)), kNoBitmap,
                   bitmap("BUTTONPANELMOREPRESSED", place(2, 0, 2, 0, 0)), kNoBitmap);
// The model's text in every state; selected, no plate.
constexpr SSetupLook kButtonPanelMore_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELMORENORMAL", place(2, 0, 2, 0, 0)),
     .secondary = modelText(place(1, 0, 1, 0, 0), kBlack, 5)},
    {.state = 2, .frame = 1, .secondary = modelText(place(1, 0, 1, 0, 0), kBlack, 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELMOREPRESSED", place(2, 0, 2, 0, 0)),
     .secondary = modelText(place(1, 0, 1, 0, 0), kBlack, 5)},
});
// The second argument of bitmap is a colour here and a placement elsewhere; the helper takes the
// name alone, the name with either of them, or the name with the placement first and the colour
// after it. kFrameThin is passed explicitly, while kPanelPopupAnimation and similar looks leave
// the frame to the helper.
constexpr SSetupLook kPanelHomescreenMenu =
    plainBitmapStyle(bitmap("PANEL_HOMESCREEN_MENU-NORMAL", kTransparentBlack), kFrameThin);
// Plate and icon in state 0, the icon alone in state 2, and in state 6 an entry with a frame but
// no bitmap. That last entry is not the same as having none: kIconHomescreenIcon15_004_01 does not
// list state 6 at all, so do not drop it as empty. The fields are designated initialisers and must
// keep the order in which the struct declares them: state, frame, fill, line, background,
// foreground, secondary.
constexpr SSetupLook kIconHomescreenIcon15_003_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_003_01-NORMAL", kTransparentBlack)},
    {.state = 2, .frame = 1, .foreground = bitmap("ICON_HOMESCREEN_ICON_15_003_01-NORMAL", kTransparentBlack)},
    {.state = 6, .frame = 1},
});
// Differs from the 003 look in two places besides the icon. State 2 keeps a plate, named without a
// placement, so kHomeMenuPlate cannot replace it there. The entry without bitmaps is for state 4,
// not 6. Keep these differences in mind before folding the three icon looks into one helper.
constexpr SSetupLook kIconHomescreenIcon15_002_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_002_01-NORMAL", kTransparentBlack)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL"),
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_002_01-NORMAL", kTransparentBlack)},
    {.state = 4, .frame = 1},
});
// Only states 0 and 2 are told. Going from 0 to 2 drops the plate and keeps the icon, as in the
// 003 look.
constexpr SSetupLook kIconHomescreenIcon15_004_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kHomeMenuPlate,
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_004_01-NORMAL", kTransparentBlack)},
    {.state = 2, .frame = 1, .foreground = bitmap("ICON_HOMESCREEN_ICON_15_004_01-NORMAL", kTransparentBlack)},
});
// States 0 and 6 hold the same plate, icon and text, and state 2 keeps only the text. Traced
// through: 0 gives kModePlate, the icon and kModeText; 2 gives kModeText alone; 6 gives all three
// again. The text is repeated in each entry because each one names its own parts; leaving it out
// of one would take it from that entry.
constexpr SSetupLook kB2841 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = kModePlate,
     .foreground = bitmap("B2841", kTransparentBlack),
     .secondary = kModeText},
    {.state = 2, .frame = 1, .secondary = kModeText},
    {.state = 6,
     .frame = 1,
     .background = kModePlate,
     .foreground = bitmap("B2841", kTransparentBlack),
     .secondary = kModeText},
});
constexpr SSetupLook kIconHourglass = plainBitmapStyle(bitmap("ICONHOURGLASS_NORMAL"), kFrameThin);
// Shares its bitmap with kPanelMainMenuSetupTutorial_2 but is a look of its own, behind its own
// style function. A new panel bitmap has to be entered in both.
constexpr SSetupLook kPanelMainMenuSetupTutorial = plainBitmapStyle(bitmap("PANELMAINMENUSETUPTUTORIAL"));
// A white frame colour, which the flat frame never draws.
constexpr SSetupLook kPanelMainMenuSetupTutorial_2 = toldInFull({
    {.state = 0, .frame = 1, .line = rgb(255, 255, 255), .background = bitmap("PANELMAINMENUSETUPTUTORIAL")},
});
// pagingStyle takes the normal, the disabled and the pressed bitmap, in that order. All three have
// the same type, so the compiler does not notice when two are swapped; the button would then show
// its pressed picture while disabled.
constexpr SSetupLook kButtonPagingTutorialPrev =
    pagingStyle(bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", kTransparentBlack));
// Counterpart of the look above, with the same argument order and the same colour for all three
// bitmaps. Change the two together, or the two paging buttons of the tutorial no longer match.
constexpr SSetupLook kButtonPagingTutorialNext =
    pagingStyle(bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", kTransparentBlack),
                bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", kTransparentBlack));
// One bitmap fills all three positions, so the button's picture stays the same whatever state it
// is in. Compare kButtonPanelCancelationBig, where the first position differs from the other two.
constexpr SSetupLook kButtonPanelClose_2 = threeStateBitmapStyle(
    bitmap("BUTTONPANELCLOSENORMAL"), bitmap("BUTTONPANELCLOSENORMAL"), bitmap("BUTTONPANELCLOSENORMAL"));
// The number is fixed text and the optional second argument puts a bitmap beside it in the look.
// The placement (0, 12, 0, 9, 0) is the same in k1, k2 and k3, which keeps the three numbers at
// the same spot in their widgets; change it in all three.
constexpr SSetupLook k1 =
    labelTextStyle(fixedText("1.", place(0, 12, 0, 9, 0), kWhite, 3), bitmap("ICON_12_018_01NORMAL"));
constexpr SSetupLook k2 =
    labelTextStyle(fixedText("2.", place(0, 12, 0, 9, 0), kWhite, 3), bitmap("ICON_12_019_01NORMAL"));
// No bitmap is passed, so this look carries the number only, unlike k1 and k2.
constexpr SSetupLook k3 = labelTextStyle(fixedText("3.", place(0, 12, 0, 9, 0), kWhite, 3));
// Two pairs of plate and icon: the first for rest, the second for selected. The plate names are
// the same for the 056, 057 and 058 icons, so the three buttons differ only in the icon.
// kIcon12_056_01_2 uses the same two pairs as its states 0 and 2 and adds entries for 1 and 3.
constexpr SSetupLook kIcon12_056_01 =
    twoStateIconStyle(bitmap("BUTTONPANELUPDATENORMAL"), bitmap("ICON_12_056_01NORMAL"),
                      bitmap("BUTTONPANELUPDATEPRESSED"), bitmap("ICON_12_056_01PRESSED"));
constexpr SSetupLook kIcon12_057_01 =
    twoStateIconStyle(bitmap("BUTTONPANELUPDATENORMAL"), bitmap("ICON_12_057_01NORMAL"),
                      bitmap("BUTTONPANELUPDATEPRESSED"), bitmap("ICON_12_057_01PRESSED"));
constexpr SSetupLook kIcon12_058_01 =
    twoStateIconStyle(bitmap("BUTTONPANELUPDATENORMAL"), bitmap("ICON_12_058_01NORMAL"),
                      bitmap("BUTTONPANELUPDATEPRESSED"), bitmap("ICON_12_058_01PRESSED"));
// Disabled: the copied plate dimmed, the icon set anew and drawn as it is.
constexpr SSetupLook kIcon12_056_01_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELUPDATENORMAL"),
     .foreground = bitmap("ICON_12_056_01NORMAL")},
    {.state = 1, .foreground = bitmap("ICON_12_056_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELUPDATEPRESSED"),
     .foreground = bitmap("ICON_12_056_01PRESSED")},
    {.state = 3, .foreground = bitmap("ICON_12_056_01PRESSED")},
});
// Built like kIcon12_056_01_2. States 1 and 3 name the icon and leave the plate out on purpose:
// the plate is then the copied one, while a .background written here would set a plate of its own.
// Each disabled state repeats the icon of the state before it, 1 that of 0 and 3 that of 2.
constexpr SSetupLook kIcon12_057_01_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELUPDATENORMAL"),
     .foreground = bitmap("ICON_12_057_01NORMAL")},
    {.state = 1, .foreground = bitmap("ICON_12_057_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELUPDATEPRESSED"),
     .foreground = bitmap("ICON_12_057_01PRESSED")},
    {.state = 3, .foreground = bitmap("ICON_12_057_01PRESSED")},
});
// One plate and one icon, with no second pair to change to. The disabled appearance therefore
// comes from choosing this style for the widget and from the two DISABLED bitmaps, in contrast to
// the _2 looks, which describe it through states 1 and 3.
constexpr SSetupLook kIcon12_057_01Disabled =
    iconBitmapStyle(bitmap("BUTTONPANELUPDATEDISABLED"), bitmap("ICON_12_057_01DISABLED"));
constexpr SSetupLook kIcon12_056_01Disabled =
    iconBitmapStyle(bitmap("BUTTONPANELUPDATEDISABLED"), bitmap("ICON_12_056_01DISABLED"));
constexpr SSetupLook kIcon12_058_01Disabled =
    iconBitmapStyle(bitmap("BUTTONPANELUPDATEDISABLED"), bitmap("ICON_12_058_01DISABLED"));
constexpr SSetupLook kPanelPopupAnimation = plainBitmapStyle(bitmap("PANELPOPUPANIMATION"));
// The second and third positions get the same pressed bitmap, so those two cases look alike and
// only the first shows the normal plate.
constexpr SSetupLook kButtonPanelCancelationBig =
    threeStateBitmapStyle(bitmap("BUTTONPANELCANCELATIONBIGNORMAL"), bitmap("BUTTONPANELCANCELATIONBIGPRESSED"),
                          bitmap("BUTTONPANELCANCELATIONBIGPRESSED"));
constexpr SSetupLook kProgressBarDiskSpaceBackground =
    plainBitmapStyle(bitmap("PROGRESSBARDISKSPACEBACKGROUND", place(0, 0, 1, 0, 0)), kFrameThin);
constexpr SSetupLook kPanelPopupAlternate = plainBitmapStyle(bitmap("PANELPOPUPALTERNATE"));
constexpr SSetupLook kIcon07_014_01Alternate = plainBitmapStyle(bitmap("ICON_07_014_01ALTERNATE"));
// The PRESSED bitmap is the only picture of this look, and the same holds for the icon looks after
// it. The name tells which bitmap is shown, not that the style waits for a press.
constexpr SSetupLook kIcon12_042_01Pressed = plainBitmapStyle(bitmap("ICON_12_042_01PRESSED"));
constexpr SSetupLook kIcon12_043_01Pressed = plainBitmapStyle(bitmap("ICON_12_043_01PRESSED"));
constexpr SSetupLook kIcon12_044_01Pressed = plainBitmapStyle(bitmap("ICON_12_044_01PRESSED"));
constexpr SSetupLook kIcon12_024_01Pressed = plainBitmapStyle(bitmap("ICON_12_024_01PRESSED"));
constexpr SSetupLook kIcon12_025_01Pressed = plainBitmapStyle(bitmap("ICON_12_025_01PRESSED"));
constexpr SSetupLook kIcon12_026_01Pressed = plainBitmapStyle(bitmap("ICON_12_026_01PRESSED"));

}  // namespace
}  // namespace setupstyle

// Pattern of all style functions here: the widget is handed to setupstyle::apply together with the
// function's own name and its constant look. Nothing is stored or decided in between, so a change
// of appearance belongs in the constant. The setupstyle:: prefix is needed because the functions
// stand outside that namespace.
void styleSetupButtonPanelMore(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelMore", setupstyle::kButtonPanelMore);
}

void styleSetupButtonPanelMore_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelMore_2", setupstyle::kButtonPanelMore_2);
}

void styleSetupPanelHomescreenMenu(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelHomescreenMenu", setupstyle::kPanelHomescreenMenu);
}

void styleSetupIconHomescreenIcon15_003_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_003_01", setupstyle::kIconHomescreenIcon15_003_01);
}

void styleSetupIconHomescreenIcon15_002_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_002_01", setupstyle::kIconHomescreenIcon15_002_01);
}

void styleSetupIconHomescreenIcon15_004_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_004_01", setupstyle::kIconHomescreenIcon15_004_01);
}

void styleSetupB2841(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2841", setupstyle::kB2841);
}

void styleSetupIconHourglass(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHourglass", setupstyle::kIconHourglass);
}

void styleSetupPanelMainMenuSetupTutorial(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupTutorial", setupstyle::kPanelMainMenuSetupTutorial);
}

void styleSetupPanelMainMenuSetupTutorial_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupTutorial_2", setupstyle::kPanelMainMenuSetupTutorial_2);
}

void styleSetupButtonPagingTutorialPrev(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPagingTutorialPrev", setupstyle::kButtonPagingTutorialPrev);
}

void styleSetupButtonPagingTutorialNext(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPagingTutorialNext", setupstyle::kButtonPagingTutorialNext);
}

void styleSetupButtonPanelClose_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelClose_2", setupstyle::kButtonPanelClose_2);
}

// The function has external linkage, so its short name must be unique in namespace UIM43 across
// the program. The look k1 sits in an unnamed namespace and may share its name with constants in
// other source files.
void styleSetup1(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup1", setupstyle::k1);
}

void styleSetup2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup2", setupstyle::k2);
}

void styleSetup3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup3", setupstyle::k3);
}

void styleSetupIcon12_056_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_056_01", setupstyle::kIcon12_056_01);
}

void styleSetupIcon12_057_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_057_01", setupstyle::kIcon12_057_01);
}

void styleSetupIcon12_058_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_058_01", setupstyle::kIcon12_058_01);
}

// Passes the look with entries for states 1 and 3; styleSetupIcon12_056_01 passes the two-pair
// look with the same bitmaps. The suffix is the only difference between the two names, so check
// which one a widget is meant to get.
void styleSetupIcon12_056_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_056_01_2", setupstyle::kIcon12_056_01_2);
}

void styleSetupIcon12_057_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_057_01_2", setupstyle::kIcon12_057_01_2);
}

void styleSetupIcon12_057_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_057_01Disabled", setupstyle::kIcon12_057_01Disabled);
}

void styleSetupIcon12_056_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_056_01Disabled", setupstyle::kIcon12_056_01Disabled);
}

void styleSetupIcon12_058_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_058_01Disabled", setupstyle::kIcon12_058_01Disabled);
}

void styleSetupPanelPopupAnimation(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelPopupAnimation", setupstyle::kPanelPopupAnimation);
}

void styleSetupButtonPanelCancelationBig(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCancelationBig", setupstyle::kButtonPanelCancelationBig);
}

void styleSetupProgressBarDiskSpaceBackground(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupProgressBarDiskSpaceBackground", setupstyle::kProgressBarDiskSpaceBackground);
}

void styleSetupPanelPopupAlternate(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelPopupAlternate", setupstyle::kPanelPopupAlternate);
}

void styleSetupIcon07_014_01Alternate(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon07_014_01Alternate", setupstyle::kIcon07_014_01Alternate);
}

void styleSetupIcon12_042_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_042_01Pressed", setupstyle::kIcon12_042_01Pressed);
}

void styleSetupIcon12_043_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_043_01Pressed", setupstyle::kIcon12_043_01Pressed);
}

void styleSetupIcon12_044_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_044_01Pressed", setupstyle::kIcon12_044_01Pressed);
}

void styleSetupIcon12_024_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_024_01Pressed", setupstyle::kIcon12_024_01Pressed);
}

void styleSetupIcon12_025_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_025_01Pressed", setupstyle::kIcon12_025_01Pressed);
}

void styleSetupIcon12_026_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_026_01Pressed", setupstyle::kIcon12_026_01Pressed);
}

namespace setupstyle {

// Gives read access to the table of home styles, so that a caller can walk the names, functions
// and looks without knowing the constants, which are visible only in this source file.
std::span<const SSetupStyleEntry> homeStyles()
{
    // Each row ties together a style's name, its function and the address of its look. The name
    // must match the string the function passes to apply, and the look must be the one it passes;
    // the compiler checks neither. A new style therefore needs four things: the constant, the
    // function, and a row that names both. The table must be static, because the returned span
    // only points at it.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonPanelMore", &styleSetupButtonPanelMore, &kButtonPanelMore},
        {"styleSetupButtonPanelMore_2", &styleSetupButtonPanelMore_2, &kButtonPanelMore_2},
        {"styleSetupPanelHomescreenMenu", &styleSetupPanelHomescreenMenu, &kPanelHomescreenMenu},
        {"styleSetupIconHomescreenIcon15_003_01", &styleSetupIconHomescreenIcon15_003_01,
         &kIconHomescreenIcon15_003_01},
        {"styleSetupIconHomescreenIcon15_002_01", &styleSetupIconHomescreenIcon15_002_01,
         &kIconHomescreenIcon15_002_01},
        {"styleSetupIconHomescreenIcon15_004_01", &styleSetupIconHomescreenIcon15_004_01,
         &kIconHomescreenIcon15_004_01},
        {"styleSetupB2841", &styleSetupB2841, &kB2841},
        {"styleSetupIconHourglass", &styleSetupIconHourglass, &kIconHourglass},
        {"styleSetupPanelMainMenuSetupTutorial", &styleSetupPanelMainMenuSetupTutorial, &kPanelMainMenuSetupTutorial},
        {"styleSetupPanelMainMenuSetupTutorial_2", &styleSetupPanelMainMenuSetupTutorial_2,
         &kPanelMainMenuSetupTutorial_2},
        {"styleSetupButtonPagingTutorialPrev", &styleSetupButtonPagingTutorialPrev, &kButtonPagingTutorialPrev},
        {"styleSetupButtonPagingTutorialNext", &styleSetupButtonPagingTutorialNext, &kButtonPagingTutorialNext},
        {"styleSetupButtonPanelClose_2", &styleSetupButtonPanelClose_2, &kButtonPanelClose_2},
        {"styleSetup1", &styleSetup1, &k1},
        {"styleSetup2", &styleSetup2, &k2},
        {"styleSetup3", &styleSetup3, &k3},
        {"styleSetupIcon12_056_01", &styleSetupIcon12_056_01, &kIcon12_056_01},
        {"styleSetupIcon12_057_01", &styleSetupIcon12_057_01, &kIcon12_057_01},
        {"styleSetupIcon12_058_01", &styleSetupIcon12_058_01, &kIcon12_058_01},
        {"styleSetupIcon12_056_01_2", &styleSetupIcon12_056_01_2, &kIcon12_056_01_2},
        {"styleSetupIcon12_057_01_2", &styleSetupIcon12_057_01_2, &kIcon12_057_01_2},
        {"styleSetupIcon12_057_01Disabled", &styleSetupIcon12_057_01Disabled, &kIcon12_057_01Disabled},
        {"styleSetupIcon12_056_01Disabled", &styleSetupIcon12_056_01Disabled, &kIcon12_056_01Disabled},
        {"styleSetupIcon12_058_01Disabled", &styleSetupIcon12_058_01Disabled, &kIcon12_058_01Disabled},
        {"styleSetupPanelPopupAnimation", &styleSetupPanelPopupAnimation, &kPanelPopupAnimation},
        {"styleSetupButtonPanelCancelationBig", &styleSetupButtonPanelCancelationBig, &kButtonPanelCancelationBig},
        {"styleSetupProgressBarDiskSpaceBackground", &styleSetupProgressBarDiskSpaceBackground,
         &kProgressBarDiskSpaceBackground},
        {"styleSetupPanelPopupAlternate", &styleSetupPanelPopupAlternate, &kPanelPopupAlternate},
        {"styleSetupIcon07_014_01Alternate", &styleSetupIcon07_014_01Alternate, &kIcon07_014_01Alternate},
        {"styleSetupIcon12_042_01Pressed", &styleSetupIcon12_042_01Pressed, &kIcon12_042_01Pressed},
        {"styleSetupIcon12_043_01Pressed", &styleSetupIcon12_043_01Pressed, &kIcon12_043_01Pressed},
        {"styleSetupIcon12_044_01Pressed", &styleSetupIcon12_044_01Pressed, &kIcon12_044_01Pressed},
        {"styleSetupIcon12_024_01Pressed", &styleSetupIcon12_024_01Pressed, &kIcon12_024_01Pressed},
        {"styleSetupIcon12_025_01Pressed", &styleSetupIcon12_025_01Pressed, &kIcon12_025_01Pressed},
        {"styleSetupIcon12_026_01Pressed", &styleSetupIcon12_026_01Pressed, &kIcon12_026_01Pressed},
    };
    // The array converts to a span that carries its length, so rows can be added or removed
    // without a count to update. It stays valid for the whole run, as the table has static
    // storage.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
