#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {
namespace {
constexpr SLookClause kEbyStyle001[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBNORMAL", key(0, 0, 0)),
     .foreground = modelBitmap(),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", key(0, 0, 0)),
     .foreground = modelBitmap(),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle002[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0 cut"), key(0, 0, 0))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle003[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", key(0, 0, 0))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle004[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARHOOPMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle005[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
};
constexpr SLookClause kEbyStyle006[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle007[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
};
constexpr SLookClause kEbyStyle008[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELSTATUSBARNEEDLE", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle009[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1},
};
constexpr SLookClause kEbyStyle010[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle011[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle012[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle013[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL")},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED")},
};
constexpr SLookClause kEbyStyle014[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL")},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED")},
};
constexpr SLookClause kEbyStyle015[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};
constexpr SLookClause kEbyStyle016[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED")},
};
constexpr SLookClause kEbyStyle017[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED")},
};
constexpr SLookClause kEbyStyle018[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Same as StitchOutStopped", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle019[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERSMALL", at("R50/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle020[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Wird ueber eDeleteDesignPersonal abgehandelt", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle021[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle022[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE", at("R50/M0"))},
};
constexpr SLookClause kEbyStyle023[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBHOOPNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle024[] = {
    {.state = 0,
     .frame = 4,
     .fill = rgb(192, 192, 192),
     .primary = fixedText("Endurance Test", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Endurance Test", at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle025[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL")},
};
constexpr SLookClause kEbyStyle026[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECBLADELINE", at("R4/M0"))},
};
constexpr SLookClause kEbyStyle027[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECBRUSHLINE", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle028[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECGEMLINE", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle029[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL", at("L11/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle030[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECAPPLIQUE", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle031[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFREESTANDINGLACE", at("R3/B0"))},
};
constexpr SLookClause kEbyStyle032[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECQUILTING", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle033[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFRINGE", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle034[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECTRAPUNTO", at("R4/B0"))},
};
constexpr SLookClause kEbyStyle035[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECPUFFY", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle036[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECPUNCHWORK", at("R1/B0"))},
};
constexpr SLookClause kEbyStyle037[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECCOUCHING", at("R4/B0"))},
};
constexpr SLookClause kEbyStyle038[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle039[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTBIG", at("R50/M0"))},
};
constexpr SLookClause kEbyStyle040[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Ready to start. Press start-button at head-panel", at("C0/M0"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle041[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPNORMAL")},
};
constexpr SLookClause kEbyStyle042[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE02", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle043[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kEbyStyle044[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Depricated. Not used anymore", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle045[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG02", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle046[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Handled in eEbyThreadChart", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle047[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDPRESSERFOOT")},
};
constexpr SLookClause kEbyStyle048[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTBIG", at("R50/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle049[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT"),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle050[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELIDIALOGBIG", at("R0/M0")),
     .foreground = bitmap("PANELIDIALOGMATRIXALTERNATE01", at("R6/T42"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle051[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGBIG", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle052[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP")},
};
constexpr SLookClause kEbyStyle053[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM")},
};
constexpr SLookClause kEbyStyle054[] = {
    {.state = 0, .frame = 2, .fill = rgb(0, 0, 0, 76)},
};
constexpr SLookClause kEbyStyle055[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle056[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORTOGGLEBG", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle057[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL"),
     .foreground = bitmap("ICON_10_001_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_001_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_001_01NORMAL")},
};
constexpr SLookClause kEbyStyle058[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL"),
     .foreground = bitmap("ICON_10_003_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED"),
     .foreground = bitmap("ICON_10_003_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_003_01NORMAL"),
     .secondary = modelText(at("R3/T1 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_003_01NORMAL"),
     .secondary = modelText(at("R3/T1 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle059[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL"),
     .foreground = bitmap("ICON_10_004_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_004_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED"),
     .foreground = bitmap("ICON_10_004_01NORMAL")},
};
constexpr SLookClause kEbyStyle060[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
};
constexpr SLookClause kEbyStyle061[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAUNDODISABLED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle062[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAREDODISABLED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle063[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED")},
};
constexpr SLookClause kEbyStyle064[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELIDIALOGSMALL")},
};
constexpr SLookClause kEbyStyle065[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGSMALL")},
};
constexpr SLookClause kEbyStyle066[] = {
    {.state = 0, .frame = 1, .fill = rgb(0, 0, 0, 127)},
};
constexpr SLookClause kEbyStyle067[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle068[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle069[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle070[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBNEWMOTIFNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle071[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle072[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
};
constexpr SLookClause kEbyStyle073[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle074[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle075[] = {
    {.state = 0,
     .frame = 4,
     .fill = rgb(192, 192, 192),
     .line = rgb(255, 0, 0),
     .primary = fixedText("Endurance Test", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Endurance Test", at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle076[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle077[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_10_017_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_10_017_01DISABLED")},
    {.state = 2,
     .frame = 7,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_10_017_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_10_017_01NORMAL")},
};
constexpr SLookClause kEbyStyle078[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBSTITCHOUTNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle079[] = {
    {.state = 0, .frame = 1, .background = bitmap("PROGRESSBARSTITCHOUTSMALLBACKGROUND")},
};
constexpr SLookClause kEbyStyle080[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(150, 150, 150), 1)},
};
constexpr SLookClause kEbyStyle081[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONINFOTIMECOLOR", at("L0/M0")),
     .secondary = modelText(at("L34/M0 cut"), rgb(150, 150, 150), 1)},
};
constexpr SLookClause kEbyStyle082[] = {
    {.state = 0, .frame = 1, .fill = rgb(0, 0, 0, 76)},
};
constexpr SLookClause kEbyStyle083[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_10_019_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_10_019_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_10_019_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_10_019_01NORMAL")},
};
constexpr SLookClause kEbyStyle084[] = {
    {.state = 0, .frame = 1, .primary = fixedText("No Module or Hoop attached!", at("C0/M0 cut"), rgb(255, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle085[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Please attach Module and Hoop and try again!", at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle086[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_053_01ALTERNATE")},
};
constexpr SLookClause kEbyStyle087[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_036_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_036_02NORMAL")},
};
constexpr SLookClause kEbyStyle088[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
};
constexpr SLookClause kEbyStyle089[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle090[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBSAVEMOTIFNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle091[] = {
    {.state = 0, .frame = 1, .background = bitmap("ANIMATION_100")},
};
constexpr SLookClause kEbyStyle092[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};
constexpr SLookClause kEbyStyle093[] = {
    {.state = 0, .frame = 7, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle094[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMALBIG")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSEDBIG")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSEDBIG")},
};
constexpr SLookClause kEbyStyle095[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle096[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONVALUEEDITNORMALSMALLBOTH")},
    {.state = 1, .background = bitmap("BUTTONVALUEEDITNORMALSMALLBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONVALUEEDITSELECTEDSMALLBOTH")},
    {.state = 3, .background = bitmap("BUTTONVALUEEDITDISABLEDSMALLBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONVALUEEDITPRESSEDSMALLBOTH")},
};
constexpr SLookClause kEbyStyle097[] = {
    {.state = 0, .frame = 7, .background = bitmap("PROGRESSBARSTITCHOUTBIGBACKGROUND")},
};
constexpr SLookClause kEbyStyle098[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle099[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL", at("L0/M0")),
     .foreground = bitmap("ICONINFOTIMECOLOR", at("L0/M0")),
     .secondary = modelText(at("L34/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle100[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};
constexpr SLookClause kEbyStyle101[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};
constexpr SLookClause kEbyStyle102[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L8/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGCHANGED", at("L8/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle103[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTTOM")},
};
constexpr SLookClause kEbyStyle104[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICON_06_037_02ALTERNATE")},
};
constexpr SLookClause kEbyStyle105[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBDELETEMOTIFNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle106[] = {
    {.state = 0,
     .frame = 1,
     .foreground = modelBitmap(at("C0/T19")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle107[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL")},
};
constexpr SLookClause kEbyStyle108[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle109[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle110[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_047_01NORMAL", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_047_01PRESSED", key(0, 0, 0))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_047_01PRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle111[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_02NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_02ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_02ALTERNATE")},
};
constexpr SLookClause kEbyStyle112[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_02NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_02ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_02ALTERNATE")},
};
constexpr SLookClause kEbyStyle113[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_04NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_04ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_04ALTERNATE")},
};
constexpr SLookClause kEbyStyle114[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_03NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_03ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_03ALTERNATE")},
};
constexpr SLookClause kEbyStyle115[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
};
constexpr SLookClause kEbyStyle116[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
};
constexpr SLookClause kEbyStyle117[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONSETUPNORMAL"), .foreground = bitmap("ICON_06_054_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .foreground = bitmap("ICON_06_054_01ALTERNATE")},
};
constexpr SLookClause kEbyStyle118[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDHOOP")},
};
constexpr SLookClause kEbyStyle119[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSETUPNORMAL"),
     .primary = fixedText("AUTO", at("C0/M0 cut"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .primary = fixedText("AUTO", at("C0/M0 cut"), rgb(255, 255, 255), 1)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPPRESSED"),
     .primary = fixedText("AUTO", at("C0/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle120[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_BASTING")},
};
constexpr SLookClause kEbyStyle121[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
};
constexpr SLookClause kEbyStyle122[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_CORD")},
};
constexpr SLookClause kEbyStyle123[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle124[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL", at("R1/M0"))},
};
constexpr SLookClause kEbyStyle125[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFELT", at("R3/M0"))},
};
constexpr SLookClause kEbyStyle126[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYKNITNORMAL")},
};
constexpr SLookClause kEbyStyle127[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL", at("L2/B0"))},
};
constexpr SLookClause kEbyStyle128[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLACENORMAL")},
};
constexpr SLookClause kEbyStyle129[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLEATHERNORMAL")},
};
constexpr SLookClause kEbyStyle130[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL", at("L1/M0"))},
};
constexpr SLookClause kEbyStyle131[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL", at("L1/M0"))},
};
constexpr SLookClause kEbyStyle132[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL", at("L1/M0"))},
};
constexpr SLookClause kEbyStyle133[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL", at("L2/M0"))},
};
constexpr SLookClause kEbyStyle134[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPILENORMAL")},
};
constexpr SLookClause kEbyStyle135[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBTOWELLINGNORMAL")},
};
constexpr SLookClause kEbyStyle136[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORSMALL", at("R0/M0"))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle137[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL")},
};
constexpr SLookClause kEbyStyle138[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFELT")},
};
constexpr SLookClause kEbyStyle139[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORALTERNATE", at("R0/M0"))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle140[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL")},
};
constexpr SLookClause kEbyStyle141[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL")},
};
constexpr SLookClause kEbyStyle142[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL")},
};
constexpr SLookClause kEbyStyle143[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL")},
};
constexpr SLookClause kEbyStyle144[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL")},
};
constexpr SLookClause kEbyStyle145[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONEMBROIDERYSTARTNORMAL")},
};
constexpr SLookClause kEbyStyle146[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCHECKSIZENORMAL", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle147[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
};
constexpr SLookClause kEbyStyle148[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBPOSITIONINGNORMAL_POSITIONING", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle149[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", at("L8/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle150[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_036_02DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_02PRESSED")},
};
constexpr SLookClause kEbyStyle151[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_036_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_036_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_036_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_01PRESSED")},
};
constexpr SLookClause kEbyStyle152[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_035_01PRESSED")},
};
constexpr SLookClause kEbyStyle153[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_030_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_030_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_030_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_030_01PRESSED")},
};
constexpr SLookClause kEbyStyle154[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_031_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_031_01PRESSED")},
};
constexpr SLookClause kEbyStyle155[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_034_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_034_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_034_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_034_01PRESSED")},
};
constexpr SLookClause kEbyStyle156[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle157[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle158[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL")},
};
constexpr SLookClause kEbyStyle159[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle160[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L30/M0"), rgb(0, 0, 0), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("COLORSELECTORNUMBERINPUTSELECTION"),
     .secondary = modelText(at("L30/M0"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kEbyStyle161[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINENORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED")},
};
constexpr SLookClause kEbyStyle162[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBPRESSED")},
};
constexpr SLookClause kEbyStyle163[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("%", at("R50/M0 cut"), rgb(0, 0, 0), 1),
     .secondary = modelText(at("R5/M0"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARDISKSPACE", at("L0/M0")),
     .primary = fixedText("%", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kEbyStyle164[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L8/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle165[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle166[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTSMALL", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kEbyStyle167[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND")},
};
constexpr SLookClause kEbyStyle168[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG", at("R50/M0"))},
};
constexpr SLookClause kEbyStyle169[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE02", at("R50/M0"))},
};
constexpr SLookClause kEbyStyle170[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL")},
};
constexpr SLookClause kEbyStyle171[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDTHREAD")},
};
constexpr SLookClause kEbyStyle172[] = {
    {.state = 0, .frame = 1, .background = bitmap("EXCLAMATION")},
};
constexpr SLookClause kEbyStyle173[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("PROGRESSBARSTITCHOUTSMALL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle174[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBEMBROIDERYSEQUENCECONTROLNORMAL", at("L10/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle175[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDLOWERTHREAD")},
};
constexpr SLookClause kEbyStyle176[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
};
constexpr SLookClause kEbyStyle177[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTBIG", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kEbyStyle178[] = {
    {.state = 0, .frame = 7, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTBIG", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kEbyStyle179[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle180[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDSTABILIZER")},
};
constexpr SLookClause kEbyStyle181[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDSTABILIZERUNDERNEATH")},
};
constexpr SLookClause kEbyStyle182[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_037_01ALTERNATE")},
};
constexpr SLookClause kEbyStyle183[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELSWITCHBACKGROUND"),
     .foreground = bitmap("BUTTONPANELSWITCHSLIDER", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELSWITCHBACKGROUND"),
     .foreground = bitmap("BUTTONPANELSWITCHSLIDER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle184[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCHANGESTITCHTYPENORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle185[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L10/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle186[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_ADHESIVE")},
};
constexpr SLookClause kEbyStyle187[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBENDLESSEMBROIDERYNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle188[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_STARCH")},
};
constexpr SLookClause kEbyStyle189[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITNORMAL", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle190[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSAADISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
};
constexpr SLookClause kEbyStyle191[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELIDIALOGSMALL")},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle192[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSAADISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
};
constexpr SLookClause kEbyStyle193[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBCOLORNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle194[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGPRESSED")},
};
constexpr SLookClause kEbyStyle195[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORWHEELBACKGROUND")},
    {.state = 2, .frame = 1, .background = bitmap("COLORWHEELBACKGROUND")},
};
constexpr SLookClause kEbyStyle196[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
    {.state = 6, .frame = 7, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
};
constexpr SLookClause kEbyStyle197[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGNORMAL")},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle198[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERCOLORWHEEL")},
};
constexpr SLookClause kEbyStyle199[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_068_01NORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_068_01DISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_068_01NORMAL", key(0, 0, 0))},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_068_01PRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle200[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_069_01NORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_069_01DISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_069_01NORMAL", key(0, 0, 0))},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_069_01PRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle201[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_069_02NORMAL", kNoKey)},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_069_02DISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED"),
     .foreground = bitmap("ICON_06_069_02NORMAL", kNoKey)},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_069_02PRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle202[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELHOOPSELECTIONDIMMED"),
     .foreground = modelBitmap(),
     .secondary = modelText(at("C0/T65 cut"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELHOOPSELECTIONSELECTED"),
     .foreground = modelBitmap(),
     .secondary = modelText(at("C0/T65 cut"), rgb(0, 0, 0), 1)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELHOOPSELECTIONSELECTED"),
     .foreground = modelBitmap(),
     .secondary = modelText(at("C0/T65"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kEbyStyle203[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle204[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle205[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERALPHABETSNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle206[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERSEWINGNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle207[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERPERSONALNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle208[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle209[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle210[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(255, 255, 0), 5)},
    {.state = 6, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
};
constexpr SLookClause kEbyStyle211[] = {
    {.state = 0,
     .frame = 2,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(150, 150, 150), 5)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(255, 255, 0), 5)},
    {.state = 6,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(150, 150, 150), 5)},
};
constexpr SLookClause kEbyStyle212[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARHOOPNORMAL", at("L0/T3")),
     .secondary = modelText(at("L5/T3"), rgb(150, 150, 150), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARHOOPNORMAL", at("L0/T3")),
     .secondary = modelText(at("L5/T3"), rgb(255, 255, 0), 1)},
};
constexpr SLookClause kEbyStyle213[] = {
    {.state = 0, .frame = 2, .foreground = modelBitmap(at("C0/T3"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
};
constexpr SLookClause kEbyStyle214[] = {
    {.state = 0, .frame = 1, .background = bitmap("MIDDLEHOOP_BIG"), .foreground = bitmap("ICONHOURGLASS_NORMAL")},
};
constexpr SLookClause kEbyStyle215[] = {
    {.state = 0, .frame = 1, .background = bitmap("MIDDLEHOOP_BIG")},
};
constexpr SLookClause kEbyStyle216[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_10_008_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_10_008_01NORMAL")},
};
constexpr SLookClause kEbyStyle217[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(255, 255, 255),
     .line = rgb(128, 128, 128),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle218[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_052_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_052_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_052_01NORMAL")},
};
constexpr SLookClause kEbyStyle219[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_10_008_01NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_10_008_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_10_008_01NORMAL")},
};
constexpr SLookClause kEbyStyle220[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED")},
};
constexpr SLookClause kEbyStyle221[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED")},
};
constexpr SLookClause kEbyStyle222[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED")},
};
constexpr SLookClause kEbyStyle223[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED")},
};
constexpr SLookClause kEbyStyle224[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED")},
};
constexpr SLookClause kEbyStyle225[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED")},
};
constexpr SLookClause kEbyStyle226[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED")},
};
constexpr SLookClause kEbyStyle227[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED")},
};
constexpr SLookClause kEbyStyle228[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED")},
};
constexpr SLookClause kEbyStyle229[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED")},
};
constexpr SLookClause kEbyStyle230[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED")},
};
constexpr SLookClause kEbyStyle231[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER"),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER"),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER"),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kEbyStyle232[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_042_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_042_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_042_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_042_02NORMAL")},
};
constexpr SLookClause kEbyStyle233[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_10_011_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_10_011_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_10_011_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_10_011_01NORMAL")},
};
constexpr SLookClause kEbyStyle234[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_10_018_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_10_018_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_10_018_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_10_018_01NORMAL")},
};
constexpr SLookClause kEbyStyle235[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSMALLDISABLED"), .foreground = bitmap("ICON_06_052_01DISABLED")},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle236[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORSELECTORNAMEMEDIUM")},
};
constexpr SLookClause kEbyStyle237[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle238[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERALPHABETSNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle239[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERSEWINGNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle240[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERPERSONALNORMAL", at("L10/M0"))},
};
constexpr SLookClause kEbyStyle241[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L10/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle242[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS")},
};
constexpr SLookClause kEbyStyle243[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSNORMAL"),
     .foreground = bitmap("ICON_06_048_01NORMAL", at("L2/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSNORMAL"),
     .foreground = bitmap("ICON_06_048_01NORMAL", at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSSELECTED"),
     .foreground = bitmap("ICON_06_048_01NORMAL", at("L2/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSPRESSED"),
     .foreground = bitmap("ICON_06_048_01PRESSED", at("L2/M0"))},
};
constexpr SLookClause kEbyStyle244[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS")},
};
constexpr SLookClause kEbyStyle245[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSNORMAL"),
     .foreground = bitmap("ICON_06_049_01NORMAL", at("L2/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSNORMAL"),
     .foreground = bitmap("ICON_06_049_01NORMAL", at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSSELECTED"),
     .foreground = bitmap("ICON_06_049_01NORMAL", at("L2/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONSETUPBASICSETTINGSPRESSED"),
     .foreground = bitmap("ICON_06_049_01PRESSED", at("L2/M0"))},
};
constexpr SLookClause kEbyStyle246[] = {
    {.state = 0, .frame = 1, .background = bitmap("SCROLLUP")},
};
constexpr SLookClause kEbyStyle247[] = {
    {.state = 0, .frame = 1, .background = bitmap("SCROLLUP", at("C0/T0"))},
};
constexpr SLookClause kEbyStyle248[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
};
constexpr SLookClause kEbyStyle249[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITBIG", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER2", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle250[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPPRESSED")},
};
constexpr SLookClause kEbyStyle251[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED")},
};
constexpr SLookClause kEbyStyle252[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTDISABLED")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTNORMAL")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTPRESSED")},
};
constexpr SLookClause kEbyStyle253[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kEbyStyle254[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVDISABLED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVPRESSED")},
};
constexpr SLookClause kEbyStyle255[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};
constexpr SLookClause kEbyStyle256[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("COLORWHEELNORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 8,
     .frame = 1,
     .foreground = bitmap("BUTTONIDIALOGSLIDERHANDLE"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle257[] = {
    {.state = 0,
     .frame = 8,
     .background = bitmap("BUTTONPANELCOLORWHEELDEGREENORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 8, .fill = rgb(0, 0, 0, 51), .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 6,
     .frame = 8,
     .background = bitmap("BUTTONPANELCOLORWHEELDEGREEPRESSED"),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kEbyStyle258[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kStyleWhiteFillThreeStates[] = {
    {.state = 0, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 4, .frame = 2, .fill = rgb(255, 255, 255)},
};
constexpr SLookClause kEbyStyle260[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE")},
};
constexpr SLookClause kEbyStyle261[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE")},
};
constexpr SLookClause kEbyStyle262[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};
constexpr SLookClause kEbyStyle263[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};
constexpr SLookClause kEbyStyle264[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};
constexpr SLookClause kEbyStyle265[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_025_01")},
};
constexpr SLookClause kEbyStyle266[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};
constexpr SLookClause kEbyStyle267[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_05NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_05ALTERNATE")},
};
constexpr SLookClause kEbyStyle268[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_06NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_06ALTERNATE")},
};
constexpr SLookClause kEbyStyle269[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_08NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_08ALTERNATE")},
};
constexpr SLookClause kEbyStyle270[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_07NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_07ALTERNATE")},
};
constexpr SLookClause kEbyStyle271[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_031_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_031_01NORMAL")},
};
constexpr SLookClause kEbyStyle272[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle273[] = {
    {.state = 0, .frame = 2, .line = rgb(192, 192, 192)},
};
constexpr SLookClause kEbyStyle274[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION")},
};
constexpr SLookClause kEbyStyle275[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(192, 192, 192),
     .line = rgb(128, 128, 128),
     .primary = fixedText("Debug", at("C0/T1 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle276[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELNEEDLESELECTIONDIMMED")},
    {.state = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONPRESSED")},
};
constexpr SLookClause kEbyStyle277[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDIMMED")},
    {.state = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONPRESSED")},
};
constexpr SLookClause kEbyStyle278[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDNORMAL")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED")},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED")},
};
constexpr SLookClause kEbyStyle279[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG"),
     .foreground = modelBitmap(at("C-3/M6")),
     .secondary = modelText(at("R13/T13 cut"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kEbyStyle280[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTALERT", at("R-2/T0"))},
};
constexpr SLookClause kEbyStyle281[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECGEMLINE")},
};
constexpr SLookClause kEbyStyle282[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 5)},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONPATTERNFOLDERBIG")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED"),
     .secondary = modelText(at("R5/T1 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kEbyStyle283[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG"),
     .foreground = modelBitmap(at("C-6/T3")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED"),
     .secondary = modelText(at("R5/T1 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kEbyStyle284[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle285[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARNORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARPRESSED")},
};
constexpr SLookClause kEbyStyle286[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_10_020_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_10_020_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_10_020_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_10_020_01NORMAL")},
};
constexpr SLookClause kEbyStyle287[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_005_01")},
};
constexpr SLookClause kEbyStyle288[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_01", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle289[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_02", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle290[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_03", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle291[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_04", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle292[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_006_01", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle293[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS6", at("C0/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle294[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS10", at("L4/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle295[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS12", at("L4/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle296[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS16", at("L4/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle297[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_024_01")},
};
constexpr SLookClause kEbyStyle298[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_023_01")},
};
constexpr SLookClause kEbyStyle299[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBREADCRUMBECCOUCHING")},
};
constexpr SLookClause kEbyStyle300[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS")},
};
constexpr SLookClause kEbyStyle301[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBIGTOP")},
};
constexpr SLookClause kEbyStyle302[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS")},
};
constexpr SLookClause kEbyStyle303[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBIGTOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGTOP")},
};
constexpr SLookClause kEbyStyle304[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARPRESSEDMINUS")},
};
constexpr SLookClause kEbyStyle305[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARPRESSEDPLUS")},
};
constexpr SLookClause kEbyStyle306[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .secondary = modelText(at("L10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL"),
     .secondary = modelText(at("L10/T6 cut"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG"),
     .foreground = modelBitmap(at("C-6/M3")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED"),
     .secondary = modelText(at("L10/T6 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kEbyStyle307[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kEbyStyle308[] = {
    {.state = 0, .frame = 8, .background = bitmap("BUTTONSAAREDONORMAL", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONSAAREDODISABLED", key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAREDOPRESSSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle309[] = {
    {.state = 0, .frame = 8, .background = bitmap("BUTTONSAAUNDONORMAL", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONSAAUNDODISABLED", key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAUNDOPRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle310[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle311[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("PANELSAAVALUESNORMAL", at("L0/M0")),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle312[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELCOLORWHEELNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
};
constexpr SLookClause kEbyStyle313[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_01")},
};
constexpr SLookClause kEbyStyle314[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_02")},
};
constexpr SLookClause kEbyStyle315[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_006_01")},
};
constexpr SLookClause kEbyStyle316[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS12", at("C0/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle317[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH")},
};
constexpr SLookClause kEbyStyle318[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS")},
};
constexpr SLookClause kEbyStyle319[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS")},
};
constexpr SLookClause kEbyStyle320[] = {
    {.state = 0, .frame = 2, .primary = fixedText("dec/inc all offsets", at("C0/M0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle321[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle322[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle323[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle324[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T5 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle325[] = {
    {.state = 0,
     .frame = 1,
     .line = rgb(255, 255, 255),
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED")},
};
constexpr SLookClause kEbyStyle326[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED")},
};
constexpr SLookClause kEbyStyle327[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02DIMMED", kNoKey),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02SELECTED"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02PRESSED"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle328[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap()},
    {.state = 2, .frame = 1, .foreground = modelBitmap()},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle329[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10")},
};
constexpr SLookClause kEbyStyle330[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09")},
};
constexpr SLookClause kEbyStyle331[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08")},
};
constexpr SLookClause kEbyStyle332[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07")},
};
constexpr SLookClause kEbyStyle333[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06")},
};
constexpr SLookClause kEbyStyle334[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05")},
};
constexpr SLookClause kEbyStyle335[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04")},
};
constexpr SLookClause kEbyStyle336[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03")},
};
constexpr SLookClause kEbyStyle337[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02")},
};
constexpr SLookClause kEbyStyle338[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE")},
};
constexpr SLookClause kEbyStyle339[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T3"))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T3")),
     .foreground = bitmap("ICONBANDEROLERIGHTALERT", at("R-2/T0"))},
};
constexpr SLookClause kEbyStyle340[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};
constexpr SLookClause kEbyStyle341[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYALTERNATE"),
     .foreground = modelBitmap(at("C0/T19")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYALTERNATE"),
     .foreground = bitmap("ICONHOURGLASS_NORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 7,
     .foreground = modelBitmap(at("C0/T19")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle342[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTDELETE")},
};
constexpr SLookClause kEbyStyle343[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINPRESSED", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle344[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOSIZE", at("L0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle345[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANPRESSED", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle346[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEPRESSED")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVENORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEPRESSED", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle347[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINNORMAL")},
    {.state = 3, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINPRESSED", at("R0/M0"))},
};
constexpr SLookClause kEbyStyle348[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSAAACTIONWINDOW3DNORMAL", at("L0/M0"), kNoKey),
     .secondary = modelText(at("L6/B0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle349[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSAAACTIONWINDOW3DNORMAL", kNoKey),
     .secondary = modelText(at("L8/B2 cut"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSAAACTIONWINDOW3DSELECTED"),
     .secondary = modelText(at("L8/B2"), rgb(255, 255, 255), 1)},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONSAAADDLAYERADDLAYERNORMAL")},
};
constexpr SLookClause kEbyStyle350[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle351[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMULTIDIRECTIONALSEWINGNORMAL", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle352[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBRESCALEMOTIFPROPORTIONALLYNORMAL", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle353[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBREARRANGE", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle354[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBGROUP", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle355[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBLETTERMANIPULATIONNORMAL", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle356[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("99", at("L42/M0"), rgb(0, 0, 0), 1),
     .secondary = modelText(at("L60/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("COLORSELECTORSELECTION"),
     .primary = fixedText("99", at("L42/M0"), rgb(0, 0, 0), 1),
     .secondary = modelText(at("L60/M0"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kEbyStyle357[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L17/M0"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("COLORSELECTORSELECTION"),
     .secondary = modelText(at("L17/M0"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kEbyStyle358[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L4/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON")},
};
constexpr SLookClause kEbyStyle359[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L2/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L2/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle360[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle361[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle362[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle363[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle364[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle365[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle366[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECBLADELINE")},
};
constexpr SLookClause kEbyStyle367[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_045_01NORMAL")},
};
constexpr SLookClause kEbyStyle368[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_045_02NORMAL")},
};
constexpr SLookClause kEbyStyle369[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle370[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kEbyStyle371[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kEbyStyle372[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGTOP")},
};
constexpr SLookClause kEbyStyle373[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTTOM")},
};
constexpr SLookClause kEbyStyle374[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .foreground = bitmap("ICON_06_031_02NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_031_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED"),
     .foreground = bitmap("ICON_06_031_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .foreground = bitmap("ICON_06_031_02PRESSED")},
};
constexpr SLookClause kEbyStyle375[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTH")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTH")},
};
constexpr SLookClause kEbyStyle376[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .primary = fixedText("+90\xB0"
                          "",
                          at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED"),
     .primary = fixedText("+90\xB0"
                          "",
                          at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED"),
     .primary = fixedText("+90\xB0"
                          "",
                          at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle377[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ARROW_UPNORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ARROW_UPDISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ARROW_UPNORMAL", key(0, 0, 0))},
    {.state = 3, .foreground = bitmap("ARROW_UPDISABLED", key(0, 0, 0))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ARROW_UPPRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle378[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ARROW_DOWNNORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ARROW_DOWNDISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ARROW_DOWNNORMAL", key(0, 0, 0))},
    {.state = 3, .foreground = bitmap("ARROW_DOWNDISABLED", key(0, 0, 0))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ARROW_DOWNPRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle379[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_024_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_024_02PRESSED")},
};
constexpr SLookClause kEbyStyle380[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_025_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_025_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_025_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_025_02PRESSED")},
};
constexpr SLookClause kEbyStyle381[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORNAMEMEDIUM")},
};
constexpr SLookClause kEbyStyle382[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORCOLORSWITCH")},
    {.state = 2, .frame = 1, .background = bitmap("COLORSELECTORCOLORSWITCH")},
};
constexpr SLookClause kEbyStyle383[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORSELECTORNAMEBIG")},
};
constexpr SLookClause kEbyStyle384[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle385[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_070_01NORMAL", key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("ICON_06_070_01NORMAL", key(0, 0, 0))},
    {.state = 3, .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"),
     .foreground = bitmap("ICON_06_070_01PRESSED", key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle386[] = {
    {.state = 0,
     .frame = 2,
     .primary = fixedText("0", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kEbyStyle387[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle388[] = {
    {.state = 0, .frame = 2, .primary = fixedText("0mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kEbyStyle389[] = {
    {.state = 0, .frame = 2, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kEbyStyle390[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};
constexpr SLookClause kEbyStyle391[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMOUTPRESSED", at("L0/M0"))},
};
constexpr SLookClause kEbyStyle392[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_042_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_042_01NORMAL")},
};
constexpr SLookClause kEbyStyle393[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_040_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_040_01NORMAL")},
};
constexpr SLookClause kEbyStyle394[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_002_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_002_01NORMAL")},
};
constexpr SLookClause kEbyStyle395[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_003_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_003_01NORMAL")},
};
constexpr SLookClause kEbyStyle396[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_041_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_041_01NORMAL")},
};
constexpr SLookClause kEbyStyle397[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_052_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_052_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle398[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_010_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_010_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle399[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_019_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_019_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle400[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_015_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_015_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_015_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_015_02PRESSED")},
};
constexpr SLookClause kEbyStyle401[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_037_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_037_01NORMAL"),
     .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kEbyStyle402[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_03")},
};
constexpr SLookClause kEbyStyle403[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_04")},
};
constexpr SLookClause kEbyStyle404[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS6", at("C0/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle405[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS10", at("C0/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle406[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS12", at("L4/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle407[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS16", at("C0/T0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kEbyStyle408[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECCOUCHING")},
};
constexpr SLookClause kEbyStyle409[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDNEEDLE")},
};
constexpr SLookClause kEbyStyle410[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELMOREMINIPRESSED", at("R2/B2"))},
};
constexpr SLookClause kEbyStyle411[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECPUNCHWORK")},
};
constexpr SLookClause kEbyStyle412[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};
constexpr SLookClause kEbyStyle413[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};
constexpr SLookClause kEbyStyle414[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED"),
     .foreground = bitmap("ICON_06_020_01DISABLED")},
};
constexpr SLookClause kEbyStyle415[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM")},
};
constexpr SLookClause kEbyStyle416[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONNECTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELCONNECTDISABLED", key(0, 0, 0))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONNECTPRESSED")},
};
constexpr SLookClause kEbyStyle417[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONNECTPRESSED")},
    {.state = 1, .background = bitmap("BUTTONPANELCONNECTDISABLED", key(0, 0, 0))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONNECTNORMAL")},
};
constexpr SLookClause kEbyStyle418[] = {
    {.state = 0, .frame = 2, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kEbyStyle419[] = {
    {.state = 0, .frame = 2, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kEbyStyle420[] = {
    {.state = 0, .frame = 2, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kEbyStyle421[] = {
    {.state = 0, .frame = 2, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kEbyStyle422[] = {
    {.state = 0, .frame = 2, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kEbyStyle423[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_038_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_038_01NORMAL")},
};
constexpr SLookClause kEbyStyle424[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_067_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_067_01NORMAL")},
};
constexpr SLookClause kEbyStyle425[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON-18_024_02DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON-18_024_02NORMAL")},
};
constexpr SLookClause kEbyStyle426[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED"), .foreground = bitmap("ICON_06_020_01DISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSELECTED"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_020_01NORMAL")},
};
constexpr SLookClause kEbyStyle427[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("L0/T0"), kNoKey)},
    {.state = 2, .frame = 1, .foreground = bitmap("_RASTER")},
};
constexpr SLookClause kEbyStyle428[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("L0/T0"), kNoKey)},
};
constexpr SLookClause kEbyStyle429[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};
constexpr SLookClause kEbyStyle430[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};
constexpr SLookClause kStyleNormalFrame7[] = {
    {.state = 0, .frame = 7},
};
constexpr SLookClause kEbyStyle432[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};
constexpr SLookClause kEbyStyle433[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kEbyStyle434[] = {
    {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .foreground = bitmap("PANELMAINMENUSETUPNORMAL", kNoKey)},
};
constexpr SLookClause kEbyStyle435[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORNORMAL", at("L0/M0"), key(0, 0, 0)),
     .foreground = modelBitmap(at("L32/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORPRESSED", at("L0/M0"), key(0, 0, 0)),
     .foreground = modelBitmap(at("L32/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 2,
     .background = bitmap("BUTTONPANELADVISORPRESSED", key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kEbyStyle436[] = {
    {.state = 0, .frame = 1, .fill = rgb(255, 255, 255), .background = bitmap("PANELMAINMENUSETUPNORMAL", kNoKey)},
};
constexpr SLookClause kEbyStyle437[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORALTERNATE2", at("L0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kEbyStyle438[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONHOURGLASS_NORMAL")},
};
constexpr SLookClause kEbyStyle439[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPTUTORIAL", kNoKey)},
};

constexpr SLook kLooks[] = {
    {"ebyStyle001", kEbyStyle001},
    {"ebyStyle002", kEbyStyle002},
    {"ebyStyle003", kEbyStyle003},
    {"ebyStyle004", kEbyStyle004},
    {"ebyStyle005", kEbyStyle005},
    {"ebyStyle006", kEbyStyle006},
    {"ebyStyle007", kEbyStyle007},
    {"ebyStyle008", kEbyStyle008},
    {"ebyStyle009", kEbyStyle009},
    {"ebyStyle010", kEbyStyle010},
    {"ebyStyle011", kEbyStyle011},
    {"ebyStyle012", kEbyStyle012},
    {"ebyStyle013", kEbyStyle013},
    {"ebyStyle014", kEbyStyle014},
    {"ebyStyle015", kEbyStyle015},
    {"ebyStyle016", kEbyStyle016},
    {"ebyStyle017", kEbyStyle017},
    {"ebyStyle018", kEbyStyle018},
    {"ebyStyle019", kEbyStyle019},
    {"ebyStyle020", kEbyStyle020},
    {"ebyStyle021", kEbyStyle021},
    {"ebyStyle022", kEbyStyle022},
    {"ebyStyle023", kEbyStyle023},
    {"ebyStyle024", kEbyStyle024},
    {"ebyStyle025", kEbyStyle025},
    {"ebyStyle026", kEbyStyle026},
    {"ebyStyle027", kEbyStyle027},
    {"ebyStyle028", kEbyStyle028},
    {"ebyStyle029", kEbyStyle029},
    {"ebyStyle030", kEbyStyle030},
    {"ebyStyle031", kEbyStyle031},
    {"ebyStyle032", kEbyStyle032},
    {"ebyStyle033", kEbyStyle033},
    {"ebyStyle034", kEbyStyle034},
    {"ebyStyle035", kEbyStyle035},
    {"ebyStyle036", kEbyStyle036},
    {"ebyStyle037", kEbyStyle037},
    {"ebyStyle038", kEbyStyle038},
    {"ebyStyle039", kEbyStyle039},
    {"ebyStyle040", kEbyStyle040},
    {"ebyStyle041", kEbyStyle041},
    {"ebyStyle042", kEbyStyle042},
    {"ebyStyle043", kEbyStyle043},
    {"ebyStyle044", kEbyStyle044},
    {"ebyStyle045", kEbyStyle045},
    {"ebyStyle046", kEbyStyle046},
    {"ebyStyle047", kEbyStyle047},
    {"ebyStyle048", kEbyStyle048},
    {"ebyStyle049", kEbyStyle049},
    {"ebyStyle050", kEbyStyle050},
    {"ebyStyle051", kEbyStyle051},
    {"ebyStyle052", kEbyStyle052},
    {"ebyStyle053", kEbyStyle053},
    {"ebyStyle054", kEbyStyle054},
    {"ebyStyle055", kEbyStyle055},
    {"ebyStyle056", kEbyStyle056},
    {"ebyStyle057", kEbyStyle057},
    {"ebyStyle058", kEbyStyle058},
    {"ebyStyle059", kEbyStyle059},
    {"ebyStyle060", kEbyStyle060},
    {"ebyStyle061", kEbyStyle061},
    {"ebyStyle062", kEbyStyle062},
    {"ebyStyle063", kEbyStyle063},
    {"ebyStyle064", kEbyStyle064},
    {"ebyStyle065", kEbyStyle065},
    {"ebyStyle066", kEbyStyle066},
    {"ebyStyle067", kEbyStyle067},
    {"ebyStyle068", kEbyStyle068},
    {"ebyStyle069", kEbyStyle069},
    {"ebyStyle070", kEbyStyle070},
    {"ebyStyle071", kEbyStyle071},
    {"ebyStyle072", kEbyStyle072},
    {"ebyStyle073", kEbyStyle073},
    {"ebyStyle074", kEbyStyle074},
    {"ebyStyle075", kEbyStyle075},
    {"ebyStyle076", kEbyStyle076},
    {"ebyStyle077", kEbyStyle077},
    {"ebyStyle078", kEbyStyle078},
    {"ebyStyle079", kEbyStyle079},
    {"ebyStyle080", kEbyStyle080},
    {"ebyStyle081", kEbyStyle081},
    {"ebyStyle082", kEbyStyle082},
    {"ebyStyle083", kEbyStyle083},
    {"ebyStyle084", kEbyStyle084},
    {"ebyStyle085", kEbyStyle085},
    {"ebyStyle086", kEbyStyle086},
    {"ebyStyle087", kEbyStyle087},
    {"ebyStyle088", kEbyStyle088},
    {"ebyStyle089", kEbyStyle089},
    {"ebyStyle090", kEbyStyle090},
    {"ebyStyle091", kEbyStyle091},
    {"ebyStyle092", kEbyStyle092},
    {"ebyStyle093", kEbyStyle093},
    {"ebyStyle094", kEbyStyle094},
    {"ebyStyle095", kEbyStyle095},
    {"ebyStyle096", kEbyStyle096},
    {"ebyStyle097", kEbyStyle097},
    {"ebyStyle098", kEbyStyle098},
    {"ebyStyle099", kEbyStyle099},
    {"ebyStyle100", kEbyStyle100},
    {"ebyStyle101", kEbyStyle101},
    {"ebyStyle102", kEbyStyle102},
    {"ebyStyle103", kEbyStyle103},
    {"ebyStyle104", kEbyStyle104},
    {"ebyStyle105", kEbyStyle105},
    {"ebyStyle106", kEbyStyle106},
    {"ebyStyle107", kEbyStyle107},
    {"ebyStyle108", kEbyStyle108},
    {"ebyStyle109", kEbyStyle109},
    {"ebyStyle110", kEbyStyle110},
    {"ebyStyle111", kEbyStyle111},
    {"ebyStyle112", kEbyStyle112},
    {"ebyStyle113", kEbyStyle113},
    {"ebyStyle114", kEbyStyle114},
    {"ebyStyle115", kEbyStyle115},
    {"ebyStyle116", kEbyStyle116},
    {"ebyStyle117", kEbyStyle117},
    {"ebyStyle118", kEbyStyle118},
    {"ebyStyle119", kEbyStyle119},
    {"ebyStyle120", kEbyStyle120},
    {"ebyStyle121", kEbyStyle121},
    {"ebyStyle122", kEbyStyle122},
    {"ebyStyle123", kEbyStyle123},
    {"ebyStyle124", kEbyStyle124},
    {"ebyStyle125", kEbyStyle125},
    {"ebyStyle126", kEbyStyle126},
    {"ebyStyle127", kEbyStyle127},
    {"ebyStyle128", kEbyStyle128},
    {"ebyStyle129", kEbyStyle129},
    {"ebyStyle130", kEbyStyle130},
    {"ebyStyle131", kEbyStyle131},
    {"ebyStyle132", kEbyStyle132},
    {"ebyStyle133", kEbyStyle133},
    {"ebyStyle134", kEbyStyle134},
    {"ebyStyle135", kEbyStyle135},
    {"ebyStyle136", kEbyStyle136},
    {"ebyStyle137", kEbyStyle137},
    {"ebyStyle138", kEbyStyle138},
    {"ebyStyle139", kEbyStyle139},
    {"ebyStyle140", kEbyStyle140},
    {"ebyStyle141", kEbyStyle141},
    {"ebyStyle142", kEbyStyle142},
    {"ebyStyle143", kEbyStyle143},
    {"ebyStyle144", kEbyStyle144},
    {"ebyStyle145", kEbyStyle145},
    {"ebyStyle146", kEbyStyle146},
    {"ebyStyle147", kEbyStyle147},
    {"ebyStyle148", kEbyStyle148},
    {"ebyStyle149", kEbyStyle149},
    {"ebyStyle150", kEbyStyle150},
    {"ebyStyle151", kEbyStyle151},
    {"ebyStyle152", kEbyStyle152},
    {"ebyStyle153", kEbyStyle153},
    {"ebyStyle154", kEbyStyle154},
    {"ebyStyle155", kEbyStyle155},
    {"ebyStyle156", kEbyStyle156},
    {"ebyStyle157", kEbyStyle157},
    {"ebyStyle158", kEbyStyle158},
    {"ebyStyle159", kEbyStyle159},
    {"ebyStyle160", kEbyStyle160},
    {"ebyStyle161", kEbyStyle161},
    {"ebyStyle162", kEbyStyle162},
    {"ebyStyle163", kEbyStyle163},
    {"ebyStyle164", kEbyStyle164},
    {"ebyStyle165", kEbyStyle165},
    {"ebyStyle166", kEbyStyle166},
    {"ebyStyle167", kEbyStyle167},
    {"ebyStyle168", kEbyStyle168},
    {"ebyStyle169", kEbyStyle169},
    {"ebyStyle170", kEbyStyle170},
    {"ebyStyle171", kEbyStyle171},
    {"ebyStyle172", kEbyStyle172},
    {"ebyStyle173", kEbyStyle173},
    {"ebyStyle174", kEbyStyle174},
    {"ebyStyle175", kEbyStyle175},
    {"ebyStyle176", kEbyStyle176},
    {"ebyStyle177", kEbyStyle177},
    {"ebyStyle178", kEbyStyle178},
    {"ebyStyle179", kEbyStyle179},
    {"ebyStyle180", kEbyStyle180},
    {"ebyStyle181", kEbyStyle181},
    {"ebyStyle182", kEbyStyle182},
    {"ebyStyle183", kEbyStyle183},
    {"ebyStyle184", kEbyStyle184},
    {"ebyStyle185", kEbyStyle185},
    {"ebyStyle186", kEbyStyle186},
    {"ebyStyle187", kEbyStyle187},
    {"ebyStyle188", kEbyStyle188},
    {"ebyStyle189", kEbyStyle189},
    {"ebyStyle190", kEbyStyle190},
    {"ebyStyle191", kEbyStyle191},
    {"ebyStyle192", kEbyStyle192},
    {"ebyStyle193", kEbyStyle193},
    {"ebyStyle194", kEbyStyle194},
    {"ebyStyle195", kEbyStyle195},
    {"ebyStyle196", kEbyStyle196},
    {"ebyStyle197", kEbyStyle197},
    {"ebyStyle198", kEbyStyle198},
    {"ebyStyle199", kEbyStyle199},
    {"ebyStyle200", kEbyStyle200},
    {"ebyStyle201", kEbyStyle201},
    {"ebyStyle202", kEbyStyle202},
    {"ebyStyle203", kEbyStyle203},
    {"ebyStyle204", kEbyStyle204},
    {"ebyStyle205", kEbyStyle205},
    {"ebyStyle206", kEbyStyle206},
    {"ebyStyle207", kEbyStyle207},
    {"ebyStyle208", kEbyStyle208},
    {"ebyStyle209", kEbyStyle209},
    {"ebyStyle210", kEbyStyle210},
    {"ebyStyle211", kEbyStyle211},
    {"ebyStyle212", kEbyStyle212},
    {"ebyStyle213", kEbyStyle213},
    {"ebyStyle214", kEbyStyle214},
    {"ebyStyle215", kEbyStyle215},
    {"ebyStyle216", kEbyStyle216},
    {"ebyStyle217", kEbyStyle217},
    {"ebyStyle218", kEbyStyle218},
    {"ebyStyle219", kEbyStyle219},
    {"ebyStyle220", kEbyStyle220},
    {"ebyStyle221", kEbyStyle221},
    {"ebyStyle222", kEbyStyle222},
    {"ebyStyle223", kEbyStyle223},
    {"ebyStyle224", kEbyStyle224},
    {"ebyStyle225", kEbyStyle225},
    {"ebyStyle226", kEbyStyle226},
    {"ebyStyle227", kEbyStyle227},
    {"ebyStyle228", kEbyStyle228},
    {"ebyStyle229", kEbyStyle229},
    {"ebyStyle230", kEbyStyle230},
    {"ebyStyle231", kEbyStyle231},
    {"ebyStyle232", kEbyStyle232},
    {"ebyStyle233", kEbyStyle233},
    {"ebyStyle234", kEbyStyle234},
    {"ebyStyle235", kEbyStyle235},
    {"ebyStyle236", kEbyStyle236},
    {"ebyStyle237", kEbyStyle237},
    {"ebyStyle238", kEbyStyle238},
    {"ebyStyle239", kEbyStyle239},
    {"ebyStyle240", kEbyStyle240},
    {"ebyStyle241", kEbyStyle241},
    {"ebyStyle242", kEbyStyle242},
    {"ebyStyle243", kEbyStyle243},
    {"ebyStyle244", kEbyStyle244},
    {"ebyStyle245", kEbyStyle245},
    {"ebyStyle246", kEbyStyle246},
    {"ebyStyle247", kEbyStyle247},
    {"ebyStyle248", kEbyStyle248},
    {"ebyStyle249", kEbyStyle249},
    {"ebyStyle250", kEbyStyle250},
    {"ebyStyle251", kEbyStyle251},
    {"ebyStyle252", kEbyStyle252},
    {"ebyStyle253", kEbyStyle253},
    {"ebyStyle254", kEbyStyle254},
    {"ebyStyle255", kEbyStyle255},
    {"ebyStyle256", kEbyStyle256},
    {"ebyStyle257", kEbyStyle257},
    {"ebyStyle258", kEbyStyle258},
    {"styleWhiteFillThreeStates", kStyleWhiteFillThreeStates},
    {"ebyStyle260", kEbyStyle260},
    {"ebyStyle261", kEbyStyle261},
    {"ebyStyle262", kEbyStyle262},
    {"ebyStyle263", kEbyStyle263},
    {"ebyStyle264", kEbyStyle264},
    {"ebyStyle265", kEbyStyle265},
    {"ebyStyle266", kEbyStyle266},
    {"ebyStyle267", kEbyStyle267},
    {"ebyStyle268", kEbyStyle268},
    {"ebyStyle269", kEbyStyle269},
    {"ebyStyle270", kEbyStyle270},
    {"ebyStyle271", kEbyStyle271},
    {"ebyStyle272", kEbyStyle272},
    {"ebyStyle273", kEbyStyle273},
    {"ebyStyle274", kEbyStyle274},
    {"ebyStyle275", kEbyStyle275},
    {"ebyStyle276", kEbyStyle276},
    {"ebyStyle277", kEbyStyle277},
    {"ebyStyle278", kEbyStyle278},
    {"ebyStyle279", kEbyStyle279},
    {"ebyStyle280", kEbyStyle280},
    {"ebyStyle281", kEbyStyle281},
    {"ebyStyle282", kEbyStyle282},
    {"ebyStyle283", kEbyStyle283},
    {"ebyStyle284", kEbyStyle284},
    {"ebyStyle285", kEbyStyle285},
    {"ebyStyle286", kEbyStyle286},
    {"ebyStyle287", kEbyStyle287},
    {"ebyStyle288", kEbyStyle288},
    {"ebyStyle289", kEbyStyle289},
    {"ebyStyle290", kEbyStyle290},
    {"ebyStyle291", kEbyStyle291},
    {"ebyStyle292", kEbyStyle292},
    {"ebyStyle293", kEbyStyle293},
    {"ebyStyle294", kEbyStyle294},
    {"ebyStyle295", kEbyStyle295},
    {"ebyStyle296", kEbyStyle296},
    {"ebyStyle297", kEbyStyle297},
    {"ebyStyle298", kEbyStyle298},
    {"ebyStyle299", kEbyStyle299},
    {"ebyStyle300", kEbyStyle300},
    {"ebyStyle301", kEbyStyle301},
    {"ebyStyle302", kEbyStyle302},
    {"ebyStyle303", kEbyStyle303},
    {"ebyStyle304", kEbyStyle304},
    {"ebyStyle305", kEbyStyle305},
    {"ebyStyle306", kEbyStyle306},
    {"ebyStyle307", kEbyStyle307},
    {"ebyStyle308", kEbyStyle308},
    {"ebyStyle309", kEbyStyle309},
    {"ebyStyle310", kEbyStyle310},
    {"ebyStyle311", kEbyStyle311},
    {"ebyStyle312", kEbyStyle312},
    {"ebyStyle313", kEbyStyle313},
    {"ebyStyle314", kEbyStyle314},
    {"ebyStyle315", kEbyStyle315},
    {"ebyStyle316", kEbyStyle316},
    {"ebyStyle317", kEbyStyle317},
    {"ebyStyle318", kEbyStyle318},
    {"ebyStyle319", kEbyStyle319},
    {"ebyStyle320", kEbyStyle320},
    {"ebyStyle321", kEbyStyle321},
    {"ebyStyle322", kEbyStyle322},
    {"ebyStyle323", kEbyStyle323},
    {"ebyStyle324", kEbyStyle324},
    {"ebyStyle325", kEbyStyle325},
    {"ebyStyle326", kEbyStyle326},
    {"ebyStyle327", kEbyStyle327},
    {"ebyStyle328", kEbyStyle328},
    {"ebyStyle329", kEbyStyle329},
    {"ebyStyle330", kEbyStyle330},
    {"ebyStyle331", kEbyStyle331},
    {"ebyStyle332", kEbyStyle332},
    {"ebyStyle333", kEbyStyle333},
    {"ebyStyle334", kEbyStyle334},
    {"ebyStyle335", kEbyStyle335},
    {"ebyStyle336", kEbyStyle336},
    {"ebyStyle337", kEbyStyle337},
    {"ebyStyle338", kEbyStyle338},
    {"ebyStyle339", kEbyStyle339},
    {"ebyStyle340", kEbyStyle340},
    {"ebyStyle341", kEbyStyle341},
    {"ebyStyle342", kEbyStyle342},
    {"ebyStyle343", kEbyStyle343},
    {"ebyStyle344", kEbyStyle344},
    {"ebyStyle345", kEbyStyle345},
    {"ebyStyle346", kEbyStyle346},
    {"ebyStyle347", kEbyStyle347},
    {"ebyStyle348", kEbyStyle348},
    {"ebyStyle349", kEbyStyle349},
    {"ebyStyle350", kEbyStyle350},
    {"ebyStyle351", kEbyStyle351},
    {"ebyStyle352", kEbyStyle352},
    {"ebyStyle353", kEbyStyle353},
    {"ebyStyle354", kEbyStyle354},
    {"ebyStyle355", kEbyStyle355},
    {"ebyStyle356", kEbyStyle356},
    {"ebyStyle357", kEbyStyle357},
    {"ebyStyle358", kEbyStyle358},
    {"ebyStyle359", kEbyStyle359},
    {"ebyStyle360", kEbyStyle360},
    {"ebyStyle361", kEbyStyle361},
    {"ebyStyle362", kEbyStyle362},
    {"ebyStyle363", kEbyStyle363},
    {"ebyStyle364", kEbyStyle364},
    {"ebyStyle365", kEbyStyle365},
    {"ebyStyle366", kEbyStyle366},
    {"ebyStyle367", kEbyStyle367},
    {"ebyStyle368", kEbyStyle368},
    {"ebyStyle369", kEbyStyle369},
    {"ebyStyle370", kEbyStyle370},
    {"ebyStyle371", kEbyStyle371},
    {"ebyStyle372", kEbyStyle372},
    {"ebyStyle373", kEbyStyle373},
    {"ebyStyle374", kEbyStyle374},
    {"ebyStyle375", kEbyStyle375},
    {"ebyStyle376", kEbyStyle376},
    {"ebyStyle377", kEbyStyle377},
    {"ebyStyle378", kEbyStyle378},
    {"ebyStyle379", kEbyStyle379},
    {"ebyStyle380", kEbyStyle380},
    {"ebyStyle381", kEbyStyle381},
    {"ebyStyle382", kEbyStyle382},
    {"ebyStyle383", kEbyStyle383},
    {"ebyStyle384", kEbyStyle384},
    {"ebyStyle385", kEbyStyle385},
    {"ebyStyle386", kEbyStyle386},
    {"ebyStyle387", kEbyStyle387},
    {"ebyStyle388", kEbyStyle388},
    {"ebyStyle389", kEbyStyle389},
    {"ebyStyle390", kEbyStyle390},
    {"ebyStyle391", kEbyStyle391},
    {"ebyStyle392", kEbyStyle392},
    {"ebyStyle393", kEbyStyle393},
    {"ebyStyle394", kEbyStyle394},
    {"ebyStyle395", kEbyStyle395},
    {"ebyStyle396", kEbyStyle396},
    {"ebyStyle397", kEbyStyle397},
    {"ebyStyle398", kEbyStyle398},
    {"ebyStyle399", kEbyStyle399},
    {"ebyStyle400", kEbyStyle400},
    {"ebyStyle401", kEbyStyle401},
    {"ebyStyle402", kEbyStyle402},
    {"ebyStyle403", kEbyStyle403},
    {"ebyStyle404", kEbyStyle404},
    {"ebyStyle405", kEbyStyle405},
    {"ebyStyle406", kEbyStyle406},
    {"ebyStyle407", kEbyStyle407},
    {"ebyStyle408", kEbyStyle408},
    {"ebyStyle409", kEbyStyle409},
    {"ebyStyle410", kEbyStyle410},
    {"ebyStyle411", kEbyStyle411},
    {"ebyStyle412", kEbyStyle412},
    {"ebyStyle413", kEbyStyle413},
    {"ebyStyle414", kEbyStyle414},
    {"ebyStyle415", kEbyStyle415},
    {"ebyStyle416", kEbyStyle416},
    {"ebyStyle417", kEbyStyle417},
    {"ebyStyle418", kEbyStyle418},
    {"ebyStyle419", kEbyStyle419},
    {"ebyStyle420", kEbyStyle420},
    {"ebyStyle421", kEbyStyle421},
    {"ebyStyle422", kEbyStyle422},
    {"ebyStyle423", kEbyStyle423},
    {"ebyStyle424", kEbyStyle424},
    {"ebyStyle425", kEbyStyle425},
    {"ebyStyle426", kEbyStyle426},
    {"ebyStyle427", kEbyStyle427},
    {"ebyStyle428", kEbyStyle428},
    {"ebyStyle429", kEbyStyle429},
    {"ebyStyle430", kEbyStyle430},
    {"styleNormalFrame7", kStyleNormalFrame7},
    {"ebyStyle432", kEbyStyle432},
    {"ebyStyle433", kEbyStyle433},
    {"ebyStyle434", kEbyStyle434},
    {"ebyStyle435", kEbyStyle435},
    {"ebyStyle436", kEbyStyle436},
    {"ebyStyle437", kEbyStyle437},
    {"ebyStyle438", kEbyStyle438},
    {"ebyStyle439", kEbyStyle439},
};

// The numbered look of that name; a name the table lacks does not compile.
consteval const SLook& numbered(std::string_view name)
{
    for (const SLook& look : kLooks) {
        if (name == look.name) {
            return look;
        }
    }
    throw std::invalid_argument("no numbered look of that name");
}

// The looks under the names that say what they show. Each is the record
// the builder calls by its number: one record per look, two names.
constexpr SLookAlias kNames[] = {
    // Status-bar column and buttons, status panels, shades.
    {"styleEbyStatusBarBackground", &numbered("ebyStyle167")},
    {"styleEbyStatusBarAlertButtonThin", &numbered("ebyStyle005")},
    {"styleEbyStatusBarAlertButton", &numbered("ebyStyle007")},
    {"styleEbyStatusBarAlertButtonHeld", &numbered("ebyStyle009")},
    {"styleEbyStatusPanelPresserFootPressure", &numbered("ebyStyle004")},
    {"styleEbyStatusPanelThreadTension", &numbered("ebyStyle006")},
    {"styleEbyStatusPanelNeedle", &numbered("ebyStyle008")},
    {"styleEbyStatusPanelFeedDog", &numbered("ebyStyle010")},
    {"styleEbyStatusPanelLowerBobbin", &numbered("ebyStyle011")},
    {"styleEbyStatusPanelPresserFoot", &numbered("ebyStyle012")},
    {"styleEbyStatusPanelPresserFootSelected", &numbered("ebyStyle069")},
    {"styleEbyStatusPanelNeedleMatrix", &numbered("ebyStyle067")},
    {"styleEbyStatusPanelNeedleMatrix02", &numbered("ebyStyle068")},
    {"styleEbyShadeThin", &numbered("ebyStyle054")},
    {"styleEbyShade", &numbered("ebyStyle082")},
    {"styleEbyShadeHalf", &numbered("ebyStyle066")},
    // Breadcrumbs: the first one that names the screen area, the follow-on ones.
    {"styleEbyBreadcrumbFirstHoop", &numbered("ebyStyle023")},
    {"styleEbyBreadcrumbFirstFolder", &numbered("ebyStyle071")},
    {"styleEbyBreadcrumbFirstStitchOut", &numbered("ebyStyle078")},
    {"styleEbyBreadcrumbFirstNeedle", &numbered("ebyStyle157")},
    {"styleEbyBreadcrumbFirstPresserFoot", &numbered("ebyStyle159")},
    {"styleEbyBreadcrumbFirstIDialog", &numbered("ebyStyle108")},
    {"styleEbyBreadcrumbFirstIDialogChanged", &numbered("ebyStyle102")},
    {"styleEbyBreadcrumbFollowCut", &numbered("ebyStyle002")},
    {"styleEbyBreadcrumbMoreCentred", &numbered("ebyStyle003")},
    {"styleEbyBreadcrumbMoreOffset8", &numbered("ebyStyle164")},
    {"styleEbyBreadcrumbColorPenOffset11", &numbered("ebyStyle029")},
    {"styleEbyBreadcrumbMoveMotifFolderMark", &numbered("ebyStyle149")},
    {"styleEbyBreadcrumbNewMotif", &numbered("ebyStyle070")},
    {"styleEbyBreadcrumbSaveMotif", &numbered("ebyStyle090")},
    {"styleEbyBreadcrumbDeleteMotif", &numbered("ebyStyle105")},
    {"styleEbyBreadcrumbCheckSize", &numbered("ebyStyle146")},
    {"styleEbyBreadcrumbPositioning", &numbered("ebyStyle148")},
    // Technique and fabric-kind icon cards.
    {"styleEbyTechniqueIconEmbroidery", &numbered("ebyStyle025")},
    {"styleEbyTechniqueIconBladeline", &numbered("ebyStyle026")},
    {"styleEbyTechniqueIconBrushline", &numbered("ebyStyle027")},
    {"styleEbyTechniqueIconGemline", &numbered("ebyStyle028")},
    {"styleEbyTechniqueIconApplique", &numbered("ebyStyle030")},
    {"styleEbyTechniqueIconFreestandingLace", &numbered("ebyStyle031")},
    {"styleEbyTechniqueIconQuilting", &numbered("ebyStyle032")},
    {"styleEbyTechniqueIconFringe", &numbered("ebyStyle033")},
    {"styleEbyTechniqueIconTrapunto", &numbered("ebyStyle034")},
    {"styleEbyTechniqueIconPuffy", &numbered("ebyStyle035")},
    {"styleEbyTechniqueIconPunchwork", &numbered("ebyStyle036")},
    {"styleEbyTechniqueIconCouching", &numbered("ebyStyle037")},
    {"styleEbyFabricIconFelt", &numbered("ebyStyle138")},
    {"styleEbyFabricIconFeltShifted", &numbered("ebyStyle125")},
    {"styleEbyFabricIconJeans", &numbered("ebyStyle137")},
    {"styleEbyFabricIconJeansShifted", &numbered("ebyStyle124")},
    {"styleEbyFabricIconHeavyKnit", &numbered("ebyStyle126")},
    {"styleEbyFabricIconHeavyWoven", &numbered("ebyStyle140")},
    {"styleEbyFabricIconHeavyWovenShifted", &numbered("ebyStyle127")},
    {"styleEbyFabricIconLace", &numbered("ebyStyle128")},
    {"styleEbyFabricIconLeather", &numbered("ebyStyle129")},
    {"styleEbyFabricIconLightKnit", &numbered("ebyStyle141")},
    {"styleEbyFabricIconLightKnitShifted", &numbered("ebyStyle130")},
    {"styleEbyFabricIconLightWoven", &numbered("ebyStyle142")},
    {"styleEbyFabricIconLightWovenShifted", &numbered("ebyStyle131")},
    {"styleEbyFabricIconMediumKnit", &numbered("ebyStyle143")},
    {"styleEbyFabricIconMediumKnitShifted", &numbered("ebyStyle132")},
    {"styleEbyFabricIconMediumWoven", &numbered("ebyStyle144")},
    {"styleEbyFabricIconMediumWovenShifted", &numbered("ebyStyle133")},
    {"styleEbyFabricIconPile", &numbered("ebyStyle134")},
    {"styleEbyFabricIconTowelling", &numbered("ebyStyle135")},
    // Home panels, the main-menu strip, single pictures, fixed-text cards, the endurance test.
    {"styleEbyHomeFolderSmallRaster", &numbered("ebyStyle019")},
    {"styleEbyHomeEditSmallRaster", &numbered("ebyStyle021")},
    {"styleEbyHomeEditSmallThin", &numbered("ebyStyle147")},
    {"styleEbyHomeStitchOutAlternate", &numbered("ebyStyle022")},
    {"styleEbyHomeFolderBigLeft", &numbered("ebyStyle038")},
    {"styleEbyHomeFolderBig02", &numbered("ebyStyle045")},
    {"styleEbyHomeStitchOutBig", &numbered("ebyStyle039")},
    {"styleEbyHomeStitchOutBigRaster", &numbered("ebyStyle048")},
    {"styleEbyHomeStitchOutAlternate02Left", &numbered("ebyStyle042")},
    {"styleEbyHomeColorSmall", &numbered("ebyStyle136")},
    {"styleEbyHomeColorAlternate", &numbered("ebyStyle139")},
    {"styleEbyMainMenuEmbroideryColor", &numbered("ebyStyle055")},
    {"styleEbyMainMenuEmbroideryFolder", &numbered("ebyStyle073")},
    {"styleEbyMainMenuEmbroideryFolderDisabled", &numbered("ebyStyle089")},
    {"styleEbyMainMenuEmbroideryStitchOut", &numbered("ebyStyle095")},
    {"styleEbyMainMenuEmbroideryStitchOutDisabled", &numbered("ebyStyle076")},
    {"styleEbyScreenRaster", &numbered("ebyStyle123")},
    {"styleEbyScreenPopup", &numbered("ebyStyle041")},
    {"styleEbyHourglass", &numbered("ebyStyle107")},
    {"styleEbyAnimation100", &numbered("ebyStyle091")},
    {"styleEbyStartIcon", &numbered("ebyStyle145")},
    {"styleEbyCardSameAsStitchOutStopped", &numbered("ebyStyle018")},
    {"styleEbyCardDeleteDesignPersonalNote", &numbered("ebyStyle020")},
    {"styleEbyCardReadyToStart", &numbered("ebyStyle040")},
    {"styleEbyCardDeprecated", &numbered("ebyStyle044")},
    {"styleEbyCardThreadChartNote", &numbered("ebyStyle046")},
    {"styleEbyTextNoModuleOrHoop", &numbered("ebyStyle084")},
    {"styleEbyTextAttachModuleAndHoop", &numbered("ebyStyle085")},
    {"styleEbyEnduranceTestButton", &numbered("ebyStyle024")},
    {"styleEbyEnduranceTestButtonRedLine", &numbered("ebyStyle075")},
    // I-dialog panels, value dials, i-dialog buttons, the setup pad, the hoop page's column, icon panels.
    {"styleEbyIDialogBigMatrixRaster", &numbered("ebyStyle050")},
    {"styleEbyIDialogBigRaster", &numbered("ebyStyle051")},
    {"styleEbyIDialogSmallPanelThin", &numbered("ebyStyle064")},
    {"styleEbyIDialogSmallPanel", &numbered("ebyStyle065")},
    {"styleEbyValueDialTop", &numbered("ebyStyle052")},
    {"styleEbyValueDialBottom", &numbered("ebyStyle053")},
    {"styleEbyValueDialBigBottomAlternate", &numbered("ebyStyle103")},
    {"styleEbyValueDialNoIconIcon06_047_01", &numbered("ebyStyle110")},
    {"styleEbyValueEditSmallBoth", &numbered("ebyStyle096")},
    {"styleEbyRegularButtonIcon10_017_01", &numbered("ebyStyle077")},
    {"styleEbyRegularButtonIcon10_019_01", &numbered("ebyStyle083")},
    {"styleEbySmallButtonIcon06_036_02", &numbered("ebyStyle087")},
    {"styleEbySetupButtonIcon06_054_01", &numbered("ebyStyle116")},
    {"styleEbySetupButtonIcon06_054_01Thin", &numbered("ebyStyle115")},
    {"styleEbySetupButtonIcon06_054_01Framed", &numbered("ebyStyle117")},
    {"styleEbySetupButtonIcon06_054_02", &numbered("ebyStyle112")},
    {"styleEbySetupButtonIcon06_054_02Thin", &numbered("ebyStyle111")},
    {"styleEbySetupButtonIcon06_054_03", &numbered("ebyStyle114")},
    {"styleEbySetupButtonIcon06_054_04", &numbered("ebyStyle113")},
    {"styleEbySetupButtonTextAuto", &numbered("ebyStyle119")},
    {"styleEbyHoopPageButtonIcon06_036_02", &numbered("ebyStyle150")},
    {"styleEbyHoopPageButtonIcon06_036_01", &numbered("ebyStyle151")},
    {"styleEbyHoopPageButtonIcon06_035_01", &numbered("ebyStyle152")},
    {"styleEbyHoopPageButtonIcon06_030_01", &numbered("ebyStyle153")},
    {"styleEbyHoopPageButtonIcon06_031_01", &numbered("ebyStyle154")},
    {"styleEbyHoopPageButtonIcon06_034_01", &numbered("ebyStyle155")},
    {"styleEbyIcon06_053_01Alternate", &numbered("ebyStyle086")},
    {"styleEbyIcon06_037_02Alternate", &numbered("ebyStyle104")},
    {"styleEbyNeedleReminderPlain", &numbered("ebyStyle158")},
    // Dialog buttons, paging, file handling, storage sources, search, progress bars, disabled pictures.
    {"styleEbyCloseButton", &numbered("ebyStyle015")},
    {"styleEbyConfirmBigButton", &numbered("ebyStyle016")},
    {"styleEbyCancelBigButton", &numbered("ebyStyle017")},
    {"styleEbyConfirmBigButtonNoHeld", &numbered("ebyStyle060")},
    {"styleEbyCloseButtonPlainStates", &numbered("ebyStyle092")},
    {"styleEbyPagingTutorialPrev", &numbered("ebyStyle013")},
    {"styleEbyPagingTutorialNext", &numbered("ebyStyle014")},
    {"styleEbyPagingBigNextForeground", &numbered("ebyStyle100")},
    {"styleEbyPagingBigPrevForeground", &numbered("ebyStyle101")},
    {"styleEbyFileHandlingIcon10_001_01", &numbered("ebyStyle057")},
    {"styleEbyFileHandlingIcon10_004_01", &numbered("ebyStyle059")},
    {"styleEbyFileHandlingIcon10_003_01", &numbered("ebyStyle058")},
    {"styleEbySourceMachine", &numbered("ebyStyle161")},
    {"styleEbySourceUsb", &numbered("ebyStyle162")},
    {"styleEbySearchButton", &numbered("ebyStyle072")},
    {"styleEbySearchButtonPressed", &numbered("ebyStyle088")},
    {"styleEbySearchButtonBig", &numbered("ebyStyle094")},
    {"styleEbyDiskSpaceBarBackground", &numbered("ebyStyle074")},
    {"styleEbyDiskSpaceBar", &numbered("ebyStyle163")},
    {"styleEbyProgressBarSmallBackground", &numbered("ebyStyle079")},
    {"styleEbyProgressBarBigBackground", &numbered("ebyStyle097")},
    {"styleEbyProgressBarSmallText", &numbered("ebyStyle166")},
    {"styleEbySaaUndoDisabled", &numbered("ebyStyle061")},
    {"styleEbySaaRedoDisabled", &numbered("ebyStyle062")},
    {"styleEbySaaZoomInDisabled", &numbered("ebyStyle063")},
    // Advisor, time information, colour selector, model text and picture.
    {"styleEbyAdvisorJobButton", &numbered("ebyStyle001")},
    {"styleEbyMoreMiniForeground", &numbered("ebyStyle121")},
    {"styleEbyEmbossAdvisorPresserFoot", &numbered("ebyStyle047")},
    {"styleEbyEmbossAdvisorHoop", &numbered("ebyStyle118")},
    {"styleEbyEmbossAdvisorBasting", &numbered("ebyStyle120")},
    {"styleEbyEmbossAdvisorCord", &numbered("ebyStyle122")},
    {"styleEbyInfoTime", &numbered("ebyStyle080")},
    {"styleEbyInfoTimeColor", &numbered("ebyStyle081")},
    {"styleEbySaaInfoTimeFlat", &numbered("ebyStyle098")},
    {"styleEbySaaInfoTimeColor", &numbered("ebyStyle099")},
    {"styleEbyColorSelectorToggleBackground", &numbered("ebyStyle056")},
    {"styleEbyColorSelectorNumberInput", &numbered("ebyStyle160")},
    {"styleEbyTextWhiteFont3Left", &numbered("ebyStyle043")},
    {"styleEbyTextWhiteFont3PresserFootAlert", &numbered("ebyStyle049")},
    {"styleEbyTextFont5TwoStatesFramed", &numbered("ebyStyle093")},
    {"styleEbyTextFont5TwoStatesThin", &numbered("ebyStyle109")},
    {"styleEbyTextFont5SelectedOnly", &numbered("ebyStyle156")},
    {"styleEbyWhiteTextFont1Thin", &numbered("ebyStyle165")},
    {"styleEbyModelPictureWithText", &numbered("ebyStyle106")},
    // Sliders, the colour wheel and its buttons, the colour-selector name field, thread-brand mapping.
    {"styleEbySliderColorWheelTrack", &numbered("ebyStyle198")},
    {"styleEbySliderScaleThreadTension", &numbered("ebyStyle274")},
    {"styleEbySliderValueText", &numbered("ebyStyle258")},
    {"styleEbySliderDefaultValue", &numbered("ebyStyle260")},
    {"styleEbySliderHandle", &numbered("ebyStyle261")},
    {"styleEbyColorWheel", &numbered("ebyStyle256")},
    {"styleEbyColorWheelBackground", &numbered("ebyStyle195")},
    {"styleEbyColorWheelPressedButton", &numbered("ebyStyle196")},
    {"styleEbyColorWheelDegreeButton", &numbered("ebyStyle257")},
    {"styleEbyColorSelectorName", &numbered("ebyStyle236")},
    {"styleEbyBrandMappingButton", &numbered("ebyStyle194")},
    {"styleEbyBrandMappingPlainSelected", &numbered("ebyStyle197")},
    // Home and main-menu panels, the status-bar column, embossed advisor tiles, stitch-out progress bars.
    {"styleEbyHomeFolderBig", &numbered("ebyStyle168")},
    {"styleEbyHomeStitchOutAlternate02", &numbered("ebyStyle169")},
    {"styleEbyHomeEditSmall", &numbered("ebyStyle248")},
    {"styleEbyHomeEditBigRaster", &numbered("ebyStyle249")},
    {"styleEbyMainMenuEmbroideryEdit", &numbered("ebyStyle189")},
    {"styleEbyIDialogSmallPanelRaster", &numbered("ebyStyle191")},
    {"styleEbyStatusBarTextButton", &numbered("ebyStyle210")},
    {"styleEbyStatusBarPresserFoot", &numbered("ebyStyle211")},
    {"styleEbyStatusBarHoop", &numbered("ebyStyle212")},
    {"styleEbyStatusBarPictureSlot", &numbered("ebyStyle213")},
    {"styleEbyStatusBarAlert", &numbered("ebyStyle280")},
    {"styleEbyWhiteTextFont1", &numbered("ebyStyle209")},
    {"styleEbyExclamation", &numbered("ebyStyle172")},
    {"styleEbyEmbossColorPen", &numbered("ebyStyle170")},
    {"styleEbyEmbossAdvisorThread", &numbered("ebyStyle171")},
    {"styleEbyEmbossAdvisorLowerThread", &numbered("ebyStyle175")},
    {"styleEbyEmbossAdvisorStabilizer", &numbered("ebyStyle180")},
    {"styleEbyEmbossAdvisorStabilizerUnderneath", &numbered("ebyStyle181")},
    {"styleEbyEmbossAdvisorAdhesive", &numbered("ebyStyle186")},
    {"styleEbyEmbossAdvisorStarch", &numbered("ebyStyle188")},
    {"styleEbyEmbossGemline", &numbered("ebyStyle281")},
    {"styleEbyMoreMiniCorner", &numbered("ebyStyle176")},
    {"styleEbyProgressBarSmall", &numbered("ebyStyle173")},
    {"styleEbyProgressBarBig", &numbered("ebyStyle177")},
    {"styleEbyProgressBarBigFramed", &numbered("ebyStyle178")},
    // Breadcrumbs of the navigation bar, stop-layer type icons and size labels.
    {"styleEbyBreadcrumbSequenceControl", &numbered("ebyStyle174")},
    {"styleEbyBreadcrumbChangeStitchType", &numbered("ebyStyle184")},
    {"styleEbyBreadcrumbMore", &numbered("ebyStyle185")},
    {"styleEbyBreadcrumbEndlessEmbroidery", &numbered("ebyStyle187")},
    {"styleEbyBreadcrumbFirstColor", &numbered("ebyStyle193")},
    {"styleEbyBreadcrumbFirstThreadTension", &numbered("ebyStyle272")},
    {"styleEbyBreadcrumbNeedleReminder", &numbered("ebyStyle203")},
    {"styleEbyBreadcrumbColorPen", &numbered("ebyStyle255")},
    {"styleEbyBreadcrumbFolderEmbroidery", &numbered("ebyStyle204")},
    {"styleEbyBreadcrumbFolderAlphabets", &numbered("ebyStyle205")},
    {"styleEbyBreadcrumbFolderSewing", &numbered("ebyStyle206")},
    {"styleEbyBreadcrumbFolderPersonal", &numbered("ebyStyle207")},
    {"styleEbyBreadcrumbFolder", &numbered("ebyStyle208")},
    {"styleEbyBreadcrumbFolderEmbroideryInset", &numbered("ebyStyle237")},
    {"styleEbyBreadcrumbFolderAlphabetsInset", &numbered("ebyStyle238")},
    {"styleEbyBreadcrumbFolderSewingInset", &numbered("ebyStyle239")},
    {"styleEbyBreadcrumbFolderPersonalInset", &numbered("ebyStyle240")},
    {"styleEbyBreadcrumbFolderInset", &numbered("ebyStyle241")},
    {"styleEbyStopLayerIcon10_005_01", &numbered("ebyStyle287")},
    {"styleEbyStopLayerIcon10_009_01", &numbered("ebyStyle288")},
    {"styleEbyStopLayerIcon10_009_02", &numbered("ebyStyle289")},
    {"styleEbyStopLayerIcon10_009_03", &numbered("ebyStyle290")},
    {"styleEbyStopLayerIcon10_009_04", &numbered("ebyStyle291")},
    {"styleEbyStopLayerIcon10_006_01", &numbered("ebyStyle292")},
    {"styleEbyStopLayerSizeSS6", &numbered("ebyStyle293")},
    {"styleEbyStopLayerSizeSS10", &numbered("ebyStyle294")},
    {"styleEbyStopLayerSizeSS12", &numbered("ebyStyle295")},
    {"styleEbyStopLayerSizeSS16", &numbered("ebyStyle296")},
    {"styleEbyStopLayerIcon10_024_01", &numbered("ebyStyle297")},
    {"styleEbyStopLayerIcon10_023_01", &numbered("ebyStyle298")},
    {"styleEbyStopLayerCouching", &numbered("ebyStyle299")},
    // I-dialog buttons: regular ones with and without icon, toggles, small buttons, SAA action buttons.
    {"styleEbyRegularButtonIcon06_042_02", &numbered("ebyStyle232")},
    {"styleEbyRegularButtonIcon10_011_01", &numbered("ebyStyle233")},
    {"styleEbyRegularButtonIcon10_018_01", &numbered("ebyStyle234")},
    {"styleEbyRegularButtonIcon10_020_01", &numbered("ebyStyle286")},
    {"styleEbyRegularButtonIcon06_031_01", &numbered("ebyStyle271")},
    {"styleEbyRegularButtonPlain", &numbered("ebyStyle285")},
    {"styleEbyRegularToggleIcon06_054_05", &numbered("ebyStyle267")},
    {"styleEbyRegularToggleIcon06_054_06", &numbered("ebyStyle268")},
    {"styleEbyRegularToggleIcon06_054_07", &numbered("ebyStyle270")},
    {"styleEbyRegularToggleIcon06_054_08", &numbered("ebyStyle269")},
    {"styleEbySmallButtonIcon06_052_01", &numbered("ebyStyle218")},
    {"styleEbySmallButtonIcon10_008_01", &numbered("ebyStyle219")},
    {"styleEbyConfirmationBigIcon10_008_01", &numbered("ebyStyle216")},
    {"styleEbySmallButtonTextIcon06_052_01", &numbered("ebyStyle235")},
    {"styleEbySmallValueButtonIcon06_069_02", &numbered("ebyStyle201")},
    {"styleEbySaaButtonNormal", &numbered("ebyStyle190")},
    {"styleEbySaaButtonPressed", &numbered("ebyStyle192")},
    {"styleEbySaaWindowUp", &numbered("ebyStyle250")},
    {"styleEbySaaWindowDown", &numbered("ebyStyle251")},
    {"styleEbySaaRedo", &numbered("ebyStyle308")},
    // Value dials, minus and plus toggles and their placeholders, setup toggles, basic settings, the switch.
    {"styleEbyValueDialIcon06_068_01", &numbered("ebyStyle199")},
    {"styleEbyValueDialIcon06_069_01", &numbered("ebyStyle200")},
    {"styleEbyValueDialBigTop", &numbered("ebyStyle303")},
    {"styleEbyValueDialBigTopDisabled", &numbered("ebyStyle301")},
    {"styleEbyValueToggleMinus", &numbered("ebyStyle304")},
    {"styleEbyValueTogglePlus", &numbered("ebyStyle305")},
    {"styleEbyValueToggleMinusDisabled", &numbered("ebyStyle300")},
    {"styleEbyValueTogglePlusDisabled", &numbered("ebyStyle302")},
    {"styleEbySetupTogglePlus", &numbered("ebyStyle242")},
    {"styleEbySetupToggleMinus", &numbered("ebyStyle244")},
    {"styleEbySetupBasicSettingsIcon06_048_01", &numbered("ebyStyle243")},
    {"styleEbySetupBasicSettingsIcon06_049_01", &numbered("ebyStyle245")},
    {"styleEbySwitch", &numbered("ebyStyle183")},
    {"styleEbyIcon06_037_01Alternate", &numbered("ebyStyle182")},
    // Number keyboard, paging buttons and their label, big previous and next buttons, scroll-up pictures.
    {"styleEbyKeyDigit1", &numbered("ebyStyle221")},
    {"styleEbyKeyDigit2", &numbered("ebyStyle222")},
    {"styleEbyKeyDigit3", &numbered("ebyStyle223")},
    {"styleEbyKeyDigit4", &numbered("ebyStyle224")},
    {"styleEbyKeyDigit5", &numbered("ebyStyle225")},
    {"styleEbyKeyDigit6", &numbered("ebyStyle226")},
    {"styleEbyKeyDigit7", &numbered("ebyStyle227")},
    {"styleEbyKeyDigit8", &numbered("ebyStyle228")},
    {"styleEbyKeyDigit9", &numbered("ebyStyle229")},
    {"styleEbyKeyDigit0", &numbered("ebyStyle230")},
    {"styleEbyKeyDeleteSmall", &numbered("ebyStyle220")},
    {"styleEbyNumberInputField", &numbered("ebyStyle231")},
    {"styleEbyPagingNext", &numbered("ebyStyle252")},
    {"styleEbyPagingPrev", &numbered("ebyStyle254")},
    {"styleEbyPagingLabel", &numbered("ebyStyle253")},
    {"styleEbyPagingBigNextFramed", &numbered("ebyStyle262")},
    {"styleEbyPagingBigPrevFramed", &numbered("ebyStyle263")},
    {"styleEbyPagingBigNext", &numbered("ebyStyle264")},
    {"styleEbyPagingBigPrev", &numbered("ebyStyle266")},
    {"styleEbyPagingCentreIcon10_025_01", &numbered("ebyStyle265")},
    {"styleEbyScrollUpCentred", &numbered("ebyStyle246")},
    {"styleEbyScrollUpTop", &numbered("ebyStyle247")},
    // Hoop and needle selection, the recommended presser foot, pattern buttons, text panels, plain frames.
    {"styleEbyHoopSelectionButton", &numbered("ebyStyle202")},
    {"styleEbyMiddleHoopBigBusy", &numbered("ebyStyle214")},
    {"styleEbyMiddleHoopBig", &numbered("ebyStyle215")},
    {"styleEbyNeedleSelectionFramed", &numbered("ebyStyle276")},
    {"styleEbyNeedleSelection", &numbered("ebyStyle277")},
    {"styleEbyPresserFootRecommended", &numbered("ebyStyle278")},
    {"styleEbyPatternButtonFolder", &numbered("ebyStyle279")},
    {"styleEbyPatternButtonBoldSelected", &numbered("ebyStyle282")},
    {"styleEbyPatternButtonDimmedSelected", &numbered("ebyStyle283")},
    {"styleEbyPatternButtonLeftText", &numbered("ebyStyle306")},
    {"styleEbyPatternTextPanel", &numbered("ebyStyle284")},
    {"styleEbyWhiteTextBox", &numbered("ebyStyle217")},
    {"styleEbyDebugPanel", &numbered("ebyStyle275")},
    {"styleEbyTextFont5ThreeStatesFramed", &numbered("ebyStyle307")},
    {"styleEbyThinFrameSelectedFlat", &numbered("ebyStyle179")},
    {"styleEbyGreyFrameLine", &numbered("ebyStyle273")},
    // I-dialog buttons with icon or arrow, small buttons with icon or text.
    {"styleEbyRegularButtonIcon06_042_01", &numbered("ebyStyle392")},
    {"styleEbyRegularButtonIcon06_040_01", &numbered("ebyStyle393")},
    {"styleEbyRegularButtonIcon06_002_01", &numbered("ebyStyle394")},
    {"styleEbyRegularButtonIcon06_003_01", &numbered("ebyStyle395")},
    {"styleEbyRegularButtonIcon06_041_01", &numbered("ebyStyle396")},
    {"styleEbyRegularButtonIcon06_038_01", &numbered("ebyStyle423")},
    {"styleEbyRegularButtonIcon06_067_01", &numbered("ebyStyle424")},
    {"styleEbyRegularButtonIcon06_020_01", &numbered("ebyStyle426")},
    {"styleEbyRegularButtonIcon18_024_02", &numbered("ebyStyle425")},
    {"styleEbyRegularButtonIcon18_024_02PressedIcon", &numbered("ebyStyle379")},
    {"styleEbyRegularButtonIcon18_025_02", &numbered("ebyStyle380")},
    {"styleEbyRegularButtonIcon18_015_02", &numbered("ebyStyle400")},
    {"styleEbyRegularButtonTextIcon06_052_01", &numbered("ebyStyle397")},
    {"styleEbyRegularButtonTextIcon06_010_01", &numbered("ebyStyle398")},
    {"styleEbyRegularButtonTextIcon06_019_01", &numbered("ebyStyle399")},
    {"styleEbyRegularButtonTextIcon06_037_01", &numbered("ebyStyle401")},
    {"styleEbyRegularButtonArrowUp", &numbered("ebyStyle377")},
    {"styleEbyRegularButtonArrowDown", &numbered("ebyStyle378")},
    {"styleEbyRegularButtonIcon06_020_01Disabled", &numbered("ebyStyle414")},
    {"styleEbySmallButtonIcon06_031_02", &numbered("ebyStyle374")},
    {"styleEbySmallButtonTextPlus90Degrees", &numbered("ebyStyle376")},
    {"styleEbySmallButtonTextAlternate", &numbered("ebyStyle365")},
    // Value-edit dials and toggles, the labels and choices of the thread-tension offset page.
    {"styleEbyValueDialBoth", &numbered("ebyStyle317")},
    {"styleEbyValueDialBigTopPlain", &numbered("ebyStyle372")},
    {"styleEbyValueDialBigBottom", &numbered("ebyStyle373")},
    {"styleEbyValueDialBigBoth", &numbered("ebyStyle375")},
    {"styleEbyValueDialBottomBigNormal", &numbered("ebyStyle415")},
    {"styleEbyValueToggleSmallMinus", &numbered("ebyStyle318")},
    {"styleEbyValueToggleSmallPlus", &numbered("ebyStyle319")},
    {"styleEbyValueDialSetupOverride", &numbered("ebyStyle358")},
    {"styleEbyValueDialIcon06_070_01", &numbered("ebyStyle385")},
    {"styleEbyValueDialIcon06_070_01DisabledIcon", &numbered("ebyStyle384")},
    {"styleEbyTextSetupOffset", &numbered("ebyStyle321")},
    {"styleEbyTextServiceOffset", &numbered("ebyStyle322")},
    {"styleEbyTextVxkTTension", &numbered("ebyStyle323")},
    {"styleEbyThreadTypeNormal", &numbered("ebyStyle360")},
    {"styleEbyThreadTypeMetallic", &numbered("ebyStyle361")},
    {"styleEbyThreadTypeTwo", &numbered("ebyStyle362")},
    {"styleEbyThreadTypeThree", &numbered("ebyStyle363")},
    {"styleEbyThreadTypeFour", &numbered("ebyStyle364")},
    {"styleEbyTextSpecialThreadType", &numbered("ebyStyle324")},
    {"styleEbyTextDecIncAllOffsets", &numbered("ebyStyle320")},
    {"styleEbyOffsetValueDisplay", &numbered("ebyStyle386")},
    {"styleEbyTextLeftFont5TwoStates", &numbered("ebyStyle359")},
    // Status-bar cells: thread-tension cards, text cards, feed dog, bobbin.
    {"styleEbyStatusBarThreadTensionAlternate10", &numbered("ebyStyle329")},
    {"styleEbyStatusBarThreadTensionAlternate09", &numbered("ebyStyle330")},
    {"styleEbyStatusBarThreadTensionAlternate08", &numbered("ebyStyle331")},
    {"styleEbyStatusBarThreadTensionAlternate07", &numbered("ebyStyle332")},
    {"styleEbyStatusBarThreadTensionAlternate06", &numbered("ebyStyle333")},
    {"styleEbyStatusBarThreadTensionAlternate05", &numbered("ebyStyle334")},
    {"styleEbyStatusBarThreadTensionAlternate04", &numbered("ebyStyle335")},
    {"styleEbyStatusBarThreadTensionAlternate03", &numbered("ebyStyle336")},
    {"styleEbyStatusBarThreadTensionAlternate02", &numbered("ebyStyle337")},
    {"styleEbyStatusBarThreadTensionAlternate", &numbered("ebyStyle338")},
    {"styleEbyStatusBarTextZeroMmGrey", &numbered("ebyStyle388")},
    {"styleEbyStatusBarTextZeroMmYellow", &numbered("ebyStyle419")},
    {"styleEbyStatusBarTextFivePointFiveMmGrey", &numbered("ebyStyle418")},
    {"styleEbyStatusBarTextFivePointFiveMmYellow", &numbered("ebyStyle422")},
    {"styleEbyStatusBarTextNineMmGrey", &numbered("ebyStyle421")},
    {"styleEbyStatusBarTextPunch", &numbered("ebyStyle389")},
    {"styleEbyStatusBarTextCut", &numbered("ebyStyle420")},
    {"styleEbyStatusBarFeedDog", &numbered("ebyStyle339")},
    {"styleEbyStatusBarBobbinButton", &numbered("ebyStyle340")},
    {"styleEbyStatusBarBobbinForeground", &numbered("ebyStyle390")},
    {"styleEbyStatusBarBobbinPanel", &numbered("ebyStyle412")},
    {"styleEbyStatusBarBobbinAlternate", &numbered("ebyStyle413")},
    // Tool bar (undo, magnification, 3-D action window, information panels) and single page buttons.
    {"styleEbySaaZoomIn", &numbered("ebyStyle343")},
    {"styleEbySaaEmbroideryZoomIn", &numbered("ebyStyle347")},
    {"styleEbySaaEmbroideryZoomOut", &numbered("ebyStyle391")},
    {"styleEbySaaEmbroideryPan", &numbered("ebyStyle345")},
    {"styleEbySaaEmbroideryMove", &numbered("ebyStyle346")},
    {"styleEbySaaInfoTime", &numbered("ebyStyle310")},
    {"styleEbySaaInfoTimeBackgroundLeft", &numbered("ebyStyle311")},
    {"styleEbySaaInfoSize", &numbered("ebyStyle344")},
    {"styleEbySaaUndo", &numbered("ebyStyle309")},
    {"styleEbySaaActionWindow3D", &numbered("ebyStyle348")},
    {"styleEbySaaActionWindow3DAddLayer", &numbered("ebyStyle349")},
    {"styleEbyColorWheelButton", &numbered("ebyStyle312")},
    {"styleEbyConnectButton", &numbered("ebyStyle416")},
    {"styleEbyConnectButtonInverted", &numbered("ebyStyle417")},
    {"styleEbyPatternEmbroideryButton", &numbered("ebyStyle341")},
    {"styleEbyCloseButtonAlert", &numbered("ebyStyle429")},
    {"styleEbyNeedleReminderButton", &numbered("ebyStyle387")},
    {"styleEbyStitchPlateButton", &numbered("ebyStyle326")},
    {"styleEbyStitchPlateButtonWhiteLine", &numbered("ebyStyle325")},
    {"styleEbyPresserFootButton", &numbered("ebyStyle327")},
    {"styleEbyPresserFootPicture", &numbered("ebyStyle328")},
    {"styleEbyAdvisorButton", &numbered("ebyStyle435")},
    // Following breadcrumbs with icon, embossed tiles, the first advisor breadcrumb, more and delete marks.
    {"styleEbyBreadcrumbMoveMotif", &numbered("ebyStyle350")},
    {"styleEbyBreadcrumbMultiDirectionalSewing", &numbered("ebyStyle351")},
    {"styleEbyBreadcrumbRescaleMotifProportionally", &numbered("ebyStyle352")},
    {"styleEbyBreadcrumbRearrange", &numbered("ebyStyle353")},
    {"styleEbyBreadcrumbGroup", &numbered("ebyStyle354")},
    {"styleEbyBreadcrumbLetterManipulation", &numbered("ebyStyle355")},
    {"styleEbyEmbossBladeline", &numbered("ebyStyle366")},
    {"styleEbyEmbossPunchwork", &numbered("ebyStyle411")},
    {"styleEbyEmbossAdvisorNeedle", &numbered("ebyStyle409")},
    {"styleEbyBreadcrumbFirstAdvisorPanel", &numbered("ebyStyle430")},
    {"styleEbyBreadcrumbFirstAdvisor", &numbered("ebyStyle432")},
    {"styleEbyBreadcrumbFollowPlain", &numbered("ebyStyle433")},
    {"styleEbyMoreMiniButton", &numbered("ebyStyle410")},
    {"styleEbyBanderoleDeleteIcon", &numbered("ebyStyle342")},
    // Stop-layer type cards and size labels, stop-layer texts, thread-information icons, the colour selector.
    {"styleEbyStopLayerIcon10_009_01Centred", &numbered("ebyStyle313")},
    {"styleEbyStopLayerIcon10_009_02Centred", &numbered("ebyStyle314")},
    {"styleEbyStopLayerIcon10_009_03Centred", &numbered("ebyStyle402")},
    {"styleEbyStopLayerIcon10_009_04Centred", &numbered("ebyStyle403")},
    {"styleEbyStopLayerIcon10_006_01Centred", &numbered("ebyStyle315")},
    {"styleEbyStopLayerCouchingNoFrame", &numbered("ebyStyle408")},
    {"styleEbyIcon06_045_01", &numbered("ebyStyle367")},
    {"styleEbyIcon06_045_02", &numbered("ebyStyle368")},
    {"styleEbyStopLayerSizeSS6High", &numbered("ebyStyle404")},
    {"styleEbyStopLayerSizeSS10High", &numbered("ebyStyle405")},
    {"styleEbyStopLayerSizeSS12High", &numbered("ebyStyle316")},
    {"styleEbyStopLayerSizeSS12HighLeft", &numbered("ebyStyle406")},
    {"styleEbyStopLayerSizeSS16High", &numbered("ebyStyle407")},
    {"styleEbyTextLeftWhiteFont1", &numbered("ebyStyle369")},
    {"styleEbyTextLeftBlackFont1", &numbered("ebyStyle370")},
    {"styleEbyTextCentredBlackFont1", &numbered("ebyStyle371")},
    {"styleEbyColorSelectorEntryNumbered", &numbered("ebyStyle356")},
    {"styleEbyColorSelectorEntry", &numbered("ebyStyle357")},
    {"styleEbyColorSelectorNameMedium", &numbered("ebyStyle381")},
    {"styleEbyColorSelectorNameBig", &numbered("ebyStyle383")},
    {"styleEbyColorSelectorColorSwitch", &numbered("ebyStyle382")},
    // Full-screen page backgrounds.
    {"styleEbyScreenSetupRaster", &numbered("ebyStyle427")},
    {"styleEbyScreenSetupThinFrame", &numbered("ebyStyle428")},
    {"styleEbyScreenSetupWhite", &numbered("ebyStyle436")},
    {"styleEbyScreenSetupForegroundWhite", &numbered("ebyStyle434")},
    {"styleEbyScreenTutorial", &numbered("ebyStyle439")},
    {"styleEbyScreenColorAlternate", &numbered("ebyStyle437")},
    {"styleEbyScreenHourglass", &numbered("ebyStyle438")},
};

// The look of that second name; a name the map lacks does not compile.
consteval const SLook& named(std::string_view name)
{
    for (const SLookAlias& alias : kNames) {
        if (name == alias.name) {
            return *alias.look;
        }
    }
    throw std::invalid_argument("no look of that second name");
}

}  // namespace

std::span<const SLook> embroideryLooks()
{
    return kLooks;
}

std::span<const SLookAlias> embroideryLookNames()
{
    return kNames;
}

void ebyStyle001(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[0]);
}

void ebyStyle002(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[1]);
}

void ebyStyle003(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[2]);
}

void ebyStyle004(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[3]);
}

void ebyStyle005(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[4]);
}

void ebyStyle006(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[5]);
}

void ebyStyle007(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[6]);
}

void ebyStyle008(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[7]);
}

void ebyStyle009(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[8]);
}

void ebyStyle010(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[9]);
}

void ebyStyle011(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[10]);
}

void ebyStyle012(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[11]);
}

void ebyStyle013(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[12]);
}

void ebyStyle014(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[13]);
}

void ebyStyle015(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[14]);
}

void ebyStyle016(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[15]);
}

void ebyStyle017(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[16]);
}

void ebyStyle018(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[17]);
}

void ebyStyle019(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[18]);
}

void ebyStyle020(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[19]);
}

void ebyStyle021(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[20]);
}

void ebyStyle022(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[21]);
}

void ebyStyle023(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[22]);
}

void ebyStyle024(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[23]);
}

void ebyStyle025(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[24]);
}

void ebyStyle026(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[25]);
}

void ebyStyle027(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[26]);
}

void ebyStyle028(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[27]);
}

void ebyStyle029(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[28]);
}

void ebyStyle030(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[29]);
}

void ebyStyle031(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[30]);
}

void ebyStyle032(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[31]);
}

void ebyStyle033(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[32]);
}

void ebyStyle034(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[33]);
}

void ebyStyle035(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[34]);
}

void ebyStyle036(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[35]);
}

void ebyStyle037(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[36]);
}

void ebyStyle038(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[37]);
}

void ebyStyle039(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[38]);
}

void ebyStyle040(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[39]);
}

void ebyStyle041(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[40]);
}

void ebyStyle042(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[41]);
}

void ebyStyle043(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[42]);
}

void ebyStyle044(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[43]);
}

void ebyStyle045(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[44]);
}

void ebyStyle046(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[45]);
}

void ebyStyle047(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[46]);
}

void ebyStyle048(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[47]);
}

void ebyStyle049(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[48]);
}

void ebyStyle050(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[49]);
}

void ebyStyle051(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[50]);
}

void ebyStyle052(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[51]);
}

void ebyStyle053(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[52]);
}

void ebyStyle054(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[53]);
}

void ebyStyle055(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[54]);
}

void ebyStyle056(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[55]);
}

void ebyStyle057(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[56]);
}

void ebyStyle058(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[57]);
}

void ebyStyle059(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[58]);
}

void ebyStyle060(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[59]);
}

void ebyStyle061(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[60]);
}

void ebyStyle062(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[61]);
}

void ebyStyle063(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[62]);
}

void ebyStyle064(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[63]);
}

void ebyStyle065(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[64]);
}

void ebyStyle066(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[65]);
}

void ebyStyle067(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[66]);
}

void ebyStyle068(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[67]);
}

void ebyStyle069(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[68]);
}

void ebyStyle070(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[69]);
}

void ebyStyle071(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[70]);
}

void ebyStyle072(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[71]);
}

void ebyStyle073(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[72]);
}

void ebyStyle074(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[73]);
}

void ebyStyle075(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[74]);
}

void ebyStyle076(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[75]);
}

void ebyStyle077(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[76]);
}

void ebyStyle078(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[77]);
}

void ebyStyle079(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[78]);
}

void ebyStyle080(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[79]);
}

void ebyStyle081(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[80]);
}

void ebyStyle082(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[81]);
}

void ebyStyle083(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[82]);
}

void ebyStyle084(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[83]);
}

void ebyStyle085(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[84]);
}

void ebyStyle086(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[85]);
}

void ebyStyle087(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[86]);
}

void ebyStyle088(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[87]);
}

void ebyStyle089(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[88]);
}

void ebyStyle090(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[89]);
}

void ebyStyle091(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[90]);
}

void ebyStyle092(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[91]);
}

void ebyStyle093(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[92]);
}

void ebyStyle094(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[93]);
}

void ebyStyle095(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[94]);
}

void ebyStyle096(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[95]);
}

void ebyStyle097(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[96]);
}

void ebyStyle098(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[97]);
}

void ebyStyle099(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[98]);
}

void ebyStyle100(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[99]);
}

void ebyStyle101(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[100]);
}

void ebyStyle102(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[101]);
}

void ebyStyle103(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[102]);
}

void ebyStyle104(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[103]);
}

void ebyStyle105(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[104]);
}

void ebyStyle106(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[105]);
}

void ebyStyle107(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[106]);
}

void ebyStyle108(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[107]);
}

void ebyStyle109(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[108]);
}

void ebyStyle110(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[109]);
}

void ebyStyle111(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[110]);
}

void ebyStyle112(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[111]);
}

void ebyStyle113(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[112]);
}

void ebyStyle114(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[113]);
}

void ebyStyle115(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[114]);
}

void ebyStyle116(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[115]);
}

void ebyStyle117(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[116]);
}

void ebyStyle118(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[117]);
}

void ebyStyle119(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[118]);
}

void ebyStyle120(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[119]);
}

void ebyStyle121(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[120]);
}

void ebyStyle122(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[121]);
}

void ebyStyle123(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[122]);
}

void ebyStyle124(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[123]);
}

void ebyStyle125(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[124]);
}

void ebyStyle126(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[125]);
}

void ebyStyle127(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[126]);
}

void ebyStyle128(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[127]);
}

void ebyStyle129(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[128]);
}

void ebyStyle130(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[129]);
}

void ebyStyle131(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[130]);
}

void ebyStyle132(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[131]);
}

void ebyStyle133(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[132]);
}

void ebyStyle134(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[133]);
}

void ebyStyle135(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[134]);
}

void ebyStyle136(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[135]);
}

void ebyStyle137(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[136]);
}

void ebyStyle138(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[137]);
}

void ebyStyle139(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[138]);
}

void ebyStyle140(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[139]);
}

void ebyStyle141(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[140]);
}

void ebyStyle142(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[141]);
}

void ebyStyle143(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[142]);
}

void ebyStyle144(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[143]);
}

void ebyStyle145(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[144]);
}

void ebyStyle146(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[145]);
}

void ebyStyle147(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[146]);
}

