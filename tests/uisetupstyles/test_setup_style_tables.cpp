// The setup window's style functions: every style through the look inspector against its transcribed lines, one
// member of every template and the styles told state by state against dumps written by hand from their rows, a
// second run on the same widget, one text provider per literal, and the register of the functions by name.
#include "SetupStylesFixture.h"

#include "UIM43/shared/LookRecords.h"
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFValueButton.h"

#include <fstream>
#include <string>
#include <set>
#include <utility>
#include <vector>

namespace setupstyletest {
namespace {

using namespace UIM43::setupstyle;
using UIM43::bitmap;
using UIM43::fixedText;
using UIM43::modelText;

// Gives `widget` the registered style of `name`.
bool styleByName(UIF::CUIFWidget* widget, const std::string& name)
{
    // The lookup hands back a null function for a name the register does not hold, so the
    // declaration inside the condition both tests it and keeps it in scope for the call. The
    // function takes any widget, which lets the tests below pass value buttons and action buttons
    // alike.
    if (UIM43::SetupStyleFunction function = UIM43::findSetupStyle(name)) {
        function(widget);
        // True says that a style was found and run, not that it left the right aspects; comparing
        // those stays with the caller.
        return true;
    }
    // On this path the widget has not been touched. The callers wrap the call in ASSERT_TRUE, so a
    // misspelt name ends the test here instead of going on to compare the aspects of an unstyled
    // widget.
    return false;
}

// One expectation of the tables below: a style and everything the inspector has to say about a
// widget after that style has run. The table tests read it twice, once to look the style up and
// once to check the name the widget carries afterwards.
struct SStyleCase {
    // Serves as the key for the register and as the expected look name, so it must be spelt
    // exactly as the style is registered. It is a plain character pointer: comparisons with it
    // have to go through std::string or EXPECT_STREQ, since == between two pointers would compare
    // addresses.
    const char* name;
    // One string per state, in ascending state order, compared as a whole with the inspector's
    // output. A place such as L11/M0 means 11 pixels in from the left and centred vertically,
    // R0/B0 means flush with the right and bottom edges. Long lines are split into adjacent
    // literals which the language joins, so a comma lost between two aspects merges them into one
    // line, and a comma too many splits one aspect in two.
    Lines lines;
};

// Written from the rows: states in order; a derived state (1, 3) is the copy
// of its base with the pictures the base holds in draw mode 2 (a slot the
// base leaves empty stays empty) until the style sets its own picture there.
const SStyleCase kStyleCases[] = {
    {"styleSetupSwgBackground",
     {"aspect 0 frame 1 fill none line none bg \"SWGBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg none text1 none "
      "text2 model C0/M0 ink 0,0,0,0 font 5"}},
    {"styleSetupPanelMainMenuSetup",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrix",
     {"aspect 0 frame 2 fill none line none bg none fg \"PANELMAINMENUSETUPMATRIX\" C0/M0 key 0,0,0 mode 0 "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrixAlternate13_3",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"PANELMAINMENUSETUPMATRIXALTERNATE13\" C0/T42 key none mode 0 text1 none text2 none"}},
    {"styleSetupPanelMainMenuHomeMerged",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUHOMEMERGED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"_RASTER\" C0/M0 key 255,255,255 mode 0 fg none text1 none text2 "
      "none"}},
    {"styleSetupIconBreadcrumbMachineSettings_3",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBMACHINESETTINGSNORMAL\" L11/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBMACHINESETTINGSNORMAL\" L4/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetup4Mm",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4 mm\" C0/M0 cut ink 0,0,0,0 font 5 text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4 mm\" C0/M0 cut ink 255,255,255,0 font 5 text2 none"}},
    {"styleSetup4",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUP4DISABLED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"4\" C0/M0 ink none font 5 text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 \"4\" C0/M0 ink 255,255,255,0 font 5 text2 none"}},
    {"styleSetupB2840",
     {"aspect 0 frame 1 fill none line none bg \"BUTTON_HOME_MODESELECTION-PRESSED\" R0/B0 key 255,255,255 mode 0 "
      "fg \"B2840\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTON_HOME_MODESELECTION-PRESSED\" R0/B0 key 255,255,255 mode 0 "
      "fg \"B2840\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
    {"styleSetupButtonPanelConfirmationBig",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGNORMAL\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGNORMAL\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELCONFIRMATIONBIGPRESSED\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupButtonSetupValueEditToggleNormalMinus",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS\" C0/M0 key 0,0,0 mode 0 "
      "fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS\" C0/M0 key 0,0,0 mode 0 "
      "fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS\" C0/M0 key 255,255,255 "
      "mode 0 fg none text1 none text2 none"}},
    {"styleSetupIcon12_043_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALNORMALNOICON\" C0/M0 key 255,255,255 "
      "mode 0 fg \"ICON_12_043_01NORMAL\" C0/M0 cut key 255,255,255 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON\" C0/M0 key 0,0,0 mode 0 "
      "fg \"ICON_12_043_01DISABLED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON\" C0/M0 key 255,255,255 "
      "mode 0 fg \"ICON_12_043_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupButtonPanelPagingPrev",
     {"aspect 0 frame 1 fill none line none bg none fg \"BUTTONPANELPAGINGPREVNORMAL\" C0/M0 key 255,255,255 mode 0 "
      "text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg none fg \"BUTTONPANELPAGINGPREVDISABLED\" C0/M0 key "
      "255,255,255 mode 0 text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg none fg \"BUTTONPANELPAGINGPREVPRESSED\" C0/M0 key 255,255,255 "
      "mode 0 text1 none text2 none"}},
    {"styleSetup1",
     {"aspect 0 frame 1 fill none line none bg \"ICON_12_018_01NORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "\"1.\" L12/T9 ink 255,255,255,0 font 3 text2 none"}},
    {"styleSetupSlash",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"/\" L0/M0 cut ink 255,255,255,0 font 3 text2 "
      "model L6/M0 cut ink 255,255,255,0 font 3"}},
    {"styleSetupRaster",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"_RASTER\" C0/M0 key 255,255,255 mode 0 fg none text1 none text2 "
      "none"}},
    {"styleSetupIconHomescreenIcon15_007_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" R0/B0 key 255,255,255 mode 2 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-DISABLED\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_007_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
};

