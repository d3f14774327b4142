// The setup window's style functions of the embroidery settings page's buttons, its thread cutter, automatic securing and inch/mm pages, and the hoop-selection card.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// A small plate with an icon over it. In a place the first two numbers are an edge and a distance
// from it, as the unit and slider looks further down show: 2 means right and 0 means left, so 2, 0
// puts the plate flush with the right edge. The icon is given no place and takes the default.
constexpr SSetupLook kIcon06_031_04_2 =
    iconBitmapStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_06_031_04"));
// Same plate and place as the look above, only the icon differs. Move one plate and the other has
// to follow if the two buttons are to stay alike.
constexpr SSetupLook kIcon12_078_01_2 =
    iconBitmapStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_078_01"));
// Edge 0 and distance 37 put the picture 37 pixels in from the left edge. The same bitmap without
// a place serves kIcon12_012_01_2 below.
constexpr SSetupLook kIcon12_012_01 = plainBitmapStyle(bitmap("ICON_12_012_01NORMAL", place(0, 37, 0, 9, 0)));
// The suffix says nothing about placement. Here the _2 look is the placed one, 35 pixels from the
// left, and _3 is the one without a place, whereas for ICON_12_012_01 the bare name is placed and
// _2 is not. Read the place argument before picking one.
constexpr SSetupLook kIcon12_013_01_2 = plainBitmapStyle(bitmap("ICON_12_013_01NORMAL", place(0, 35, 0, 9, 0)));
constexpr SSetupLook kIcon12_012_01_2 = plainBitmapStyle(bitmap("ICON_12_012_01NORMAL"));
constexpr SSetupLook kIcon12_013_01_3 = plainBitmapStyle(bitmap("ICON_12_013_01NORMAL"));
constexpr SSetupLook kIcon12_014_02 = plainBitmapStyle(bitmap("ICON_12_014_02NORMAL"));
// The five pictures are told apart by order alone: the minus at rest, its disabled form, the same
// pair again, and last the touched picture. Arguments one and three repeat each other, as do two
// and four, so a new minus picture has to be entered twice. Only the disabled pictures bring a
// place of their own.
constexpr SSetupLook kButtonIDialogValueEditToggleSmallNormalMinus =
    valueEditStyle(bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS"),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS"),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS"));
// Touched, a plate of the small family.
constexpr SSetupLook kButtonIDialogRegular =
    valueEditStyle(bitmap("BUTTONIDIALOGREGULARNORMAL"), bitmap("BUTTONIDIALOGREGULARNORMAL", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGREGULARSELECTED"), bitmap("BUTTONIDIALOGREGULARSELECTED", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGSMALLPRESSED"));
// The unit 12 pixels from the left edge, the model's value 35 from the right.
constexpr SSetupLook kIconToggleBarMm_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONTOGGLEBARMMNORMAL", place(0, 12, 1, 0, 0), kTransparentBlack),
     .secondary = modelText(place(2, 35, 1, 0, 0), kBlack, 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONTOGGLEBARMMNORMAL", place(0, 12, 1, 0, 0), kTransparentBlack),
     .secondary = modelText(place(2, 35, 1, 0, 0), kBlack, 5)},
});
// The counterpart of the minus button, with the same order of arguments and the same place for the
// disabled pictures. The two must agree there, or a disabled plus would sit differently from a
// disabled minus.
constexpr SSetupLook kButtonIDialogValueEditToggleSmallNormalPlus =
    valueEditStyle(bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS"),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS"),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", place(1, 0, 1, 0, 1)),
                   bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS"));
// State 0 is built of two layers, the menu panel behind and the matrix picture in front, the
// latter with a place and transparent black. State 2 names a frame and no picture, unlike the
// other looks told in full here, which list their bitmaps for state 2 as well.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate02_3 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUSETUPNORMAL"),
     .foreground = bitmap("PANELMAINMENUSETUPMATRIXALTERNATE02", place(1, 0, 0, 42, 0), kTransparentBlack)},
    {.state = 2, .frame = 1},
});
// Shares its place, 37 from the left and then 9, with kIcon12_007_02 and kIcon12_007_01_2, so the
// picture keeps its spot when one of the three styles is put in for another.
constexpr SSetupLook kIcon12_007_03 = plainBitmapStyle(bitmap("ICON_12_007_03", place(0, 37, 0, 9, 0)));
constexpr SSetupLook kIcon12_007_02 = plainBitmapStyle(bitmap("ICON_12_007_02", place(0, 37, 0, 9, 0)));
// The slider at the right edge at rest and at the left when selected.
constexpr SSetupLook kButtonPanelSwitchSlider =
    twoStateIconStyle(bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(2, 0, 1, 0, 0)),
                      bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(0, 0, 1, 0, 0)));