void ebyStyle148(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[147]);
}

void ebyStyle149(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[148]);
}

void ebyStyle150(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[149]);
}

void ebyStyle151(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[150]);
}

void ebyStyle152(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[151]);
}

void ebyStyle153(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[152]);
}

void ebyStyle154(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[153]);
}

void ebyStyle155(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[154]);
}

void ebyStyle156(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[155]);
}

void ebyStyle157(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[156]);
}

void ebyStyle158(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[157]);
}

void ebyStyle159(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[158]);
}

void ebyStyle160(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[159]);
}

void ebyStyle161(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[160]);
}

void ebyStyle162(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[161]);
}

void ebyStyle163(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[162]);
}

void ebyStyle164(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[163]);
}

void ebyStyle165(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[164]);
}

void ebyStyle166(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[165]);
}

void ebyStyle167(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[166]);
}

void ebyStyle168(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[167]);
}

void ebyStyle169(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[168]);
}

void ebyStyle170(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[169]);
}

void ebyStyle171(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[170]);
}

void ebyStyle172(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[171]);
}

void ebyStyle173(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[172]);
}

void ebyStyle174(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[173]);
}

void ebyStyle175(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[174]);
}

void ebyStyle176(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[175]);
}

void ebyStyle177(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[176]);
}

void ebyStyle178(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[177]);
}

