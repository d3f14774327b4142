// The setup window's style functions of the window frame and its cards, the page backgrounds, the breadcrumb items and the buttons many pages share: one row per function, built by its template.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Breadcrumb items: the item's plate, and its icon 11 pixels from the left
// edge (4 while the link is selected).
constexpr SLookBitmap kBreadcrumbFollow = bitmap("BUTTONPANELBREADCRUMBFOLLOW");
// The 0 and the 11 together give the eleven pixels from the left edge. All items on the follow
// plate use this constant for their unselected icon, so one edit moves them together. The first
// item of the trail is not affected, as it has its own plate and its own offset of 8.
constexpr SLookPlace kBreadcrumbIcon = place(0, 11, 1, 0, 0);
// Lies 11 - 4 = 7 pixels further left than the unselected place. Only
// kIconBreadcrumbMachineSettings_3 and kIconBreadcrumbService_2 use it, so the other items do not
// shift their icon.
constexpr SLookPlace kBreadcrumbIconSelected = place(0, 4, 1, 0, 0);

// Window frame and cards
constexpr SSetupLook kSwgBackground =
    valueTextStyle(modelText(place(1, 0, 1, 0, 0), kBlack, 5), bitmap("SWGBACKGROUND"));
constexpr SSetupLook kIconHourglass_2 = plainBitmapStyle(bitmap("ICONHOURGLASS_NORMAL"));
constexpr SSetupLook kAnimation100 = plainBitmapStyle(bitmap("ANIMATION_100"));
constexpr SSetupLook kIcon12_057_01Pressed = plainBitmapStyle(bitmap("ICON_12_057_01PRESSED"));
// State 0 names a frame but no bitmap, and the raster picture appears only in state 2. The
// template helpers used here take a picture for the normal state, which is why this look is
// written out by state.
constexpr SSetupLook kRaster = toldInFull({
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER")},
});
// The second bitmap replaces the whole panel with the raster picture, so the merged home panel
// itself is not drawn as the background of state 2. kBackgroundHome follows the same pattern with
// its own normal picture.
constexpr SSetupLook kPanelMainMenuHomeMerged =
    twoStateBitmapStyle(bitmap("PANELMAINMENUHOMEMERGED"), bitmap("_RASTER"));
constexpr SSetupLook kBackgroundHome = twoStateBitmapStyle(bitmap("BACKGROUND_HOME-NORMAL"), bitmap("_RASTER"));
// Both pairs are identical, and the plate is the PRESSED bitmap even in the normal state. The
// widget therefore looks the same whether it is touched or not. To give visible feedback on a
// press, only the second pair would have to differ.
constexpr SSetupLook kB2840 = touchIconStyle(
    bitmap("BUTTON_HOME_MODESELECTION-PRESSED", place(2, 0, 2, 0, 0)), bitmap("B2840", kTransparentBlack),
    bitmap("BUTTON_HOME_MODESELECTION-PRESSED", place(2, 0, 2, 0, 0)), bitmap("B2840", kTransparentBlack));
// The same plate and icon are given for both states, but only the normal plate has an explicit
// place; the pressed plate uses the default of bitmap(). The icon has the default place in both.
constexpr SSetupLook kIconHomescreenIcon15_007_01 = twoStateIconStyle(
    bitmap("BUTTON_PANEL_HOME_MENU-NORMAL", place(2, 0, 2, 0, 0)),
    bitmap("ICON_HOMESCREEN_ICON_15_007_01-NORMAL", kTransparentBlack), bitmap("BUTTON_PANEL_HOME_MENU-NORMAL"),
    bitmap("ICON_HOMESCREEN_ICON_15_007_01-NORMAL", kTransparentBlack));
