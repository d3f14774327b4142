// Which style function the setup window's builder gives a widget, looked up by the pictures the widget's look shows.
#pragma once

#include "UIM43/MsgBoxLooks.h"
#include "UIM43/ServiceStyles.h"
#include "UIM43/SetupStyles.h"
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
    std::string_view pictures;
    SetupStyleFunction function;
};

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
};

// The style function of a look the tables give; a look the table lacks does
// not compile.
consteval SetupStyleFunction styleOf(std::string_view pictures)
{
    for (const SStyleByPictures& entry : kStylesByPictures) {
        if (entry.pictures == pictures) {
            return entry.function;
        }
    }
    throw std::invalid_argument("no setup style shows these pictures");
}

}  // namespace UIM43::setuptree
