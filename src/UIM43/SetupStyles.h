// The setup window's style functions: each gives a newly made widget its look, one visual aspect per state that the look tells apart, and the register of them by name.
#pragma once

#include <span>
#include <string_view>

namespace UIF {
class CUIFWidget;
}

namespace UIM43 {

struct SLook;

namespace setupstyle {
struct SSetupLook;
}

// Window thread only. A style function keeps no state: it makes the aspects
// (or changes those the widget has), their descriptors and one text provider
// per literal, and never reads the widget's state or model. A second run on
// the same widget adds no aspect.
using SetupStyleFunction = void (*)(UIF::CUIFWidget* widget);

// One row of a member table: the style's name, its function and its look.
struct SSetupStyleEntry {
    const char* name;
    SetupStyleFunction function;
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
void styleSetupIconHourglass_2(UIF::CUIFWidget* widget);
void styleSetupAnimation100(UIF::CUIFWidget* widget);
void styleSetupIcon12_057_01Pressed(UIF::CUIFWidget* widget);
void styleSetupRaster(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuHomeMerged(UIF::CUIFWidget* widget);
void styleSetupBackgroundHome(UIF::CUIFWidget* widget);
void styleSetupB2840(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_007_01(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_007_01_2(UIF::CUIFWidget* widget);
// Page backgrounds
void styleSetupPanelMainMenuSetup(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate13_3(UIF::CUIFWidget* widget);
// Breadcrumb items
void styleSetupIconBreadcrumbSetup_3(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSound(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbCustomization(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbInfo_2(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbInfo(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSoftwareVersion(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbSales(UIF::CUIFWidget* widget);
void styleSetupIconBreadcrumbLog(UIF::CUIFWidget* widget);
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
void styleSetupButtonPanelCancelationBig_2(UIF::CUIFWidget* widget);
void styleSetupButtonPanelSwitchSlider_2(UIF::CUIFWidget* widget);

// Value-editing controls
void styleSetupButtonSetupValueEditToggleNormalMinus(UIF::CUIFWidget* widget);

// Embroidery-settings pages
void styleSetup4Mm(UIF::CUIFWidget* widget);

// Title bar
void styleSetupButtonPanelClose(UIF::CUIFWidget* widget);

// Setup menu
void styleSetupPanelMainMenuSetupMatrix(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate06(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupMatrixAlternate06_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_048_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_002_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_004_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_005_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_003_01(UIF::CUIFWidget* widget);
void styleSetupIcon12_002_01_2(UIF::CUIFWidget* widget);
void styleSetupIcon12_001_01(UIF::CUIFWidget* widget);

// Home screen and tutorial
void styleSetupPanelHomescreenMenu(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_003_01(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_002_01(UIF::CUIFWidget* widget);
void styleSetupIconHomescreenIcon15_004_01(UIF::CUIFWidget* widget);
void styleSetupB2841(UIF::CUIFWidget* widget);
void styleSetupIconHourglass(UIF::CUIFWidget* widget);
void styleSetupPanelMainMenuSetupTutorial(UIF::CUIFWidget* widget);
void styleSetupButtonPagingTutorialPrev(UIF::CUIFWidget* widget);
void styleSetupButtonPagingTutorialNext(UIF::CUIFWidget* widget);
void styleSetupButtonPanelClose_2(UIF::CUIFWidget* widget);

namespace setupstyle {

// The member tables, one per group of pages.
std::span<const SSetupStyleEntry> sharedStyles();
std::span<const SSetupStyleEntry> valueEditingStyles();
std::span<const SSetupStyleEntry> embroiderySettingsStyles();
std::span<const SSetupStyleEntry> titleBarStyles();
std::span<const SSetupStyleEntry> menuStyles();
std::span<const SSetupStyleEntry> menuAndSewingStyles();
std::span<const SSetupStyleEntry> homeStyles();

// Gives `widget` the look `look` of the style `name` (the clauses in their
// order, each through `visualAspect`) and remembers the name on the widget.
// Null widget: nothing.
void apply(UIF::CUIFWidget* widget, const char* name, const SSetupLook& look);

}  // namespace setupstyle

}  // namespace UIM43
