// The setup window's built tree against the style functions its widgets name: for each widget, found by its class and
// rectangle, the aspects the builder left equal those its style gives a fresh widget of the same class.
#include "SetupStylesFixture.h"

#include "UIM43/setup/CUIWinSetup.h"
#include "UIM43/application/LookInspector.h"
#include "UIM43/setup/SetupStyles.h"

#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFPanel.h"

#include <memory>
#include <string>

namespace setupstyletest {
namespace {

// Checks the built setup window against a table of expected looks. The window is built once and
// written out as text lines, and each table row is then turned into the opening text of a widget
// line and searched for among them. For each hit, the aspect lines printed below the widget must
// equal those that the row's style function gives a newly made widget outside the window. The
// number of hits must also equal the row's count. Since the comparison is on text, class name,
// rectangle and style name have to be spelled just as the tree description prints them.
struct SStyledWidget {
    // Only goes into the failure messages, to show where to look; it takes no part in the search,
    // so one row may cover widgets from several pages.
    const char* page;
    // Used twice: as the first word of the widget line searched for, and to choose which class
    // freshAspects makes.
    const char* widgetClass;
    // The rectangle is compared as decimal text, so a widget moved or resized by a single pixel no
    // longer matches its row and lowers the number found.
    int x;
    int y;
    int width;
    int height;
    // Both the key for findSetupStyle and part of the text searched for. Widgets with equal class
    // and rectangle are told apart by it: the action buttons at 161,114 sized 145 by 102 have one
    // row for styleSetupIcon12_004_01 with count 1 and another for styleSetupIcon12_005_01 with
    // count 2.
    const char* style;
    // How many widgets of that class and rectangle the tree styles so.
    std::size_t count;
};

// Written from the member tables' "Used by" cells for the pages the tree
// builds.
const SStyledWidget kStyledWidgets[] = {
    // Setup menu: the close button, the button areas of the three layouts
    // and their buttons.
    // The setup menu's close button and that of every settings page (the same place and look), the buttonhole,
    // instruction and reset pages included.
    {"setup menu and settings pages", "CUIFActionButton", 0, 0, 39, 39, "styleSetupButtonPanelClose", 41},
    // The setup menu's and the service menu's.
    {"setup menu", "CUIFPanel", 0, 0, 468, 224, "styleSetupPanelMainMenuSetupMatrixAlternate06", 2},
    {"setup menu", "CUIFPanel", 0, 0, 468, 224, "styleSetupPanelMainMenuSetupMatrixAlternate06_2", 1},
    // The setup menu's third layout and the machine-settings menu.
    {"setup menu", "CUIFPanel", 0, 0, 468, 224, "styleSetupPanelMainMenuSetupMatrix", 2},
    {"setup menu", "CUIFActionButton", 11, 8, 145, 102, "styleSetupIcon12_048_01", 2},
    {"setup menu", "CUIFActionButton", 161, 8, 145, 102, "styleSetupIcon12_002_01", 1},
    {"setup menu", "CUIFActionButton", 11, 114, 145, 102, "styleSetupIcon12_004_01", 2},
    {"setup menu", "CUIFActionButton", 161, 114, 145, 102, "styleSetupIcon12_004_01", 1},
    {"setup menu", "CUIFActionButton", 161, 114, 145, 102, "styleSetupIcon12_005_01", 2},
    {"setup menu", "CUIFActionButton", 311, 114, 145, 102, "styleSetupIcon12_005_01", 1},
    {"setup menu", "CUIFActionButton", 311, 8, 145, 102, "styleSetupIcon12_003_01", 2},
    {"setup menu", "CUIFActionButton", 11, 114, 145, 102, "styleSetupIcon12_003_01", 1},
    // Machine-settings menu: the six buttons.
    {"machine settings", "CUIFActionButton", 11, 8, 145, 102, "styleSetupIcon12_021_01", 1},
    {"machine settings", "CUIFActionButton", 161, 8, 145, 102, "styleSetupIcon12_028_01", 1},
    {"machine settings", "CUIFActionButton", 311, 8, 145, 102, "styleSetupIcon12_011_01", 1},
    {"machine settings", "CUIFActionButton", 11, 114, 145, 102, "styleSetupIcon12_023_01", 1},
    {"machine settings", "CUIFActionButton", 161, 114, 145, 102, "styleSetupIcon12_020_01", 1},
    {"machine settings", "CUIFActionButton", 0, 0, 145, 102, "styleSetupIcon15_005_01", 1},
    // Sound page: the page, the speaker, the row pictures and the tiles of
    // the card shown while sound is off.
    {"sound", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate15", 1},
    {"sound", "CUIFPanel", 26, 116, 50, 70, "styleSetupIcon12_004_02", 1},
    {"sound", "CUIFPanel", 0, 0, 37, 62, "styleSetupIconBreadcrumbFolderEmbroidery", 1},
    {"sound", "CUIFPanel", 13, 5, 37, 62, "styleSetupIconBreadcrumbFolderEmbroidery", 1},
    {"sound", "CUIFPanel", 13, 76, 37, 62, "styleSetupIcon12_053_01", 2},
    {"sound", "CUIFPanel", 14, 147, 37, 62, "styleSetupIcon12_054_01", 2},
    {"sound", "CUIFPanel", 63, 14, 44, 44, "styleSetupButtonSetup1Disabled", 1},
    {"sound", "CUIFPanel", 155, 85, 44, 44, "styleSetupButtonSetup3Disabled", 1},
    {"sound", "CUIFPanel", 201, 14, 44, 44, "styleSetup4", 1},
    {"sound", "CUIFPanel", 201, 85, 44, 44, "styleSetupButtonSetup4Disabled", 1},
    {"sound", "CUIFPanel", 247, 156, 44, 44, "styleSetupIcon12_051_01Disabled", 2},
    // Display and sewing-light page: the content, the pictures and the
    // light-off card's dial.
    {"display and light", "CUIFPanel", 0, 0, 480, 230, "styleSetupPanelMainMenuSetupMatrixAlternate02_2", 1},
    {"display and light", "CUIFPanel", 27, 118, 67, 97, "styleSetupIcon12_028_01_2", 1},
    {"display and light", "CUIFPanel", 17, 8, 145, 102, "styleSetupIcon12_033_01", 1},
    {"display and light", "CUIFPanel", 7, 5, 92, 46, "styleSetupButtonSetupValueEditDialDisabledBottom", 1},
    // Home screen: the embroidery mode buttons, the menu bar and its
    // buttons, the tutorial deck's busy card and the tutorial card.
    {"home screen", "CUIFActionButton", 160, 11, 153, 153, "styleSetupB2841", 1},
    {"home screen", "CUIFActionButton", 238, 11, 153, 153, "styleSetupB2841", 1},
    {"home screen", "CUIFPanel", 0, 172, 480, 100, "styleSetupPanelHomescreenMenu", 1},
    {"home screen", "CUIFActionButton", 20, 20, 95, 60, "styleSetupIconHomescreenIcon15_003_01", 1},
    {"home screen", "CUIFActionButton", 350, 20, 95, 60, "styleSetupIconHomescreenIcon15_002_01", 1},
    {"home screen", "CUIFActionButton", 130, 20, 95, 60, "styleSetupIconHomescreenIcon15_004_01", 1},
    {"home screen", "CUIFPanel", 0, 0, 480, 272, "styleSetupIconHourglass", 1},
    // The home screen's and two of the instruction pages'.
    {"home screen", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupTutorial", 3},
    {"home screen", "CUIFActionButton", 428, 216, 44, 44, "styleSetupButtonPagingTutorialPrev", 1},
    {"home screen", "CUIFActionButton", 428, 168, 44, 44, "styleSetupButtonPagingTutorialNext", 1},
    {"home screen", "CUIFActionButton", 434, 3, 43, 43, "styleSetupButtonPanelClose_2", 1},
    // Embroidery settings: fabric thickness, inch/mm, automatic securing,
    // leading jump and thread-away pages.
    {"fabric thickness page", "CUIFPanel", 17, 51, 145, 206, "styleSetupIcon12_030_01_2", 1},
    {"fabric thickness page", "CUIFValueButton", 174, 132, 44, 44, "styleSetup4Mm", 1},
    {"fabric thickness page", "CUIFValueButton", 220, 132, 44, 44, "styleSetup7_5Mm", 1},
    {"fabric thickness page", "CUIFValueButton", 266, 132, 44, 44, "styleSetupButtonSetup", 1},
    {"fabric thickness page", "CUIFPanel", 7, 7, 30, 30, "styleSetup10Mm", 1},
    {"fabric thickness page", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbFabricThickness", 1},
    {"leading jump, thread-away, inch/mm pages", "CUIFActionButton", 47, 3, 56, 39, "styleSetupIconBreadcrumbHoop_2",
     3},
    {"leading jump page", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbLeadingJump", 1},
    {"thread-away page", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbThreadAway", 1},
    {"inch/mm page", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbInchMm", 1},
    {"inch/mm page", "CUIFValueButton", 0, 0, 49, 52, "styleSetupIconToggleBarMm", 1},
    {"inch/mm page", "CUIFValueButton", 48, 0, 49, 52, "styleSetupIconToggleBarInch", 1},
    {"inch/mm page", "CUIFPanel", 18, 51, 144, 204, "styleSetupIcon12_078_01", 1},
    {"leading jump page", "CUIFPanel", 20, 60, 130, 190, "styleSetupIcon06_031_03_2", 1},
    {"thread-away page", "CUIFPanel", 20, 60, 130, 190, "styleSetupIcon06_031_04", 1},
    {"embroidery automatic securing page", "CUIFPanel", 0, 0, 480, 272,
     "styleSetupPanelMainMenuSetupMatrixAlternate02_3", 1},
    {"embroidery automatic securing page", "CUIFPanel", 17, 51, 145, 100, "styleSetupIcon12_007_01_2", 1},
    {"embroidery automatic securing page", "CUIFPanel", 17, 156, 145, 100, "styleSetupIcon12_080_01", 1},
    {"embroidery automatic securing page", "CUIFValueButton", 366, 67, 66, 68, "styleSetupButtonPanelSwitchSlider_2",
     1},
    {"embroidery automatic securing page", "CUIFValueButton", 366, 173, 66, 68, "styleSetupButtonPanelSwitchSlider_2",
     1},
    {"leading jump and thread-away pages", "CUIFValueButton", 366, 120, 66, 62, "styleSetupButtonPanelSwitchSlider_2",
     2},
    // The hoop-selection card of the reference-point calibration.
    // (Its pop-up look is also the service area's restore question's.)
    {"hoop-selection card", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelPopupAnimation", 2},
    {"hoop-selection card", "CUIFPanel", 159, 28, 196, 180, "styleSetupIcon12_055_01", 1},
    {"hoop-selection card", "CUIFActionButton", 77, 4, 44, 44, "styleSetupIcon06_054_01", 1},
    {"hoop-selection card", "CUIFActionButton", 77, 132, 44, 44, "styleSetupIcon06_054_02", 1},
    {"hoop-selection card", "CUIFActionButton", 141, 68, 44, 44, "styleSetupIcon06_054_03", 1},
    {"hoop-selection card", "CUIFActionButton", 13, 68, 44, 44, "styleSetupIcon06_054_04", 1},
    {"hoop-selection card", "CUIFActionButton", 13, 4, 44, 44, "styleSetupIcon06_054_05", 1},
    {"hoop-selection card", "CUIFActionButton", 141, 4, 44, 44, "styleSetupIcon06_054_06", 1},
    {"hoop-selection card", "CUIFActionButton", 141, 132, 44, 44, "styleSetupIcon06_054_07", 1},
    {"hoop-selection card", "CUIFActionButton", 13, 132, 44, 44, "styleSetupIcon06_054_08", 1},
    {"hoop-selection card", "CUIFActionButton", 336, 222, 82, 44, "styleSetupButtonPanelConfirmationBig", 1},
    {"hoop-selection card", "CUIFActionButton", 257, 222, 82, 44, "styleSetupButtonPanelCancelationBig_2", 1},
    {"hoop-selection card", "CUIFActionButton", 392, 3, 39, 39, "styleSetupButtonPanelClose", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionMedorSelection", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionLargonSelected", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionMediumSelected", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionGrandorSelected", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionKolosSelected", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionSmallSelected", 1},
    {"hoop-selection card", "CUIFPanel", 0, 0, 62, 100, "styleSetupButtonPanelHoopSelectionOvalSelected", 1},
    {"hoop-selection card", "CUIFActionButton", 0, 0, 44, 44, "styleSetupIcon10_004_01", 1},
    // Service menu: the layouts' entry panels and entries, the menu's icon.
    {"service menu", "CUIFPanel", 0, 0, 468, 224, "styleSetupPanelMainMenuSetupMatrixAlternate11", 2},
    {"service menu", "CUIFActionButton", 11, 8, 220, 101, "styleSetupIcon12_018_01_2", 1},
    {"service menu", "CUIFActionButton", 11, 8, 220, 101, "styleSetupIcon12_041_01", 1},
    {"service menu", "CUIFActionButton", 236, 8, 220, 101, "styleSetupIcon12_022_01", 2},
    {"service menu", "CUIFActionButton", 236, 114, 220, 101, "styleSetupIcon12_040_01", 2},
    {"service menu", "CUIFActionButton", 11, 114, 220, 101, "styleSetupIcon12_039_01", 2},
    {"service menu", "CUIFActionButton", 11, 8, 145, 102, "styleSetupIcon12_018_01_2", 1},
    {"service menu", "CUIFActionButton", 161, 8, 145, 102, "styleSetupIcon12_022_01", 1},
    {"service menu", "CUIFActionButton", 311, 8, 145, 102, "styleSetupIcon12_039_01", 1},
    {"service menu", "CUIFActionButton", 11, 114, 145, 102, "styleSetupIcon12_040_01", 1},
    {"service menu", "CUIFActionButton", 161, 114, 145, 102, "styleSetupIcon12_041_01", 1},
    {"service menu", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbService_3", 1},
    // Update page and the three progress pages: page, crumbs, version
    // labels, buttons, pictures and the state decks' cards.
    {"update pages", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate16", 4},
    {"update pages", "CUIFPanel", 0, 0, 56, 39, "styleSetupIconBreadcrumbUpdate", 4},
    {"update page", "CUIFActionButton", 47, 3, 56, 39, "styleSetupIconBreadcrumbMachineSettings_3", 1},
    {"update page", "CUIFActionButton", 91, 3, 56, 39, "styleSetupIconBreadcrumbService_2", 1},
    // The progress pages' and the buttonhole and instruction pages' (the service area's title bar).
    {"progress pages", "CUIFActionButton", 91, 3, 56, 39, "styleSetupIconBreadcrumbService", 7},
    {"update pages", "CUIFPanel", 0, 0, 180, 17, "styleSetupSoftwareVersion", 4},
    {"update pages", "CUIFPanel", 0, 18, 180, 17, "styleSetupDataVersion", 4},
    {"update pages", "CUIFPanel", 0, 37, 180, 17, "styleSetupBootloaderVersion", 4},
    {"update pages", "CUIFPanel", 180, 0, 211, 17, "styleSetupValueText_2", 4},
    {"update page", "CUIFActionButton", 294, 143, 116, 44, "styleSetupIcon12_056_01", 1},
    {"update page", "CUIFActionButton", 294, 193, 116, 44, "styleSetupIcon12_057_01", 1},
    {"update page", "CUIFActionButton", 68, 168, 116, 44, "styleSetupIcon12_058_01", 1},
    {"progress pages", "CUIFPanel", 294, 193, 116, 44, "styleSetupIcon12_057_01Disabled", 2},
    {"progress pages", "CUIFPanel", 294, 143, 116, 44, "styleSetupIcon12_056_01Disabled", 1},
    {"progress pages", "CUIFPanel", 294, 142, 116, 44, "styleSetupIcon12_056_01Disabled", 1},
    {"progress pages", "CUIFPanel", 68, 168, 116, 44, "styleSetupIcon12_058_01Disabled", 2},
    {"upload page", "CUIFPanel", 0, 0, 68, 44, "styleSetupIcon07_017_01", 2},
    {"upload page", "CUIFPanel", 0, 0, 68, 44, "styleSetupIconBanderoleRightConfirm", 1},
    {"upload page", "CUIFPanel", 0, 0, 68, 44, "styleSetupIconBanderoleRightAlert", 1},
    {"upload page", "CUIFActionButton", 0, 0, 56, 44, "styleSetupFailed_2", 1},
    {"save and restore pages", "CUIFPanel", 0, 0, 68, 44, "styleSetupIcon07_017_01_2", 6},
    {"save and restore pages", "CUIFPanel", 0, 0, 68, 44, "styleSetupIconBanderoleRightConfirm_2", 2},
    {"save and restore pages", "CUIFPanel", 0, 0, 68, 44, "styleSetupIconBanderoleRightAlert_2", 2},
    {"save and restore pages", "CUIFActionButton", 0, 0, 56, 44, "styleSetupFailed_3", 2},
    // Restore question.
    {"restore question", "CUIFActionButton", 336, 218, 82, 44, "styleSetupButtonPanelConfirmationBig", 1},
    {"restore question", "CUIFActionButton", 257, 218, 82, 44, "styleSetupButtonPanelCancelationBig", 1},
    {"restore question", "CUIFActionButton", 393, 3, 39, 39, "styleSetupButtonPanelClose", 1},
    // Language and customization pages: the pages, the ticks of their items.
    {"language", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate05", 1},
    {"language", "CUIFPanel", 0, 0, 24, 30, "styleSetupIconBanderoleRightConfirm_4", 17},
    {"customization", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate", 1},
    {"customization", "CUIFPanel", 0, 0, 24, 30, "styleSetupIconBanderoleRightConfirm_3", 12},
    {"customization", "CUIFActionButton", 136, 152, 142, 52, "styleSetupButtonPanelWallpaperSelectionSelected", 1},
    {"customization", "CUIFActionButton", 0, 152, 142, 52, "styleSetupButtonPanelWallpaperSelectionSelected", 1},
    // Information page and its three pages (their close buttons stand on the
    // page).
    // The information menu's, the buttonhole calibration page's and two of the reset menu's layouts.
    {"information", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate07", 4},
    {"information", "CUIFActionButton", 17, 50, 146, 208, "styleSetupIcon12_027_01", 1},
    {"information", "CUIFActionButton", 167, 50, 146, 208, "styleSetupIcon12_034_01", 1},
    {"information", "CUIFActionButton", 317, 50, 146, 208, "styleSetupIcon12_035_01", 1},
    {"information pages", "CUIFActionButton", 437, 3, 39, 39, "styleSetupButtonPanelClose", 3},
    {"information pages", "CUIFActionButton", 91, 3, 56, 39, "styleSetupIconBreadcrumbInfo", 3},
    {"software version", "CUIFPanel", 0, 57, 180, 17, "styleSetupRam", 1},
    {"software version", "CUIFPanel", 290, 76, 150, 17, "styleSetupSlash", 1},
    {"software version", "CUIFPanel", 210, 95, 200, 17, "styleSetupValueText_3", 1},
    {"software version", "CUIFPanel", 0, 0, 340, 17, "styleSetupTotalNumberOfCutCyclesSinceCleaning", 1},
    {"sales", "CUIFPanel", 0, 0, 480, 272, "styleSetupPanelMainMenuSetupMatrixAlternate09", 1},
    {"sales", "CUIFActionButton", 21, 106, 44, 44, "styleSetupIcon12_036_01", 1},
    {"sales", "CUIFActionButton", 21, 212, 44, 44, "styleSetupIcon12_038_01", 1},
    {"sales", "CUIFPanel", 81, 51, 366, 40, "styleSetupValueText", 1},
    {"log", "CUIFActionButton", 0, 140, 432, 20, "styleSetupValueText_4", 1},
    {"log", "CUIFActionButton", 0, 168, 58, 41, "styleSetupButtonPanelPagingPrev", 1},
    {"log", "CUIFActionButton", 78, 168, 58, 41, "styleSetupButtonPanelPagingNext", 1},
    {"log", "CUIFActionButton", 352, 206, 106, 48, "styleSetupIcon12_035_01Pressed", 1},
    // Calculator.
    {"calculator", "CUIFActionButton", 287, 4, 58, 52, "styleSetupButtonPanelCalculatorBackspace", 1},
    {"calculator", "CUIFActionButton", 142, 10, 148, 39, "styleSetupInputFieldTextCalculator", 1},
    {"calculator", "CUIFActionButton", 287, 172, 58, 94, "styleSetupButtonPanelCalculatorEqual", 1},
    {"calculator", "CUIFActionButton", 137, 214, 108, 52, "styleSetupButtonPanelCalculator0", 1},
};

// A fresh widget of `widgetClass` given the style `style`: its aspect lines.
Lines freshAspects(const std::string& widgetClass, const SStyledWidget& row)
{
    // Held through the base class so that styling and describing below are the same for both kinds
    // of widget. The pointer owns the widget, which is gone when the function returns; the lines
    // therefore have to be taken before that.
    std::unique_ptr<UIF::CUIFWidget> widget;
    // The table holds plain int; the narrowing loses nothing, as its largest value is 480. A new
    // row has to stay within -32768 to 32767.
    const auto x = static_cast<std::int16_t>(row.x);
    const auto y = static_cast<std::int16_t>(row.y);
    const auto width = static_cast<std::int16_t>(row.width);
    const auto height = static_cast<std::int16_t>(row.height);
    // The class is chosen by its exact name. A row for a further class gets its own kind of widget
    // only if a branch is added here.
    if (widgetClass == "CUIFActionButton") {
        widget = std::make_unique<UIF::CUIFActionButton>(x, y, width, height);
    } else {
        // Taken for each name other than CUIFActionButton, so the CUIFValueButton rows also get
        // their expected lines from a panel that was given their style.
        widget = std::make_unique<UIF::CUIFPanel>(x, y, width, height);
    }
    // The style is looked up by name at run time, so a misspelled name in the table still compiles
    // and only shows when the test runs.
    UIM43::SetupStyleFunction function = UIM43::findSetupStyle(row.style);
    // Calling a null function pointer would be undefined behaviour and could end the whole run.
    // The single line returned instead stands in for the aspects, so the comparison with a
    // matching widget fails and prints the missing name, while the other rows are still checked.
    if (function == nullptr) {
        return {"no style " + std::string(row.style)};
    }
    // The style has to be applied before the widget is described, or the lines would show the look
    // it had from its constructor.
    function(widget.get());
    // The test passes the tree's lines through withoutVerdict as well. Both sides need the same
    // treatment, because they are compared for equality line by line.
    return withoutVerdict(UIM43::describeAspects(widget.get()));
}

// Adds nothing of its own; it gives these tests a suite name and takes m_root, m_assertions and
// pump() from the shared fixture.
class SetupWindowLooks : public SetupStylesFixture {};

// One window serves all the rows. Rows are checked with EXPECT, so a failing one does not hide
// those after it, while the conditions that the search itself rests on use ASSERT and end the
// test.
TEST_F(SetupWindowLooks, everyWidgetTheTablesName_carriesTheAspectsOfItsStyle)
{
    // Made without a sub-application, which the constructor reports as an assertion;
    // withoutOwner_reportsLine127Once_andIsMadeWithoutOwnerOrRoot covers that case.
    UIM43::CUIWinSetup window(nullptr);
    // Drops the assertion just recorded by the constructor, so that what the recorder holds from
    // here on comes from building, describing and closing the window.
    m_assertions.clear();
    window.createWindow(m_root.get());
    // The queued messages are handled before the window is looked at, the same order as in the
    // close test: createWindow, pump, then isOpen.
    pump();
    // Must stop the test here: root() is null on a window that was not built, and the description
    // below starts from it.
    ASSERT_TRUE(window.isOpen());
    // The tree is described once and kept as text. All rows are searched in this one snapshot, so
    // styling the fresh widgets cannot change what later rows are compared with.
    const Lines tree = withoutVerdict(UIM43::describeTree(window.root()));
    // Each row expects at least one widget, so an empty description would fail them all; stopping
    // here gives one clear failure in place of one per row.
    ASSERT_FALSE(tree.empty());

    // Only widgets that a row names are checked. A widget added to the window goes unnoticed until
    // it has a row, unless it shares class, rectangle and style with an existing one, in which
    // case that row's count has to go up.
    for (const SStyledWidget& row : kStyledWidgets) {
        // The first row gives "CUIFActionButton (0,0,39,39) look styleSetupButtonPanelClose " with
        // a blank at the end. That blank closes the style name: without it, a search for
        // styleSetupButtonPanelClose would also accept a widget styled
        // styleSetupButtonPanelClose_2. Commas, brackets and blanks must follow describeTree's
        // format, or the row finds nothing.
        const std::string head = std::string(row.widgetClass) + " (" + std::to_string(row.x) + "," +
                                 std::to_string(row.y) + "," + std::to_string(row.width) + "," +
                                 std::to_string(row.height) + ") look " + row.style + " ";
        // Made once per row and reused for each match; the first row alone expects 41 of them.
        const Lines expected = freshAspects(row.widgetClass, row);
        std::size_t found = 0;
        // Runs through the whole tree without stopping at the first match, since a row may stand
        // for several widgets in different places.
        for (std::size_t index = 0; index < tree.size(); ++index) {
            const std::string& line = tree[index];
            // The leading blanks show how deep the widget lies, which the table does not record,
            // so they are skipped before comparing. Each line needs at least one other character:
            // for a blank one the result would be npos, and compare would throw std::out_of_range.
            const std::size_t indent = line.find_first_not_of(' ');
            // Compares only as many characters as head has, so whatever follows the style name on
            // the line is ignored. A line shorter than head is unequal and is passed over, as are
            // aspect lines, which begin with another word.
            if (line.compare(indent, head.size(), head) != 0) {
                continue;
            }
            // Counted before the aspects are compared, so a widget with a wrong aspect is reported
            // for that alone and not as missing too.
            ++found;
            // The widget's aspect lines follow it, two blanks deeper.
            Lines aspects;
            // For a widget line indented by 4 blanks this is 6 blanks, and its aspect lines start
            // with those 6 followed by "aspect ".
            const std::string aspectIndent(indent + 2, ' ');
            // rfind with position 0 can only match at the start of the line, so this is a
            // starts-with test. The run ends at the first line that is not an aspect at exactly
            // this depth, or at the end of the tree, which keeps the aspects of a child or of the
            // next widget out. A widget with no aspect lines leaves the list empty.
            for (std::size_t next = index + 1; next < tree.size() && tree[next].rfind(aspectIndent + "aspect ", 0) == 0;
                 ++next) {
                // The indentation is cut off because it depends on the depth in the window, while
                // the fresh widget is described on its own; what remains starts with "aspect ".
                aspects.push_back(tree[next].substr(aspectIndent.size()));
            }
            // Compares whole lists, so number, order and text of the lines must all agree. The
            // message names page and widget, but with several matches it does not tell which of
            // them differed.
            EXPECT_EQ(aspects, expected) << row.page << ": " << head;
        }
        // The number must be exact: a widget too many fails just like one too few. It also catches
        // a row that matched nothing, for which the loop above made no comparison at all.
        EXPECT_EQ(found, row.count) << row.page << ": " << head;
    }
    // Reached even when rows have failed, since EXPECT does not leave the test. Closing takes the
    // window out of m_root and queues one redraw request, as the close test shows.
    window.close();
    // Handles that request while window and m_root both still exist, so that it is not left in the
    // queue when the test ends.
    pump();
}

}  // namespace
}  // namespace setupstyletest