// The rows with deviations and the rows told in full of the calculator, title
// bar, menu, value-control, settings, sound and home tables, written from the
// rows as `kStyleCases`.
const SStyleCase kPageStyleCases[] = {
    // Calculator: the display's model text right-aligned 10 pixels in.
    {"styleSetupInputFieldTextCalculator",
     {"aspect 0 frame 1 fill none line none bg \"INPUTFIELDTEXTCALCULATOR\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 model R10/M0 ink 255,255,255,0 font 3",
      "aspect 2 frame 1 fill none line none bg \"INPUTFIELDTEXTCALCULATOR\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 model R10/M0 ink 255,255,255,0 font 3"}},
    {"styleSetupButtonPanelCalculatorEqual",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELCALCULATOREQUALNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELCALCULATOREQUALPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none"}},
    // Title bar: the close button; the breadcrumb buttons whose icon moves.
    {"styleSetupButtonPanelClose",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELCLOSENORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 4 frame 1 fill none line none bg \"BACK\" C0/T0 cut key 255,255,255 mode 0 fg \"I_SMALL_ALERT\" C0/M0 "
      "key 255,255,255 mode 0 text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELCLOSEPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "none text2 none"}},
    {"styleSetupIconBreadcrumbSetup",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBSETUPNORMAL\" L8/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBSETUPNORMAL\" L4/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIconBreadcrumbSewingSettings",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBSEWINGSETTINGSNORMAL\" L11/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBSEWINGSETTINGSNORMAL\" L4/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIconBreadcrumbHoop_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBHOOPNORMAL\" L11/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBHOOPNORMAL\" L8/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIconBreadcrumbThreadAway",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELBREADCRUMBFOLLOW\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONBREADCRUMBTHREAD-AWAY\" L8/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    // Menus: a matrix in the foreground slot under the breadcrumb bar, a
    // matrix over the common background, thin frames, other plates.
    {"styleSetupPanelMainMenuSetupMatrixAlternate12",
     {"aspect 0 frame 2 fill none line none bg none fg \"PANELMAINMENUSETUPMATRIXALTERNATE12\" C0/T42 key 0,0,0 mode 0 "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrixAlternate02",
     {"aspect 0 frame 2 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"PANELMAINMENUSETUPMATRIXALTERNATE02\" C0/T42 key 0,0,0 mode 0 text1 none text2 none"}},
    {"styleSetupIcon12_002_01",
     {"aspect 0 frame 2 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R1/B1 key 255,255,255 mode 0 fg "
      "\"ICON_12_002_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R1/B1 key 255,255,255 mode 0 fg "
      "\"ICON_12_002_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIcon06_031_03",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_06_031_03\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMOREPRESSED\" R5/B5 key 255,255,255 mode 0 fg "
      "\"ICON_06_031_03\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupQuickReverse",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R0/B1 key 255,255,255 mode 0 fg "
      "\"QUICKREVERSENORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R0/B1 key 255,255,255 mode 0 fg "
      "\"QUICKREVERSENORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
    // Value controls: the dial's normal plate set anew in state 1 and its
    // black-keyed disabled plate in 3; a thin selected frame; the option
    // row's value; a cut icon.
    {"styleSetupButtonSetupValueEditDialNormalBoth",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALBOTH\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALBOTH\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALSELECTEDBOTH\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALDISABLEDBOTH\" C0/M0 key 0,0,0 mode 0 fg "
      "none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALPRESSEDBOTH\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupIcon12_015_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_015_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 2 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_015_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupButtonSetup_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 none "
      "text2 model C0/M0 ink 0,0,0,0 font 5",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg none"
      " text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPSELECTED\" C0/T0 key 255,255,255 mode 0 fg none text1 "
      "none text2 model C0/M0 ink 0,0,0,0 font 5",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg none text1 none "
      "text2 model C0/M0 cut ink 0,0,0,0 font 8"}},
    {"styleSetupIcon06_053_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_06_053_01NORMAL\" C0/M0 cut key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_06_053_01PRESSED\" C0/M0 cut key 255,255,255 mode 0 text1 none text2 none"}},
    // Settings pictures: a black-keyed machine function, an offset picture.
    {"styleSetupPresserFoot",
     {"aspect 0 frame 1 fill none line none bg \"PRESSERFOOTNORMAL\" C0/M0 key 0,0,0 mode 0 fg none text1 none text2 "
      "none"}},
    {"styleSetupIcon12_045_01_2",
     {"aspect 0 frame 1 fill none line none bg \"ICON_12_045_01NORMAL\" L33/T9 key 255,255,255 mode 0 fg none text1 "
      "none text2 none"}},
    {"styleSetup10Mm",
     {"aspect 0 frame 2 fill none line none bg none fg none text1 \"10 mm\" C0/M0 ink 0,0,0,0 font 5 text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 \"10 mm\" C0/M0 ink 255,255,255,0 font 5 text2 "
      "none"}},
    // Sound and customization: the level-3 icon with the model's text, the
    // reversed sound button, the wallpaper item.
    {"styleSetupIcon12_054_01",
     {"aspect 0 frame 1 fill none line none bg \"ICON_12_054_01NORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "none text2 model C0/M0 ink 0,0,0,0 font 5"}},
    {"styleSetupIcon12_051_01Pressed",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_051_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_051_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupButtonPanelWallpaperSelectionSelected",
     {"aspect 0 frame 1 fill none line none bg none fg model C0/M0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELWALLPAPERSELECTIONSELECTED\" C0/M0 key 255,255,255 mode 0 "
      "fg model C0/M0 mode 0 text1 none text2 none"}},
    // Home, tutorial, service and reset screens.
    {"styleSetupButtonPanelMore",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORENORMAL\" R0/B0 key 255,255,255 mode 0 fg none text1 "
      "none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMOREPRESSED\" R0/B0 key 255,255,255 mode 0 fg none text1 "
      "none text2 none"}},
    {"styleSetupButtonPanelMore_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORENORMAL\" R0/B0 key 255,255,255 mode 0 fg none text1 "
      "none text2 model C0/M0 ink 0,0,0,0 font 5",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 model C0/M0 ink 0,0,0,0 font 5",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMOREPRESSED\" R0/B0 key 255,255,255 mode 0 fg none text1 "
      "none text2 model C0/M0 ink 0,0,0,0 font 5"}},
    {"styleSetupPanelHomescreenMenu",
     {"aspect 0 frame 2 fill none line none bg \"PANEL_HOMESCREEN_MENU-NORMAL\" C0/M0 key 0,0,0 mode 0 fg none text1 "
      "none text2 none"}},
    {"styleSetupIconHomescreenIcon15_002_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_002_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTON_PANEL_HOME_MENU-NORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_HOMESCREEN_ICON_15_002_01-NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 4 frame 1 fill none line none bg none fg none text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupTutorial_2",
     {"aspect 0 frame 1 fill none line 255,255,255,0 bg \"PANELMAINMENUSETUPTUTORIAL\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupIcon12_056_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELUPDATENORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_056_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONPANELUPDATENORMAL\" C0/M0 key 255,255,255 mode 2 fg "
      "\"ICON_12_056_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELUPDATEPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_12_056_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONPANELUPDATEPRESSED\" C0/M0 key 255,255,255 mode 2 fg "
      "\"ICON_12_056_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupProgressBarDiskSpaceBackground",
     {"aspect 0 frame 2 fill none line none bg \"PROGRESSBARDISKSPACEBACKGROUND\" L0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none"}},  // Setup menu and sewing settings: drawn frame lines beside a flat twin,
    // a white frame colour, a switch panel with nothing selected.
    {"styleSetupIcon12_008_01",
     {"aspect 0 frame 7 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_12_008_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R3/B2 key 255,255,255 mode 0 fg "
      "\"ICON_12_008_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIcon12_008_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_12_008_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R3/B2 key 255,255,255 mode 0 fg "
      "\"ICON_12_008_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIcon12_001_01",
     {"aspect 0 frame 1 fill none line 255,255,255,0 bg \"BUTTONPANELMORESMALLNORMAL\" R1/B1 key 255,255,255 mode 0 "
      "fg \"ICON_12_001_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R1/B1 key 255,255,255 mode 0 fg "
      "\"ICON_12_001_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIcon12_007_01_3",
     {"aspect 0 frame 1 fill none line none bg \"ICON_12_007_01NORMAL\" C0/M0 key 255,255,255 mode 0 fg none text1 "
      "none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none"}},
    // Embroidery sub-pages: the switch that is the other way round, the unit
    // and value of the value button, the toggle halves' disabled icons.
    {"styleSetupButtonPanelSwitchSlider",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELSWITCHBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg "
      "\"BUTTONPANELSWITCHSLIDER\" R0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELSWITCHBACKGROUND\" C0/M0 key 255,255,255 mode 0 fg "
      "\"BUTTONPANELSWITCHSLIDER\" L0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIconToggleBarMm_2",
     {"aspect 0 frame 1 fill none line none bg \"ICONTOGGLEBARMMNORMAL\" L12/M0 key 0,0,0 mode 0 fg none text1 none "
      "text2 model R35/M0 ink 0,0,0,0 font 5",
      "aspect 2 frame 1 fill none line none bg \"ICONTOGGLEBARMMNORMAL\" L12/M0 key 0,0,0 mode 0 fg none text1 none "
      "text2 model R35/M0 ink 0,0,0,0 font 5"}},
    {"styleSetupIconToggleBarMm",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELTOGGLEBARLEFTNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONTOGGLEBARMMNORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"ICONTOGGLEBARMMDISABLED\" C0/M0 key 0,0,0 mode 0 fg "
      "\"ICONTOGGLEBARMMNORMAL\" C0/M0 key 0,0,0 mode 2 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELTOGGLEBARLEFTPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONTOGGLEBARMMPRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIconToggleBarInch",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELTOGGLEBARRIGHTNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONTOGGLEBARINCHNORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"ICONTOGGLEBARINCHDISABLED\" C0/M0 key 0,0,0 mode 0 fg "
      "\"ICONTOGGLEBARINCHNORMAL\" C0/M0 key 255,255,255 mode 2 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONPANELTOGGLEBARRIGHTPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICONTOGGLEBARINCHPRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrixAlternate02_3",
     {"aspect 0 frame 1 fill none line none bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"PANELMAINMENUSETUPMATRIXALTERNATE02\" C0/T42 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none"}},
    {"styleSetupButtonIDialogRegular",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARNORMAL\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARNORMAL\" C0/M0 cut key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARSELECTED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONIDIALOGREGULARSELECTED\" C0/M0 cut key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONIDIALOGSMALLPRESSED\" C0/M0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupButtonPanelHoopSelectionMedorSelection",
     {"aspect 0 frame 2 fill none line none bg \"BUTTONPANELHOOPSELECTIONMEDORSELECTION\" C0/M0 key none mode 0 fg "
      "none text1 none text2 none"}},
    {"styleSetupIcon10_004_01",
     {"aspect 0 frame 2 fill none line none bg \"BUTTONSETUPNORMAL\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_10_004_01NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPPRESSED\" C0/M0 key 255,255,255 mode 0 fg "
      "\"ICON_10_004_01NORMAL\" C0/M0 key 0,0,0 mode 0 text1 none text2 none"}},
    // Machine settings, sound, language and light pages.
    {"styleSetupIcon12_021_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R1/B1 key 255,255,255 mode 0 fg "
      "\"ICON_12_021_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R2/B1 key 255,255,255 mode 0 fg "
      "\"ICON_12_021_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupIcon15_005_01",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONPANELMORESMALLNORMAL\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_15_005_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONPANELMORESMALLPRESSED\" R0/B0 key 255,255,255 mode 0 fg "
      "\"ICON_15_005_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    {"styleSetupButtonSetupValueEditDialNormalTop",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALTOP\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALTOP\" C0/M0 key 255,255,255 mode 0 fg "
      "none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALSELECTEDTOP\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALDISABLEDTOP\" C0/M0 key 0,0,0 mode 0 fg "
      "none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALPRESSEDTOP\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupButtonSetupValueEditDialNormalBottom",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALBOTTOM\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALNORMALBOTTOM\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALSELECTEDBOTTOM\" C0/M0 key 255,255,255 mode "
      "0 fg none text1 none text2 none",
      "aspect 3 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM\" C0/M0 key 255,255,255 mode "
      "0 fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITDIALPRESSEDBOTTOM\" C0/M0 key 255,255,255 mode "
      "0 fg none text1 none text2 none"}},
    {"styleSetupButtonSetupValueEditToggleNormalPlus_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALPLUS\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS\" C0/M0 key 0,0,0 mode 0 fg "
      "none text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLENORMALPLUS\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none",
      "aspect 6 frame 1 fill none line none bg \"BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS\" C0/M0 key 255,255,255 mode 0 "
      "fg none text1 none text2 none"}},
    {"styleSetupIconBanderoleRightConfirm_3",
     {"aspect 0 frame 1 fill none line none bg \"ICONBANDEROLERIGHTCONFIRM\" R0/T0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupIconBanderoleRightConfirm_4",
     {"aspect 0 frame 1 fill none line none bg \"ICONBANDEROLERIGHTCONFIRM\" L0/T0 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupPanelMainMenuSetupMatrixAlternate13",
     {"aspect 0 frame 2 fill none line none bg none fg \"PANELMAINMENUSETUPMATRIXALTERNATE13\" C0/T0 key none mode 0 "
      "text1 none text2 none"}},
    // Information pages: the log row, a label without cut, the paging button.
    {"styleSetupValueText_4",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 none text2 model L3/M0 cut ink 255,255,255,0 font 1",
      "aspect 2 frame 1 fill none line none bg none fg none text1 none text2 model L3/M0 cut ink 255,255,255,0 font 1",
      "aspect 4 frame 2 fill 255,0,0,0 line 0,0,0,0 bg none fg none text1 none text2 model L3/M0 cut ink 0,0,0,0 "
      "font 5"}},
    {"styleSetupTotalNumberOfCutCyclesSinceCleaning",
     {"aspect 0 frame 2 fill none line none bg none fg none text1 \"Total Number of cut cycles since cleaning\" L0/M0 "
      "ink 255,255,255,0 font 3 text2 none"}},
    {"styleSetupIcon12_035_01Pressed",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALNORMALNOICON\" C0/M0 key 255,255,255 mode 0 "
      "fg \"ICON_12_035_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON\" C0/M0 key 255,255,255 mode "
      "0 fg \"ICON_12_035_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
    // Service, update, buttonhole calibration and reset.
    {"styleSetupOk",
     {"aspect 0 frame 7 fill 0,174,0,76 line none bg none fg none text1 \"ok\" C0/M0 cut ink 255,255,255,0 font 8 "
      "text2 none"}},
    {"styleSetupFailed",
     {"aspect 0 frame 7 fill 215,0,0,76 line none bg none fg none text1 \"Failed!\" C0/M0 cut ink 255,255,255,0 font 8 "
      "text2 none"}},
    {"styleSetupFailed_2",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"Failed!\" R7/M0 ink 255,255,255,0 font 5 text2 "
      "none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 \"Failed!\" R7/M0 ink 0,0,0,0 font 5 text2 none"}},
    {"styleSetupFailed_3",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"Failed!\" R0/M0 ink 255,255,255,0 font 5 text2 "
      "none",
      "aspect 2 frame 1 fill none line none bg none fg none text1 \"Failed!\" C0/M0 ink 0,0,0,0 font 5 text2 none"}},
    {"styleSetupPercent",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"%\" R50/M0 cut ink 0,0,0,0 font 1 text2 model "
      "R5/M0 ink 0,0,0,0 font 1",
      "aspect 2 frame 1 fill none line none bg none fg \"PROGRESSBARDISKSPACE\" L0/M0 key 255,255,255 mode 0 text1 "
      "\"%\" C0/M0 ink 0,0,0,0 font 5 text2 model L10/M0 ink 255,255,255,0 font 3"}},
    {"styleSetupIconBanderoleRightConfirm",
     {"aspect 0 frame 1 fill none line none bg \"ICONBANDEROLERIGHTCONFIRM\" L-5/T3 key 255,255,255 mode 0 fg none "
      "text1 none text2 none"}},
    {"styleSetupAEquals",
     {"aspect 0 frame 1 fill none line none bg none fg none text1 \"A = \" L0/M0 cut ink 255,255,255,0 font 3 text2 "
      "model L3/M0 ink 255,255,255,0 font 3"}},
    {"styleSetupIcon12_043_01_2",
     {"aspect 0 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALNORMALNOICON\" C0/M0 key 255,255,255 mode 0 "
      "fg \"ICON_12_043_01NORMAL\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 1 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON\" C0/M0 key 0,0,0 mode 0 fg "
      "\"ICON_12_043_01DISABLED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none",
      "aspect 2 frame 1 fill none line none bg \"BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON\" C0/M0 key 255,255,255 mode "
      "0 "
      "fg \"ICON_12_043_01PRESSED\" C0/M0 key 255,255,255 mode 0 text1 none text2 none"}},
};

// Adds nothing to the fixture but gives these tests a suite of their own. They call no picture(),
// because they compare names, places and colours held in the aspects and never draw; what the
// inspector says about the archives is stripped by withoutVerdict in aspects().
class SetupStyleTables : public SetupStylesFixture {};

// Runs each case on a widget of its own and compares the complete list of aspect lines, then notes
// which template the style's row was made with. The closing comparison of the noted templates
// turns the table into a coverage check: removing the last case of a template fails the test even
// if the remaining cases are right.
TEST_F(SetupStyleTables, oneMemberOfEveryTemplate_andTheStylesToldInFull_leaveTheAspectsOfTheirRows)
{
    // Every template has a case.
    std::set<std::string> forms;
    // The expected lines are taken by reference from a table at namespace scope, so a failure
    // message can print them and the name of the case together.
    for (const SStyleCase& c : kStyleCases) {
        // A fresh button for each case, so that the lines can come from this one style and no
        // state of an earlier case can show up. Its size does not matter to the result: the lines
        // hold alignments and offsets, not pixel positions.
        UIF::CUIFValueButton button(0, 0, 60, 40);
        // Ends the whole test at an unknown name; the cases after it are then not run. The
        // comparisons below use EXPECT instead, so several wrong styles are reported in one run.
        ASSERT_TRUE(styleByName(&button, c.name)) << c.name;
        // Number, order and content of the lines all count. For styleSetupB2840 three lines are
        // expected, for states 0, 2 and 6; state 2 draws nothing, yet leaving it out would give
        // two lines and fail. For styleSetupButtonPanelPagingPrev the derived state 1 must keep
        // its background at none, as state 0 has none to copy, while its foreground is the
        // disabled picture.
        EXPECT_EQ(aspects(&button), c.lines) << c.name;
        // Compares characters, not addresses, so it holds wherever the widget's name string is
        // stored.
        EXPECT_STREQ(button.lookName(), c.name);
        // The style function found by name does not tell its template, so the register is walked
        // once more for the entry with this name; the entry leads to the row and the row to its
        // form.
        for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
            // Turning one side into a std::string makes == compare the text. Two equal names may
            // lie at different addresses, and a comparison of the bare pointers could then miss
            // the entry.
            if (c.name == std::string(entry.name)) {
                // The set folds styles of one template together: the 17 cases above come down to
                // the 14 values listed below.
                forms.insert(entry.look->form);
            }
        }
    }
    // Equality works in both directions. A listed form without a case is missing from the gathered
    // set, and a case whose form is not listed is one too many. The names are gathered from the
    // cases and not from the whole register, so a new template calls for a case in kStyleCases as
    // well as its name here. The "-" is an expected value like the others and needs a case of its
    // own.
    EXPECT_EQ(forms,
              (std::set<std::string>{"plainBitmapStyle", "iconBitmapStyle", "twoStateBitmapStyle", "twoStateIconStyle",
                                     "textButtonStyle", "touchIconStyle", "threeStateBitmapStyle", "valueEditStyle",
                                     "valueEditIconStyle", "pagingStyle", "labelTextStyle", "valueTextStyle",
                                     "labelValueTextStyle", "-"}));
}

// The same comparison for the larger table, without gathering templates: the rows here are chosen
// for what is special about them, such as a shifted plate, a different key colour or a state that
// draws nothing.
TEST_F(SetupStyleTables, pageStyles_withDeviationsOrToldInFull_leaveTheAspectsOfTheirRows)
{
    // Each case stands alone, so cases can be added, moved or taken out without touching the
    // others.
    for (const SStyleCase& c : kPageStyleCases) {
        UIM43::SetupStyleFunction function = UIM43::findSetupStyle(c.name);
        // Must come before the call below: calling through a null function pointer would bring
        // down the test program instead of reporting the name.
        ASSERT_NE(function, nullptr) << c.name;
        // Again a new button per case, so that states left by a style with more states, such as
        // one with 0, 1, 2, 3 and 6, cannot be mistaken for those of the next.
        UIF::CUIFValueButton button(0, 0, 60, 40);
        function(&button);
        // Derived states are where a row is easiest to get wrong. In styleSetupIconToggleBarMm
        // state 1 has to show both outcomes at once: a background of its own in mode 0, and the
        // foreground copied from state 0 in mode 2. In styleSetupIcon12_056_01_2 state 3 copies
        // the plate of state 2, not that of state 0, so it must name the pressed plate.
        EXPECT_EQ(aspects(&button), c.lines) << c.name;
        // The lines do not contain the style's name, so two styles with equal rows would pass the
        // comparison above for each other. This check tells them apart.
        EXPECT_STREQ(button.lookName(), c.name);
    }
}

// Running a style again must bring the widget to the same state as running it once, and must do so
// by filling the aspects it already has. Two things are checked for that: the described content
// against a widget styled once, and the addresses of the aspects before and after the second run.
TEST_F(SetupStyleTables, styleRunTwiceOnOneWidget_addsNoAspect_andLeavesTheSameLines)
{
    // The names cover different ways a second run could go wrong: states derived from others (1
    // and 3 of the toggle), a literal shared by two states, a state that draws nothing, a plate
    // copied in mode 2, and a literal beside the model's text. In the menu icon's case state 0 has
    // to stay in mode 0 while state 1 gets its copy in mode 2 again.
    for (const char* name : {"styleSetupButtonSetupValueEditToggleNormalMinus", "styleSetup4Mm", "styleSetupB2840",
                             "styleSetupIconHomescreenIcon15_007_01_2", "styleSetupSlash"}) {
        // The widget styled once is the yardstick, so no expected lines need to be written here.
        // Whether those lines are right in themselves is the business of the table tests.
        UIF::CUIFActionButton once(0, 0, 60, 40);
        // Same class and size as its partner, so that a difference between the two can only come
        // from the second run.
        UIF::CUIFActionButton twice(0, 0, 60, 40);
        ASSERT_TRUE(styleByName(&once, name));
        ASSERT_TRUE(styleByName(&twice, name));
        // Filled after the first run and before the second. Collected any later, the addresses
        // would already be those of the second run and the comparison below would prove nothing.
        std::vector<UIF::CUIFVisualAspect*> first;
        // States 0 to 6, both included, give seven entries, and an entry's index is its state
        // number. The loop after the second run relies on that when it reads the entry of a state
        // back, so both loops must keep the same bounds.
        for (std::int32_t state = 0; state <= 6; ++state) {
            first.push_back(twice.findVisualAspect(state));
        }
        // The run under test: the widget already holds its aspects, its bitmap and text
        // descriptors and its literal's provider from the first run.
        ASSERT_TRUE(styleByName(&twice, name));
        // An aspect added a second time would show as an extra line, and a setting that builds up,
        // for example a place shifted twice, as a changed one.
        EXPECT_EQ(aspects(&twice), aspects(&once)) << name;
        // Goes through the states without an aspect as well: if the second run made one for such a
        // state, the lookup would no longer return what it returned before.
        for (std::int32_t state = 0; state <= 6; ++state) {
            // The same address means the aspect was refilled in place. This is stricter than the
            // comparison of lines, which an exchanged aspect with equal content would still pass.
            // The cast is needed because the state is a signed number and the vector's index is
            // not.
            EXPECT_EQ(twice.findVisualAspect(state), first[static_cast<std::size_t>(state)]) << name << " " << state;
        }
    }
}

// Follows one literal from the style's row to the widget: each run of the style makes one text
// provider, the states with that literal share it, and the provider points at the row's characters
// instead of holding a copy. The reference count shows who owns it: with states 0 and 2 referring
// to it the count is 2, and a 3 would mean that the run had kept a reference of its own.
TEST_F(SetupStyleTables, literal_isOneProviderPerStyleRun_sharedByItsStates_referringToTheRowsText)
{
    // This button stays in scope to the end of the test, which the last two checks need: its
    // provider has to be alive still when the second widget's provider is compared with it.
    UIF::CUIFValueButton button(0, 0, 44, 44);
    // This style gives both of its states, 0 and 2, the text "4 mm", in black at rest and in white
    // when selected. It therefore shows the sharing with the smallest number of states.
    UIM43::styleSetup4Mm(&button);
    // The way down is state, aspect, descriptor of the first text, provider. The chain has no null
    // checks between its steps and relies on the style giving states 0 and 2 a first text, as its
    // case in kStyleCases lists.
    UIF::IUIFTextProvider* normal = button.findVisualAspect(0)->findPrimaryText()->textProvider();
    UIF::IUIFTextProvider* selected = button.findVisualAspect(2)->findPrimaryText()->textProvider();
    // Stops before the provider is used, since the checks below call its methods. The equality
    // that follows would also hold for two null pointers, so it means something only after this
    // line.
    ASSERT_NE(normal, nullptr);
    // One object for both states, although their ink differs: the colour belongs to the descriptor
    // of each state and not to the provider.
    EXPECT_EQ(normal, selected);
    // Held by the two descriptors only.
    EXPECT_EQ(normal->referenceCount(), 2);
    // Here the characters are compared; the comparison of the addresses comes last, with the
    // second widget.
    EXPECT_STREQ(normal->text(), "4 mm");
    // Not a copy: a second widget's provider refers to the same characters.
    UIF::CUIFValueButton other(0, 0, 44, 44);
    // The same style on another widget: a second run, and so a second provider, while the row with
    // its characters stays the same.
    UIM43::styleSetup4Mm(&other);
    // One state is enough for the second widget, as the sharing between states has been shown on
    // the first.
    UIF::IUIFTextProvider* second = other.findVisualAspect(0)->findPrimaryText()->textProvider();
    // Providers are not shared between widgets. Each widget's descriptors hold their own, so the
    // first provider's count of 2 does not grow with the number of widgets styled.
    EXPECT_NE(second, normal);
    // With two plain character pointers EXPECT_EQ compares addresses, which is wanted here: equal
    // addresses show that neither provider made a copy. EXPECT_STREQ would pass for copies too. It
    // follows that the characters of a literal must live at least as long as the providers that
    // refer to them.
    EXPECT_EQ(second->text(), normal->text());
}

// A look made up for this test, with two different texts over three states, to show that sharing
// goes by text: one provider for states 0 and 6, another for state 2.
TEST_F(SetupStyleTables, lookWithTwoLiterals_getsOneProviderForEach)
{
    // The two clauses with "On" are kept apart by the one with "Off", so a provider remembered
    // from the clause just before would not be enough to share it. The slots not named in a clause
    // keep their defaults. The array is static, so it outlives the short-lived look made from it
    // below.
    static constexpr UIM43::SLookClause kTwoTexts[] = {
        {.state = 0, .frame = 1, .primary = fixedText("On", place(1, 0, 1, 0, 1), kBlack, 5)},
        {.state = 2, .frame = 1, .primary = fixedText("Off", place(1, 0, 1, 0, 1), kWhite, 5)},
        {.state = 6, .frame = 1, .primary = fixedText("On", place(1, 0, 1, 0, 1), kWhite, 5)},
    };
    // Starts without any style, so the reference counts checked at the end come from the single
    // run below.
    UIF::CUIFActionButton button(0, 0, 44, 44);
    // Goes past the register and hands the look over directly, which is why the name need not be
    // registered. The look is a temporary that ends with this statement; what is read from the
    // button afterwards must not depend on it.
    UIM43::applyLook(&button, UIM43::SLook{"twoTexts", kTwoTexts});
    // State 0 is the first clause with this text; the provider found here is the one that state 6
    // is expected to share.
    UIF::IUIFTextProvider* on = button.findVisualAspect(0)->findPrimaryText()->textProvider();
    UIF::IUIFTextProvider* off = button.findVisualAspect(2)->findPrimaryText()->textProvider();
    // Both pointers are checked before their methods are called, so a clause whose text was lost
    // is reported as a failure and not as a crash.
    ASSERT_NE(on, nullptr);
    ASSERT_NE(off, nullptr);
    // The texts are checked one by one, because a single provider used for both literals would
    // satisfy the null checks above as well.
    EXPECT_STREQ(on->text(), "On");
    EXPECT_STREQ(off->text(), "Off");
    // State 6 has white ink and state 0 black, but the text is the same and so is the provider. A
    // difference in colour alone must not lead to a second one.
    EXPECT_EQ(button.findVisualAspect(6)->findPrimaryText()->textProvider(), on);
    // One reference for each state with the text: states 0 and 6 make 2.
    EXPECT_EQ(on->referenceCount(), 2);
    // State 2 alone makes 1. Together the counts come to 3, one for each clause of the look, which
    // leaves none with the run that made the providers.
    EXPECT_EQ(off->referenceCount(), 1);
}

// Shows a rule that is easy to overlook when a style is added: the transparent colour is kept with
// the picture's provider, and there is one provider for each name. Two styles that name one
// picture with different keys therefore change each other's widgets, and the one run last decides
// for both.
TEST_F(SetupStyleTables, keyColour_belongsToThePictureName_andTheStyleRunLastSetsIt)
{
    // Names the same picture as the mode button's icon but gives no key, so it takes the default
    // of bitmap(), which the checks below show to be white. The row is local to this test and
    // stays out of the register.
    static constexpr SSetupLook kWhiteKeyed = plainBitmapStyle(bitmap("B2840"));
    UIF::CUIFActionButton mode(0, 0, 153, 153);
    // Has to run before the key is read below, because it is this run that sets the picture's key
    // to black.
    UIM43::styleSetupB2840(&mode);
    // Asks for the provider by the picture's name, not through the widget. That the widget uses
    // this very object is checked further down.
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider("B2840");
    // The mask keeps the 24 bits of red, green and blue, so anything a colour value may carry
    // above them does not disturb the comparison. The expected black is the "key 0,0,0" of the
    // icon in this style's row.
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0x000000u);
    UIF::CUIFPanel other(0, 0, 40, 40);
    // The picture is a background here and a foreground in the mode button. The slot makes no
    // difference: the key goes to the provider either way.
    apply(&other, "whiteKeyed", kWhiteKeyed);
    // One provider for the name: the mode button's icon now keys white too.
    EXPECT_EQ(UIF::getBitmapProvider("B2840"), provider);
    // The provider fetched earlier is read again without a new lookup, so the change is seen on
    // the very object the mode button draws from, although nobody touched that button.
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0xFFFFFFu);
    // Closes the argument: the mode button's icon really hangs on this provider and was not given
    // one of its own. Without this check the change of key could be without effect on the button.
    EXPECT_EQ(mode.findVisualAspect(0)->findForegroundBitmap()->provider(), provider);
    // Running the first style again turns the key back, which shows that the order of the runs
    // decides and not which style came first. Code that puts two such styles on the screen
    // together gets the key of the later run for both.
    UIM43::styleSetupB2840(&mode);
    EXPECT_EQ(provider->transparentColor() & 0xFFFFFFu, 0x000000u);
}

// Checks the register against itself: names are unique, the lookups by name lead to the entry they
// belong to, and each function gives a widget the look that the inspector describes under the same
// name. A function registered under a neighbour's name is caught here without any lines written by
// hand.
TEST_F(SetupStyleTables, register_holdsEveryStyleOnce_eachFoundByName_andEachFunctionAppliesItsOwnRow)
{
    // Does two jobs: it finds names that occur twice, and its size counts the entries seen so far.
    std::set<std::string> names;
    for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
        // The second part of insert's result is false when the name was there before. This line
        // must stay ahead of the look check below, which takes the position of the current entry
        // from the size of the set.
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        // With a name held twice, a search could return the other entry's function; comparing
        // functions shows that the lookup arrives at this entry.
        EXPECT_EQ(UIM43::findSetupStyle(entry.name), entry.function) << entry.name;
        // The looks must stand in the same order as the styles. After the first insertion the size
        // is 1 and the index 0, after the second it is 1, and so on. A duplicate name does not
        // enlarge the set, so from there on the index lags by one and the entries after it fail
        // too; the first failure reported is the one to look at.
        EXPECT_EQ(UIM43::findLook(entry.name), &UIM43::setupLooks()[names.size() - 1]) << entry.name;
        // A plain panel this time, where the table tests use buttons: the styles work on any
        // widget and must leave the same aspects on each.
        UIF::CUIFPanel panel(0, 0, 60, 40);
        entry.function(&panel);
        // Calling the function from the entry and reading the name from the widget ties the two
        // together: a function that applies another style's row would leave that style's name.
        EXPECT_STREQ(panel.lookName(), entry.name);
        // The description by name starts with a line "look <name>" and goes on with one line per
        // aspect; the remark on the picture archives is taken out so that the result depends on
        // the row alone.
        Lines expected = withoutVerdict(UIM43::describeLook(entry.name));
        // Erasing the first element of an empty vector is undefined, so an empty description has
        // to end the test before the next line.
        ASSERT_FALSE(expected.empty());
        // Drops the "look <name>" line, which aspects() does not produce for a widget. What
        // remains on both sides are the aspect lines.
        expected.erase(expected.begin());
        // One side comes from running the registered function on a panel, the other from
        // describing the look found by name. They agree only if name, function and row belong
        // together.
        EXPECT_EQ(aspects(&panel), expected) << entry.name;
        // Each clause of a row stands for one state and gives one line: styleSetupB2840 with its
        // states 0, 2 and 6 has a count of 3. Two clauses for the same state would give fewer
        // lines than the count and fail here.
        EXPECT_EQ(expected.size(), entry.look->count) << entry.name;
    }
    // The loop has checked a look for each style; equal sizes add that no look is left over at the
    // end without a style function.
    EXPECT_EQ(UIM43::setupLooks().size(), UIM43::setupStyles().size());
    // An unknown name is an ordinary outcome with a null result, which is what styleByName builds
    // on.
    EXPECT_EQ(UIM43::findSetupStyle("styleSetupNoSuchStyle"), nullptr);
    // The empty name is tried separately, because a search that compares beginnings of names would
    // accept it for any entry.
    EXPECT_EQ(UIM43::findSetupStyle(""), nullptr);
    // The inspector answers an unknown name with a single line of text where a look would start
    // with "look <name>". Such a line can never equal a transcribed look, so a missing style shows
    // as a readable difference.
    EXPECT_EQ(UIM43::describeLook("styleSetupNoSuchStyle"), Lines{"Error: no look named styleSetupNoSuchStyle"});
}

