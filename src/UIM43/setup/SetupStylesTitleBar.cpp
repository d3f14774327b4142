// The setup window's style functions of the title bar: the close button every page carries at its top right and the items of the breadcrumb bar at its top left.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Pressed (state 4, the model says so): "BACK" along the top edge, cut, and
// the alert icon in the room left below it.
constexpr SSetupLook kButtonPanelClose = toldInFull({
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", place(1, 0, 0, 0, 1)), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
});
// Both pairs are identical, with the icon 8 pixels from the left edge each time, so a touch or
// selection changes nothing on screen. kIconBreadcrumbSetup starts from the same picture but
// shifts its icon. The first item has its own background, BUTTONPANELBREADCRUMBFIRST; the items
// after it use BUTTONPANELBREADCRUMBFOLLOW.
constexpr SSetupLook kIconBreadcrumbSetup_2 =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFIRST", place(0, 0, 1, 0, 0)),
                      bitmap("ICONBREADCRUMBSETUPNORMAL", place(0, 8, 1, 0, 0)),
                      bitmap("BUTTONPANELBREADCRUMBFIRST", place(0, 0, 1, 0, 0)),
                      bitmap("ICONBREADCRUMBSETUPNORMAL", place(0, 8, 1, 0, 0)));
// Touched or selected, the icon moves from 8 to 4 pixels from the left edge.
constexpr SSetupLook kIconBreadcrumbSetup =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFIRST", place(0, 0, 1, 0, 0)),
                      bitmap("ICONBREADCRUMBSETUPNORMAL", place(0, 8, 1, 0, 0)),
                      bitmap("BUTTONPANELBREADCRUMBFIRST", place(0, 0, 1, 0, 0)),
                      bitmap("ICONBREADCRUMBSETUPNORMAL", place(0, 4, 1, 0, 0)));
// The still variant of this item: 11 pixels from the left in both pairs. The variant without the
// _2 ends at 4, so choosing between the two decides whether the icon jumps 7 pixels when touched.
constexpr SSetupLook kIconBreadcrumbSewingSettings_2 = twoStateIconStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", place(0, 11, 1, 0, 0)),
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", place(0, 11, 1, 0, 0)));
// Touched or selected, the icon moves from 11 to 4 pixels from the left edge.
constexpr SSetupLook kIconBreadcrumbSewingSettings = twoStateIconStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", place(0, 11, 1, 0, 0)),
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", place(0, 4, 1, 0, 0)));
// Selected and at rest look the same here, both with the icon at 11. To make this item react to a
// touch, change the second pair only; the first one is the look at rest.
constexpr SSetupLook kIconBreadcrumbProgrammableButtons = twoStateIconStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL", place(0, 11, 1, 0, 0)),
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL", place(0, 11, 1, 0, 0)));
// For the hoop item the plain name is the still variant and _2 is the moving one. For the setup
// and sewing settings items it is the other way round, so the suffix does not tell which behaviour
// a style has.
constexpr SSetupLook kIconBreadcrumbHoop =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBHOOPNORMAL", place(0, 11, 1, 0, 0)),
                      bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBHOOPNORMAL", place(0, 11, 1, 0, 0)));
// Touched or selected, the icon moves from 11 to 8 pixels from the left edge.
constexpr SSetupLook kIconBreadcrumbHoop_2 =
    twoStateIconStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBHOOPNORMAL", place(0, 11, 1, 0, 0)),
                      bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBHOOPNORMAL", place(0, 8, 1, 0, 0)));
// Keeps the icon at 11 in both pairs. There is no moving variant of this item, only
// kIconBreadcrumbMachineSettings_2, which shows the same pictures from a single pair.
constexpr SSetupLook kIconBreadcrumbMachineSettings = twoStateIconStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", place(0, 11, 1, 0, 0)),
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", place(0, 11, 1, 0, 0)));
// The only look for the service icon, and a still one: the same background, picture and offset of
// 11 are given for both states.
constexpr SSetupLook kIconBreadcrumbService = twoStateIconStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSERVICENORMAL", place(0, 11, 1, 0, 0)),
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSERVICENORMAL", place(0, 11, 1, 0, 0)));
// From here on iconBitmapStyle takes one background and one icon, with no pair for the selected
// state. The picture and the offset of 11 equal the resting pair of the two other sewing settings
// looks, so the three match until the item is touched or selected.
constexpr SSetupLook kIconBreadcrumbSewingSettings_3 = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", place(0, 11, 1, 0, 0)));
// Shows the same background, icon and offset as kIconBreadcrumbProgrammableButtons, given once
// instead of twice. A new picture for this item has to be entered in both constants, or the
// breadcrumb changes its look depending on the style in use.
constexpr SSetupLook kIconBreadcrumbProgrammableButtons_2 = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL", place(0, 11, 1, 0, 0)));
// The second number in place() is the distance from the left edge in pixels. Most icons of these
// single-pair looks stand at 11, and a few further down at 8.
constexpr SSetupLook kIconBreadcrumbAdjustableHoverPosition =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"),
                    bitmap("ICONBREADCRUMBADJUSTABLEHOVERPOSITIONNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbThreadCutter = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBTHREADCUTTERNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbQuickRepeat = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBQUICKREPEATNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbPatternEnd = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBPATTERNENDNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbNeedleStop = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBNEEDLESTOPNORMAL", place(0, 11, 1, 0, 0)));