void ebyStyle179(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[178]);
}

void ebyStyle180(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[179]);
}

void ebyStyle181(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[180]);
}

void ebyStyle182(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[181]);
}

void ebyStyle183(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[182]);
}

void ebyStyle184(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[183]);
}

void ebyStyle185(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[184]);
}

void ebyStyle186(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[185]);
}

void ebyStyle187(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[186]);
}

void ebyStyle188(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[187]);
}

void ebyStyle189(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[188]);
}

void ebyStyle190(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[189]);
}

void ebyStyle191(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[190]);
}

void ebyStyle192(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[191]);
}

void ebyStyle193(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[192]);
}

void ebyStyle194(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[193]);
}

void ebyStyle195(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[194]);
}

void ebyStyle196(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[195]);
}

void ebyStyle197(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[196]);
}

void ebyStyle198(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[197]);
}

void ebyStyle199(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[198]);
}

void ebyStyle200(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[199]);
}

void ebyStyle201(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[200]);
}

void ebyStyle202(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[201]);
}

void ebyStyle203(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[202]);
}

void ebyStyle204(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[203]);
}

void ebyStyle205(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[204]);
}

void ebyStyle206(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[205]);
}

void ebyStyle207(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[206]);
}

void ebyStyle208(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[207]);
}

void ebyStyle209(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[208]);
}