// The style names of the page tables (calculator to reset pages; the shared table aside), table by table, as
// their rows name them.
const std::vector<std::vector<std::string>> kPageStyleNames = {
    {"styleSetupButtonPanelCalculatorBackspace", "styleSetupInputFieldTextCalculator",
     "styleSetupButtonPanelCalculatorClear", "styleSetupButtonPanelCalculatorDivide",
     "styleSetupButtonPanelCalculatorMultiplicate", "styleSetupButtonPanelCalculatorSubstract",
     "styleSetupButtonPanelCalculatorAdd", "styleSetupButtonPanelCalculatorEqual", "styleSetupButtonPanelCalculator1",
     "styleSetupButtonPanelCalculator2", "styleSetupButtonPanelCalculator3", "styleSetupButtonPanelCalculator4",
     "styleSetupButtonPanelCalculator5", "styleSetupButtonPanelCalculator6", "styleSetupButtonPanelCalculator7",
     "styleSetupButtonPanelCalculator8", "styleSetupButtonPanelCalculator9", "styleSetupButtonPanelCalculatorPoint",
     "styleSetupButtonPanelCalculator0"},
    {"styleSetupButtonPanelClose",
     "styleSetupIconBreadcrumbSetup_2",
     "styleSetupIconBreadcrumbSetup",
     "styleSetupIconBreadcrumbSewingSettings_2",
     "styleSetupIconBreadcrumbSewingSettings",
     "styleSetupIconBreadcrumbProgrammableButtons",
     "styleSetupIconBreadcrumbHoop",
     "styleSetupIconBreadcrumbHoop_2",
     "styleSetupIconBreadcrumbMachineSettings",
     "styleSetupIconBreadcrumbService",
     "styleSetupIconBreadcrumbSewingSettings_3",
     "styleSetupIconBreadcrumbProgrammableButtons_2",
     "styleSetupIconBreadcrumbAdjustableHoverPosition",
     "styleSetupIconBreadcrumbThreadCutter",
     "styleSetupIconBreadcrumbQuickRepeat",
     "styleSetupIconBreadcrumbPatternEnd",
     "styleSetupIconBreadcrumbNeedleStop",
     "styleSetupIconBreadcrumbBackKick",
     "styleSetupIconBreadcrumbAutomaticSecuring",
     "styleSetupIconBreadcrumbHoop_3",
     "styleSetupIconBreadcrumbFabricThickness",
     "styleSetupIconBreadcrumbLeadingJump",
     "styleSetupIconBreadcrumbThreadAway",
     "styleSetupIconBreadcrumbInchMm",
     "styleSetupIconBreadcrumbMonitoring",
     "styleSetupIconBreadcrumbMachineSettings_2",
     "styleSetupIconBreadcrumbLanguageSelection",
     "styleSetupIconBreadcrumbThreadTension",
     "styleSetupIconBreadcrumbSewingLight",
     "styleSetupIconBreadcrumbSpeed"},
    {"styleSetupPanelMainMenuSetupMatrix",
     "styleSetupPanelMainMenuSetupMatrixAlternate11",
     "styleSetupPanelMainMenuSetupMatrixAlternate06",
     "styleSetupPanelMainMenuSetupMatrixAlternate06_2",
     "styleSetupPanelMainMenuSetupMatrixAlternate14",
     "styleSetupPanelMainMenuSetupMatrixAlternate12",
     "styleSetupPanelMainMenuSetupMatrixAlternate17B",
     "styleSetupPanelMainMenuSetupMatrixAlternate17A",
     "styleSetupPanelMainMenuSetupMatrixAlternate02",
     "styleSetupPanelMainMenuSetupMatrixAlternate18",
     "styleSetupPanelMainMenuSetupMatrixAlternate07",
     "styleSetupPanelMainMenuSetupMatrixAlternate09",
     "styleSetupPanelMainMenuSetupMatrixAlternate16",
     "styleSetupIcon12_048_01",
     "styleSetupIcon12_002_01",
     "styleSetupIcon12_004_01",
     "styleSetupIcon12_005_01",
     "styleSetupIcon12_003_01",
     "styleSetupIcon12_006_01",
     "styleSetupIcon12_030_01",
     "styleSetupIcon12_031_01",
     "styleSetupIcon06_031_03",
     "styleSetupIcon12_007_01",
     "styleSetupIcon12_013_01",
     "styleSetupQuickReverse",
     "styleSetupNeedleStop_2",
     "styleSetupPresserFoot_2",
     "styleSetupPatternEnd_2",
     "styleSetupThreadCutter_2"},
    {"styleSetupButtonIDialogSliderSetup01",
     "styleSetupButtonIDialogSliderDefaultValue",
     "styleSetupButtonIDialogSliderHandle",
     "styleSetupButtonSetupValueEditDialNormalBoth",
     "styleSetupButtonSetupValueEditToggleNormalMinus",
     "styleSetupButtonSetupValueEditToggleNormalPlus",
     "styleSetupIcon12_015_01",
     "styleSetupIcon12_015_01_2",
     "styleSetupIcon12_015_01Pressed",
     "styleSetupIcon12_017_01",
     "styleSetupIcon12_016_01",
     "styleSetupButtonSetup_2",
     "styleSetupIcon12_016_01Disabled",
     "styleSetupIcon12_017_01Disabled",
     "styleSetupButtonSetupValueEditToggleDisabledMinus",
     "styleSetupButtonSetupDisabled",
     "styleSetupButtonSetupValueEditToggleDisabledPlus",
     "styleSetupIcon06_053_01",
     "styleSetupIcon12_050_01",
     "styleSetupIcon06_053_01Disabled",
     "styleSetupIcon12_050_01Disabled"},
    {"styleSetupIcon12_006_01_2", "styleSetupIcon12_009_01", "styleSetupPresserFoot", "styleSetupAnimation500",
     "styleSetupThreadCutter", "styleSetupQuickReverse_2", "styleSetupIcon06_022_01", "styleSetupIcon06_015_01",
     "styleSetupPatternEnd", "styleSetupNeedleStop", "styleSetupB2763", "styleSetupB2764", "styleSetupB2765",
     "styleSetupButtonPanelFootPosition", "styleSetupIcon12_060_01", "styleSetupIconToggleBarNeedlePosition",
     "styleSetupIconToggleBarCustom", "styleSetupSecuring"},
    {"styleSetupIcon12_030_01_2", "styleSetup4Mm", "styleSetup7_5Mm", "styleSetupButtonSetup", "styleSetup10Mm",
     "styleSetupIcon06_031_03_2", "styleSetupIcon06_031_04", "styleSetupIcon12_078_01", "styleSetupIcon12_045_01",
     "styleSetupIcon12_045_01_2", "styleSetupIcon12_046_01", "styleSetupIcon12_047_01"},
    {"styleSetupIcon12_053_01", "styleSetupIcon12_054_01", "styleSetupButtonSetup1", "styleSetupButtonSetup2",
     "styleSetupButtonSetup3", "styleSetupButtonSetup4", "styleSetupIcon12_051_01", "styleSetupIcon12_051_01Pressed",
     "styleSetupButtonSetup1Disabled", "styleSetupButtonSetup2Disabled", "styleSetupButtonSetup3Disabled",
     "styleSetup4", "styleSetupButtonSetup4Disabled", "styleSetupIcon12_051_01Disabled",
     "styleSetupButtonPanelWallpaperSelectionSelected"},
    {"styleSetupButtonPanelMore",
     "styleSetupButtonPanelMore_2",
     "styleSetupPanelHomescreenMenu",
     "styleSetupIconHomescreenIcon15_003_01",
     "styleSetupIconHomescreenIcon15_002_01",
     "styleSetupIconHomescreenIcon15_004_01",
     "styleSetupB2841",
     "styleSetupIconHourglass",
     "styleSetupPanelMainMenuSetupTutorial",
     "styleSetupPanelMainMenuSetupTutorial_2",
     "styleSetupButtonPagingTutorialPrev",
     "styleSetupButtonPagingTutorialNext",
     "styleSetupButtonPanelClose_2",
     "styleSetup1",
     "styleSetup2",
     "styleSetup3",
     "styleSetupIcon12_056_01",
     "styleSetupIcon12_057_01",
     "styleSetupIcon12_058_01",
     "styleSetupIcon12_056_01_2",
     "styleSetupIcon12_057_01_2",
     "styleSetupIcon12_057_01Disabled",
     "styleSetupIcon12_056_01Disabled",
     "styleSetupIcon12_058_01Disabled",
     "styleSetupPanelPopupAnimation",
     "styleSetupButtonPanelCancelationBig",
     "styleSetupProgressBarDiskSpaceBackground",
     "styleSetupPanelPopupAlternate",
     "styleSetupIcon07_014_01Alternate",
     "styleSetupIcon12_042_01Pressed",
     "styleSetupIcon12_043_01Pressed",
     "styleSetupIcon12_044_01Pressed",
     "styleSetupIcon12_024_01Pressed",
     "styleSetupIcon12_025_01Pressed",
     "styleSetupIcon12_026_01Pressed"},
    {"styleSetupIcon12_002_01_2", "styleSetupIcon12_001_01", "styleSetupIcon12_006_01_3", "styleSetupIcon12_009_01_2",
     "styleSetupIcon12_007_01_3", "styleSetupIcon12_008_01_2", "styleSetupIcon12_008_01", "styleSetupIcon12_060_01_2",
     "styleSetupPanelMainMenuSetupMatrixAlternate11_2", "styleSetupSecuring_2", "styleSetupSetupExterneButtonsCorvel1",
     "styleSetupPanelMainMenuSetupMatrixAlternate20", "styleSetupPanelMainMenuSetupMatrixAlternate19",
     "styleSetupIcon12_015_01Disabled"},
    {"styleSetupIcon06_031_04_2",
     "styleSetupIcon12_078_01_2",
     "styleSetupIcon12_012_01",
     "styleSetupIcon12_013_01_2",
     "styleSetupIcon12_012_01_2",
     "styleSetupIcon12_013_01_3",
     "styleSetupIcon12_014_02",
     "styleSetupButtonIDialogValueEditToggleSmallNormalMinus",
     "styleSetupButtonIDialogRegular",
     "styleSetupIconToggleBarMm_2",
     "styleSetupButtonIDialogValueEditToggleSmallNormalPlus",
     "styleSetupPanelMainMenuSetupMatrixAlternate02_3",
     "styleSetupIcon12_007_03",
     "styleSetupIcon12_007_02",
     "styleSetupButtonPanelSwitchSlider",
     "styleSetupIcon12_007_01_2",
     "styleSetupIcon12_080_01",
     "styleSetupIconToggleBarMm",
     "styleSetupIconToggleBarInch",
     "styleSetupIcon12_055_01",
     "styleSetupIcon06_054_01",
     "styleSetupIcon06_054_02",
     "styleSetupIcon06_054_03",
     "styleSetupIcon06_054_04",
     "styleSetupIcon06_054_05",
     "styleSetupIcon06_054_06",
     "styleSetupIcon06_054_07",
     "styleSetupIcon06_054_08",
     "styleSetupButtonPanelHoopSelectionMedorSelection",
     "styleSetupButtonPanelHoopSelectionLargonSelected",
     "styleSetupButtonPanelHoopSelectionMediumSelected",
     "styleSetupButtonPanelHoopSelectionGrandorSelected",
     "styleSetupButtonPanelHoopSelectionKolosSelected",
     "styleSetupButtonPanelHoopSelectionSmallSelected",
     "styleSetupButtonPanelHoopSelectionOvalSelected",
     "styleSetupIcon10_004_01"},
    {"styleSetupIcon12_021_01",
     "styleSetupIcon12_028_01",
     "styleSetupIcon12_029_01",
     "styleSetupIcon12_023_01",
     "styleSetupIcon12_020_01",
     "styleSetupIcon12_011_01",
     "styleSetupIcon15_005_01",
     "styleSetupPanelMainMenuSetupMatrixAlternate13_2",
     "styleSetupPanelMainMenuSetupMatrixAlternate15",
     "styleSetupIcon12_004_02",
     "styleSetupIconBreadcrumbFolderEmbroidery",
     "styleSetupIcon12_052_01",
     "styleSetupPanelMainMenuSetupMatrixAlternate",
     "styleSetupIconBanderoleRightConfirm_3",
     "styleSetupPanelMainMenuSetupMatrixAlternate05",
     "styleSetupIconBanderoleRightConfirm_4",
     "styleSetupPanelMainMenuSetupMatrixAlternate13",
     "styleSetupIcon12_033_01",
     "styleSetupButtonSetupValueEditDialNormalTop",
     "styleSetupButtonSetupValueEditToggleNormalPlus_2",
     "styleSetupPanelMainMenuSetupMatrixAlternate02_2",
     "styleSetupIcon12_028_01_2",
     "styleSetupButtonPanelSwitchSlider_3",
     "styleSetupButtonSetupValueEditDialDisabledBottom",
     "styleSetupButtonSetupValueEditDialNormalBottom"},
    {"styleSetupIcon12_027_01",
     "styleSetupIcon12_034_01",
     "styleSetupIcon12_035_01",
     "styleSetupSoftwareVersion_2",
     "styleSetupDataVersion_2",
     "styleSetupBootloaderVersion_2",
     "styleSetupRam",
     "styleSetupFlash",
     "styleSetupSlash",
     "styleSetupZrgApplicationVersion",
     "styleSetupEmbApplicationVersion",
     "styleSetupTotalNumberOfCutCyclesSinceCleaning",
     "styleSetupTotalNumberOfStitches",
     "styleSetupTotalNumberOfStitchesSinceLastMaintenance",
     "styleSetupSerialNumber",
     "styleSetupValueText_2",
     "styleSetupValueText_3",
     "styleSetupIcon12_036_01",
     "styleSetupIcon12_037_01",
     "styleSetupIcon12_038_01",
     "styleSetupValueText",
     "styleSetupValueText_4",
     "styleSetupButtonPanelPagingPrev",
     "styleSetupButtonPanelPagingNext",
     "styleSetupIcon12_035_01Pressed"},
    {"styleSetupPanelMainMenuSetupMatrixAlternate07_2",
     "styleSetupIcon12_022_01",
     "styleSetupIcon12_018_01",
     "styleSetupIcon12_018_01_2",
     "styleSetupIcon12_039_01",
     "styleSetupIcon12_040_01",
     "styleSetupIcon12_041_01",
     "styleSetupSoftwareVersion",
     "styleSetupDataVersion",
     "styleSetupBootloaderVersion",
     "styleSetupIcon07_017_01",
     "styleSetupIconBanderoleRightConfirm",
     "styleSetupIconBanderoleRightAlert",
     "styleSetupFailed_2",
     "styleSetupIcon07_017_01_2",
     "styleSetupIconBanderoleRightConfirm_2",
     "styleSetupIconBanderoleRightAlert_2",
     "styleSetupFailed_3",
     "styleSetupAEquals",
     "styleSetupBEquals",
     "styleSetupIcon07_017_01_3",
     "styleSetupOk",
     "styleSetupFailed",
     "styleSetupPercent",
     "styleSetupPanelMainMenuSetupMatrixAlternate14_2",
     "styleSetupIcon12_042_01",
     "styleSetupIcon12_043_01",
     "styleSetupIcon12_043_01_2",
     "styleSetupIcon12_044_01",
     "styleSetupIcon12_044_01_2",
     "styleSetupIcon12_024_01",
     "styleSetupIcon12_025_01",
     "styleSetupIcon12_025_01_2",
     "styleSetupIcon12_026_01"},
};