// Stands at 8, 3 pixels further left than the neighbours at 11. The leading jump, thread away and
// inch/mm icons share this offset, so it should not be evened out without looking at the pictures.
constexpr SSetupLook kIconBreadcrumbBackKick = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBBACKKICKNORMAL", place(0, 8, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbAutomaticSecuring = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBAUTOMATICSECURINGNORMAL", place(0, 11, 1, 0, 0)));
// Third look for the hoop icon. It equals the resting pair of the other two, with the icon at 11,
// and has no selected pair.
constexpr SSetupLook kIconBreadcrumbHoop_3 =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBHOOPNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbFabricThickness = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBFABRICTHICKNESSNORMAL", place(0, 11, 1, 0, 0)));
// This bitmap name has no NORMAL at its end, and neither have the next two. The name is a plain
// string, so a wrong ending would not be noticed by the compiler.
constexpr SSetupLook kIconBreadcrumbLeadingJump =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBLEADINGJUMP", place(0, 8, 1, 0, 0)));
// The bitmap name contains a hyphen, which a C++ identifier cannot have. The string therefore
// cannot be derived from the constant's name and has to be kept as it is.
constexpr SSetupLook kIconBreadcrumbThreadAway =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBTHREAD-AWAY", place(0, 8, 1, 0, 0)));
// The last of the icons placed at 8; the looks after it return to 11.
constexpr SSetupLook kIconBreadcrumbInchMm =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBINCHMM", place(0, 8, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbMonitoring = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBMONITORINGNORMAL", place(0, 11, 1, 0, 0)));
// The picture and offset repeat kIconBreadcrumbMachineSettings, so a change to the icon belongs in
// both places.
constexpr SSetupLook kIconBreadcrumbMachineSettings_2 = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbLanguageSelection = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBLANGUAGESELECTIONNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbThreadTension = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbSewingLight = iconBitmapStyle(
    bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSEWINGLIGHTNORMAL", place(0, 11, 1, 0, 0)));
constexpr SSetupLook kIconBreadcrumbSpeed =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFOLLOW"), bitmap("ICONBREADCRUMBSPEEDNORMAL", place(0, 11, 1, 0, 0)));

}  // namespace
}  // namespace setupstyle

// The close button's look is written out entry by entry because it has four states, 0, 2, 4 and 6,
// while the two-state templates take just a resting and a selected set. The entry for state 2
// names neither a background nor a foreground. State 4 is the one the model brings about.
void styleSetupButtonPanelClose(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelClose", setupstyle::kButtonPanelClose);
}

// Leaves the setup item still when touched; styleSetupIconBreadcrumbSetup below is the one whose
// icon shifts from 8 to 4.
void styleSetupIconBreadcrumbSetup_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSetup_2", setupstyle::kIconBreadcrumbSetup_2);
}

void styleSetupIconBreadcrumbSetup(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSetup", setupstyle::kIconBreadcrumbSetup);
}

// One of three styles for the sewing settings item. This one has a selected pair equal to the
// resting one, the next function's look moves the icon, and
// styleSetupIconBreadcrumbSewingSettings_3 has no selected pair.
void styleSetupIconBreadcrumbSewingSettings_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSewingSettings_2", setupstyle::kIconBreadcrumbSewingSettings_2);
}

void styleSetupIconBreadcrumbSewingSettings(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSewingSettings", setupstyle::kIconBreadcrumbSewingSettings);
}

// Has a counterpart in styleSetupIconBreadcrumbProgrammableButtons_2 that draws the same icon at
// the same place. They differ in the template behind the look: two pairs here, one pair there.
void styleSetupIconBreadcrumbProgrammableButtons(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbProgrammableButtons",
                      setupstyle::kIconBreadcrumbProgrammableButtons);
}

// The still hoop item. Unlike with the setup and sewing settings items, the moving variant is the
// one with _2.
void styleSetupIconBreadcrumbHoop(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbHoop", setupstyle::kIconBreadcrumbHoop);
}

// The icon shifts by 3 pixels, from 11 to 8. That is less than the 4 pixels of the setup item and
// the 7 of the sewing settings item, so the three do not end at a common offset: 4, 4 and 8.
void styleSetupIconBreadcrumbHoop_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbHoop_2", setupstyle::kIconBreadcrumbHoop_2);
}

