// Stand-ins of the setup style functions the sewing-settings, programmable-button, monitoring and embroidery-settings pages use until the full set of setup styles arrives: each row built by its template, with the name the full set gives it.
#include "UIM43/SetupStylesPagesPending.h"

#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace pending {
namespace {

// A look whose clause `index` gets frame style `frame` instead of the
// template's.
consteval SSetupLook withFrame(SSetupLook look, std::size_t index, std::int32_t frame)
{
    // `index` counts the clauses in their order and is not a state number: in a two-state look,
    // state 2 is at index 1. As this runs only at compile time, an index beyond the clause array
    // stops the build.
    look.clauses[index].frame = frame;
    // The changed copy goes back to the caller; the other clauses and fields stay as the template
    // set them.
    return look;
}

// The arguments are the horizontal edge and offset, the vertical edge and offset, and the cut
// setting. Edge 0 is left or top, 1 the centre, 2 right or bottom, so `place(0, 4, 1, 0, 0)` means
// four pixels from the left, centred in height.
constexpr SLookPlace kLeft0 = place(0, 0, 1, 0, 0);
// Where a touched breadcrumb icon moves to: four pixels to the left from `kLeft8`, or seven from
// `kLeft11`.
constexpr SLookPlace kLeft4 = place(0, 4, 1, 0, 0);
// The resting place of the setup icon on the first plate, and of the back-kick item.
constexpr SLookPlace kLeft8 = place(0, 8, 1, 0, 0);
// The usual resting place of an icon on the follow plate, and the default of `crumbItem`.
constexpr SLookPlace kLeft11 = place(0, 11, 1, 0, 0);
// Centred in width and 42 pixels down from the top, which leaves the strip above it free.
constexpr SLookPlace kUnderBar = place(1, 0, 0, 42, 0);
// Flush with the right and bottom edges; the starting point from which the touched places below
// are measured.
constexpr SLookPlace kCornerEdge = place(2, 0, 2, 0, 0);
// Three pixels in from the right and two up from the bottom. A plate that goes from `kCornerEdge`
// to here moves three pixels left and two up on touch.
constexpr SLookPlace kCornerTouched = place(2, 3, 2, 2, 0);
// Flush right, one pixel up from the bottom. `functionButton` uses it for both of its plates.
constexpr SLookPlace kCornerFunction = place(2, 0, 2, 1, 0);
// The centre again, but with the cut setting on. Without it this would equal the place of the
// count's text at rest in `kButtonSetup_2`.
constexpr SLookPlace kCentredCut = place(1, 0, 1, 0, 1);

// A breadcrumb button: the same follow plate and icon in states 0 and 2,
// the icon moved to `touchedIcon` in state 2.
consteval SSetupLook crumbButton(const char* icon, SLookPlace normalIcon, SLookPlace touchedIcon)
{
    // The plate is the same in both states, so the icon's place is the only thing that can show a
    // touch. Passing one place twice makes the two states look alike.
    return twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap(icon, normalIcon),
                             bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap(icon, touchedIcon));
}
// The current page's breadcrumb item.
consteval SSetupLook crumbItem(const char* icon, SLookPlace at = kLeft11)
{
    // One plate and one icon with no touched pair, since the current page's item has no second
    // look to show.
    return iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap(icon, at));
}
// A menu button at the bottom-right corner with its icon centred.
consteval SSetupLook menuButton(const char* icon, SLookPlace normal, SLookPlace touched,
                                const char* touchedPlate = "BUTTONPANELMORESMALLPRESSED")
{
    // `normal` and `touched` place the plates only. Both icons keep the default place, so the icon
    // stands still when the plate shifts under it.
    return touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", normal), bitmap(icon), bitmap(touchedPlate, touched),
                          bitmap(icon));
}
// A programmable-buttons menu button: its function's black-keyed picture.
consteval SSetupLook functionButton(const char* icon)
{
    // Both plates share one place, so a touch changes the plate's picture without moving it. The
    // key goes on both icons, or the black around the picture would hide the plate in the state
    // that lacked it.
    return touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", kCornerFunction), bitmap(icon, kTransparentBlack),
                          bitmap("BUTTONPANELMORESMALLPRESSED", kCornerFunction), bitmap(icon, kTransparentBlack));
}
// An option button over the setup button plate.
consteval SSetupLook optionButton(const char* normalIcon, const char* pressedIcon, SLookPlace at = {})
{
    // `at` applies to both icons, so the icon does not jump between the states. The plates keep
    // the default place whatever `at` is.
    return twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap(normalIcon, at), bitmap("BUTTONSETUPPRESSED"),
                             bitmap(pressedIcon, at));
}
// A minus or plus button of the value-editing rows.
consteval SSetupLook toggleButton(const char* normal, const char* disabled, const char* pressed,
                                  SLookPlace disabledAt = {}, SLookKey disabledKey = {})
{
    // The normal picture fills the first and third of the template's five slots, the disabled one
    // the second and fourth, the pressed one the last. `disabledAt` and `disabledKey` touch only
    // the disabled picture, and both of its slots get the same values so that they match.
    return valueEditStyle(bitmap(normal), bitmap(disabled, disabledAt, disabledKey), bitmap(normal),
                          bitmap(disabled, disabledAt, disabledKey), bitmap(pressed));
}
// A matrix overlay in the foreground slot of a thin-framed panel.
consteval SSetupLook matrixOverlay(const char* matrix)
{
    // Keyed black lets what lies behind the overlay show through. The helper has no place
    // parameter, so a matrix that needs one is built directly, as `kMatrixAlternate17A` is.
    return plainBitmapStyle(inForegroundSlot(bitmap(matrix, kTransparentBlack)), kFrameThin);
}