// Compares the register with the list of names above, so that a style cannot vanish or be renamed
// unnoticed. Names are looked up one at a time, while the two counts at the end catch what a
// lookup cannot see: a name dropped from the list, and a style added to the register without being
// entered in it.
TEST_F(SetupStyleTables, register_holdsEveryStyleNameOfThePageTables_eachTableOnce)
{
    // Shared by all tables and not made anew for each, so a name that stands in two tables is
    // noticed as well as one that stands twice in the same table.
    std::set<std::string> seen;
    for (const auto& table : kPageStyleNames) {
        for (const std::string& name : table) {
            // An EXPECT, so the loop goes on and a single run lists each name that is missing from
            // the register.
            EXPECT_NE(UIM43::findSetupStyle(name), nullptr) << name;
            // Keeps the count below honest: without it a name entered twice would simply be
            // swallowed by the set, and the total would be one short with no hint which name was
            // to blame.
            EXPECT_TRUE(seen.insert(name).second) << name;
        }
    }
    // Counts different names. It has to be changed together with the list above whenever a page
    // style is added or removed, and so does the total that follows: 313 listed here and 32 shared
    // ones give 345.
    EXPECT_EQ(seen.size(), 313u);
    // With the shared table's 32: every style function of the window.
    EXPECT_EQ(UIM43::setupStyles().size(), 345u);
}