void styleSetupIconBreadcrumbMachineSettings(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbMachineSettings", setupstyle::kIconBreadcrumbMachineSettings);
}

void styleSetupIconBreadcrumbService(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbService", setupstyle::kIconBreadcrumbService);
}

// Passes on the single-pair look. An item that should answer a touch with a shifted icon needs
// styleSetupIconBreadcrumbSewingSettings instead.
void styleSetupIconBreadcrumbSewingSettings_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSewingSettings_3", setupstyle::kIconBreadcrumbSewingSettings_3);
}

void styleSetupIconBreadcrumbProgrammableButtons_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbProgrammableButtons_2",
                      setupstyle::kIconBreadcrumbProgrammableButtons_2);
}

// The name handed to apply has to be kept in step with the row in titleBarStyles() by hand, since
// both are string literals and the compiler does not compare them.
void styleSetupIconBreadcrumbAdjustableHoverPosition(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbAdjustableHoverPosition",
                      setupstyle::kIconBreadcrumbAdjustableHoverPosition);
}

void styleSetupIconBreadcrumbThreadCutter(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbThreadCutter", setupstyle::kIconBreadcrumbThreadCutter);
}

void styleSetupIconBreadcrumbQuickRepeat(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbQuickRepeat", setupstyle::kIconBreadcrumbQuickRepeat);
}

void styleSetupIconBreadcrumbPatternEnd(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbPatternEnd", setupstyle::kIconBreadcrumbPatternEnd);
}

void styleSetupIconBreadcrumbNeedleStop(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbNeedleStop", setupstyle::kIconBreadcrumbNeedleStop);
}

// Its icon stands at 8 rather than 11, which is set in the look and not here. Position changes
// therefore go into the constant.
void styleSetupIconBreadcrumbBackKick(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbBackKick", setupstyle::kIconBreadcrumbBackKick);
}

void styleSetupIconBreadcrumbAutomaticSecuring(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbAutomaticSecuring",
                      setupstyle::kIconBreadcrumbAutomaticSecuring);
}

// The third hoop style. At rest it cannot be told apart from the other two by its pictures or
// offsets, so a mix-up shows only once the item is touched or selected.
void styleSetupIconBreadcrumbHoop_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbHoop_3", setupstyle::kIconBreadcrumbHoop_3);
}

void styleSetupIconBreadcrumbFabricThickness(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbFabricThickness", setupstyle::kIconBreadcrumbFabricThickness);
}

void styleSetupIconBreadcrumbLeadingJump(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbLeadingJump", setupstyle::kIconBreadcrumbLeadingJump);
}

// The function and its registered name are written without the hyphen; only the bitmap's name has
// it.
void styleSetupIconBreadcrumbThreadAway(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbThreadAway", setupstyle::kIconBreadcrumbThreadAway);
}

void styleSetupIconBreadcrumbInchMm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbInchMm", setupstyle::kIconBreadcrumbInchMm);
}

void styleSetupIconBreadcrumbMonitoring(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbMonitoring", setupstyle::kIconBreadcrumbMonitoring);
}

// Despite the _2 this is no moving variant: the icon stays at 11, as it does with
// styleSetupIconBreadcrumbMachineSettings.
void styleSetupIconBreadcrumbMachineSettings_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbMachineSettings_2",
                      setupstyle::kIconBreadcrumbMachineSettings_2);
}

void styleSetupIconBreadcrumbLanguageSelection(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbLanguageSelection",
                      setupstyle::kIconBreadcrumbLanguageSelection);
}

void styleSetupIconBreadcrumbThreadTension(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbThreadTension", setupstyle::kIconBreadcrumbThreadTension);
}

void styleSetupIconBreadcrumbSewingLight(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSewingLight", setupstyle::kIconBreadcrumbSewingLight);
}

// Like the other functions here it keeps no state of its own: the look is a compile-time constant,
// and the widget is the only thing that differs between two calls.
void styleSetupIconBreadcrumbSpeed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSpeed", setupstyle::kIconBreadcrumbSpeed);
}