// The bitmap name ends in NORMAL while those of the 02 and 03 pictures do not. The names are plain
// strings that the compiler does not check, so the ending cannot be added or dropped just to make
// the three look alike.
constexpr SSetupLook kIcon12_007_01_2 = plainBitmapStyle(bitmap("ICON_12_007_01NORMAL", place(0, 37, 0, 9, 0)));
// Read the calls from the inside out: the bitmap is made with transparent black, inForegroundSlot
// assigns it to the foreground, and plainBitmapStyle builds the look from that. The other plain
// looks here leave the wrapper out.
constexpr SSetupLook kIcon12_080_01 =
    plainBitmapStyle(inForegroundSlot(bitmap("ICON_12_080_01NORMAL", kTransparentBlack)));
// Disabled: the unit's disabled icon as the background over the copied,
// dimmed state-0 icon.
constexpr SSetupLook kIconToggleBarMm = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELTOGGLEBARLEFTNORMAL"),
     .foreground = bitmap("ICONTOGGLEBARMMNORMAL", kTransparentBlack)},
    {.state = 1, .background = bitmap("ICONTOGGLEBARMMDISABLED", kTransparentBlack)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELTOGGLEBARLEFTPRESSED"),
     .foreground = bitmap("ICONTOGGLEBARMMPRESSED")},
});
// The right half of the pair whose left half is kIconToggleBarMm, with the same three states: 0 at
// rest, 1 disabled, 2 pressed. State 1 sets a background and neither frame nor foreground. One
// difference is easy to overlook: the resting inch icon goes without kTransparentBlack, which the
// resting mm icon has.
constexpr SSetupLook kIconToggleBarInch = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELTOGGLEBARRIGHTNORMAL"),
     .foreground = bitmap("ICONTOGGLEBARINCHNORMAL")},
    {.state = 1, .background = bitmap("ICONTOGGLEBARINCHDISABLED", kTransparentBlack)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELTOGGLEBARRIGHTPRESSED"),
     .foreground = bitmap("ICONTOGGLEBARINCHPRESSED")},
});
constexpr SSetupLook kIcon12_055_01 = plainBitmapStyle(bitmap("ICON_12_055_01NORMAL"));
// Each state pairs a plate with an icon, in the order resting plate, resting icon, pressed plate,
// pressed icon. The pressed icon is the ALTERNATE picture, not one ending in PRESSED, so both
// layers change together when the state does.
constexpr SSetupLook kIcon06_054_01 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_01NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_01ALTERNATE"));
constexpr SSetupLook kIcon06_054_02 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_02NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_02ALTERNATE"));
constexpr SSetupLook kIcon06_054_03 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_03NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_03ALTERNATE"));
constexpr SSetupLook kIcon06_054_04 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_04NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_04ALTERNATE"));
constexpr SSetupLook kIcon06_054_05 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_05NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_05ALTERNATE"));
constexpr SSetupLook kIcon06_054_06 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_06NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_06ALTERNATE"));
constexpr SSetupLook kIcon06_054_07 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_07NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_07ALTERNATE"));
// Last of eight looks over the same two BUTTONSETUP plates; from 01 to 08 only the icon number
// changes, and it occurs in both icon names. Here they are ICON_06_054_08NORMAL and
// ICON_06_054_08ALTERNATE; with two different numbers the button would turn into another one's
// icon on pressing.
constexpr SSetupLook kIcon06_054_08 =
    twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_054_08NORMAL"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_06_054_08ALTERNATE"));