// The transcribed styles (setup_looks.txt): "look <name>" and its aspect
// lines, in table order.
std::vector<std::pair<std::string, Lines>> transcribedStyles()
{
    // A vector and not a map: it keeps the order of the file, and a look written down twice stays
    // visible as two entries, which the test then reports.
    std::vector<std::pair<std::string, Lines>> looks;
    // The path is a macro and has to be defined for the build. If the file cannot be opened, the
    // first read fails, the loop does not run and the result is empty; the test checks for that
    // before it uses the looks.
    std::ifstream in(VXK_SETUP_LOOKS_FILE);
    std::string line;
    while (std::getline(in, line)) {
        // Blank lines and lines that begin with '#' separate and explain the looks and belong to
        // none of them. The emptiness is tested first, so the first character is looked at only
        // where there is one.
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Searching backwards from position 0 can match at the very start and nowhere else, which
        // makes this a test for the beginning of the line. An aspect line that contains the word
        // further on does not start a new look.
        if (line.rfind("look ", 0) == 0) {
            // "look " is 5 characters long, so "look styleSetupSlash" gives the name
            // "styleSetupSlash". The whole line is kept as the first of the look's lines, because
            // the inspector's description by name starts with the same line and the two are
            // compared unshortened.
            looks.emplace_back(line.substr(5), Lines{line});
        } else if (!looks.empty()) {
            // Any other line belongs to the look begun last and is taken over unchanged, spaces
            // included. Lines ahead of the first "look " are passed over, since there is no last
            // element to add them to and back() on an empty vector is undefined.
            looks.back().second.push_back(line);
        }
    }
    // The last look needs no closing step: it was put into the vector when its first line was read
    // and has been growing there.
    return looks;
}

