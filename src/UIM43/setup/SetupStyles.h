// The setup window's style functions: each gives a newly made widget its look, one visual aspect per state that the look tells apart, and the register of them by name.
#pragma once

#include <span>
#include <string_view>

namespace UIF {
// A forward declaration is enough, because this header only passes the widget by pointer. Code
// that uses the widget's members needs the full class.
class CUIFWidget;
}

namespace UIM43 {

// Left incomplete here, which a declaration of setupLooks allows. Code that calls setupLooks needs
// the full definition first, since std::span requires a complete element type once it is
// instantiated.
struct SLook;

namespace setupstyle {
// Only a pointer and a reference to this type appear in this header. SetupStyles.cpp calls its
// span() and therefore needs the full definition.
struct SSetupLook;
}

// Window thread only. A style function keeps no state: it makes the aspects
// (or changes those the widget has), their descriptors and one text provider
// per literal, and never reads the widget's state or model. A second run on
// the same widget adds no aspect.
using SetupStyleFunction = void (*)(UIF::CUIFWidget* widget);

// One row of a member table: the style's name, its function and its look.
struct SSetupStyleEntry {
    // Must be a non-null, null-terminated string that lives as long as the register:
    // findSetupStyle builds its keys as views of these characters. It should be unique across all
    // tables, because a repeated name stays listed in setupStyles but only its first row is
    // reachable by name.
    const char* name;
    // findSetupStyle hands this pointer back as it is, so a null here would look to the caller
    // exactly like an unknown name.
    SetupStyleFunction function;
    // Must not be null, because setupLooks dereferences it for each row. The row does not own the
    // look: copying rows into the register copies only the pointer, so the look has to outlive the
    // register.
    const setupstyle::SSetupLook* look;
};

// Every setup style function, each once, table by table.
std::span<const SSetupStyleEntry> setupStyles();
// The setup style function of `name`; null for a name that has none.
SetupStyleFunction findSetupStyle(std::string_view name);
// The looks of the setup styles as look records (for the look inspector),
// in the order of `setupStyles`.
std::span<const SLook> setupLooks();

// Window frame and cards
void styleSetupSwgBackground(UIF::CUIFWidget* widget);
// The suffix is part of the name. All style functions share one signature, so overloading could
// not tell namesakes apart, and the compiler accepts this one where styleSetupIconHourglass,
// declared with the home screen styles, was meant.
void styleSetupIconHourglass_2(UIF::CUIFWidget* widget);
// The signature matches SetupStyleFunction, so the address goes into a table row without a cast.
// Changing the parameter list of a style function stops its row from compiling.
void styleSetupAnimation100(UIF::CUIFWidget* widget);
// The state word belongs to the name, since the function takes nothing but the widget. The forms
// without a state word, with _2 and with Disabled are separate functions declared among the home,
// service and reset screens.
void styleSetupIcon12_057_01Pressed(UIF::CUIFWidget* widget);
void styleSetupRaster(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuHomeMerged(UIF::CUIFWidget* widget);
void styleSetupBackgroundHome(UIF::CUIFWidget* widget);
void styleSetupB2840(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_007_01(UIF::CUIFWidget* widget);
// Differs from the declaration before it by the suffix alone. Check the whole name when wiring a
// widget, because a swap shows up only on screen and not in the build.
void styleSetupIconHomescreenIcon15_007_01_2(UIF::CUIFWidget* widget);
// Page backgrounds
void styleSetupPanelMainMenuSetup(UIF::CUIFWidget* widget);
// Its namesakes, Alternate13 and Alternate13_2, are declared with the machine settings pages. A
// change to one function's look should be checked against the other two.
void styleSetupPanelMainMenuSetupMatrixAlternate13_3(UIF::CUIFWidget* widget);
// Breadcrumb items
void styleSetupIconBreadcrumbSetup_3(UIF::CUIFWidget* widget);
// findSetupStyle compares against the string in the table row, not against the C++ identifier.
// Renaming a function here leaves lookups by name unchanged until the row's string is changed as
// well.
void styleSetupIconBreadcrumbSound(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbCustomization(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbInfo_2(UIF::CUIFWidget* widget);
// Declared after its _2 namesake: suffix numbers do not follow the order of declaration, so they
// say nothing about a row's position in the register.
void styleSetupIconBreadcrumbInfo(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSoftwareVersion(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSales(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbLog(UIF::CUIFWidget* widget);
// One of three: _2 follows two lines down and the form without a suffix stands with the title bar
// styles.
void styleSetupIconBreadcrumbService_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbMachineSettings_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbService_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbUpdate(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbCalibrationButtonhole(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbCleaning(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbOil(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbPackingPosition(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbReset(UIF::CUIFWidget* widget);
// Common buttons
void styleSetupButtonPanelConfirmationBig(UIF::CUIFWidget* widget);
// The form without _2 is declared with the home, service and reset screens, so these two namesakes
// sit in different groups.
void styleSetupButtonPanelCancelationBig_2(UIF::CUIFWidget* widget);
// Three functions share this stem. The plain one is declared with the embroidery sub-pages and _3
// with the machine settings pages.
void styleSetupButtonPanelSwitchSlider_2(UIF::CUIFWidget* widget);

// Calculator
void styleSetupButtonPanelCalculatorBackspace(UIF::CUIFWidget* widget);
void styleSetupInputFieldTextCalculator(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorClear(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorDivide(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorMultiplicate(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorSubstract(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorAdd(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorEqual(UIF::CUIFWidget* widget);
// The digits have one function each, because the signature has no room for a digit. 1 to 9 stand
// here in order and 0 comes after the point, so code that walks the declarations in order meets 0
// last.
void styleSetupButtonPanelCalculator1(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator2(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator3(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator4(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator5(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator6(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator7(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator8(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator9(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculatorPoint(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCalculator0(UIF::CUIFWidget* widget);

// Title bar: close button and breadcrumb items
void styleSetupButtonPanelClose(UIF::CUIFWidget* widget);
// This group holds _2 and the plain form, while _3 of the same stem belongs to the window frame
// and page group at the top. A search limited to one group misses part of the family.
void styleSetupIconBreadcrumbSetup_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSetup(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSewingSettings_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSewingSettings(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbProgrammableButtons(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbHoop(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbHoop_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbMachineSettings(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbService(UIF::CUIFWidget* widget);
// Third of its stem; the other two are declared further up in this group, with several unrelated
// items in between.
void styleSetupIconBreadcrumbSewingSettings_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbProgrammableButtons_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbAdjustableHoverPosition(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbThreadCutter(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbQuickRepeat(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbPatternEnd(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbNeedleStop(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbBackKick(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbAutomaticSecuring(UIF::CUIFWidget* widget);
// Stands apart from the plain form and _2, which are declared together earlier in this group.
void styleSetupIconBreadcrumbHoop_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbFabricThickness(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbLeadingJump(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbThreadAway(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbInchMm(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbMonitoring(UIF::CUIFWidget* widget);
// The plain form is earlier in this group and _3 is with the shared breadcrumb items at the top.
void styleSetupIconBreadcrumbMachineSettings_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbLanguageSelection(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbThreadTension(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSewingLight(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSpeed(UIF::CUIFWidget* widget);

// Setup menu and the pages that lead on
void styleSetupPanelMainMenuSetupMatrix(UIF::CUIFWidget* widget);
// The numbers in these names are neither sorted nor contiguous, here or in later groups. Look for
// the whole name instead of expecting a neighbour: 11 is followed by 06, 06_2 and then 14.
void styleSetupPanelMainMenuSetupMatrixAlternate11(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate06(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate06_2(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate14(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate12(UIF::CUIFWidget* widget);
// 17B and 17A are two functions, and there is no plain 17 to fall back on.
void styleSetupPanelMainMenuSetupMatrixAlternate17B(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate17A(UIF::CUIFWidget* widget);
// Two more of this stem exist: _2 with the machine settings pages and _3 with the embroidery
// sub-pages.
void styleSetupPanelMainMenuSetupMatrixAlternate02(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate18(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate07(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate09(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate16(UIF::CUIFWidget* widget);
void styleSetupIcon12_048_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_002_01(UIF::CUIFWidget* widget);
// Not to be confused with styleSetupIcon12_004_02 in the machine settings group, which differs in
// the last digit only.
void styleSetupIcon12_004_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_005_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_003_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_006_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_030_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_031_01(UIF::CUIFWidget* widget);
// Close relatives are _03_2, _04 and _04_2, spread over the two embroidery groups. Both the
// two-digit part and the final suffix have to match.
void styleSetupIcon06_031_03(UIF::CUIFWidget* widget);
void styleSetupIcon12_007_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_013_01(UIF::CUIFWidget* widget);
// Here the plain form is in the menu group and _2 is with the sewing settings. For the four
// declarations that follow it is the other way round, so the suffix cannot be used to tell which
// page a function is for.
void styleSetupQuickReverse(UIF::CUIFWidget* widget);
void styleSetupNeedleStop_2(UIF::CUIFWidget* widget);
void styleSetupPresserFoot_2(UIF::CUIFWidget* widget);
void styleSetupPatternEnd_2(UIF::CUIFWidget* widget);
void styleSetupThreadCutter_2(UIF::CUIFWidget* widget);

// Value-editing controls
void styleSetupButtonIDialogSliderSetup01(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogSliderDefaultValue(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogSliderHandle(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditDialNormalBoth(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleNormalMinus(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleNormalPlus(UIF::CUIFWidget* widget);
// Four functions share this stem: this one, _2 and Pressed here, and Disabled in the later menu
// and sewing group.
void styleSetupIcon12_015_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_015_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_015_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_017_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_016_01(UIF::CUIFWidget* widget);
// The underscore matters: styleSetupButtonSetup_2 and styleSetupButtonSetup2, declared with the
// sound pages, are two different functions.
void styleSetupButtonSetup_2(UIF::CUIFWidget* widget);
// Whoever styles the widget chooses between this and the form without Disabled. The function has
// no state argument and does not read the widget's state, so it cannot make that choice itself.
void styleSetupIcon12_016_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_017_01Disabled(UIF::CUIFWidget* widget);
// Minus and plus have separate functions in both the normal and the disabled form, so a pair of
// buttons needs two matching calls. Mixing one normal with one disabled function compiles without
// complaint.
void styleSetupButtonSetupValueEditToggleDisabledMinus(UIF::CUIFWidget* widget);
void styleSetupButtonSetupDisabled(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleDisabledPlus(UIF::CUIFWidget* widget);
void styleSetupIcon06_053_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_050_01(UIF::CUIFWidget* widget);
void styleSetupIcon06_053_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_050_01Disabled(UIF::CUIFWidget* widget);

// Sewing-settings pages
void styleSetupIcon12_006_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_009_01(UIF::CUIFWidget* widget);
void styleSetupPresserFoot(UIF::CUIFWidget* widget);
// Shares its stem with styleSetupAnimation100 in the first group; the number is part of the name
// and not an argument that can be varied.
void styleSetupAnimation500(UIF::CUIFWidget* widget);
void styleSetupThreadCutter(UIF::CUIFWidget* widget);
// The plain form is in the menu group. The presser foot, thread cutter, pattern end and needle
// stop functions here are the plain ones, with their _2 forms in that group.
void styleSetupQuickReverse_2(UIF::CUIFWidget* widget);
void styleSetupIcon06_022_01(UIF::CUIFWidget* widget);
void styleSetupIcon06_015_01(UIF::CUIFWidget* widget);
void styleSetupPatternEnd(UIF::CUIFWidget* widget);
void styleSetupNeedleStop(UIF::CUIFWidget* widget);
void styleSetupB2763(UIF::CUIFWidget* widget);
void styleSetupB2764(UIF::CUIFWidget* widget);
void styleSetupB2765(UIF::CUIFWidget* widget);
void styleSetupButtonPanelFootPosition(UIF::CUIFWidget* widget);
void styleSetupIcon12_060_01(UIF::CUIFWidget* widget);
void styleSetupIconToggleBarNeedlePosition(UIF::CUIFWidget* widget);
void styleSetupIconToggleBarCustom(UIF::CUIFWidget* widget);
void styleSetupSecuring(UIF::CUIFWidget* widget);

// Embroidery-settings and monitoring pages
void styleSetupIcon12_030_01_2(UIF::CUIFWidget* widget);
// Easily mistaken for styleSetup4, declared with the sound pages, which is a function of its own.
void styleSetup4Mm(UIF::CUIFWidget* widget);
void styleSetup7_5Mm(UIF::CUIFWidget* widget);
// The stem of a large family: _2 and Disabled are with the value-editing controls, while the forms
// ending in a digit, each with a Disabled partner, are with the sound pages.
void styleSetupButtonSetup(UIF::CUIFWidget* widget);
void styleSetup10Mm(UIF::CUIFWidget* widget);
void styleSetupIcon06_031_03_2(UIF::CUIFWidget* widget);
void styleSetupIcon06_031_04(UIF::CUIFWidget* widget);
void styleSetupIcon12_078_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_045_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_045_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_046_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_047_01(UIF::CUIFWidget* widget);

// Sound and customization pages
void styleSetupIcon12_053_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_054_01(UIF::CUIFWidget* widget);
// These digits are part of the name and are not the suffixes used for namesakes. To pick one by
// number at run time, code needs its own array of SetupStyleFunction or a lookup by name.
void styleSetupButtonSetup1(UIF::CUIFWidget* widget);
void styleSetupButtonSetup2(UIF::CUIFWidget* widget);
void styleSetupButtonSetup3(UIF::CUIFWidget* widget);
void styleSetupButtonSetup4(UIF::CUIFWidget* widget);
void styleSetupIcon12_051_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_051_01Pressed(UIF::CUIFWidget* widget);
void styleSetupButtonSetup1Disabled(UIF::CUIFWidget* widget);
void styleSetupButtonSetup2Disabled(UIF::CUIFWidget* widget);
void styleSetupButtonSetup3Disabled(UIF::CUIFWidget* widget);
// Stands alone here between the disabled button forms. styleSetup1, styleSetup2 and styleSetup3
// are declared with the home screen group, so the four do not come from one place.
void styleSetup4(UIF::CUIFWidget* widget);
void styleSetupButtonSetup4Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_051_01Disabled(UIF::CUIFWidget* widget);
void styleSetupButtonPanelWallpaperSelectionSelected(UIF::CUIFWidget* widget);

// Home screen, tutorial, service and reset screens
void styleSetupButtonPanelMore(UIF::CUIFWidget* widget);
// Takes the same argument as the function before it, so only the name tells the two apart at a
// call.
void styleSetupButtonPanelMore_2(UIF::CUIFWidget* widget);
void styleSetupPanelHomescreenMenu(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_003_01(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_002_01(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_004_01(UIF::CUIFWidget* widget);
void styleSetupB2841(UIF::CUIFWidget* widget);
void styleSetupIconHourglass(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupTutorial(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupTutorial_2(UIF::CUIFWidget* widget);
void styleSetupButtonPagingTutorialPrev(UIF::CUIFWidget* widget);
void styleSetupButtonPagingTutorialNext(UIF::CUIFWidget* widget);
// The form without _2 opens the title bar group, which comes earlier in the register.
void styleSetupButtonPanelClose_2(UIF::CUIFWidget* widget);
void styleSetup1(UIF::CUIFWidget* widget);
void styleSetup2(UIF::CUIFWidget* widget);
void styleSetup3(UIF::CUIFWidget* widget);
void styleSetupIcon12_056_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_057_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_058_01(UIF::CUIFWidget* widget);
// The three icon stems here do not have matching sets: 056 and 057 have a _2 form, 058 has none.
// Code that builds names by pattern must therefore handle the null that findSetupStyle returns for
// an unknown name.
void styleSetupIcon12_056_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_057_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_057_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_056_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_058_01Disabled(UIF::CUIFWidget* widget);
void styleSetupPanelPopupAnimation(UIF::CUIFWidget* widget);
void styleSetupButtonPanelCancelationBig(UIF::CUIFWidget* widget);
void styleSetupProgressBarDiskSpaceBackground(UIF::CUIFWidget* widget);
void styleSetupPanelPopupAlternate(UIF::CUIFWidget* widget);
void styleSetupIcon07_014_01Alternate(UIF::CUIFWidget* widget);
// This and the five that follow are the pressed forms of icons whose other forms are declared in
// the service and reset group. A new look for one of those icons usually means visiting both
// groups.
void styleSetupIcon12_042_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_043_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_044_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_024_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_025_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_026_01Pressed(UIF::CUIFWidget* widget);

// Setup menu and sewing-settings pages: buttons and layouts
void styleSetupIcon12_002_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_001_01(UIF::CUIFWidget* widget);
// Third of its stem, after the plain form in the menu group and _2 in the sewing settings group.
void styleSetupIcon12_006_01_3(UIF::CUIFWidget* widget);
void styleSetupIcon12_009_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_007_01_3(UIF::CUIFWidget* widget);
// Declared ahead of the plain form on the next line, so read the suffix and not the position.
void styleSetupIcon12_008_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_008_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_060_01_2(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate11_2(UIF::CUIFWidget* widget);
void styleSetupSecuring_2(UIF::CUIFWidget* widget);
void styleSetupSetupExterneButtonsCorvel1(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate20(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate19(UIF::CUIFWidget* widget);
// The disabled partner of three forms that are declared with the value-editing controls.
void styleSetupIcon12_015_01Disabled(UIF::CUIFWidget* widget);

// Embroidery-settings sub-pages and hoop selection
void styleSetupIcon06_031_04_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_078_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_012_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_013_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_012_01_2(UIF::CUIFWidget* widget);
// The plain form is in the menu group and _2 stands two lines up, with a different stem in
// between.
void styleSetupIcon12_013_01_3(UIF::CUIFWidget* widget);
void styleSetupIcon12_014_02(UIF::CUIFWidget* widget);
// The names with ToggleSmall are separate from the ValueEditToggle functions of the value-editing
// group. Minus is here and plus follows three lines down.
void styleSetupButtonIDialogValueEditToggleSmallNormalMinus(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogRegular(UIF::CUIFWidget* widget);
void styleSetupIconToggleBarMm_2(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogValueEditToggleSmallNormalPlus(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate02_3(UIF::CUIFWidget* widget);
// Five functions differ only at the end of this stem: _01 in the menu group, _01_3 in the menu and
// sewing group, and _03, _02 and _01_2 here. _02 and _01_2 are not two spellings of one function.
void styleSetupIcon12_007_03(UIF::CUIFWidget* widget);
void styleSetupIcon12_007_02(UIF::CUIFWidget* widget);
void styleSetupButtonPanelSwitchSlider(UIF::CUIFWidget* widget);
void styleSetupIcon12_007_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_080_01(UIF::CUIFWidget* widget);
// The plain form of styleSetupIconToggleBarMm_2, which is declared earlier in this group.
void styleSetupIconToggleBarMm(UIF::CUIFWidget* widget);
void styleSetupIconToggleBarInch(UIF::CUIFWidget* widget);
void styleSetupIcon12_055_01(UIF::CUIFWidget* widget);
// Eight functions, 01 to 08, differ only in the last digit. They are independent symbols, so an
// index at run time has to go through an array or through findSetupStyle.
void styleSetupIcon06_054_01(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_02(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_03(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_04(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_05(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_06(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_07(UIF::CUIFWidget* widget);
void styleSetupIcon06_054_08(UIF::CUIFWidget* widget);
// This name ends in Selection, while the six after it end in Selected. A name put together from
// the common pattern would not match this function.
void styleSetupButtonPanelHoopSelectionMedorSelection(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionLargonSelected(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionMediumSelected(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionGrandorSelected(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionKolosSelected(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionSmallSelected(UIF::CUIFWidget* widget);
void styleSetupButtonPanelHoopSelectionOvalSelected(UIF::CUIFWidget* widget);
void styleSetupIcon10_004_01(UIF::CUIFWidget* widget);

// Machine settings, monitoring, sound, customization, language and sewing light pages
void styleSetupIcon12_021_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_028_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_029_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_023_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_020_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_011_01(UIF::CUIFWidget* widget);
void styleSetupIcon15_005_01(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate13_2(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate15(UIF::CUIFWidget* widget);
void styleSetupIcon12_004_02(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbFolderEmbroidery(UIF::CUIFWidget* widget);
void styleSetupIcon12_052_01(UIF::CUIFWidget* widget);
// Has no number after Alternate, so a text search for it also hits all the numbered functions of
// that stem.
void styleSetupPanelMainMenuSetupMatrixAlternate(UIF::CUIFWidget* widget);
// _3 and _4 are here, while the plain form and _2 are with the service pages.
void styleSetupIconBanderoleRightConfirm_3(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate05(UIF::CUIFWidget* widget);
void styleSetupIconBanderoleRightConfirm_4(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate13(UIF::CUIFWidget* widget);
void styleSetupIcon12_033_01(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditDialNormalTop(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleNormalPlus_2(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate02_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_028_01_2(UIF::CUIFWidget* widget);
void styleSetupButtonPanelSwitchSlider_3(UIF::CUIFWidget* widget);
// Of the dial functions, Both, Top and Bottom each have a normal form, but Bottom alone has a
// disabled one.
void styleSetupButtonSetupValueEditDialDisabledBottom(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditDialNormalBottom(UIF::CUIFWidget* widget);

// Information, software version, sales and log pages
void styleSetupIcon12_027_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_034_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_035_01(UIF::CUIFWidget* widget);
// The _2 forms of the software, data and bootloader versions are here, and the plain ones are with
// the service and update pages.
void styleSetupSoftwareVersion_2(UIF::CUIFWidget* widget);
void styleSetupDataVersion_2(UIF::CUIFWidget* widget);
void styleSetupBootloaderVersion_2(UIF::CUIFWidget* widget);
void styleSetupRam(UIF::CUIFWidget* widget);
void styleSetupFlash(UIF::CUIFWidget* widget);
void styleSetupSlash(UIF::CUIFWidget* widget);
void styleSetupZrgApplicationVersion(UIF::CUIFWidget* widget);
void styleSetupEmbApplicationVersion(UIF::CUIFWidget* widget);
void styleSetupTotalNumberOfCutCyclesSinceCleaning(UIF::CUIFWidget* widget);
void styleSetupTotalNumberOfStitches(UIF::CUIFWidget* widget);
void styleSetupTotalNumberOfStitchesSinceLastMaintenance(UIF::CUIFWidget* widget);
void styleSetupSerialNumber(UIF::CUIFWidget* widget);
// Four functions share this stem, declared in the order _2, _3, plain, _4 with three icons in
// between.
void styleSetupValueText_2(UIF::CUIFWidget* widget);
void styleSetupValueText_3(UIF::CUIFWidget* widget);
void styleSetupIcon12_036_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_037_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_038_01(UIF::CUIFWidget* widget);
void styleSetupValueText(UIF::CUIFWidget* widget);
void styleSetupValueText_4(UIF::CUIFWidget* widget);
void styleSetupButtonPanelPagingPrev(UIF::CUIFWidget* widget);
void styleSetupButtonPanelPagingNext(UIF::CUIFWidget* widget);
// The pressed partner of styleSetupIcon12_035_01 near the top of this group.
void styleSetupIcon12_035_01Pressed(UIF::CUIFWidget* widget);

// Service, update, buttonhole calibration and reset pages
void styleSetupPanelMainMenuSetupMatrixAlternate07_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_022_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_018_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_018_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_039_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_040_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_041_01(UIF::CUIFWidget* widget);
void styleSetupSoftwareVersion(UIF::CUIFWidget* widget);
void styleSetupDataVersion(UIF::CUIFWidget* widget);
void styleSetupBootloaderVersion(UIF::CUIFWidget* widget);
void styleSetupIcon07_017_01(UIF::CUIFWidget* widget);
void styleSetupIconBanderoleRightConfirm(UIF::CUIFWidget* widget);
void styleSetupIconBanderoleRightAlert(UIF::CUIFWidget* widget);
// The three functions of this stem are declared as _2, _3 and then plain, so the first one met in
// reading order is not the one without a suffix.
void styleSetupFailed_2(UIF::CUIFWidget* widget);
void styleSetupIcon07_017_01_2(UIF::CUIFWidget* widget);
void styleSetupIconBanderoleRightConfirm_2(UIF::CUIFWidget* widget);
void styleSetupIconBanderoleRightAlert_2(UIF::CUIFWidget* widget);
void styleSetupFailed_3(UIF::CUIFWidget* widget);
void styleSetupAEquals(UIF::CUIFWidget* widget);
void styleSetupBEquals(UIF::CUIFWidget* widget);
void styleSetupIcon07_017_01_3(UIF::CUIFWidget* widget);
void styleSetupOk(UIF::CUIFWidget* widget);
void styleSetupFailed(UIF::CUIFWidget* widget);
void styleSetupPercent(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate14_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_042_01(UIF::CUIFWidget* widget);
// 043, 044 and 025 have a _2 form in this group, while 042, 024 and 026 have only the plain one
// here. The pressed forms of all six are in the home, service and reset screens group.
void styleSetupIcon12_043_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_043_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_044_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_044_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_024_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_025_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_025_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_026_01(UIF::CUIFWidget* widget);

namespace setupstyle {

// The member tables, one per group of pages.
std::span<const SSetupStyleEntry> sharedStyles();
// setupStyles copies the rows on its first call, so a table must be complete by then. Rows changed
// later are not seen, and what the rows point to must stay alive after the copy.
std::span<const SSetupStyleEntry> calculatorStyles();
// The tables are joined end to end. With 3 rows in the first table and 2 in the second, the first
// row of this third one would get index 5 in both setupStyles and setupLooks.
std::span<const SSetupStyleEntry> titleBarStyles();
std::span<const SSetupStyleEntry> menuStyles();
std::span<const SSetupStyleEntry> valueEditingStyles();
// Adding a row shifts the index of all rows after it, in later tables too, so an index should not
// be stored as the identity of a style. The name serves for that.
std::span<const SSetupStyleEntry> sewingSettingsStyles();
std::span<const SSetupStyleEntry> embroiderySettingsStyles();
std::span<const SSetupStyleEntry> soundStyles();
std::span<const SSetupStyleEntry> homeStyles();
// A further table needs its declaration here and a place in the list inside setupStyles. With the
// declaration alone it compiles, but findSetupStyle returns null for its names and setupLooks
// leaves its looks out.
std::span<const SSetupStyleEntry> menuAndSewingStyles();
std::span<const SSetupStyleEntry> embroideryPageStyles();
std::span<const SSetupStyleEntry> machineSettingsStyles();
std::span<const SSetupStyleEntry> informationStyles();
// Joined last, so its rows end both lists. Should a name here repeat one from an earlier table,
// findSetupStyle would return the earlier function.
std::span<const SSetupStyleEntry> serviceAndResetStyles();

// Gives `widget` the look `look` of the style `name` (the clauses in their
// order, each through `visualAspect`) and remembers the name on the widget.
// Null widget: nothing.
void apply(UIF::CUIFWidget* widget, const char* name, const SSetupLook& look);

}  // namespace setupstyle

}  // namespace UIM43