// Drawn opaque and with a thin frame, which the second argument of plainBitmapStyle chooses; the
// three looks after it do the same. This bitmap name ends in SELECTION where the other hoops end
// in SELECTED, and the constant, the function and the table row follow that ending.
constexpr SSetupLook kButtonPanelHoopSelectionMedorSelection =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONMEDORSELECTION", kOpaque), kFrameThin);
constexpr SSetupLook kButtonPanelHoopSelectionLargonSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONLARGONSELECTED", kOpaque), kFrameThin);
constexpr SSetupLook kButtonPanelHoopSelectionMediumSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONMEDIUMSELECTED", kOpaque), kFrameThin);
constexpr SSetupLook kButtonPanelHoopSelectionGrandorSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONGRANDORSELECTED", kOpaque), kFrameThin);
// From this hoop on the picture is given kTransparentBlack in place of kOpaque and there is no
// frame argument, so the default frame of plainBitmapStyle applies. Among the hoop looks the two
// choices go together: opaque with the thin frame, transparent black without it.
constexpr SSetupLook kButtonPanelHoopSelectionKolosSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONKOLOSSELECTED", kTransparentBlack));
constexpr SSetupLook kButtonPanelHoopSelectionSmallSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONSMALLSELECTED", kTransparentBlack));
constexpr SSetupLook kButtonPanelHoopSelectionOvalSelected =
    plainBitmapStyle(bitmap("BUTTONPANELHOOPSELECTIONOVALSELECTED", kTransparentBlack));
// A thin frame at rest; the same icon in both states.
constexpr SSetupLook kIcon10_004_01 =
    withFrame(twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_10_004_01NORMAL", kTransparentBlack),
                                bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_10_004_01NORMAL", kTransparentBlack)),
              0, kFrameThin);

}  // namespace
}  // namespace setupstyle

// Not interchangeable with styleSetupIcon06_031_04: both use the bitmap ICON_06_031_04, but this
// one lays it on the small plate while that one names no plate.
void styleSetupIcon06_031_04_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_031_04_2", setupstyle::kIcon06_031_04_2);
}

void styleSetupIcon12_078_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_078_01_2", setupstyle::kIcon12_078_01_2);
}

void styleSetupIcon12_012_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_012_01", setupstyle::kIcon12_012_01);
}

void styleSetupIcon12_013_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_013_01_2", setupstyle::kIcon12_013_01_2);
}

void styleSetupIcon12_012_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_012_01_2", setupstyle::kIcon12_012_01_2);
}

void styleSetupIcon12_013_01_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_013_01_3", setupstyle::kIcon12_013_01_3);
}

void styleSetupIcon12_014_02(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_014_02", setupstyle::kIcon12_014_02);
}

// The name appears as a literal here and again in the table, and nothing at compile time compares
// the two. Copying this function for a new button means changing four spots: the function name,
// the literal, the look and the table row.
void styleSetupButtonIDialogValueEditToggleSmallNormalMinus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogValueEditToggleSmallNormalMinus",
                      setupstyle::kButtonIDialogValueEditToggleSmallNormalMinus);
}

void styleSetupButtonIDialogRegular(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogRegular", setupstyle::kButtonIDialogRegular);
}

// Applies the value field, with the mm unit near the left edge and the model's text near the
// right. The function styleSetupIconToggleBarMm, one suffix away, applies the left half of the
// unit switch instead, with a disabled state that this look does not spell out.
void styleSetupIconToggleBarMm_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconToggleBarMm_2", setupstyle::kIconToggleBarMm_2);
}

void styleSetupButtonIDialogValueEditToggleSmallNormalPlus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonIDialogValueEditToggleSmallNormalPlus",
                      setupstyle::kButtonIDialogValueEditToggleSmallNormalPlus);
}

void styleSetupPanelMainMenuSetupMatrixAlternate02_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate02_3",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate02_3);
}

void styleSetupIcon12_007_03(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_007_03", setupstyle::kIcon12_007_03);
}

void styleSetupIcon12_007_02(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_007_02", setupstyle::kIcon12_007_02);
}

// No position is worked out here. The look already holds both slider places, right at rest and
// left when selected, so one call covers both and the slider follows the widget's state.
void styleSetupButtonPanelSwitchSlider(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelSwitchSlider", setupstyle::kButtonPanelSwitchSlider);
}