// Rows 0 and 2 carry the same bitmaps and places as kIconHomescreenIcon15_007_01. What is added is
// a row for state 1 with the DISABLED icon, which the two-state helper has no argument for. That
// row sets only the foreground, so its frame and background keep their default values. A change to
// the plate has to be made in both constants to keep the two buttons alike.
constexpr SSetupLook kIconHomescreenIcon15_007_01_2 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL", place(2, 0, 2, 0, 0)),
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_007_01-NORMAL", kTransparentBlack)},
    {.state = 1, .foreground = bitmap("ICON_HOMESCREEN_ICON_15_007_01-DISABLED", kTransparentBlack)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTON_PANEL_HOME_MENU-NORMAL"),
     .foreground = bitmap("ICON_HOMESCREEN_ICON_15_007_01-NORMAL", kTransparentBlack)},
});

// Page backgrounds
constexpr SSetupLook kPanelMainMenuSetup = plainBitmapStyle(bitmap("PANELMAINMENUSETUPNORMAL"));
// Lays the picture over the same panel as kPanelMainMenuSetup, with 42 as the fourth place number.
// It passes kOpaque as the bitmap's last argument, so a picture copied from a look that uses
// kTransparentBlack needs this argument checked.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate13_3 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE13", place(1, 0, 0, 42, 0), kOpaque));

// Breadcrumb items
constexpr SSetupLook kIconBreadcrumbSetup_3 =
    iconBitmapStyle(bitmap("BUTTONPANELBREADCRUMBFIRST", place(0, 0, 1, 0, 0)),
                    bitmap("ICONBREADCRUMBSETUPNORMAL", place(0, 8, 1, 0, 0)));
// The plate comes from the shared constant and only the icon name is particular to this item. One
// look without a pressed version suits an item that does not have to change its appearance; most
// items below are built the same way.
constexpr SSetupLook kIconBreadcrumbSound =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBSOUNDNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbCustomization =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBCUSTOMIZATIONNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbInfo_2 =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBINFONORMAL", kBreadcrumbIcon));
// Names both states although plate, icon and place are equal in each, so selecting the item
// changes nothing on the screen. kIconBreadcrumbInfo_2 shows the same two bitmaps through the
// helper that takes a single pair.
constexpr SSetupLook kIconBreadcrumbInfo =
    twoStateIconStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBINFONORMAL", kBreadcrumbIcon), kBreadcrumbFollow,
                      bitmap("ICONBREADCRUMBINFONORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbSoftwareVersion =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBSOFTWAREVERSIONNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbSales =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBSALESNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbLog =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBLOGNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbService_3 =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBSERVICENORMAL", kBreadcrumbIcon));
// The icon bitmap stays the same in both states and only its place changes, from 11 to 4 pixels
// from the left. Selecting the link thus moves the icon seven pixels to the left on an unchanged
// plate.
constexpr SSetupLook kIconBreadcrumbMachineSettings_3 =
    twoStateIconStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", kBreadcrumbIcon),
                      kBreadcrumbFollow, bitmap("ICONBREADCRUMBMACHINESETTINGSNORMAL", kBreadcrumbIconSelected));
// Shares its icon with kIconBreadcrumbService_3, which has no separate selected version and so
// never moves the icon. Choose this one where the item acts as a link, the other where it is only
// shown.
constexpr SSetupLook kIconBreadcrumbService_2 =
    twoStateIconStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBSERVICENORMAL", kBreadcrumbIcon), kBreadcrumbFollow,
                      bitmap("ICONBREADCRUMBSERVICENORMAL", kBreadcrumbIconSelected));
constexpr SSetupLook kIconBreadcrumbUpdate =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBUPDATENORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbCalibrationButtonhole =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBCALIBRATIONBUTTONHOLENORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbCleaning =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBCLEANINGNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbOil =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBOILNORMAL", kBreadcrumbIcon));
constexpr SSetupLook kIconBreadcrumbPackingPosition =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBPACKINGPOSITIONNORMAL", kBreadcrumbIcon));
// The last of the items on the follow plate. A further item needs only its icon bitmap and the two
// shared constants, plus a style function and a row in sharedStyles.
constexpr SSetupLook kIconBreadcrumbReset =
    iconBitmapStyle(kBreadcrumbFollow, bitmap("ICONBREADCRUMBRESETNORMAL", kBreadcrumbIcon));