// Breadcrumb bar
constexpr SSetupLook kBreadcrumbSetup_2 =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft0), bitmap("ICONBREADCRUMBSETUPNORMAL", kLeft8),
                      bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft0), bitmap("ICONBREADCRUMBSETUPNORMAL", kLeft8));
// Same plate and icon as `kBreadcrumbSetup_2`, but here the touch shows: the icon goes from 8 to 4
// pixels from the left edge.
constexpr SSetupLook kBreadcrumbSetup =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft0), bitmap("ICONBREADCRUMBSETUPNORMAL", kLeft8),
                      bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft0), bitmap("ICONBREADCRUMBSETUPNORMAL", kLeft4));
// Equal places, so the touched state looks like the one at rest.
constexpr SSetupLook kBreadcrumbSewingSettings_2 = crumbButton("ICONBREADCRUMBSEWINGSETTINGSNORMAL", kLeft11, kLeft11);
// The moving variant: the icon goes from 11 to 4 pixels from the left, a shift of seven.
constexpr SSetupLook kBreadcrumbSewingSettings = crumbButton("ICONBREADCRUMBSEWINGSETTINGSNORMAL", kLeft11, kLeft4);
constexpr SSetupLook kBreadcrumbProgrammableButtons =
    crumbButton("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL", kLeft11, kLeft11);
