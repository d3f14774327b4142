// Which style function the setup window's builder gives a widget, looked up by the pictures the widget's look shows.
#pragma once

#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ServiceStyles.h"
#include "UIM43/SetupStyles.h"
#include "UIM43/SewingLooks.h"
#include "UIM43/SharedLooks.h"

#include <stdexcept>
#include <string_view>

namespace UIM43::setuptree {

// A widget's look as the tree's tables give it: the pictures it installs,
// joined by " + " in the order it installs them, with a word after " / "
// where two style functions install the same pictures (the word tells the
// widgets of the one from those of the other). The shared looks that show
// no picture go by their own names.
struct SStyleByPictures {
    // The whole text is the key: spaces, letter case, picture order and the word after " / " all
    // count. Order alone can separate two looks: the ICON_12_051_01 key that starts with
    // BUTTONSETUPNORMAL gives styleSetupIcon12_051_01, and the one that starts with
    // BUTTONSETUPPRESSED gives styleSetupIcon12_051_01Pressed. The view owns no characters. The
    // rows point it at string literals, which last as long as the program, and a row added from
    // anything shorter-lived would break that.
    std::string_view pictures;
    SetupStyleFunction function;
};

// The table is constexpr so that styleOf can read it while compiling, and inline so that the files
// including this header share one definition. The group headings are only for the reader, as the
// search ignores them. Long keys are split into adjacent literals that the compiler joins, so the
// " + " at the end of a piece belongs to the key, and losing its last space would change the key.
// A new row needs a key of its own: a repeated key still compiles, but the later row is never
// reached. Where pictures coincide, add a word after " / ".
inline constexpr SStyleByPictures kStylesByPictures[] = {
    // Shared looks without pictures
    {"styleNormalFrameFlat", &styleNormalFrameFlat},
    {"styleNormalFrameThin", &styleNormalFrameThin},
    {"styleNormalTextFont5", &styleNormalTextFont5},
    {"applyCentredTextStyle", &applyCentredTextStyle},
    // Window frame and busy card
    {"SWGBACKGROUND", &styleSetupSwgBackground},
    {"ICONHOURGLASS_NORMAL", &styleSetupIconHourglass_2},
    {"ICONHOURGLASS_NORMAL / thin", &styleSetupIconHourglass},
    {"ANIMATION_100", &styleSetupAnimation100},
    {"ICON_12_057_01PRESSED", &styleSetupIcon12_057_01Pressed},
    // Title bar
    {"BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL", &styleSetupIconBreadcrumbSetup_3},
    {"BUTTONPANELCLOSENORMAL + BACK + I_SMALL_ALERT + BUTTONPANELCLOSEPRESSED", &styleSetupButtonPanelClose},
    // Setup menu
    {"PANELMAINMENUSETUPNORMAL", &styleSetupPanelMainMenuSetup},
    {"PANELMAINMENUSETUPMATRIXALTERNATE06", &styleSetupPanelMainMenuSetupMatrixAlternate06},
    {"PANELMAINMENUSETUPMATRIXALTERNATE06 / foreground", &styleSetupPanelMainMenuSetupMatrixAlternate06_2},
    {"PANELMAINMENUSETUPMATRIX", &styleSetupPanelMainMenuSetupMatrix},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_048_01NORMAL", &styleSetupIcon12_048_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_002_01NORMAL / thin", &styleSetupIcon12_002_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_002_01NORMAL", &styleSetupIcon12_002_01_2},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_001_01NORMAL", &styleSetupIcon12_001_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_003_01NORMAL", &styleSetupIcon12_003_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_004_01NORMAL", &styleSetupIcon12_004_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_005_01NORMAL", &styleSetupIcon12_005_01},
    // Shared looks of the sewing window's controls
    {"styleNormalSelectedFlat", &styleNormalSelectedFlat},
    {"styleWhiteSelectedThreeStates", &styleWhiteSelectedThreeStates},
    {"stylePressedTextFont5", &stylePressedTextFont5},
    {"styleTextFont5TwoStates", &styleTextFont5TwoStates},
    // Page heads
    {"BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / button", &styleSetupIconBreadcrumbSetup_2},
    {"BUTTONPANELBREADCRUMBFIRST + ICONBREADCRUMBSETUPNORMAL / back kick", &styleSetupIconBreadcrumbSetup},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / button",
     &styleSetupIconBreadcrumbSewingSettings_2},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL / back kick",
     &styleSetupIconBreadcrumbSewingSettings},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL / button",
     &styleSetupIconBreadcrumbProgrammableButtons},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / button", &styleSetupIconBreadcrumbHoop},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGSETTINGSNORMAL", &styleSetupIconBreadcrumbSewingSettings_3},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPROGRAMMABLEBUTTONSNORMAL",
     &styleSetupIconBreadcrumbProgrammableButtons_2},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBADJUSTABLEHOVERPOSITIONNORMAL",
     &styleSetupIconBreadcrumbAdjustableHoverPosition},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADCUTTERNORMAL", &styleSetupIconBreadcrumbThreadCutter},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBQUICKREPEATNORMAL", &styleSetupIconBreadcrumbQuickRepeat},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBPATTERNENDNORMAL", &styleSetupIconBreadcrumbPatternEnd},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBNEEDLESTOPNORMAL", &styleSetupIconBreadcrumbNeedleStop},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBBACKKICKNORMAL", &styleSetupIconBreadcrumbBackKick},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBAUTOMATICSECURINGNORMAL", &styleSetupIconBreadcrumbAutomaticSecuring},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL", &styleSetupIconBreadcrumbHoop_3},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMONITORINGNORMAL", &styleSetupIconBreadcrumbMonitoring},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREADTENSIONNORMAL", &styleSetupIconBreadcrumbThreadTension},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSPEEDNORMAL", &styleSetupIconBreadcrumbSpeed},
    // Settings pages' backgrounds and matrices
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13",
     &styleSetupPanelMainMenuSetupMatrixAlternate13_3},
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE13 / thin",
     &styleSetupPanelMainMenuSetupMatrixAlternate13_2},
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE02", &styleSetupPanelMainMenuSetupMatrixAlternate02},
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE18", &styleSetupPanelMainMenuSetupMatrixAlternate18},
    {"PANELMAINMENUSETUPMATRIXALTERNATE14", &styleSetupPanelMainMenuSetupMatrixAlternate14},
    {"PANELMAINMENUSETUPMATRIXALTERNATE19", &styleSetupPanelMainMenuSetupMatrixAlternate19},
    {"PANELMAINMENUSETUPMATRIXALTERNATE17A", &styleSetupPanelMainMenuSetupMatrixAlternate17A},
    // Settings menus' entries
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_006_01NORMAL / sewing", &styleSetupIcon12_006_01_3},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_006_01NORMAL", &styleSetupIcon12_006_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_009_01NORMAL", &styleSetupIcon12_009_01_2},
    {"ICON_12_007_01NORMAL", &styleSetupIcon12_007_01_3},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_007_01NORMAL", &styleSetupIcon12_007_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_008_01NORMAL", &styleSetupIcon12_008_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_060_01NORMAL", &styleSetupIcon12_060_01_2},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_030_01NORMAL", &styleSetupIcon12_030_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_031_01NORMAL", &styleSetupIcon12_031_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_06_031_03", &styleSetupIcon06_031_03},
    {"BUTTONPANELMORESMALLNORMAL + ICON_06_031_04", &styleSetupIcon06_031_04_2},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_013_01NORMAL", &styleSetupIcon12_013_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_078_01", &styleSetupIcon12_078_01_2},
    {"QUICKREVERSENORMAL / button", &styleSetupQuickReverse},
    {"NEEDLESTOPNORMAL / button", &styleSetupNeedleStop_2},
    {"PRESSERFOOTNORMAL / button", &styleSetupPresserFoot_2},
    {"PATTERNENDNORMAL / button", &styleSetupPatternEnd_2},
    {"THREADCUTTERNORMAL / button", &styleSetupThreadCutter_2},
    // Value controls
    {"BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER", &styleSetupButtonPanelSwitchSlider_2},
    {"BUTTONIDIALOGSLIDERSETUP01", &styleSetupButtonIDialogSliderSetup01},
    {"BUTTONIDIALOGSLIDERDEFAULTVALUE", &styleSetupButtonIDialogSliderDefaultValue},
    {"BUTTONIDIALOGSLIDERHANDLE", &styleSetupButtonIDialogSliderHandle},
    {"BUTTONSETUPVALUEEDITDIALNORMALBOTH + BUTTONSETUPVALUEEDITDIALSELECTEDBOTH + "
     "BUTTONSETUPVALUEEDITDIALDISABLEDBOTH + BUTTONSETUPVALUEEDITDIALPRESSEDBOTH",
     &styleSetupButtonSetupValueEditDialNormalBoth},
    {"BUTTONSETUPVALUEEDITTOGGLENORMALMINUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS + "
     "BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS",
     &styleSetupButtonSetupValueEditToggleNormalMinus},
    {"BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
     "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS",
     &styleSetupButtonSetupValueEditToggleNormalPlus},
    {"BUTTONSETUPNORMAL + ICON_12_015_01NORMAL", &styleSetupIcon12_015_01},
    {"BUTTONSETUPNORMAL + ICON_12_015_01NORMAL / thin", &styleSetupIcon12_015_01_2},
    {"BUTTONSETUPPRESSED + ICON_12_015_01PRESSED", &styleSetupIcon12_015_01Pressed},
    {"BUTTONSETUPNORMAL + ICON_12_017_01NORMAL", &styleSetupIcon12_017_01},
    {"BUTTONSETUPNORMAL + ICON_12_016_01NORMAL", &styleSetupIcon12_016_01},
    {"BUTTONSETUPNORMAL + BUTTONSETUPSELECTED + BUTTONSETUPPRESSED", &styleSetupButtonSetup_2},
    {"BUTTONSETUPDISABLED + ICON_12_015_01DISABLED", &styleSetupIcon12_015_01Disabled},
    {"BUTTONSETUPDISABLED + ICON_12_016_01DISABLED", &styleSetupIcon12_016_01Disabled},
    {"BUTTONSETUPDISABLED + ICON_12_017_01DISABLED", &styleSetupIcon12_017_01Disabled},
    {"BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", &styleSetupButtonSetupValueEditToggleDisabledMinus},
    {"BUTTONSETUPDISABLED", &styleSetupButtonSetupDisabled},
    {"BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", &styleSetupButtonSetupValueEditToggleDisabledPlus},
    {"BUTTONSETUPNORMAL + ICON_06_053_01NORMAL", &styleSetupIcon06_053_01},
    {"BUTTONSETUPNORMAL + ICON_12_050_01NORMAL", &styleSetupIcon12_050_01},
    {"BUTTONSETUPDISABLED + ICON_06_053_01DISABLED", &styleSetupIcon06_053_01Disabled},
    {"BUTTONSETUPDISABLED + ICON_12_050_01DISABLED", &styleSetupIcon12_050_01Disabled},
    {"BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS + BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS + "
     "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS",
     &styleSetupButtonIDialogValueEditToggleSmallNormalMinus},
    {"BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS + BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS + "
     "BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS",
     &styleSetupButtonIDialogValueEditToggleSmallNormalPlus},
    {"BUTTONIDIALOGREGULARNORMAL + BUTTONIDIALOGREGULARSELECTED + BUTTONIDIALOGSMALLPRESSED",
     &styleSetupButtonIDialogRegular},
    {"ICONTOGGLEBARMMNORMAL", &styleSetupIconToggleBarMm_2},
    // Settings pages' pictures and choices
    {"ICON_12_006_01NORMAL", &styleSetupIcon12_006_01_2},
    {"ICON_12_009_01NORMAL", &styleSetupIcon12_009_01},
    {"PRESSERFOOTNORMAL", &styleSetupPresserFoot},
    {"ANIMATION_500", &styleSetupAnimation500},
    {"THREADCUTTERNORMAL", &styleSetupThreadCutter},
    {"QUICKREVERSENORMAL", &styleSetupQuickReverse_2},
    {"BUTTONSETUPNORMAL + ICON_06_022_01NORMAL", &styleSetupIcon06_022_01},
    {"BUTTONSETUPNORMAL + ICON_06_015_01NORMAL", &styleSetupIcon06_015_01},
    {"PATTERNENDNORMAL", &styleSetupPatternEnd},
    {"NEEDLESTOPNORMAL", &styleSetupNeedleStop},
    {"B2763", &styleSetupB2763},
    {"B2764", &styleSetupB2764},
    {"B2765", &styleSetupB2765},
    {"BUTTONPANELFOOTPOSITIONNORMAL + BUTTONPANELFOOTPOSITIONPRESSED", &styleSetupButtonPanelFootPosition},
    {"ICON_12_060_01NORMAL", &styleSetupIcon12_060_01},
    {"BUTTONPANELTOGGLEBARLEFTNORMAL + ICONTOGGLEBARNEEDLEPOSITIONNORMAL", &styleSetupIconToggleBarNeedlePosition},
    {"BUTTONPANELTOGGLEBARRIGHTNORMAL + ICONTOGGLEBARCUSTOMNORMAL", &styleSetupIconToggleBarCustom},
    {"SECURINGNORMAL", &styleSetupSecuring},
    {"ICON_12_045_01NORMAL", &styleSetupIcon12_045_01},
    {"ICON_12_045_01NORMAL / upper", &styleSetupIcon12_045_01_2},
    {"ICON_12_046_01NORMAL", &styleSetupIcon12_046_01},
    {"ICON_12_047_01NORMAL + ICON_12_003_01NORMAL", &styleSetupIcon12_047_01},
    {"ICON_12_012_01NORMAL", &styleSetupIcon12_012_01_2},
    {"ICON_12_013_01NORMAL", &styleSetupIcon12_013_01_3},
    {"ICON_12_014_02NORMAL", &styleSetupIcon12_014_02},
    // Embroidery settings: fabric thickness, unit, switch pages
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBHOOPNORMAL / second", &styleSetupIconBreadcrumbHoop_2},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBFABRICTHICKNESSNORMAL", &styleSetupIconBreadcrumbFabricThickness},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBINCHMM", &styleSetupIconBreadcrumbInchMm},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBLEADINGJUMP", &styleSetupIconBreadcrumbLeadingJump},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBTHREAD-AWAY", &styleSetupIconBreadcrumbThreadAway},
    {"ICON_12_030_01NORMAL", &styleSetupIcon12_030_01_2},
    {"4 mm + BUTTONSETUPNORMAL + BUTTONSETUPPRESSED", &styleSetup4Mm},
    {"7.5 mm + BUTTONSETUPNORMAL + BUTTONSETUPPRESSED", &styleSetup7_5Mm},
    {"BUTTONSETUPNORMAL + BUTTONSETUPPRESSED", &styleSetupButtonSetup},
    {"10 mm", &styleSetup10Mm},
    {"BUTTONPANELTOGGLEBARLEFTNORMAL + ICONTOGGLEBARMMNORMAL + ICONTOGGLEBARMMDISABLED + "
     "BUTTONPANELTOGGLEBARLEFTPRESSED + ICONTOGGLEBARMMPRESSED",
     &styleSetupIconToggleBarMm},
    {"BUTTONPANELTOGGLEBARRIGHTNORMAL + ICONTOGGLEBARINCHNORMAL + ICONTOGGLEBARINCHDISABLED + "
     "BUTTONPANELTOGGLEBARRIGHTPRESSED + ICONTOGGLEBARINCHPRESSED",
     &styleSetupIconToggleBarInch},
    {"ICON_12_078_01", &styleSetupIcon12_078_01},
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE02 / embroidery",
     &styleSetupPanelMainMenuSetupMatrixAlternate02_3},
    {"ICON_12_007_01NORMAL / placed", &styleSetupIcon12_007_01_2},
    {"ICON_12_080_01NORMAL", &styleSetupIcon12_080_01},
    {"ICON_06_031_03", &styleSetupIcon06_031_03_2},
    {"ICON_06_031_04", &styleSetupIcon06_031_04},
    // Embroidery settings: the reference-point calibration
    {"PANELPOPUPANIMATION", &styleSetupPanelPopupAnimation},
    {"ICON_12_055_01NORMAL", &styleSetupIcon12_055_01},
    {"BUTTONSETUPNORMAL + ICON_06_054_01NORMAL + BUTTONSETUPPRESSED + ICON_06_054_01ALTERNATE",
     &styleSetupIcon06_054_01},
    {"BUTTONSETUPNORMAL + ICON_06_054_02NORMAL + BUTTONSETUPPRESSED + ICON_06_054_02ALTERNATE",
     &styleSetupIcon06_054_02},
    {"BUTTONSETUPNORMAL + ICON_06_054_03NORMAL + BUTTONSETUPPRESSED + ICON_06_054_03ALTERNATE",
     &styleSetupIcon06_054_03},
    {"BUTTONSETUPNORMAL + ICON_06_054_04NORMAL + BUTTONSETUPPRESSED + ICON_06_054_04ALTERNATE",
     &styleSetupIcon06_054_04},
    {"BUTTONSETUPNORMAL + ICON_06_054_05NORMAL + BUTTONSETUPPRESSED + ICON_06_054_05ALTERNATE",
     &styleSetupIcon06_054_05},
    {"BUTTONSETUPNORMAL + ICON_06_054_06NORMAL + BUTTONSETUPPRESSED + ICON_06_054_06ALTERNATE",
     &styleSetupIcon06_054_06},
    {"BUTTONSETUPNORMAL + ICON_06_054_07NORMAL + BUTTONSETUPPRESSED + ICON_06_054_07ALTERNATE",
     &styleSetupIcon06_054_07},
    {"BUTTONSETUPNORMAL + ICON_06_054_08NORMAL + BUTTONSETUPPRESSED + ICON_06_054_08ALTERNATE",
     &styleSetupIcon06_054_08},
    {"BUTTONPANELCONFIRMATIONBIGNORMAL + BUTTONPANELCONFIRMATIONBIGPRESSED", &styleSetupButtonPanelConfirmationBig},
    {"BUTTONPANELCANCELATIONBIGNORMAL + BUTTONPANELCANCELATIONBIGPRESSED", &styleSetupButtonPanelCancelationBig_2},
    {"BUTTONPANELHOOPSELECTIONMEDORSELECTION", &styleSetupButtonPanelHoopSelectionMedorSelection},
    {"BUTTONPANELHOOPSELECTIONLARGONSELECTED", &styleSetupButtonPanelHoopSelectionLargonSelected},
    {"BUTTONPANELHOOPSELECTIONMEDIUMSELECTED", &styleSetupButtonPanelHoopSelectionMediumSelected},
    {"BUTTONPANELHOOPSELECTIONGRANDORSELECTED", &styleSetupButtonPanelHoopSelectionGrandorSelected},
    {"BUTTONPANELHOOPSELECTIONKOLOSSELECTED", &styleSetupButtonPanelHoopSelectionKolosSelected},
    {"BUTTONPANELHOOPSELECTIONSMALLSELECTED", &styleSetupButtonPanelHoopSelectionSmallSelected},
    {"BUTTONPANELHOOPSELECTIONOVALSELECTED", &styleSetupButtonPanelHoopSelectionOvalSelected},
    {"BUTTONSETUPNORMAL + ICON_10_004_01NORMAL + BUTTONSETUPPRESSED", &styleSetupIcon10_004_01},
    // Home screen
    {"_RASTER", &styleSetupRaster},
    {"BACKGROUND_HOME-NORMAL + _RASTER", &styleSetupBackgroundHome},
    {"BUTTON_HOME_MODESELECTION-PRESSED + B2840", &styleSetupB2840},
    {"BUTTON_HOME_MODESELECTION-PRESSED + B2841", &styleSetupB2841},
    {"PANEL_HOMESCREEN_MENU-NORMAL", &styleSetupPanelHomescreenMenu},
    {"BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_007_01-NORMAL", &styleSetupIconHomescreenIcon15_007_01},
    {"BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_007_01-NORMAL + ICON_HOMESCREEN_ICON_15_007_01-DISABLED",
     &styleSetupIconHomescreenIcon15_007_01_2},
    {"BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_003_01-NORMAL", &styleSetupIconHomescreenIcon15_003_01},
    {"BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_002_01-NORMAL", &styleSetupIconHomescreenIcon15_002_01},
    {"BUTTON_PANEL_HOME_MENU-NORMAL + ICON_HOMESCREEN_ICON_15_004_01-NORMAL", &styleSetupIconHomescreenIcon15_004_01},
    // Tutorial
    {"PANELMAINMENUSETUPTUTORIAL", &styleSetupPanelMainMenuSetupTutorial},
    {"BUTTONPAGINGTUTORIALPREVNORMAL", &styleSetupButtonPagingTutorialPrev},
    {"BUTTONPAGINGTUTORIALNEXTNORMAL", &styleSetupButtonPagingTutorialNext},
    {"BUTTONPANELCLOSENORMAL", &styleSetupButtonPanelClose_2},
    // Machine-settings menu
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL / button",
     &styleSetupIconBreadcrumbMachineSettings},
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBMACHINESETTINGSNORMAL", &styleSetupIconBreadcrumbMachineSettings_2},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_021_01NORMAL", &styleSetupIcon12_021_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_028_01NORMAL", &styleSetupIcon12_028_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_011_01NORMAL", &styleSetupIcon12_011_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_023_01NORMAL", &styleSetupIcon12_023_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_12_020_01NORMAL", &styleSetupIcon12_020_01},
    {"BUTTONPANELMORESMALLNORMAL + ICON_15_005_01NORMAL", &styleSetupIcon15_005_01},
    // Sound page
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSOUNDNORMAL", &styleSetupIconBreadcrumbSound},
    {"PANELMAINMENUSETUPNORMAL + PANELMAINMENUSETUPMATRIXALTERNATE15", &styleSetupPanelMainMenuSetupMatrixAlternate15},
    {"ICON_12_004_02NORMAL + ICON_12_004_01NORMAL", &styleSetupIcon12_004_02},
    {"ICONBREADCRUMBFOLDEREMBROIDERYNORMAL", &styleSetupIconBreadcrumbFolderEmbroidery},
    {"ICON_12_052_01NORMAL", &styleSetupIcon12_052_01},
    {"ICON_12_053_01NORMAL", &styleSetupIcon12_053_01},
    {"ICON_12_054_01NORMAL", &styleSetupIcon12_054_01},
    {"BUTTONSETUP1DISABLED", &styleSetupButtonSetup1Disabled},
    {"BUTTONSETUP2DISABLED", &styleSetupButtonSetup2Disabled},
    {"BUTTONSETUP3DISABLED + BUTTONIDIALOGREGULARPRESSED", &styleSetupButtonSetup3Disabled},
    {"BUTTONSETUP4DISABLED + BUTTONIDIALOGREGULARPRESSED", &styleSetupButtonSetup4Disabled},
    {"BUTTONSETUP4DISABLED + BUTTONIDIALOGREGULARPRESSED / digit", &styleSetup4},
    {"BUTTONSETUPDISABLED + ICON_12_051_01DISABLED + BUTTONIDIALOGREGULARPRESSED + ICON_12_051_01PRESSED",
     &styleSetupIcon12_051_01Disabled},
    {"BUTTONSETUP1NORMAL + BUTTONSETUP1PRESSED", &styleSetupButtonSetup1},
    {"BUTTONSETUP2NORMAL + BUTTONSETUP2PRESSED", &styleSetupButtonSetup2},
    {"BUTTONSETUP3NORMAL + BUTTONSETUP3PRESSED", &styleSetupButtonSetup3},
    {"BUTTONSETUP4NORMAL + BUTTONSETUP4PRESSED", &styleSetupButtonSetup4},
    {"BUTTONSETUPNORMAL + ICON_12_051_01NORMAL + BUTTONSETUPPRESSED + ICON_12_051_01PRESSED", &styleSetupIcon12_051_01},
    {"BUTTONSETUPPRESSED + ICON_12_051_01PRESSED + BUTTONSETUPNORMAL + ICON_12_051_01NORMAL",
     &styleSetupIcon12_051_01Pressed},
    // Display and sewing-light page
    {"BUTTONPANELBREADCRUMBFOLLOW + ICONBREADCRUMBSEWINGLIGHTNORMAL", &styleSetupIconBreadcrumbSewingLight},
    {"PANELMAINMENUSETUPMATRIXALTERNATE02", &styleSetupPanelMainMenuSetupMatrixAlternate02_2},
    {"ICON_12_028_01NORMAL", &styleSetupIcon12_028_01_2},
    {"ICON_12_033_01NORMAL", &styleSetupIcon12_033_01},
    {"BUTTONPANELSWITCHBACKGROUND + BUTTONPANELSWITCHSLIDER / light", &styleSetupButtonPanelSwitchSlider_3},
    {"BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM", &styleSetupButtonSetupValueEditDialDisabledBottom},
    {"BUTTONSETUPVALUEEDITDIALNORMALBOTTOM + BUTTONSETUPVALUEEDITDIALSELECTEDBOTTOM + "
     "BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM + BUTTONSETUPVALUEEDITDIALPRESSEDBOTTOM",
     &styleSetupButtonSetupValueEditDialNormalBottom},
    {"BUTTONSETUPVALUEEDITDIALNORMALTOP + BUTTONSETUPVALUEEDITDIALSELECTEDTOP + BUTTONSETUPVALUEEDITDIALDISABLEDTOP + "
     "BUTTONSETUPVALUEEDITDIALPRESSEDTOP",
     &styleSetupButtonSetupValueEditDialNormalTop},
    {"BUTTONSETUPVALUEEDITTOGGLENORMALPLUS + BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS + "
     "BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS / told",
     &styleSetupButtonSetupValueEditToggleNormalPlus_2},
};