void ebyStyle210(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[209]);
}

void ebyStyle211(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[210]);
}

void ebyStyle212(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[211]);
}

void ebyStyle213(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[212]);
}

void ebyStyle214(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[213]);
}

void ebyStyle215(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[214]);
}

void ebyStyle216(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[215]);
}

void ebyStyle217(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[216]);
}

void ebyStyle218(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[217]);
}

void ebyStyle219(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[218]);
}

void ebyStyle220(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[219]);
}

void ebyStyle221(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[220]);
}

void ebyStyle222(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[221]);
}

void ebyStyle223(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[222]);
}

void ebyStyle224(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[223]);
}

void ebyStyle225(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[224]);
}

void ebyStyle226(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[225]);
}

void ebyStyle227(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[226]);
}

void ebyStyle228(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[227]);
}

void ebyStyle229(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[228]);
}

void ebyStyle230(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[229]);
}

void ebyStyle231(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[230]);
}

void ebyStyle232(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[231]);
}

void ebyStyle233(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[232]);
}

void ebyStyle234(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[233]);
}

void ebyStyle235(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[234]);
}

void ebyStyle236(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[235]);
}

void ebyStyle237(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[236]);
}

void ebyStyle238(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[237]);
}

void ebyStyle239(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[238]);
}

void ebyStyle240(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[239]);
}