void styleSetupIcon12_007_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_007_01_2", setupstyle::kIcon12_007_01_2);
}

void styleSetupIcon12_080_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_080_01", setupstyle::kIcon12_080_01);
}

void styleSetupIconToggleBarMm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconToggleBarMm", setupstyle::kIconToggleBarMm);
}

void styleSetupIconToggleBarInch(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconToggleBarInch", setupstyle::kIconToggleBarInch);
}

void styleSetupIcon12_055_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_055_01", setupstyle::kIcon12_055_01);
}

// The eight functions from 01 to 08 differ just in the constant and in the literal, and both must
// carry the number that the function has.
void styleSetupIcon06_054_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_01", setupstyle::kIcon06_054_01);
}

void styleSetupIcon06_054_02(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_02", setupstyle::kIcon06_054_02);
}

void styleSetupIcon06_054_03(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_03", setupstyle::kIcon06_054_03);
}

void styleSetupIcon06_054_04(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_04", setupstyle::kIcon06_054_04);
}

void styleSetupIcon06_054_05(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_05", setupstyle::kIcon06_054_05);
}

void styleSetupIcon06_054_06(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_06", setupstyle::kIcon06_054_06);
}

void styleSetupIcon06_054_07(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_07", setupstyle::kIcon06_054_07);
}

void styleSetupIcon06_054_08(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_054_08", setupstyle::kIcon06_054_08);
}

void styleSetupButtonPanelHoopSelectionMedorSelection(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionMedorSelection",
                      setupstyle::kButtonPanelHoopSelectionMedorSelection);
}

void styleSetupButtonPanelHoopSelectionLargonSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionLargonSelected",
                      setupstyle::kButtonPanelHoopSelectionLargonSelected);
}

void styleSetupButtonPanelHoopSelectionMediumSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionMediumSelected",
                      setupstyle::kButtonPanelHoopSelectionMediumSelected);
}

void styleSetupButtonPanelHoopSelectionGrandorSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionGrandorSelected",
                      setupstyle::kButtonPanelHoopSelectionGrandorSelected);
}

void styleSetupButtonPanelHoopSelectionKolosSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionKolosSelected",
                      setupstyle::kButtonPanelHoopSelectionKolosSelected);
}

void styleSetupButtonPanelHoopSelectionSmallSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionSmallSelected",
                      setupstyle::kButtonPanelHoopSelectionSmallSelected);
}

void styleSetupButtonPanelHoopSelectionOvalSelected(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelHoopSelectionOvalSelected",
                      setupstyle::kButtonPanelHoopSelectionOvalSelected);
}