// The button form of the hoop icon, which stands still on touch; `kBreadcrumbHoop_3` is the form
// for the current page.
constexpr SSetupLook kBreadcrumbHoop = crumbButton("ICONBREADCRUMBHOOPNORMAL", kLeft11, kLeft11);
// The same icon as the two sewing-settings buttons above, at the same resting place of 11 pixels,
// so the icon sits alike whether its page is the current one or a step on the way.
constexpr SSetupLook kBreadcrumbSewingSettings_3 = crumbItem("ICONBREADCRUMBSEWINGSETTINGSNORMAL");
constexpr SSetupLook kBreadcrumbProgrammableButtons_2 = crumbItem("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL");
constexpr SSetupLook kBreadcrumbAdjustableHoverPosition = crumbItem("ICONBREADCRUMBADJUSTABLEHOVERPOSITIONNORMAL");
constexpr SSetupLook kBreadcrumbThreadCutter = crumbItem("ICONBREADCRUMBTHREADCUTTERNORMAL");
constexpr SSetupLook kBreadcrumbQuickRepeat = crumbItem("ICONBREADCRUMBQUICKREPEATNORMAL");
constexpr SSetupLook kBreadcrumbPatternEnd = crumbItem("ICONBREADCRUMBPATTERNENDNORMAL");
constexpr SSetupLook kBreadcrumbNeedleStop = crumbItem("ICONBREADCRUMBNEEDLESTOPNORMAL");
// The only item that overrides the default place: 8 pixels from the left instead of 11, so its
// icon sits three pixels further left than the others.
constexpr SSetupLook kBreadcrumbBackKick = crumbItem("ICONBREADCRUMBBACKKICKNORMAL", kLeft8);
constexpr SSetupLook kBreadcrumbAutomaticSecuring = crumbItem("ICONBREADCRUMBAUTOMATICSECURINGNORMAL");
constexpr SSetupLook kBreadcrumbHoop_3 = crumbItem("ICONBREADCRUMBHOOPNORMAL");
constexpr SSetupLook kBreadcrumbMonitoring = crumbItem("ICONBREADCRUMBMONITORINGNORMAL");
constexpr SSetupLook kBreadcrumbThreadTension = crumbItem("ICONBREADCRUMBTHREADTENSIONNORMAL");
constexpr SSetupLook kBreadcrumbSpeed = crumbItem("ICONBREADCRUMBSPEEDNORMAL");