// Common buttons
constexpr SSetupLook kButtonPanelConfirmationBig =
    threeStateBitmapStyle(bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL"), bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL"),
                          bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED"));
// The helper takes three bitmaps, and here the first two are the same, so only the third state,
// the pressed one, looks different. If a dimmed version is ever wanted, the middle argument is the
// one to exchange. The confirmation button is built in the same way.
constexpr SSetupLook kButtonPanelCancelationBig_2 =
    threeStateBitmapStyle(bitmap("BUTTONPANELCANCELATIONBIGNORMAL"), bitmap("BUTTONPANELCANCELATIONBIGNORMAL"),
                          bitmap("BUTTONPANELCANCELATIONBIGPRESSED"));
// The switch is drawn from two layers: a background that is the same in both states and a slider
// that moves over it. Only the slider's first place number changes, from 0, the left edge, to 2,
// so no second slider bitmap is needed for the other position.
constexpr SSetupLook kButtonPanelSwitchSlider_2 =
    twoStateIconStyle(bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(0, 0, 1, 0, 0)),
                      bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(2, 0, 1, 0, 0)));

}  // namespace
}  // namespace setupstyle

// Window frame and cards
void styleSetupSwgBackground(UIF::CUIFWidget* widget)
{
    // This look is built with modelText, which is given a place, a colour and a size number but no
    // string. The function therefore sets how the text appears, not what it says.
    setupstyle::apply(widget, "styleSetupSwgBackground", setupstyle::kSwgBackground);
}

void styleSetupIconHourglass_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHourglass_2", setupstyle::kIconHourglass_2);
}

void styleSetupAnimation100(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupAnimation100", setupstyle::kAnimation100);
}

void styleSetupIcon12_057_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_057_01Pressed", setupstyle::kIcon12_057_01Pressed);
}

void styleSetupRaster(UIF::CUIFWidget* widget)
{
    // Calling this leaves the widget without a picture in its normal state, which is intended by
    // the look: the raster is tied to state 2.
    setupstyle::apply(widget, "styleSetupRaster", setupstyle::kRaster);
}

void styleSetupPanelMainMenuHomeMerged(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuHomeMerged", setupstyle::kPanelMainMenuHomeMerged);
}

void styleSetupBackgroundHome(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupBackgroundHome", setupstyle::kBackgroundHome);
}

void styleSetupB2840(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2840", setupstyle::kB2840);
}

void styleSetupIconHomescreenIcon15_007_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_007_01", setupstyle::kIconHomescreenIcon15_007_01);
}

void styleSetupIconHomescreenIcon15_007_01_2(UIF::CUIFWidget* widget)
{
    // Takes the look with the extra disabled row. The function without the suffix passes the
    // two-state look, so the choice between them decides whether a disabled icon is described for
    // the button.
    setupstyle::apply(widget, "styleSetupIconHomescreenIcon15_007_01_2", setupstyle::kIconHomescreenIcon15_007_01_2);
}

// Page backgrounds

void styleSetupPanelMainMenuSetup(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetup", setupstyle::kPanelMainMenuSetup);
}

void styleSetupPanelMainMenuSetupMatrixAlternate13_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate13_3",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate13_3);
}

// Breadcrumb items

void styleSetupIconBreadcrumbSetup_3(UIF::CUIFWidget* widget)
{
    // The first item has its own plate, BUTTONPANELBREADCRUMBFIRST, and its icon stands 8 pixels
    // from the left instead of 11. Its look spells out these places, so edits to the shared
    // breadcrumb constants do not reach it.
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSetup_3", setupstyle::kIconBreadcrumbSetup_3);
}

void styleSetupIconBreadcrumbSound(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSound", setupstyle::kIconBreadcrumbSound);
}

void styleSetupIconBreadcrumbCustomization(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbCustomization", setupstyle::kIconBreadcrumbCustomization);
}