// The look behind this is made in two steps: twoStateIconStyle lays the same icon on a resting and
// a pressed plate, then withFrame sets the frame of state 0 alone. Without the outer call state 0
// would keep the frame that twoStateIconStyle gives it.
void styleSetupIcon10_004_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon10_004_01", setupstyle::kIcon10_004_01);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> embroideryPageStyles()
{
    // Rows stand in the order in which the looks and functions are defined above, which makes a
    // forgotten one easier to spot; the compiler does not report a style function without a row.
    // The looks need no setupstyle:: here because this function is inside that namespace again,
    // while the style functions are found one level out in UIM43.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon06_031_04_2", &styleSetupIcon06_031_04_2, &kIcon06_031_04_2},
        {"styleSetupIcon12_078_01_2", &styleSetupIcon12_078_01_2, &kIcon12_078_01_2},
        {"styleSetupIcon12_012_01", &styleSetupIcon12_012_01, &kIcon12_012_01},
        {"styleSetupIcon12_013_01_2", &styleSetupIcon12_013_01_2, &kIcon12_013_01_2},
        {"styleSetupIcon12_012_01_2", &styleSetupIcon12_012_01_2, &kIcon12_012_01_2},
        {"styleSetupIcon12_013_01_3", &styleSetupIcon12_013_01_3, &kIcon12_013_01_3},
        {"styleSetupIcon12_014_02", &styleSetupIcon12_014_02, &kIcon12_014_02},
        {"styleSetupButtonIDialogValueEditToggleSmallNormalMinus",
         &styleSetupButtonIDialogValueEditToggleSmallNormalMinus, &kButtonIDialogValueEditToggleSmallNormalMinus},
        {"styleSetupButtonIDialogRegular", &styleSetupButtonIDialogRegular, &kButtonIDialogRegular},
        {"styleSetupIconToggleBarMm_2", &styleSetupIconToggleBarMm_2, &kIconToggleBarMm_2},
        {"styleSetupButtonIDialogValueEditToggleSmallNormalPlus",
         &styleSetupButtonIDialogValueEditToggleSmallNormalPlus, &kButtonIDialogValueEditToggleSmallNormalPlus},
        {"styleSetupPanelMainMenuSetupMatrixAlternate02_3", &styleSetupPanelMainMenuSetupMatrixAlternate02_3,
         &kPanelMainMenuSetupMatrixAlternate02_3},
        {"styleSetupIcon12_007_03", &styleSetupIcon12_007_03, &kIcon12_007_03},
        {"styleSetupIcon12_007_02", &styleSetupIcon12_007_02, &kIcon12_007_02},
        {"styleSetupButtonPanelSwitchSlider", &styleSetupButtonPanelSwitchSlider, &kButtonPanelSwitchSlider},
        {"styleSetupIcon12_007_01_2", &styleSetupIcon12_007_01_2, &kIcon12_007_01_2},
        {"styleSetupIcon12_080_01", &styleSetupIcon12_080_01, &kIcon12_080_01},
        {"styleSetupIconToggleBarMm", &styleSetupIconToggleBarMm, &kIconToggleBarMm},
        {"styleSetupIconToggleBarInch", &styleSetupIconToggleBarInch, &kIconToggleBarInch},
        {"styleSetupIcon12_055_01", &styleSetupIcon12_055_01, &kIcon12_055_01},
        {"styleSetupIcon06_054_01", &styleSetupIcon06_054_01, &kIcon06_054_01},
        {"styleSetupIcon06_054_02", &styleSetupIcon06_054_02, &kIcon06_054_02},
        {"styleSetupIcon06_054_03", &styleSetupIcon06_054_03, &kIcon06_054_03},
        {"styleSetupIcon06_054_04", &styleSetupIcon06_054_04, &kIcon06_054_04},
        {"styleSetupIcon06_054_05", &styleSetupIcon06_054_05, &kIcon06_054_05},
        {"styleSetupIcon06_054_06", &styleSetupIcon06_054_06, &kIcon06_054_06},
        {"styleSetupIcon06_054_07", &styleSetupIcon06_054_07, &kIcon06_054_07},
        {"styleSetupIcon06_054_08", &styleSetupIcon06_054_08, &kIcon06_054_08},
        {"styleSetupButtonPanelHoopSelectionMedorSelection", &styleSetupButtonPanelHoopSelectionMedorSelection,
         &kButtonPanelHoopSelectionMedorSelection},
        {"styleSetupButtonPanelHoopSelectionLargonSelected", &styleSetupButtonPanelHoopSelectionLargonSelected,
         &kButtonPanelHoopSelectionLargonSelected},
        {"styleSetupButtonPanelHoopSelectionMediumSelected", &styleSetupButtonPanelHoopSelectionMediumSelected,
         &kButtonPanelHoopSelectionMediumSelected},
        {"styleSetupButtonPanelHoopSelectionGrandorSelected", &styleSetupButtonPanelHoopSelectionGrandorSelected,
         &kButtonPanelHoopSelectionGrandorSelected},
        {"styleSetupButtonPanelHoopSelectionKolosSelected", &styleSetupButtonPanelHoopSelectionKolosSelected,
         &kButtonPanelHoopSelectionKolosSelected},
        {"styleSetupButtonPanelHoopSelectionSmallSelected", &styleSetupButtonPanelHoopSelectionSmallSelected,
         &kButtonPanelHoopSelectionSmallSelected},
        {"styleSetupButtonPanelHoopSelectionOvalSelected", &styleSetupButtonPanelHoopSelectionOvalSelected,
         &kButtonPanelHoopSelectionOvalSelected},
        {"styleSetupIcon10_004_01", &styleSetupIcon10_004_01, &kIcon10_004_01},
    };
    // The span refers to the one static array, so repeated calls give the same rows and the caller
    // has nothing to free.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