namespace setupstyle {

// Lists the styles of the title bar in the same row format as soundStyles(), so code that walks
// one table can walk the other. Each row ties a name to its function and to the look that function
// applies, which makes the look readable without a widget.
std::span<const SSetupStyleEntry> titleBarStyles()
{
    // The three columns of a row must belong together. The compiler checks only their types, so a
    // row with one style's function and another's look would build and then describe something the
    // function does not draw. The array is constexpr, so it is built at compile time and not on
    // the first call.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonPanelClose", &styleSetupButtonPanelClose, &kButtonPanelClose},
        {"styleSetupIconBreadcrumbSetup_2", &styleSetupIconBreadcrumbSetup_2, &kIconBreadcrumbSetup_2},
        {"styleSetupIconBreadcrumbSetup", &styleSetupIconBreadcrumbSetup, &kIconBreadcrumbSetup},
        {"styleSetupIconBreadcrumbSewingSettings_2", &styleSetupIconBreadcrumbSewingSettings_2,
         &kIconBreadcrumbSewingSettings_2},
        {"styleSetupIconBreadcrumbSewingSettings", &styleSetupIconBreadcrumbSewingSettings,
         &kIconBreadcrumbSewingSettings},
        {"styleSetupIconBreadcrumbProgrammableButtons", &styleSetupIconBreadcrumbProgrammableButtons,
         &kIconBreadcrumbProgrammableButtons},
        {"styleSetupIconBreadcrumbHoop", &styleSetupIconBreadcrumbHoop, &kIconBreadcrumbHoop},
        {"styleSetupIconBreadcrumbHoop_2", &styleSetupIconBreadcrumbHoop_2, &kIconBreadcrumbHoop_2},
        {"styleSetupIconBreadcrumbMachineSettings", &styleSetupIconBreadcrumbMachineSettings,
         &kIconBreadcrumbMachineSettings},
        {"styleSetupIconBreadcrumbService", &styleSetupIconBreadcrumbService, &kIconBreadcrumbService},
        {"styleSetupIconBreadcrumbSewingSettings_3", &styleSetupIconBreadcrumbSewingSettings_3,
         &kIconBreadcrumbSewingSettings_3},
        {"styleSetupIconBreadcrumbProgrammableButtons_2", &styleSetupIconBreadcrumbProgrammableButtons_2,
         &kIconBreadcrumbProgrammableButtons_2},
        {"styleSetupIconBreadcrumbAdjustableHoverPosition", &styleSetupIconBreadcrumbAdjustableHoverPosition,
         &kIconBreadcrumbAdjustableHoverPosition},
        {"styleSetupIconBreadcrumbThreadCutter", &styleSetupIconBreadcrumbThreadCutter, &kIconBreadcrumbThreadCutter},
        {"styleSetupIconBreadcrumbQuickRepeat", &styleSetupIconBreadcrumbQuickRepeat, &kIconBreadcrumbQuickRepeat},
        {"styleSetupIconBreadcrumbPatternEnd", &styleSetupIconBreadcrumbPatternEnd, &kIconBreadcrumbPatternEnd},
        {"styleSetupIconBreadcrumbNeedleStop", &styleSetupIconBreadcrumbNeedleStop, &kIconBreadcrumbNeedleStop},
        {"styleSetupIconBreadcrumbBackKick", &styleSetupIconBreadcrumbBackKick, &kIconBreadcrumbBackKick},
        {"styleSetupIconBreadcrumbAutomaticSecuring", &styleSetupIconBreadcrumbAutomaticSecuring,
         &kIconBreadcrumbAutomaticSecuring},
        {"styleSetupIconBreadcrumbHoop_3", &styleSetupIconBreadcrumbHoop_3, &kIconBreadcrumbHoop_3},
        {"styleSetupIconBreadcrumbFabricThickness", &styleSetupIconBreadcrumbFabricThickness,
         &kIconBreadcrumbFabricThickness},
        {"styleSetupIconBreadcrumbLeadingJump", &styleSetupIconBreadcrumbLeadingJump, &kIconBreadcrumbLeadingJump},
        {"styleSetupIconBreadcrumbThreadAway", &styleSetupIconBreadcrumbThreadAway, &kIconBreadcrumbThreadAway},
        {"styleSetupIconBreadcrumbInchMm", &styleSetupIconBreadcrumbInchMm, &kIconBreadcrumbInchMm},
        {"styleSetupIconBreadcrumbMonitoring", &styleSetupIconBreadcrumbMonitoring, &kIconBreadcrumbMonitoring},
        {"styleSetupIconBreadcrumbMachineSettings_2", &styleSetupIconBreadcrumbMachineSettings_2,
         &kIconBreadcrumbMachineSettings_2},
        {"styleSetupIconBreadcrumbLanguageSelection", &styleSetupIconBreadcrumbLanguageSelection,
         &kIconBreadcrumbLanguageSelection},
        {"styleSetupIconBreadcrumbThreadTension", &styleSetupIconBreadcrumbThreadTension,
         &kIconBreadcrumbThreadTension},
        {"styleSetupIconBreadcrumbSewingLight", &styleSetupIconBreadcrumbSewingLight, &kIconBreadcrumbSewingLight},
        {"styleSetupIconBreadcrumbSpeed", &styleSetupIconBreadcrumbSpeed, &kIconBreadcrumbSpeed},
    };
    // The rows are static, so the span stays valid after the return and repeated calls point at
    // the same 30 rows. The element type is const, so callers can read the table but not alter it.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