// Matrix backgrounds and page backgrounds
constexpr SSetupLook kMatrixAlternate14 = matrixOverlay("PANELMAINMENUSETUPMATRIXALTERNATE14");
// Differs from `kMatrixAlternate14` in the picture alone.
constexpr SSetupLook kMatrixAlternate19 = matrixOverlay("PANELMAINMENUSETUPMATRIXALTERNATE19");
// Fills the background slot, unlike the two overlays above, and starts 42 pixels below the top
// edge.
constexpr SSetupLook kMatrixAlternate17A =
    plainBitmapStyle(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE17A", kUnderBar, kTransparentBlack), kFrameThin);
// Brings its own page background, with the matrix over it as the icon. The matrix needs its black
// keyed out here, or it would cover that background.
constexpr SSetupLook kMatrixAlternate02 =
    iconBitmapStyle(bitmap("PANELMAINMENUSETUPNORMAL"),
                    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE02", kUnderBar, kTransparentBlack), kFrameThin);
// Built like `kMatrixAlternate02`, with another matrix picture; the place and the key are the
// same.
constexpr SSetupLook kMatrixAlternate18 =
    iconBitmapStyle(bitmap("PANELMAINMENUSETUPNORMAL"),
                    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE18", kUnderBar, kTransparentBlack), kFrameThin);
// The exception among the matrix looks: drawn opaque, so its black pixels are painted over the
// page background instead of letting it through.
constexpr SSetupLook kMatrixAlternate13_2 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE13", kUnderBar, kOpaque), kFrameThin);

// Menu buttons
constexpr SSetupLook kIcon12_006_01_3 = menuButton("ICON_12_006_01NORMAL", kCornerEdge, kCornerEdge);
// On touch the plate moves from flush in the corner to three pixels in and two up; the icon does
// not follow.
constexpr SSetupLook kIcon12_009_01_2 = menuButton("ICON_12_009_01NORMAL", kCornerEdge, kCornerTouched);
// The tie-up row's label panel: no background while selected.
constexpr SSetupLook kIcon12_007_01_3 = toldInFull({
    {.state = 0, .frame = 1, .background = bitmap("ICON_12_007_01NORMAL")},
    {.state = 2, .frame = 1},
});
// Three-dimensional frame lines at rest.
constexpr SSetupLook kIcon12_008_01 = withFrame(menuButton("ICON_12_008_01NORMAL", kCornerEdge, kCornerTouched), 0, 7);
// Both places are the same, so the plate changes its picture on touch but does not move.
constexpr SSetupLook kIcon12_060_01_2 = menuButton("ICON_12_060_01NORMAL", kCornerEdge, kCornerEdge);
// The suffixes do not tell button from picture. Here the plain name is the button and
// `kQuickReverse_2` the bare picture; for needle stop, presser foot, pattern end and thread cutter
// it is the other way round.
constexpr SSetupLook kQuickReverse = functionButton("QUICKREVERSENORMAL");
constexpr SSetupLook kNeedleStop_2 = functionButton("NEEDLESTOPNORMAL");
constexpr SSetupLook kPresserFoot_2 = functionButton("PRESSERFOOTNORMAL");
constexpr SSetupLook kPatternEnd_2 = functionButton("PATTERNENDNORMAL");
constexpr SSetupLook kThreadCutter_2 = functionButton("THREADCUTTERNORMAL");
// The same pictures as `kIcon12_006_01_3`, but this plate shifts when touched. Mixing up the two
// compiles and differs only by that shift.
constexpr SSetupLook kIcon12_006_01 = menuButton("ICON_12_006_01NORMAL", kCornerEdge, kCornerTouched);
constexpr SSetupLook kIcon12_030_01 = menuButton("ICON_12_030_01NORMAL", kCornerEdge, kCornerTouched);
constexpr SSetupLook kIcon12_031_01 = menuButton("ICON_12_031_01NORMAL", kCornerEdge, kCornerTouched);
// The only row that names its own touched plate instead of the default. That plate stands five
// pixels in from both the right and the bottom edge, while the plate at rest is flush with them.
constexpr SSetupLook kIcon06_031_03 =
    menuButton("ICON_06_031_03", kCornerEdge, place(2, 5, 2, 5, 0), "BUTTONPANELMOREPRESSED");
// The button form of this icon. `kIcon12_007_01_3` uses the same picture as a background, without
// any plate.
constexpr SSetupLook kIcon12_007_01 = menuButton("ICON_12_007_01NORMAL", kCornerEdge, kCornerTouched);
constexpr SSetupLook kIcon12_013_01 = menuButton("ICON_12_013_01NORMAL", kCornerEdge, kCornerTouched);
// Looks like a menu button at rest but is given no touched plate or icon, so it has no look of its
// own for a touch.
constexpr SSetupLook kIcon06_031_04_2 =
    iconBitmapStyle(bitmap("BUTTONPANELMORESMALLNORMAL", kCornerEdge), bitmap("ICON_06_031_04"));
// Built like `kIcon06_031_04_2`: the resting menu plate in the corner, the icon at the default
// place, and no touched pair.
constexpr SSetupLook kIcon12_078_01_2 =
    iconBitmapStyle(bitmap("BUTTONPANELMORESMALLNORMAL", kCornerEdge), bitmap("ICON_12_078_01"));

// Value-editing controls
constexpr SSetupLook kSliderSetup01 = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERSETUP01"));
// The slider is made of separate pictures, each a style of its own with an unkeyed bitmap, so its
// parts go on separate widgets.
constexpr SSetupLook kSliderDefaultValue = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE"));
constexpr SSetupLook kSliderHandle = plainBitmapStyle(bitmap("BUTTONIDIALOGSLIDERHANDLE"));
// The order is that of `valueEditStyle`, as in `toggleButton`, but here the third and fourth
// pictures differ from the first two. Only the fourth, the disabled dial, is keyed; the others are
// drawn with the default key.
constexpr SSetupLook kValueEditDialNormalBoth = valueEditStyle(
    bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTH"), bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTH"),
    bitmap("BUTTONSETUPVALUEEDITDIALSELECTEDBOTH"), bitmap("BUTTONSETUPVALUEEDITDIALDISABLEDBOTH", kTransparentBlack),
    bitmap("BUTTONSETUPVALUEEDITDIALPRESSEDBOTH"));
// The empty braces keep the default place for the disabled picture. They are needed because C++
// cannot skip a default argument, and the key comes after the place.
constexpr SSetupLook kValueEditToggleNormalPlus =
    toggleButton("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS", "BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS",
                 "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS", {}, kTransparentBlack);
constexpr SSetupLook kIcon12_015_01 = optionButton("ICON_12_015_01NORMAL", "ICON_12_015_01PRESSED");
// Index 1 is the second clause, the one for state 2, so the thin frame appears there while the
// clause at rest keeps the template's frame. Otherwise it equals `kIcon12_015_01`.
constexpr SSetupLook kIcon12_015_01_2 = withFrame(optionButton("ICON_12_015_01NORMAL", "ICON_12_015_01PRESSED"), 1, 2);
// Plate and icon are the pressed ones in both states, so the button looks pressed all the time.
// `optionButton` cannot build this, as it fixes the normal plate for the state at rest.
constexpr SSetupLook kIcon12_015_01Pressed =
    twoStateIconStyle(bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_015_01PRESSED"), bitmap("BUTTONSETUPPRESSED"),
                      bitmap("ICON_12_015_01PRESSED"));
// Normal and pressed icons are separate pictures, chosen to go with the plate of the same state;
// swapping the arguments would put each on the wrong plate.
constexpr SSetupLook kIcon12_017_01 = optionButton("ICON_12_017_01NORMAL", "ICON_12_017_01PRESSED");
constexpr SSetupLook kIcon12_016_01 = optionButton("ICON_12_016_01NORMAL", "ICON_12_016_01PRESSED");
// The count of an option row: its value in black, bold while touched; the
// selected plate against the top edge.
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
     .secondary = modelText(kCentredCut, kBlack, 8)},
});
// The disabled option is a style of its own, because the looks from `optionButton` hold no
// disabled picture. It has one plate and one icon and does not react to a touch.
constexpr SSetupLook kIcon12_016_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_016_01DISABLED"));
constexpr SSetupLook kIcon12_017_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_017_01DISABLED"));
// A single keyed picture with no other states, for a minus button that stays disabled.
constexpr SSetupLook kValueEditToggleDisabledMinus =
    plainBitmapStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack));