void styleSetupIconBreadcrumbInfo_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbInfo_2", setupstyle::kIconBreadcrumbInfo_2);
}

void styleSetupIconBreadcrumbInfo(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbInfo", setupstyle::kIconBreadcrumbInfo);
}

void styleSetupIconBreadcrumbSoftwareVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSoftwareVersion", setupstyle::kIconBreadcrumbSoftwareVersion);
}

void styleSetupIconBreadcrumbSales(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbSales", setupstyle::kIconBreadcrumbSales);
}

void styleSetupIconBreadcrumbLog(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbLog", setupstyle::kIconBreadcrumbLog);
}

void styleSetupIconBreadcrumbService_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbService_3", setupstyle::kIconBreadcrumbService_3);
}

void styleSetupIconBreadcrumbMachineSettings_3(UIF::CUIFWidget* widget)
{
    // Passes the look with a moving icon. The function needs no argument for the selection,
    // because both places are already in the look.
    setupstyle::apply(widget, "styleSetupIconBreadcrumbMachineSettings_3",
                      setupstyle::kIconBreadcrumbMachineSettings_3);
}

void styleSetupIconBreadcrumbService_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbService_2", setupstyle::kIconBreadcrumbService_2);
}

void styleSetupIconBreadcrumbUpdate(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbUpdate", setupstyle::kIconBreadcrumbUpdate);
}

void styleSetupIconBreadcrumbCalibrationButtonhole(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbCalibrationButtonhole",
                      setupstyle::kIconBreadcrumbCalibrationButtonhole);
}

void styleSetupIconBreadcrumbCleaning(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbCleaning", setupstyle::kIconBreadcrumbCleaning);
}

void styleSetupIconBreadcrumbOil(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbOil", setupstyle::kIconBreadcrumbOil);
}

void styleSetupIconBreadcrumbPackingPosition(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbPackingPosition", setupstyle::kIconBreadcrumbPackingPosition);
}

void styleSetupIconBreadcrumbReset(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbReset", setupstyle::kIconBreadcrumbReset);
}

// Common buttons

void styleSetupButtonPanelConfirmationBig(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelConfirmationBig", setupstyle::kButtonPanelConfirmationBig);
}

void styleSetupButtonPanelCancelationBig_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelCancelationBig_2", setupstyle::kButtonPanelCancelationBig_2);
}

void styleSetupButtonPanelSwitchSlider_2(UIF::CUIFWidget* widget)
{
    // The function hands over both slider positions at once and does not read or set whether the
    // switch is on.
    setupstyle::apply(widget, "styleSetupButtonPanelSwitchSlider_2", setupstyle::kButtonPanelSwitchSlider_2);
}

