// Stand-ins of the setup style functions the sewing-settings, programmable-button, monitoring and embroidery-settings pages use until the full set of setup styles arrives: the same names and looks, kept apart so they go as one file.
#pragma once

namespace UIF {
// A forward declaration is enough here, since the functions below take only a pointer to the
// widget. A caller that holds a pointer to a derived widget class still needs that class's full
// definition for the conversion to compile.
class CUIFWidget;
}

namespace UIM43 {

// Breadcrumb bar
void styleSetupIconBreadcrumbSetup_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSetup(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSewingSettings_2(UIF::CUIFWidget* widget);
// The "/ back kick" member of three functions keyed by the same pictures. The _2 function goes
// with "/ button" and _3 with the key that has no mark.
void styleSetupIconBreadcrumbSewingSettings(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbProgrammableButtons(UIF::CUIFWidget* widget);
// Keyed with "/ button". The same pictures without a mark lead to styleSetupIconBreadcrumbHoop_3,
// so the two can't be swapped by picture name alone.
void styleSetupIconBreadcrumbHoop(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSewingSettings_3(UIF::CUIFWidget* widget);
// The unmarked key leads here, and the "/ button" key leads to the function without the number.
void styleSetupIconBreadcrumbProgrammableButtons_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbAdjustableHoverPosition(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbThreadCutter(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbQuickRepeat(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbPatternEnd(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbNeedleStop(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbBackKick(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbAutomaticSecuring(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbHoop_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbMonitoring(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbThreadTension(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSpeed(UIF::CUIFWidget* widget);

// Matrix backgrounds and page backgrounds
void styleSetupPanelMainMenuSetupMatrixAlternate14(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate19(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate17A(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate02(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate18(UIF::CUIFWidget* widget);
// Keyed with "/ thin". The same background and matrix without the mark belong to
// styleSetupPanelMainMenuSetupMatrixAlternate13_3.
void styleSetupPanelMainMenuSetupMatrixAlternate13_2(UIF::CUIFWidget* widget);

// Menu buttons of the sewing-settings, programmable-buttons and
// embroidery-settings menus
void styleSetupIcon12_006_01_3(UIF::CUIFWidget* widget);
// Keyed by the button panel plus the icon. The function without _2, further down, is keyed by the
// icon alone.
void styleSetupIcon12_009_01_2(UIF::CUIFWidget* widget);
// Unlike its neighbours, this one is keyed by the icon alone. The key with the button panel in
// front leads to styleSetupIcon12_007_01.
void styleSetupIcon12_007_01_3(UIF::CUIFWidget* widget);
void styleSetupIcon12_008_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_060_01_2(UIF::CUIFWidget* widget);
// The number at the end of a name doesn't say which variant it is. Here the plain name goes with
// the "/ button" key and QuickReverse_2 with the unmarked one, while for NeedleStop, PresserFoot,
// PatternEnd and ThreadCutter it is the _2 function that goes with "/ button".
void styleSetupQuickReverse(UIF::CUIFWidget* widget);
void styleSetupNeedleStop_2(UIF::CUIFWidget* widget);
void styleSetupPresserFoot_2(UIF::CUIFWidget* widget);
void styleSetupPatternEnd_2(UIF::CUIFWidget* widget);
void styleSetupThreadCutter_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_006_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_030_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_031_01(UIF::CUIFWidget* widget);
void styleSetupIcon06_031_03(UIF::CUIFWidget* widget);
void styleSetupIcon12_007_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_013_01(UIF::CUIFWidget* widget);
// Keyed with the button panel. The icon alone leads to styleSetupIcon06_031_04.
void styleSetupIcon06_031_04_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_078_01_2(UIF::CUIFWidget* widget);

// Value-editing controls
void styleSetupButtonIDialogSliderSetup01(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogSliderDefaultValue(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogSliderHandle(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditDialNormalBoth(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleNormalPlus(UIF::CUIFWidget* widget);
void styleSetupIcon12_015_01(UIF::CUIFWidget* widget);
// Same pictures as the function above, told apart by "/ thin" in the key.
void styleSetupIcon12_015_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_015_01Pressed(UIF::CUIFWidget* widget);
void styleSetupIcon12_017_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_016_01(UIF::CUIFWidget* widget);
// Its key has a selected picture between the normal and the pressed one. styleSetupButtonSetup is
// keyed by the normal and pressed pictures only.
void styleSetupButtonSetup_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_016_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_017_01Disabled(UIF::CUIFWidget* widget);
// Keyed by the disabled picture alone, whereas the NormalMinus key lists the normal, disabled and
// pressed pictures.
void styleSetupButtonSetupValueEditToggleDisabledMinus(UIF::CUIFWidget* widget);
void styleSetupButtonSetupDisabled(UIF::CUIFWidget* widget);
void styleSetupButtonSetupValueEditToggleDisabledPlus(UIF::CUIFWidget* widget);
void styleSetupIcon06_053_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_050_01(UIF::CUIFWidget* widget);
void styleSetupIcon06_053_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_050_01Disabled(UIF::CUIFWidget* widget);
void styleSetupIcon12_015_01Disabled(UIF::CUIFWidget* widget);

// Sewing-settings pages
void styleSetupIcon12_006_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_009_01(UIF::CUIFWidget* widget);
void styleSetupPresserFoot(UIF::CUIFWidget* widget);
void styleSetupAnimation500(UIF::CUIFWidget* widget);
void styleSetupThreadCutter(UIF::CUIFWidget* widget);
// The unmarked counterpart of styleSetupQuickReverse, in spite of the _2.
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

// Monitoring pages
void styleSetupIcon12_045_01(UIF::CUIFWidget* widget);
// Shares its icon with the function above and is picked by "/ upper".
void styleSetupIcon12_045_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_046_01(UIF::CUIFWidget* widget);
// Its key names two icons, ICON_12_047_01NORMAL and then ICON_12_003_01NORMAL, so the first icon
// alone doesn't find it.
void styleSetupIcon12_047_01(UIF::CUIFWidget* widget);

// Embroidery thread-cutter page
void styleSetupIcon12_012_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_013_01_3(UIF::CUIFWidget* widget);
void styleSetupIcon12_014_02(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogValueEditToggleSmallNormalMinus(UIF::CUIFWidget* widget);
// The pressed picture in its key is BUTTONIDIALOGSMALLPRESSED, not one of the REGULAR family as
// the name would suggest.
void styleSetupButtonIDialogRegular(UIF::CUIFWidget* widget);
// Keyed by the icon alone. styleSetupIconToggleBarMm has a five-picture key that also covers the
// toggle bar's left button.
void styleSetupIconToggleBarMm_2(UIF::CUIFWidget* widget);
void styleSetupButtonIDialogValueEditToggleSmallNormalPlus(UIF::CUIFWidget* widget);

}  // namespace UIM43