// The disabled plate alone, with neither icon nor text; the disabled options around it put their
// icon on this same plate.
constexpr SSetupLook kButtonSetupDisabled = plainBitmapStyle(bitmap("BUTTONSETUPDISABLED"));
// The same picture and key as the disabled state of `kValueEditToggleNormalPlus`, so a plus button
// looks the same whichever of the two styles shows it disabled. Change both together.
constexpr SSetupLook kValueEditToggleDisabledPlus =
    plainBitmapStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", kTransparentBlack));
// The only option icon given a place of its own. It holds for the normal and the pressed icon
// alike.
constexpr SSetupLook kIcon06_053_01 = optionButton("ICON_06_053_01NORMAL", "ICON_06_053_01PRESSED", kCentredCut);
constexpr SSetupLook kIcon12_050_01 = optionButton("ICON_12_050_01NORMAL", "ICON_12_050_01PRESSED");
// Uses the same place as the icon in `kIcon06_053_01`, so the icon does not shift between the
// enabled and the disabled style.
constexpr SSetupLook kIcon06_053_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_06_053_01DISABLED", kCentredCut));
constexpr SSetupLook kIcon12_050_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_050_01DISABLED"));
constexpr SSetupLook kIcon12_015_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_015_01DISABLED"));

// Sewing-settings pages
constexpr SSetupLook kIcon12_006_01_2 = plainBitmapStyle(bitmap("ICON_12_006_01NORMAL"));
// Just the icon's picture, with no plate; `kIcon12_009_01_2` is the menu button with the same
// picture.
constexpr SSetupLook kIcon12_009_01 = plainBitmapStyle(bitmap("ICON_12_009_01NORMAL"));
// The picture that `kPresserFoot_2` shows on a plate, here by itself and with the same black key.
constexpr SSetupLook kPresserFoot = plainBitmapStyle(bitmap("PRESSERFOOTNORMAL", kTransparentBlack));
constexpr SSetupLook kAnimation500 = plainBitmapStyle(bitmap("ANIMATION_500"));
constexpr SSetupLook kThreadCutter = plainBitmapStyle(bitmap("THREADCUTTERNORMAL", kTransparentBlack));
constexpr SSetupLook kQuickReverse_2 = plainBitmapStyle(bitmap("QUICKREVERSENORMAL", kTransparentBlack));
// An option button among plain pictures: it has a pressed plate and icon, which its neighbours
// lack.
constexpr SSetupLook kIcon06_022_01 = optionButton("ICON_06_022_01NORMAL", "ICON_06_022_01PRESSED");
constexpr SSetupLook kIcon06_015_01 = optionButton("ICON_06_015_01NORMAL", "ICON_06_015_01PRESSED");
constexpr SSetupLook kPatternEnd = plainBitmapStyle(bitmap("PATTERNENDNORMAL", kTransparentBlack));
constexpr SSetupLook kNeedleStop = plainBitmapStyle(bitmap("NEEDLESTOPNORMAL", kTransparentBlack));
constexpr SSetupLook kB2763 = plainBitmapStyle(bitmap("B2763"));
constexpr SSetupLook kB2764 = plainBitmapStyle(bitmap("B2764"));
constexpr SSetupLook kB2765 = plainBitmapStyle(bitmap("B2765"));
// The whole button is one picture per state, with no separate icon, so the touch swaps the
// complete bitmap.
constexpr SSetupLook kFootPosition =
    twoStateBitmapStyle(bitmap("BUTTONPANELFOOTPOSITIONNORMAL"), bitmap("BUTTONPANELFOOTPOSITIONPRESSED"));