// The widest check of the rows: each look of the text file against the inspector's description of
// the same name. Unlike the tables in this file it covers the styles without a case of their own,
// and it fails both for a style that is not written down and for one written down but not
// registered.
TEST_F(SetupStyleTables, everySetupStyle_throughTheInspector_matchesItsTranscribedLines)
{
    const auto looks = transcribedStyles();
    // Reports a missing or empty file by itself. Without it the loop would have nothing to
    // compare, and the test would fail only at the end, with a list of every registered name.
    ASSERT_FALSE(looks.empty());
    // Gathers the names of the file for the comparison of the two sets at the end, and finds looks
    // that were written down twice on the way.
    std::set<std::string> transcribed;
    for (const auto& look : looks) {
        // A second entry of the same name would be compared like the first but vanish in the set,
        // so it has to be reported here.
        EXPECT_TRUE(transcribed.insert(look.first).second) << look.first;
        // Both sides begin with the "look <name>" line, so nothing is cut off as in the register
        // test. A name that is unknown to the register yields the inspector's error line and shows
        // up as a difference.
        EXPECT_EQ(withoutVerdict(UIM43::describeLook(look.first)), look.second) << look.first;
    }
    // Each registered style is transcribed, and nothing else is.
    std::set<std::string> registered;
    // The register is read separately, because the loop above goes by the file and could not
    // notice a registered style that the file leaves out.
    for (const UIM43::SSetupStyleEntry& entry : UIM43::setupStyles()) {
        registered.insert(entry.name);
    }
    // Equal sets mean that neither side has a name the other lacks; gtest prints both in sorted
    // order, which makes the odd one easy to find.
    EXPECT_EQ(registered, transcribed);
}