// The style function of a look the tables give; a look the table lacks does
// not compile.
consteval SetupStyleFunction styleOf(std::string_view pictures)
{
    // Rows are tried from top to bottom. The plain linear search costs nothing when the program
    // runs, because a consteval function is worked out entirely by the compiler. For the same
    // reason the argument must itself be a compile-time constant, such as a literal in a constexpr
    // table; a string put together at run time can't be looked up here.
    for (const SStyleByPictures& entry : kStylesByPictures) {
        // Equality means the full text, with no partial or prefix match. "ICON_12_030_01NORMAL"
        // therefore passes over the row "BUTTONPANELMORESMALLNORMAL + ICON_12_030_01NORMAL", which
        // gives styleSetupIcon12_030_01, and goes on to the row with the icon alone, which gives
        // styleSetupIcon12_030_01_2. Nor is a marked key a fallback for an unmarked one:
        // "SECURINGNORMAL / button" would match nothing, although "SECURINGNORMAL" is in the
        // table. Changing a key here means changing it in the same way wherever it is passed to
        // styleOf.
        if (entry.pictures == pictures) {
            // The first match ends the search, so the order of rows matters only if two keys are
            // equal. "THREADCUTTERNORMAL", for example, skips the earlier "THREADCUTTERNORMAL /
            // button" row and returns styleSetupThreadCutter from the later one. What comes back
            // is just the function's address, a valid compile-time constant; the style isn't
            // applied to a widget until someone calls it.
            return entry.function;
        }
    }
    // This exception is never thrown in the running program. Reaching a throw during constant
    // evaluation makes the call an invalid constant expression, and that is what stops the build
    // on an unknown or misspelt key. An empty text ends up here too, since no row has an empty
    // key. Keep the throw if the search is rewritten: returning a null pointer instead would let a
    // wrong key compile and move the failure to the moment the style is called.
    throw std::invalid_argument("no setup style shows these pictures");
}

}  // namespace UIM43::setuptree