constexpr SSetupLook kIcon12_060_01 = plainBitmapStyle(bitmap("ICON_12_060_01NORMAL"));
// Plate and icon both change on touch. The plate is the left end of the toggle bar;
// `kToggleBarCustom` below is the right end, so the two plates cannot be exchanged.
constexpr SSetupLook kToggleBarNeedlePosition =
    twoStateIconStyle(bitmap("BUTTONPANELTOGGLEBARLEFTNORMAL"), bitmap("ICONTOGGLEBARNEEDLEPOSITIONNORMAL"),
                      bitmap("BUTTONPANELTOGGLEBARLEFTPRESSED"), bitmap("ICONTOGGLEBARNEEDLEPOSITIONPRESSED"));
constexpr SSetupLook kToggleBarCustom =
    twoStateIconStyle(bitmap("BUTTONPANELTOGGLEBARRIGHTNORMAL"), bitmap("ICONTOGGLEBARCUSTOMNORMAL"),
                      bitmap("BUTTONPANELTOGGLEBARRIGHTPRESSED"), bitmap("ICONTOGGLEBARCUSTOMPRESSED"));
// Keyed like the other function pictures, such as `kPatternEnd` and `kNeedleStop`.
constexpr SSetupLook kSecuring = plainBitmapStyle(bitmap("SECURINGNORMAL", kTransparentBlack));

// Monitoring pages
constexpr SSetupLook kIcon12_045_01 = plainBitmapStyle(bitmap("ICON_12_045_01NORMAL"));
// The picture of `kIcon12_045_01` at a fixed spot: 33 pixels from the left edge and 9 from the
// top, not at the default place.
constexpr SSetupLook kIcon12_045_01_2 = plainBitmapStyle(bitmap("ICON_12_045_01NORMAL", place(0, 33, 0, 9, 0)));
// One pixel further right than the picture above, at 34 instead of 33, and at the same height of
// 9.
constexpr SSetupLook kIcon12_046_01 = plainBitmapStyle(bitmap("ICON_12_046_01NORMAL", place(0, 34, 0, 9, 0)));
constexpr SSetupLook kIcon12_047_01 =
    twoStateBitmapStyle(bitmap("ICON_12_047_01NORMAL"), bitmap("ICON_12_003_01NORMAL"));

// Embroidery thread-cutter page
constexpr SSetupLook kIcon12_012_01_2 = plainBitmapStyle(bitmap("ICON_12_012_01NORMAL"));
// The picture alone, at the default place; `kIcon12_013_01` is the menu button that carries it on
// a plate.
constexpr SSetupLook kIcon12_013_01_3 = plainBitmapStyle(bitmap("ICON_12_013_01NORMAL"));
constexpr SSetupLook kIcon12_014_02 = plainBitmapStyle(bitmap("ICON_12_014_02NORMAL"));
// Sets the place of the disabled picture and leaves its key at the default, the reverse of
// `kValueEditToggleNormalPlus`.
constexpr SSetupLook kToggleSmallNormalMinus =
    toggleButton("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", "BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS",
                 "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", kCentredCut);