void ebyStyle241(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[240]);
}

void ebyStyle242(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[241]);
}

void ebyStyle243(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[242]);
}

void ebyStyle244(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[243]);
}

void ebyStyle245(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[244]);
}

void ebyStyle246(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[245]);
}

void ebyStyle247(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[246]);
}

void ebyStyle248(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[247]);
}

void ebyStyle249(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[248]);
}

void ebyStyle250(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[249]);
}

void ebyStyle251(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[250]);
}

void ebyStyle252(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[251]);
}

void ebyStyle253(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[252]);
}

void ebyStyle254(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[253]);
}

void ebyStyle255(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[254]);
}

void ebyStyle256(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[255]);
}

void ebyStyle257(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[256]);
}

void ebyStyle258(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[257]);
}

void styleWhiteFillThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[258]);
}

void ebyStyle260(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[259]);
}

void ebyStyle261(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[260]);
}

void ebyStyle262(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[261]);
}

void ebyStyle263(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[262]);
}

void ebyStyle264(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[263]);
}

void ebyStyle265(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[264]);
}

void ebyStyle266(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[265]);
}

void ebyStyle267(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[266]);
}

void ebyStyle268(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[267]);
}

void ebyStyle269(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[268]);
}

void ebyStyle270(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[269]);
}