// Checks the lookup by name on two looks that have a single state each, by searching for the parts
// that matter. Settings outside the searched parts, such as the frame, may change without failing
// this test.
TEST_F(SetupStyleTables, inspectorByName_givesTheBackgroundsAndTheFirstBreadcrumbIconOfTheirRows)
{
    const Lines page = withoutVerdict(UIM43::describeLook("styleSetupPanelMainMenuSetup"));
    // Two lines are the heading and the one aspect. As an ASSERT it also protects the indexing
    // below, which would run past the end of a shorter result.
    ASSERT_EQ(page.size(), 2u);
    // The heading repeats the name that was asked for, which shows that the description belongs to
    // this look and not to another with the same background.
    EXPECT_EQ(page[0], "look styleSetupPanelMainMenuSetup");
    // find() returns npos when the text does not occur, so unequal to npos means found. The
    // picture, its centred place and its white key are searched as one piece and must therefore
    // stand together in the background slot.
    EXPECT_NE(page[1].find("bg \"PANELMAINMENUSETUPNORMAL\" C0/M0 key 255,255,255 mode 0"), std::string::npos);
    // This is the look drawn on a panel in test_setup_style_screens.cpp; here its row is read as
    // text, there its pixels are checked.
    const Lines first = withoutVerdict(UIM43::describeLook("styleSetupIconBreadcrumbSetup_3"));
    ASSERT_EQ(first.size(), 2u);
    // The plate is flush with the left edge and not centred. On an item wider than the picture the
    // two differ: a 40 pixel plate in a 56 pixel panel would start 8 pixels further right if it
    // were centred.
    EXPECT_NE(first[1].find("bg \"BUTTONPANELBREADCRUMBFIRST\" L0/M0 key 255,255,255 mode 0"), std::string::npos);
    // The icon stands 8 pixels in from the left. On the panel at x 100 in the screen tests this
    // makes column 107 still plate, column 108 the first of the icon and, the icon being 16 pixels
    // wide, column 123 its last.
    EXPECT_NE(first[1].find("fg \"ICONBREADCRUMBSETUPNORMAL\" L8/M0 key 255,255,255 mode 0"), std::string::npos);
}

}  // namespace
}  // namespace setupstyletest