// Two pictures in pairs: the first two slots show the normal one, the next two the selected one.
// Within a pair only the place differs, the second being centred with the cut setting on. The
// pressed picture is named after the small button, not the regular one.
constexpr SSetupLook kIDialogRegular =
    valueEditStyle(bitmap("BUTTONIDIALOGREGULARNORMAL"), bitmap("BUTTONIDIALOGREGULARNORMAL", kCentredCut),
                   bitmap("BUTTONIDIALOGREGULARSELECTED"), bitmap("BUTTONIDIALOGREGULARSELECTED", kCentredCut),
                   bitmap("BUTTONIDIALOGSMALLPRESSED"));
// The unit 12 pixels from the left edge, the value 35 from the right.
constexpr SSetupLook kToggleBarMm_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONTOGGLEBARMMNORMAL", place(0, 12, 1, 0, 0), kTransparentBlack),
     .secondary = modelText(place(2, 35, 1, 0, 0), kBlack, 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONTOGGLEBARMMNORMAL", place(0, 12, 1, 0, 0), kTransparentBlack),
     .secondary = modelText(place(2, 35, 1, 0, 0), kBlack, 5)},
});
// The counterpart of `kToggleSmallNormalMinus`, with the same place for its disabled picture so
// that both ends of the control line up when disabled.
constexpr SSetupLook kToggleSmallNormalPlus =
    toggleButton("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", "BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS",
                 "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", kCentredCut);

}  // namespace
}  // namespace pending
}  // namespace setupstyle