void ebyStyle271(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[270]);
}

void ebyStyle272(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[271]);
}

void ebyStyle273(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[272]);
}

void ebyStyle274(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[273]);
}

void ebyStyle275(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[274]);
}

void ebyStyle276(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[275]);
}

void ebyStyle277(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[276]);
}

void ebyStyle278(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[277]);
}

void ebyStyle279(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[278]);
}

void ebyStyle280(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[279]);
}

void ebyStyle281(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[280]);
}

void ebyStyle282(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[281]);
}

void ebyStyle283(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[282]);
}

void ebyStyle284(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[283]);
}

void ebyStyle285(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[284]);
}

void ebyStyle286(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[285]);
}

void ebyStyle287(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[286]);
}

void ebyStyle288(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[287]);
}

void ebyStyle289(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[288]);
}

void ebyStyle290(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[289]);
}

void ebyStyle291(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[290]);
}

void ebyStyle292(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[291]);
}

void ebyStyle293(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[292]);
}

void ebyStyle294(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[293]);
}

void ebyStyle295(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[294]);
}

void ebyStyle296(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[295]);
}

void ebyStyle297(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[296]);
}

void ebyStyle298(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[297]);
}

void ebyStyle299(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[298]);
}

void ebyStyle300(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[299]);
}

void ebyStyle301(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[300]);
}

void ebyStyle302(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[301]);
}

void ebyStyle303(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[302]);
}

void ebyStyle304(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[303]);
}

void ebyStyle305(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[304]);
}

void ebyStyle306(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[305]);
}

void ebyStyle307(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[306]);
}

void ebyStyle308(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[307]);
}

void ebyStyle309(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[308]);
}

void ebyStyle310(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[309]);
}

void ebyStyle311(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[310]);
}

void ebyStyle312(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[311]);
}

void ebyStyle313(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[312]);
}

void ebyStyle314(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[313]);
}

void ebyStyle315(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[314]);
}

void ebyStyle316(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[315]);
}