namespace setupstyle {

// Lists the shared styles for callers that need name, function and look together. The function has
// external linkage, so its name must stay different from those of the other style lists in this
// namespace.
std::span<const SSetupStyleEntry> sharedStyles()
{
    // The rows are constant data, built by the compiler from the addresses of the functions and
    // looks, so they are ready even for code that runs during program start-up. The groups stand
    // in the same order as the sections above: frame and cards, backgrounds, breadcrumb items,
    // buttons. Similar names such as kIconBreadcrumbService_2 and kIconBreadcrumbService_3 are
    // easily confused, and a row with the wrong one still compiles because all looks have one
    // type.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupSwgBackground", &styleSetupSwgBackground, &kSwgBackground},
        {"styleSetupIconHourglass_2", &styleSetupIconHourglass_2, &kIconHourglass_2},
        {"styleSetupAnimation100", &styleSetupAnimation100, &kAnimation100},
        {"styleSetupIcon12_057_01Pressed", &styleSetupIcon12_057_01Pressed, &kIcon12_057_01Pressed},
        {"styleSetupRaster", &styleSetupRaster, &kRaster},
        {"styleSetupPanelMainMenuHomeMerged", &styleSetupPanelMainMenuHomeMerged, &kPanelMainMenuHomeMerged},
        {"styleSetupBackgroundHome", &styleSetupBackgroundHome, &kBackgroundHome},
        {"styleSetupB2840", &styleSetupB2840, &kB2840},
        {"styleSetupIconHomescreenIcon15_007_01", &styleSetupIconHomescreenIcon15_007_01,
         &kIconHomescreenIcon15_007_01},
        {"styleSetupIconHomescreenIcon15_007_01_2", &styleSetupIconHomescreenIcon15_007_01_2,
         &kIconHomescreenIcon15_007_01_2},
        {"styleSetupPanelMainMenuSetup", &styleSetupPanelMainMenuSetup, &kPanelMainMenuSetup},
        {"styleSetupPanelMainMenuSetupMatrixAlternate13_3", &styleSetupPanelMainMenuSetupMatrixAlternate13_3,
         &kPanelMainMenuSetupMatrixAlternate13_3},
        {"styleSetupIconBreadcrumbSetup_3", &styleSetupIconBreadcrumbSetup_3, &kIconBreadcrumbSetup_3},
        {"styleSetupIconBreadcrumbSound", &styleSetupIconBreadcrumbSound, &kIconBreadcrumbSound},
        {"styleSetupIconBreadcrumbCustomization", &styleSetupIconBreadcrumbCustomization,
         &kIconBreadcrumbCustomization},
        {"styleSetupIconBreadcrumbInfo_2", &styleSetupIconBreadcrumbInfo_2, &kIconBreadcrumbInfo_2},
        {"styleSetupIconBreadcrumbInfo", &styleSetupIconBreadcrumbInfo, &kIconBreadcrumbInfo},
        {"styleSetupIconBreadcrumbSoftwareVersion", &styleSetupIconBreadcrumbSoftwareVersion,
         &kIconBreadcrumbSoftwareVersion},
        {"styleSetupIconBreadcrumbSales", &styleSetupIconBreadcrumbSales, &kIconBreadcrumbSales},
        {"styleSetupIconBreadcrumbLog", &styleSetupIconBreadcrumbLog, &kIconBreadcrumbLog},
        {"styleSetupIconBreadcrumbService_3", &styleSetupIconBreadcrumbService_3, &kIconBreadcrumbService_3},
        {"styleSetupIconBreadcrumbMachineSettings_3", &styleSetupIconBreadcrumbMachineSettings_3,
         &kIconBreadcrumbMachineSettings_3},
        {"styleSetupIconBreadcrumbService_2", &styleSetupIconBreadcrumbService_2, &kIconBreadcrumbService_2},
        {"styleSetupIconBreadcrumbUpdate", &styleSetupIconBreadcrumbUpdate, &kIconBreadcrumbUpdate},
        {"styleSetupIconBreadcrumbCalibrationButtonhole", &styleSetupIconBreadcrumbCalibrationButtonhole,
         &kIconBreadcrumbCalibrationButtonhole},
        {"styleSetupIconBreadcrumbCleaning", &styleSetupIconBreadcrumbCleaning, &kIconBreadcrumbCleaning},
        {"styleSetupIconBreadcrumbOil", &styleSetupIconBreadcrumbOil, &kIconBreadcrumbOil},
        {"styleSetupIconBreadcrumbPackingPosition", &styleSetupIconBreadcrumbPackingPosition,
         &kIconBreadcrumbPackingPosition},
        {"styleSetupIconBreadcrumbReset", &styleSetupIconBreadcrumbReset, &kIconBreadcrumbReset},
        {"styleSetupButtonPanelConfirmationBig", &styleSetupButtonPanelConfirmationBig, &kButtonPanelConfirmationBig},
        {"styleSetupButtonPanelCancelationBig_2", &styleSetupButtonPanelCancelationBig_2,
         &kButtonPanelCancelationBig_2},
        {"styleSetupButtonPanelSwitchSlider_2", &styleSetupButtonPanelSwitchSlider_2, &kButtonPanelSwitchSlider_2},
    };
    // The span refers to the static array, so callers may keep it for the life of the program and
    // must not expect a copy of their own.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