// Each function gives its widget the look of its row under its own name.
#define VXK_PENDING_SETUP_STYLE(function, record)                          \
    void function(UIF::CUIFWidget* widget)                                 \
    {                                                                      \
        setupstyle::apply(widget, #function, setupstyle::pending::record); \
    }

// The macro turns the function's name into the string given to `apply`, so the name remembered on
// the widget cannot drift from the identifier. The second argument is a bare record name, because
// the macro adds `setupstyle::pending::` itself. No semicolon follows, as each line expands to a
// complete function definition. These functions have external linkage, so when a style of the same
// name is defined elsewhere in `UIM43`, its line here must go, or the program has two definitions
// and does not link.
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSetup_2, kBreadcrumbSetup_2)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSetup, kBreadcrumbSetup)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSewingSettings_2, kBreadcrumbSewingSettings_2)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSewingSettings, kBreadcrumbSewingSettings)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbProgrammableButtons, kBreadcrumbProgrammableButtons)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbHoop, kBreadcrumbHoop)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSewingSettings_3, kBreadcrumbSewingSettings_3)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbProgrammableButtons_2, kBreadcrumbProgrammableButtons_2)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbAdjustableHoverPosition, kBreadcrumbAdjustableHoverPosition)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbThreadCutter, kBreadcrumbThreadCutter)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbQuickRepeat, kBreadcrumbQuickRepeat)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbPatternEnd, kBreadcrumbPatternEnd)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbNeedleStop, kBreadcrumbNeedleStop)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbBackKick, kBreadcrumbBackKick)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbAutomaticSecuring, kBreadcrumbAutomaticSecuring)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbHoop_3, kBreadcrumbHoop_3)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbMonitoring, kBreadcrumbMonitoring)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbThreadTension, kBreadcrumbThreadTension)
VXK_PENDING_SETUP_STYLE(styleSetupIconBreadcrumbSpeed, kBreadcrumbSpeed)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate14, kMatrixAlternate14)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate19, kMatrixAlternate19)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate17A, kMatrixAlternate17A)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate02, kMatrixAlternate02)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate18, kMatrixAlternate18)
VXK_PENDING_SETUP_STYLE(styleSetupPanelMainMenuSetupMatrixAlternate13_2, kMatrixAlternate13_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_006_01_3, kIcon12_006_01_3)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_009_01_2, kIcon12_009_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_007_01_3, kIcon12_007_01_3)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_008_01, kIcon12_008_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_060_01_2, kIcon12_060_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupQuickReverse, kQuickReverse)
VXK_PENDING_SETUP_STYLE(styleSetupNeedleStop_2, kNeedleStop_2)
VXK_PENDING_SETUP_STYLE(styleSetupPresserFoot_2, kPresserFoot_2)
VXK_PENDING_SETUP_STYLE(styleSetupPatternEnd_2, kPatternEnd_2)
VXK_PENDING_SETUP_STYLE(styleSetupThreadCutter_2, kThreadCutter_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_006_01, kIcon12_006_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_030_01, kIcon12_030_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_031_01, kIcon12_031_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_031_03, kIcon06_031_03)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_007_01, kIcon12_007_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_013_01, kIcon12_013_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_031_04_2, kIcon06_031_04_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_078_01_2, kIcon12_078_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogSliderSetup01, kSliderSetup01)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogSliderDefaultValue, kSliderDefaultValue)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogSliderHandle, kSliderHandle)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetupValueEditDialNormalBoth, kValueEditDialNormalBoth)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetupValueEditToggleNormalPlus, kValueEditToggleNormalPlus)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_015_01, kIcon12_015_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_015_01_2, kIcon12_015_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_015_01Pressed, kIcon12_015_01Pressed)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_017_01, kIcon12_017_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_016_01, kIcon12_016_01)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetup_2, kButtonSetup_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_016_01Disabled, kIcon12_016_01Disabled)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_017_01Disabled, kIcon12_017_01Disabled)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetupValueEditToggleDisabledMinus, kValueEditToggleDisabledMinus)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetupDisabled, kButtonSetupDisabled)
VXK_PENDING_SETUP_STYLE(styleSetupButtonSetupValueEditToggleDisabledPlus, kValueEditToggleDisabledPlus)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_053_01, kIcon06_053_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_050_01, kIcon12_050_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_053_01Disabled, kIcon06_053_01Disabled)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_050_01Disabled, kIcon12_050_01Disabled)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_015_01Disabled, kIcon12_015_01Disabled)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_006_01_2, kIcon12_006_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_009_01, kIcon12_009_01)
VXK_PENDING_SETUP_STYLE(styleSetupPresserFoot, kPresserFoot)
VXK_PENDING_SETUP_STYLE(styleSetupAnimation500, kAnimation500)
VXK_PENDING_SETUP_STYLE(styleSetupThreadCutter, kThreadCutter)
VXK_PENDING_SETUP_STYLE(styleSetupQuickReverse_2, kQuickReverse_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_022_01, kIcon06_022_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon06_015_01, kIcon06_015_01)
VXK_PENDING_SETUP_STYLE(styleSetupPatternEnd, kPatternEnd)
VXK_PENDING_SETUP_STYLE(styleSetupNeedleStop, kNeedleStop)
VXK_PENDING_SETUP_STYLE(styleSetupB2763, kB2763)
VXK_PENDING_SETUP_STYLE(styleSetupB2764, kB2764)
VXK_PENDING_SETUP_STYLE(styleSetupB2765, kB2765)
VXK_PENDING_SETUP_STYLE(styleSetupButtonPanelFootPosition, kFootPosition)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_060_01, kIcon12_060_01)
VXK_PENDING_SETUP_STYLE(styleSetupIconToggleBarNeedlePosition, kToggleBarNeedlePosition)
VXK_PENDING_SETUP_STYLE(styleSetupIconToggleBarCustom, kToggleBarCustom)
VXK_PENDING_SETUP_STYLE(styleSetupSecuring, kSecuring)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_045_01, kIcon12_045_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_045_01_2, kIcon12_045_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_046_01, kIcon12_046_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_047_01, kIcon12_047_01)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_012_01_2, kIcon12_012_01_2)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_013_01_3, kIcon12_013_01_3)
VXK_PENDING_SETUP_STYLE(styleSetupIcon12_014_02, kIcon12_014_02)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogValueEditToggleSmallNormalMinus, kToggleSmallNormalMinus)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogRegular, kIDialogRegular)
VXK_PENDING_SETUP_STYLE(styleSetupIconToggleBarMm_2, kToggleBarMm_2)
VXK_PENDING_SETUP_STYLE(styleSetupButtonIDialogValueEditToggleSmallNormalPlus, kToggleSmallNormalPlus)

#undef VXK_PENDING_SETUP_STYLE

}  // namespace UIM43