void ebyStyle317(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[316]);
}

void ebyStyle318(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[317]);
}

void ebyStyle319(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[318]);
}

void ebyStyle320(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[319]);
}

void ebyStyle321(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[320]);
}

void ebyStyle322(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[321]);
}

void ebyStyle323(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[322]);
}

void ebyStyle324(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[323]);
}

void ebyStyle325(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[324]);
}

void ebyStyle326(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[325]);
}

void ebyStyle327(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[326]);
}

void ebyStyle328(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[327]);
}

void ebyStyle329(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[328]);
}

void ebyStyle330(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[329]);
}

void ebyStyle331(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[330]);
}

void ebyStyle332(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[331]);
}

void ebyStyle333(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[332]);
}

void ebyStyle334(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[333]);
}

void ebyStyle335(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[334]);
}

void ebyStyle336(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[335]);
}

void ebyStyle337(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[336]);
}

void ebyStyle338(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[337]);
}

void ebyStyle339(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[338]);
}

void ebyStyle340(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[339]);
}

void ebyStyle341(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[340]);
}

void ebyStyle342(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[341]);
}

void ebyStyle343(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[342]);
}

void ebyStyle344(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[343]);
}

void ebyStyle345(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[344]);
}

void ebyStyle346(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[345]);
}

void ebyStyle347(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[346]);
}

void ebyStyle348(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[347]);
}

void ebyStyle349(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[348]);
}

void ebyStyle350(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[349]);
}

void ebyStyle351(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[350]);
}

void ebyStyle352(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[351]);
}

void ebyStyle353(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[352]);
}

void ebyStyle354(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[353]);
}

void ebyStyle355(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[354]);
}

void ebyStyle356(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[355]);
}

void ebyStyle357(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[356]);
}

void ebyStyle358(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[357]);
}

void ebyStyle359(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[358]);
}

void ebyStyle360(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[359]);
}

void ebyStyle361(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[360]);
}

void ebyStyle362(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[361]);
}

void ebyStyle363(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[362]);
}

void ebyStyle364(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[363]);
}

void ebyStyle365(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[364]);
}

void ebyStyle366(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[365]);
}

void ebyStyle367(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[366]);
}

void ebyStyle368(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[367]);
}

void ebyStyle369(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[368]);
}

void ebyStyle370(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[369]);
}

void ebyStyle371(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[370]);
}

void ebyStyle372(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[371]);
}

void ebyStyle373(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[372]);
}

void ebyStyle374(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[373]);
}

void ebyStyle375(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[374]);
}

void ebyStyle376(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[375]);
}

void ebyStyle377(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[376]);
}

void ebyStyle378(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[377]);
}

void ebyStyle379(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[378]);
}

void ebyStyle380(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[379]);
}

void ebyStyle381(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[380]);
}

void ebyStyle382(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[381]);
}

void ebyStyle383(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[382]);
}

void ebyStyle384(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[383]);
}

void ebyStyle385(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[384]);
}

void ebyStyle386(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[385]);
}

void ebyStyle387(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[386]);
}

void ebyStyle388(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[387]);
}

void ebyStyle389(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[388]);
}

void ebyStyle390(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[389]);
}

void ebyStyle391(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[390]);
}

void ebyStyle392(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[391]);
}

void ebyStyle393(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[392]);
}

void ebyStyle394(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[393]);
}

void ebyStyle395(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[394]);
}

void ebyStyle396(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[395]);
}

void ebyStyle397(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[396]);
}

void ebyStyle398(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[397]);
}

void ebyStyle399(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[398]);
}

void ebyStyle400(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[399]);
}

void ebyStyle401(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[400]);
}

void ebyStyle402(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[401]);
}

void ebyStyle403(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[402]);
}

void ebyStyle404(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[403]);
}

void ebyStyle405(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[404]);
}

void ebyStyle406(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[405]);
}

void ebyStyle407(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[406]);
}

void ebyStyle408(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[407]);
}

void ebyStyle409(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[408]);
}

void ebyStyle410(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[409]);
}

void ebyStyle411(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[410]);
}

void ebyStyle412(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[411]);
}

void ebyStyle413(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[412]);
}

void ebyStyle414(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[413]);
}

void ebyStyle415(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[414]);
}

void ebyStyle416(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[415]);
}

void ebyStyle417(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[416]);
}

void ebyStyle418(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[417]);
}

void ebyStyle419(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[418]);
}

void ebyStyle420(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[419]);
}

void ebyStyle421(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[420]);
}

void ebyStyle422(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[421]);
}

void ebyStyle423(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[422]);
}

void ebyStyle424(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[423]);
}

void ebyStyle425(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[424]);
}

void ebyStyle426(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[425]);
}

void ebyStyle427(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[426]);
}

void ebyStyle428(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[427]);
}

void ebyStyle429(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[428]);
}

void ebyStyle430(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[429]);
}

void styleNormalFrame7(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[430]);
}

void ebyStyle432(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[431]);
}

void ebyStyle433(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[432]);
}

void ebyStyle434(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[433]);
}

void ebyStyle435(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[434]);
}

void ebyStyle436(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[435]);
}

void ebyStyle437(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[436]);
}

void ebyStyle438(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[437]);
}

void ebyStyle439(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[438]);
}

void styleEbyStatusBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarBackground"));
}

void styleEbyStatusBarAlertButtonThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarAlertButtonThin"));
}

void styleEbyStatusBarAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarAlertButton"));
}

void styleEbyStatusBarAlertButtonHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarAlertButtonHeld"));
}

void styleEbyStatusPanelPresserFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelPresserFootPressure"));
}

void styleEbyStatusPanelThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelThreadTension"));
}

void styleEbyStatusPanelNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelNeedle"));
}

void styleEbyStatusPanelFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelFeedDog"));
}

void styleEbyStatusPanelLowerBobbin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelLowerBobbin"));
}

void styleEbyStatusPanelPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelPresserFoot"));
}

void styleEbyStatusPanelPresserFootSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelPresserFootSelected"));
}

void styleEbyStatusPanelNeedleMatrix(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelNeedleMatrix"));
}

void styleEbyStatusPanelNeedleMatrix02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusPanelNeedleMatrix02"));
}

void styleEbyShadeThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyShadeThin"));
}

void styleEbyShade(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyShade"));
}

void styleEbyShadeHalf(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyShadeHalf"));
}

void styleEbyBreadcrumbFirstHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstHoop"));
}

void styleEbyBreadcrumbFirstFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstFolder"));
}

void styleEbyBreadcrumbFirstStitchOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstStitchOut"));
}

void styleEbyBreadcrumbFirstNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstNeedle"));
}

void styleEbyBreadcrumbFirstPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstPresserFoot"));
}

void styleEbyBreadcrumbFirstIDialog(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstIDialog"));
}

void styleEbyBreadcrumbFirstIDialogChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstIDialogChanged"));
}

void styleEbyBreadcrumbFollowCut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFollowCut"));
}

void styleEbyBreadcrumbMoreCentred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMoreCentred"));
}

void styleEbyBreadcrumbMoreOffset8(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMoreOffset8"));
}

void styleEbyBreadcrumbColorPenOffset11(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbColorPenOffset11"));
}

void styleEbyBreadcrumbMoveMotifFolderMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMoveMotifFolderMark"));
}

void styleEbyBreadcrumbNewMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbNewMotif"));
}

void styleEbyBreadcrumbSaveMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbSaveMotif"));
}

void styleEbyBreadcrumbDeleteMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbDeleteMotif"));
}

void styleEbyBreadcrumbCheckSize(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbCheckSize"));
}

void styleEbyBreadcrumbPositioning(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbPositioning"));
}

void styleEbyTechniqueIconEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconEmbroidery"));
}

void styleEbyTechniqueIconBladeline(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconBladeline"));
}

void styleEbyTechniqueIconBrushline(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconBrushline"));
}

void styleEbyTechniqueIconGemline(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconGemline"));
}

void styleEbyTechniqueIconApplique(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconApplique"));
}

void styleEbyTechniqueIconFreestandingLace(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconFreestandingLace"));
}

void styleEbyTechniqueIconQuilting(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconQuilting"));
}

void styleEbyTechniqueIconFringe(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconFringe"));
}

void styleEbyTechniqueIconTrapunto(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconTrapunto"));
}

void styleEbyTechniqueIconPuffy(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconPuffy"));
}

void styleEbyTechniqueIconPunchwork(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconPunchwork"));
}

void styleEbyTechniqueIconCouching(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTechniqueIconCouching"));
}

void styleEbyFabricIconFelt(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconFelt"));
}

void styleEbyFabricIconFeltShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconFeltShifted"));
}

void styleEbyFabricIconJeans(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconJeans"));
}

void styleEbyFabricIconJeansShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconJeansShifted"));
}

void styleEbyFabricIconHeavyKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconHeavyKnit"));
}

void styleEbyFabricIconHeavyWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconHeavyWoven"));
}

void styleEbyFabricIconHeavyWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconHeavyWovenShifted"));
}

void styleEbyFabricIconLace(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLace"));
}

void styleEbyFabricIconLeather(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLeather"));
}

void styleEbyFabricIconLightKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLightKnit"));
}

void styleEbyFabricIconLightKnitShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLightKnitShifted"));
}

void styleEbyFabricIconLightWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLightWoven"));
}

void styleEbyFabricIconLightWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconLightWovenShifted"));
}

void styleEbyFabricIconMediumKnit(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconMediumKnit"));
}

void styleEbyFabricIconMediumKnitShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconMediumKnitShifted"));
}

void styleEbyFabricIconMediumWoven(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconMediumWoven"));
}

void styleEbyFabricIconMediumWovenShifted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconMediumWovenShifted"));
}

void styleEbyFabricIconPile(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconPile"));
}

void styleEbyFabricIconTowelling(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFabricIconTowelling"));
}

void styleEbyHomeFolderSmallRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeFolderSmallRaster"));
}

void styleEbyHomeEditSmallRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeEditSmallRaster"));
}

void styleEbyHomeEditSmallThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeEditSmallThin"));
}

void styleEbyHomeStitchOutAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeStitchOutAlternate"));
}

void styleEbyHomeFolderBigLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeFolderBigLeft"));
}

void styleEbyHomeFolderBig02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeFolderBig02"));
}

void styleEbyHomeStitchOutBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeStitchOutBig"));
}

void styleEbyHomeStitchOutBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeStitchOutBigRaster"));
}

void styleEbyHomeStitchOutAlternate02Left(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeStitchOutAlternate02Left"));
}

void styleEbyHomeColorSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeColorSmall"));
}

void styleEbyHomeColorAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeColorAlternate"));
}

void styleEbyMainMenuEmbroideryColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryColor"));
}

void styleEbyMainMenuEmbroideryFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryFolder"));
}

void styleEbyMainMenuEmbroideryFolderDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryFolderDisabled"));
}

void styleEbyMainMenuEmbroideryStitchOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryStitchOut"));
}

void styleEbyMainMenuEmbroideryStitchOutDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryStitchOutDisabled"));
}

void styleEbyScreenRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenRaster"));
}

void styleEbyScreenPopup(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenPopup"));
}

void styleEbyHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHourglass"));
}

void styleEbyAnimation100(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyAnimation100"));
}

void styleEbyStartIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStartIcon"));
}

void styleEbyCardSameAsStitchOutStopped(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCardSameAsStitchOutStopped"));
}

void styleEbyCardDeleteDesignPersonalNote(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCardDeleteDesignPersonalNote"));
}

void styleEbyCardReadyToStart(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCardReadyToStart"));
}

void styleEbyCardDeprecated(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCardDeprecated"));
}

void styleEbyCardThreadChartNote(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCardThreadChartNote"));
}

void styleEbyTextNoModuleOrHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextNoModuleOrHoop"));
}

void styleEbyTextAttachModuleAndHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextAttachModuleAndHoop"));
}

void styleEbyEnduranceTestButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEnduranceTestButton"));
}

void styleEbyEnduranceTestButtonRedLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEnduranceTestButtonRedLine"));
}

void styleEbyIDialogBigMatrixRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIDialogBigMatrixRaster"));
}

void styleEbyIDialogBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIDialogBigRaster"));
}

void styleEbyIDialogSmallPanelThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIDialogSmallPanelThin"));
}

void styleEbyIDialogSmallPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIDialogSmallPanel"));
}

void styleEbyValueDialTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialTop"));
}

void styleEbyValueDialBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBottom"));
}

void styleEbyValueDialBigBottomAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigBottomAlternate"));
}

void styleEbyValueDialNoIconIcon06_047_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialNoIconIcon06_047_01"));
}

void styleEbyValueEditSmallBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueEditSmallBoth"));
}

void styleEbyRegularButtonIcon10_017_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon10_017_01"));
}

void styleEbyRegularButtonIcon10_019_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon10_019_01"));
}

void styleEbySmallButtonIcon06_036_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonIcon06_036_02"));
}

void styleEbySetupButtonIcon06_054_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_01"));
}

void styleEbySetupButtonIcon06_054_01Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_01Thin"));
}

void styleEbySetupButtonIcon06_054_01Framed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_01Framed"));
}

void styleEbySetupButtonIcon06_054_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_02"));
}

void styleEbySetupButtonIcon06_054_02Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_02Thin"));
}

void styleEbySetupButtonIcon06_054_03(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_03"));
}

void styleEbySetupButtonIcon06_054_04(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonIcon06_054_04"));
}

void styleEbySetupButtonTextAuto(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupButtonTextAuto"));
}

void styleEbyHoopPageButtonIcon06_036_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_036_02"));
}

void styleEbyHoopPageButtonIcon06_036_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_036_01"));
}

void styleEbyHoopPageButtonIcon06_035_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_035_01"));
}

void styleEbyHoopPageButtonIcon06_030_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_030_01"));
}

void styleEbyHoopPageButtonIcon06_031_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_031_01"));
}

void styleEbyHoopPageButtonIcon06_034_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopPageButtonIcon06_034_01"));
}

void styleEbyIcon06_053_01Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIcon06_053_01Alternate"));
}

void styleEbyIcon06_037_02Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIcon06_037_02Alternate"));
}

void styleEbyNeedleReminderPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyNeedleReminderPlain"));
}

void styleEbyCloseButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCloseButton"));
}

void styleEbyConfirmBigButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyConfirmBigButton"));
}

void styleEbyCancelBigButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCancelBigButton"));
}

void styleEbyConfirmBigButtonNoHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyConfirmBigButtonNoHeld"));
}

void styleEbyCloseButtonPlainStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCloseButtonPlainStates"));
}

void styleEbyPagingTutorialPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingTutorialPrev"));
}

void styleEbyPagingTutorialNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingTutorialNext"));
}

void styleEbyPagingBigNextForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigNextForeground"));
}

void styleEbyPagingBigPrevForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigPrevForeground"));
}

void styleEbyFileHandlingIcon10_001_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFileHandlingIcon10_001_01"));
}

void styleEbyFileHandlingIcon10_004_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFileHandlingIcon10_004_01"));
}

void styleEbyFileHandlingIcon10_003_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyFileHandlingIcon10_003_01"));
}

void styleEbySourceMachine(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySourceMachine"));
}

void styleEbySourceUsb(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySourceUsb"));
}

void styleEbySearchButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySearchButton"));
}

void styleEbySearchButtonPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySearchButtonPressed"));
}

void styleEbySearchButtonBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySearchButtonBig"));
}

void styleEbyDiskSpaceBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyDiskSpaceBarBackground"));
}

void styleEbyDiskSpaceBar(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyDiskSpaceBar"));
}

void styleEbyProgressBarSmallBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarSmallBackground"));
}

void styleEbyProgressBarBigBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarBigBackground"));
}

void styleEbyProgressBarSmallText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarSmallText"));
}

void styleEbySaaUndoDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaUndoDisabled"));
}

void styleEbySaaRedoDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaRedoDisabled"));
}

void styleEbySaaZoomInDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaZoomInDisabled"));
}

void styleEbyAdvisorJobButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyAdvisorJobButton"));
}

void styleEbyMoreMiniForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMoreMiniForeground"));
}

void styleEbyEmbossAdvisorPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorPresserFoot"));
}

void styleEbyEmbossAdvisorHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorHoop"));
}

void styleEbyEmbossAdvisorBasting(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorBasting"));
}

void styleEbyEmbossAdvisorCord(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorCord"));
}

void styleEbyInfoTime(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyInfoTime"));
}

void styleEbyInfoTimeColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyInfoTimeColor"));
}

void styleEbySaaInfoTimeFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaInfoTimeFlat"));
}

void styleEbySaaInfoTimeColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaInfoTimeColor"));
}

void styleEbyColorSelectorToggleBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorToggleBackground"));
}

void styleEbyColorSelectorNumberInput(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorNumberInput"));
}

void styleEbyTextWhiteFont3Left(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextWhiteFont3Left"));
}

void styleEbyTextWhiteFont3PresserFootAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextWhiteFont3PresserFootAlert"));
}

void styleEbyTextFont5TwoStatesFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextFont5TwoStatesFramed"));
}

void styleEbyTextFont5TwoStatesThin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextFont5TwoStatesThin"));
}

void styleEbyTextFont5SelectedOnly(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextFont5SelectedOnly"));
}

void styleEbyWhiteTextFont1Thin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyWhiteTextFont1Thin"));
}

void styleEbyModelPictureWithText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyModelPictureWithText"));
}

void styleEbySliderColorWheelTrack(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySliderColorWheelTrack"));
}

void styleEbySliderScaleThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySliderScaleThreadTension"));
}

void styleEbySliderValueText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySliderValueText"));
}

void styleEbySliderDefaultValue(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySliderDefaultValue"));
}

void styleEbySliderHandle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySliderHandle"));
}

void styleEbyColorWheel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorWheel"));
}

void styleEbyColorWheelBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorWheelBackground"));
}

void styleEbyColorWheelPressedButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorWheelPressedButton"));
}

void styleEbyColorWheelDegreeButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorWheelDegreeButton"));
}

void styleEbyColorSelectorName(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorName"));
}

void styleEbyBrandMappingButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBrandMappingButton"));
}

void styleEbyBrandMappingPlainSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBrandMappingPlainSelected"));
}

void styleEbyHomeFolderBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeFolderBig"));
}

void styleEbyHomeStitchOutAlternate02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeStitchOutAlternate02"));
}

void styleEbyHomeEditSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeEditSmall"));
}

void styleEbyHomeEditBigRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHomeEditBigRaster"));
}

void styleEbyMainMenuEmbroideryEdit(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMainMenuEmbroideryEdit"));
}

void styleEbyIDialogSmallPanelRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIDialogSmallPanelRaster"));
}

void styleEbyStatusBarTextButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextButton"));
}

void styleEbyStatusBarPresserFoot(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarPresserFoot"));
}

void styleEbyStatusBarHoop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarHoop"));
}

void styleEbyStatusBarPictureSlot(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarPictureSlot"));
}

void styleEbyStatusBarAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarAlert"));
}

void styleEbyWhiteTextFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyWhiteTextFont1"));
}

void styleEbyExclamation(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyExclamation"));
}

void styleEbyEmbossColorPen(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossColorPen"));
}

void styleEbyEmbossAdvisorThread(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorThread"));
}

void styleEbyEmbossAdvisorLowerThread(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorLowerThread"));
}

void styleEbyEmbossAdvisorStabilizer(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorStabilizer"));
}

void styleEbyEmbossAdvisorStabilizerUnderneath(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorStabilizerUnderneath"));
}

void styleEbyEmbossAdvisorAdhesive(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorAdhesive"));
}

void styleEbyEmbossAdvisorStarch(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorStarch"));
}

void styleEbyEmbossGemline(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossGemline"));
}

void styleEbyMoreMiniCorner(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMoreMiniCorner"));
}

void styleEbyProgressBarSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarSmall"));
}

void styleEbyProgressBarBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarBig"));
}

void styleEbyProgressBarBigFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyProgressBarBigFramed"));
}

void styleEbyBreadcrumbSequenceControl(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbSequenceControl"));
}

void styleEbyBreadcrumbChangeStitchType(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbChangeStitchType"));
}

void styleEbyBreadcrumbMore(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMore"));
}

void styleEbyBreadcrumbEndlessEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbEndlessEmbroidery"));
}

void styleEbyBreadcrumbFirstColor(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstColor"));
}

void styleEbyBreadcrumbFirstThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstThreadTension"));
}

void styleEbyBreadcrumbNeedleReminder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbNeedleReminder"));
}

void styleEbyBreadcrumbColorPen(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbColorPen"));
}

void styleEbyBreadcrumbFolderEmbroidery(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderEmbroidery"));
}

void styleEbyBreadcrumbFolderAlphabets(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderAlphabets"));
}

void styleEbyBreadcrumbFolderSewing(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderSewing"));
}

void styleEbyBreadcrumbFolderPersonal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderPersonal"));
}

void styleEbyBreadcrumbFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolder"));
}

void styleEbyBreadcrumbFolderEmbroideryInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderEmbroideryInset"));
}

void styleEbyBreadcrumbFolderAlphabetsInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderAlphabetsInset"));
}

void styleEbyBreadcrumbFolderSewingInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderSewingInset"));
}

void styleEbyBreadcrumbFolderPersonalInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderPersonalInset"));
}

void styleEbyBreadcrumbFolderInset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFolderInset"));
}

void styleEbyStopLayerIcon10_005_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_005_01"));
}

void styleEbyStopLayerIcon10_009_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_01"));
}

void styleEbyStopLayerIcon10_009_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_02"));
}

void styleEbyStopLayerIcon10_009_03(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_03"));
}

void styleEbyStopLayerIcon10_009_04(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_04"));
}

void styleEbyStopLayerIcon10_006_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_006_01"));
}

void styleEbyStopLayerSizeSS6(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS6"));
}

void styleEbyStopLayerSizeSS10(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS10"));
}

void styleEbyStopLayerSizeSS12(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS12"));
}

void styleEbyStopLayerSizeSS16(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS16"));
}

void styleEbyStopLayerIcon10_024_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_024_01"));
}

void styleEbyStopLayerIcon10_023_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_023_01"));
}

void styleEbyStopLayerCouching(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerCouching"));
}

void styleEbyRegularButtonIcon06_042_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_042_02"));
}

void styleEbyRegularButtonIcon10_011_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon10_011_01"));
}

void styleEbyRegularButtonIcon10_018_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon10_018_01"));
}

void styleEbyRegularButtonIcon10_020_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon10_020_01"));
}

void styleEbyRegularButtonIcon06_031_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_031_01"));
}

void styleEbyRegularButtonPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonPlain"));
}

void styleEbyRegularToggleIcon06_054_05(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularToggleIcon06_054_05"));
}

void styleEbyRegularToggleIcon06_054_06(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularToggleIcon06_054_06"));
}

void styleEbyRegularToggleIcon06_054_07(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularToggleIcon06_054_07"));
}

void styleEbyRegularToggleIcon06_054_08(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularToggleIcon06_054_08"));
}

void styleEbySmallButtonIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonIcon06_052_01"));
}

void styleEbySmallButtonIcon10_008_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonIcon10_008_01"));
}

void styleEbyConfirmationBigIcon10_008_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyConfirmationBigIcon10_008_01"));
}

void styleEbySmallButtonTextIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonTextIcon06_052_01"));
}

void styleEbySmallValueButtonIcon06_069_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallValueButtonIcon06_069_02"));
}

void styleEbySaaButtonNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaButtonNormal"));
}

void styleEbySaaButtonPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaButtonPressed"));
}

void styleEbySaaWindowUp(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaWindowUp"));
}

void styleEbySaaWindowDown(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaWindowDown"));
}

void styleEbySaaRedo(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaRedo"));
}

void styleEbyValueDialIcon06_068_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialIcon06_068_01"));
}

void styleEbyValueDialIcon06_069_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialIcon06_069_01"));
}

void styleEbyValueDialBigTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigTop"));
}

void styleEbyValueDialBigTopDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigTopDisabled"));
}

void styleEbyValueToggleMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueToggleMinus"));
}

void styleEbyValueTogglePlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueTogglePlus"));
}

void styleEbyValueToggleMinusDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueToggleMinusDisabled"));
}

void styleEbyValueTogglePlusDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueTogglePlusDisabled"));
}

void styleEbySetupTogglePlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupTogglePlus"));
}

void styleEbySetupToggleMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupToggleMinus"));
}

void styleEbySetupBasicSettingsIcon06_048_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupBasicSettingsIcon06_048_01"));
}

void styleEbySetupBasicSettingsIcon06_049_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySetupBasicSettingsIcon06_049_01"));
}

void styleEbySwitch(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySwitch"));
}

void styleEbyIcon06_037_01Alternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIcon06_037_01Alternate"));
}

void styleEbyKeyDigit1(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit1"));
}

void styleEbyKeyDigit2(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit2"));
}

void styleEbyKeyDigit3(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit3"));
}

void styleEbyKeyDigit4(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit4"));
}

void styleEbyKeyDigit5(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit5"));
}

void styleEbyKeyDigit6(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit6"));
}

void styleEbyKeyDigit7(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit7"));
}

void styleEbyKeyDigit8(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit8"));
}

void styleEbyKeyDigit9(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit9"));
}

void styleEbyKeyDigit0(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDigit0"));
}

void styleEbyKeyDeleteSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyKeyDeleteSmall"));
}

void styleEbyNumberInputField(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyNumberInputField"));
}

void styleEbyPagingNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingNext"));
}

void styleEbyPagingPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingPrev"));
}

void styleEbyPagingLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingLabel"));
}

void styleEbyPagingBigNextFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigNextFramed"));
}

void styleEbyPagingBigPrevFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigPrevFramed"));
}

void styleEbyPagingBigNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigNext"));
}

void styleEbyPagingBigPrev(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingBigPrev"));
}

void styleEbyPagingCentreIcon10_025_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPagingCentreIcon10_025_01"));
}

void styleEbyScrollUpCentred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScrollUpCentred"));
}

void styleEbyScrollUpTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScrollUpTop"));
}

void styleEbyHoopSelectionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyHoopSelectionButton"));
}

void styleEbyMiddleHoopBigBusy(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMiddleHoopBigBusy"));
}

void styleEbyMiddleHoopBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMiddleHoopBig"));
}

void styleEbyNeedleSelectionFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyNeedleSelectionFramed"));
}

void styleEbyNeedleSelection(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyNeedleSelection"));
}

void styleEbyPresserFootRecommended(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPresserFootRecommended"));
}

void styleEbyPatternButtonFolder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternButtonFolder"));
}

void styleEbyPatternButtonBoldSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternButtonBoldSelected"));
}

void styleEbyPatternButtonDimmedSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternButtonDimmedSelected"));
}

void styleEbyPatternButtonLeftText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternButtonLeftText"));
}

void styleEbyPatternTextPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternTextPanel"));
}

void styleEbyWhiteTextBox(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyWhiteTextBox"));
}

void styleEbyDebugPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyDebugPanel"));
}

void styleEbyTextFont5ThreeStatesFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextFont5ThreeStatesFramed"));
}

void styleEbyThinFrameSelectedFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThinFrameSelectedFlat"));
}

void styleEbyGreyFrameLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyGreyFrameLine"));
}

void styleEbyRegularButtonIcon06_042_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_042_01"));
}

void styleEbyRegularButtonIcon06_040_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_040_01"));
}

void styleEbyRegularButtonIcon06_002_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_002_01"));
}

void styleEbyRegularButtonIcon06_003_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_003_01"));
}

void styleEbyRegularButtonIcon06_041_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_041_01"));
}

void styleEbyRegularButtonIcon06_038_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_038_01"));
}

void styleEbyRegularButtonIcon06_067_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_067_01"));
}

void styleEbyRegularButtonIcon06_020_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_020_01"));
}

void styleEbyRegularButtonIcon18_024_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon18_024_02"));
}

void styleEbyRegularButtonIcon18_024_02PressedIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon18_024_02PressedIcon"));
}

void styleEbyRegularButtonIcon18_025_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon18_025_02"));
}

void styleEbyRegularButtonIcon18_015_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon18_015_02"));
}

void styleEbyRegularButtonTextIcon06_052_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonTextIcon06_052_01"));
}

void styleEbyRegularButtonTextIcon06_010_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonTextIcon06_010_01"));
}

void styleEbyRegularButtonTextIcon06_019_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonTextIcon06_019_01"));
}

void styleEbyRegularButtonTextIcon06_037_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonTextIcon06_037_01"));
}

void styleEbyRegularButtonArrowUp(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonArrowUp"));
}

void styleEbyRegularButtonArrowDown(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonArrowDown"));
}

void styleEbyRegularButtonIcon06_020_01Disabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyRegularButtonIcon06_020_01Disabled"));
}

void styleEbySmallButtonIcon06_031_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonIcon06_031_02"));
}

void styleEbySmallButtonTextPlus90Degrees(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonTextPlus90Degrees"));
}

void styleEbySmallButtonTextAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySmallButtonTextAlternate"));
}

void styleEbyValueDialBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBoth"));
}

void styleEbyValueDialBigTopPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigTopPlain"));
}

void styleEbyValueDialBigBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigBottom"));
}

void styleEbyValueDialBigBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBigBoth"));
}

void styleEbyValueDialBottomBigNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialBottomBigNormal"));
}

void styleEbyValueToggleSmallMinus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueToggleSmallMinus"));
}

void styleEbyValueToggleSmallPlus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueToggleSmallPlus"));
}

void styleEbyValueDialSetupOverride(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialSetupOverride"));
}

void styleEbyValueDialIcon06_070_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialIcon06_070_01"));
}

void styleEbyValueDialIcon06_070_01DisabledIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyValueDialIcon06_070_01DisabledIcon"));
}

void styleEbyTextSetupOffset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextSetupOffset"));
}

void styleEbyTextServiceOffset(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextServiceOffset"));
}

void styleEbyTextVxkTTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextVxkTTension"));
}

void styleEbyThreadTypeNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThreadTypeNormal"));
}

void styleEbyThreadTypeMetallic(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThreadTypeMetallic"));
}

void styleEbyThreadTypeTwo(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThreadTypeTwo"));
}

void styleEbyThreadTypeThree(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThreadTypeThree"));
}

void styleEbyThreadTypeFour(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyThreadTypeFour"));
}

void styleEbyTextSpecialThreadType(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextSpecialThreadType"));
}

void styleEbyTextDecIncAllOffsets(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextDecIncAllOffsets"));
}

void styleEbyOffsetValueDisplay(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyOffsetValueDisplay"));
}

void styleEbyTextLeftFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextLeftFont5TwoStates"));
}

void styleEbyStatusBarThreadTensionAlternate10(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate10"));
}

void styleEbyStatusBarThreadTensionAlternate09(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate09"));
}

void styleEbyStatusBarThreadTensionAlternate08(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate08"));
}

void styleEbyStatusBarThreadTensionAlternate07(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate07"));
}

void styleEbyStatusBarThreadTensionAlternate06(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate06"));
}

void styleEbyStatusBarThreadTensionAlternate05(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate05"));
}

void styleEbyStatusBarThreadTensionAlternate04(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate04"));
}

void styleEbyStatusBarThreadTensionAlternate03(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate03"));
}

void styleEbyStatusBarThreadTensionAlternate02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate02"));
}

void styleEbyStatusBarThreadTensionAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarThreadTensionAlternate"));
}

void styleEbyStatusBarTextZeroMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextZeroMmGrey"));
}

void styleEbyStatusBarTextZeroMmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextZeroMmYellow"));
}

void styleEbyStatusBarTextFivePointFiveMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextFivePointFiveMmGrey"));
}

void styleEbyStatusBarTextFivePointFiveMmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextFivePointFiveMmYellow"));
}

void styleEbyStatusBarTextNineMmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextNineMmGrey"));
}

void styleEbyStatusBarTextPunch(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextPunch"));
}

void styleEbyStatusBarTextCut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarTextCut"));
}

void styleEbyStatusBarFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarFeedDog"));
}

void styleEbyStatusBarBobbinButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarBobbinButton"));
}

void styleEbyStatusBarBobbinForeground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarBobbinForeground"));
}

void styleEbyStatusBarBobbinPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarBobbinPanel"));
}

void styleEbyStatusBarBobbinAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStatusBarBobbinAlternate"));
}

void styleEbySaaZoomIn(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaZoomIn"));
}

void styleEbySaaEmbroideryZoomIn(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaEmbroideryZoomIn"));
}

void styleEbySaaEmbroideryZoomOut(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaEmbroideryZoomOut"));
}

void styleEbySaaEmbroideryPan(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaEmbroideryPan"));
}

void styleEbySaaEmbroideryMove(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaEmbroideryMove"));
}

void styleEbySaaInfoTime(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaInfoTime"));
}

void styleEbySaaInfoTimeBackgroundLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaInfoTimeBackgroundLeft"));
}

void styleEbySaaInfoSize(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaInfoSize"));
}

void styleEbySaaUndo(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaUndo"));
}

void styleEbySaaActionWindow3D(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaActionWindow3D"));
}

void styleEbySaaActionWindow3DAddLayer(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbySaaActionWindow3DAddLayer"));
}

void styleEbyColorWheelButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorWheelButton"));
}

void styleEbyConnectButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyConnectButton"));
}

void styleEbyConnectButtonInverted(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyConnectButtonInverted"));
}

void styleEbyPatternEmbroideryButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPatternEmbroideryButton"));
}

void styleEbyCloseButtonAlert(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyCloseButtonAlert"));
}

void styleEbyNeedleReminderButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyNeedleReminderButton"));
}

void styleEbyStitchPlateButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStitchPlateButton"));
}

void styleEbyStitchPlateButtonWhiteLine(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStitchPlateButtonWhiteLine"));
}

void styleEbyPresserFootButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPresserFootButton"));
}

void styleEbyPresserFootPicture(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyPresserFootPicture"));
}

void styleEbyAdvisorButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyAdvisorButton"));
}

void styleEbyBreadcrumbMoveMotif(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMoveMotif"));
}

void styleEbyBreadcrumbMultiDirectionalSewing(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbMultiDirectionalSewing"));
}

void styleEbyBreadcrumbRescaleMotifProportionally(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbRescaleMotifProportionally"));
}

void styleEbyBreadcrumbRearrange(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbRearrange"));
}

void styleEbyBreadcrumbGroup(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbGroup"));
}

void styleEbyBreadcrumbLetterManipulation(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbLetterManipulation"));
}

void styleEbyEmbossBladeline(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossBladeline"));
}

void styleEbyEmbossPunchwork(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossPunchwork"));
}

void styleEbyEmbossAdvisorNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyEmbossAdvisorNeedle"));
}

void styleEbyBreadcrumbFirstAdvisorPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstAdvisorPanel"));
}

void styleEbyBreadcrumbFirstAdvisor(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFirstAdvisor"));
}

void styleEbyBreadcrumbFollowPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBreadcrumbFollowPlain"));
}

void styleEbyMoreMiniButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyMoreMiniButton"));
}

void styleEbyBanderoleDeleteIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyBanderoleDeleteIcon"));
}

void styleEbyStopLayerIcon10_009_01Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_01Centred"));
}

void styleEbyStopLayerIcon10_009_02Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_02Centred"));
}

void styleEbyStopLayerIcon10_009_03Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_03Centred"));
}

void styleEbyStopLayerIcon10_009_04Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_009_04Centred"));
}

void styleEbyStopLayerIcon10_006_01Centred(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerIcon10_006_01Centred"));
}

void styleEbyStopLayerCouchingNoFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerCouchingNoFrame"));
}

void styleEbyIcon06_045_01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIcon06_045_01"));
}

void styleEbyIcon06_045_02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyIcon06_045_02"));
}

void styleEbyStopLayerSizeSS6High(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS6High"));
}

void styleEbyStopLayerSizeSS10High(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS10High"));
}

void styleEbyStopLayerSizeSS12High(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS12High"));
}

void styleEbyStopLayerSizeSS12HighLeft(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS12HighLeft"));
}

void styleEbyStopLayerSizeSS16High(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyStopLayerSizeSS16High"));
}

void styleEbyTextLeftWhiteFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextLeftWhiteFont1"));
}

void styleEbyTextLeftBlackFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextLeftBlackFont1"));
}

void styleEbyTextCentredBlackFont1(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyTextCentredBlackFont1"));
}

void styleEbyColorSelectorEntryNumbered(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorEntryNumbered"));
}

void styleEbyColorSelectorEntry(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorEntry"));
}

void styleEbyColorSelectorNameMedium(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorNameMedium"));
}

void styleEbyColorSelectorNameBig(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorNameBig"));
}

void styleEbyColorSelectorColorSwitch(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyColorSelectorColorSwitch"));
}

void styleEbyScreenSetupRaster(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenSetupRaster"));
}

void styleEbyScreenSetupThinFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenSetupThinFrame"));
}

void styleEbyScreenSetupWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenSetupWhite"));
}

void styleEbyScreenSetupForegroundWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenSetupForegroundWhite"));
}

void styleEbyScreenTutorial(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenTutorial"));
}

void styleEbyScreenColorAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenColorAlternate"));
}

void styleEbyScreenHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleEbyScreenHourglass"));
}

}  // namespace UIM43
