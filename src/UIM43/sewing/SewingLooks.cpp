#include "UIM43/sewing/SewingLooks.h"

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/LookRecords.h"

#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UIM43 {
namespace {
constexpr SLookClause kSewStyle030[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kStyleNormalSelectedFlat[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kSewStyle036[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
};
constexpr SLookClause kStyleFlatThreeStates[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 6, .frame = 1},
};
constexpr SLookClause kSewStyle104[] = {
    {.state = 0, .frame = 8, .line = rgb(255, 255, 0)},
    {.state = 2, .frame = 8, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle138[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(192, 192, 192),
     .line = rgb(128, 128, 128),
     .primary = fixedText("Debug", at("C0/T0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle139[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kSewStyle141[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9.99", at("C0/T0"), rgb(0, 0, 0), 6)},
    {.state = 2, .frame = 1, .primary = fixedText("9.99", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle176[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kStyleGreyPanel[] = {
    {.state = 0, .frame = 2, .fill = rgb(192, 192, 192), .line = rgb(128, 128, 128)},
};
constexpr SLookClause kSewStyle184[] = {
    {.state = 0, .frame = 2, .primary = fixedText("dec/inc all offsets", at("C0/M0"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kStyleWhiteSelected[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255), .line = rgb(255, 255, 255)},
};
constexpr SLookClause kStyleNormalFrame7Grey[] = {
    {.state = 0, .frame = 7, .line = rgb(128, 128, 128)},
};
constexpr SLookClause kSewStyle187[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle188[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle189[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle190[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T2 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kStylePressedTextFont5[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle203[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kSewStyle209[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle211[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kSewStyle212[] = {
    {.state = 0, .frame = 1, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kSewStyle213[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kSewStyle214[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kSewStyle215[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kSewStyle216[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kSewStyle225[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L1/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L1/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle226[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle227[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle228[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle229[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle230[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle287[] = {
    {.state = 0,
     .frame = 2,
     .primary = fixedText("0", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle292[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("X: ", at("L0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .primary = fixedText("X: ", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle293[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Y: ", at("L0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .primary = fixedText("Y: ", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle294[] = {
    {.state = 0, .frame = 1, .line = rgb(255, 255, 255)},
};
constexpr SLookClause kSewStyle295[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("\xB0"
                          "",
                          at("R0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("R3/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .primary = fixedText("\xB0"
                          "",
                          at("R0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("R3/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kStyleTextFont5TwoStates[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kStyleWhiteSelectedThreeStates[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255), .line = rgb(255, 255, 255)},
    {.state = 4, .frame = 2},
};
constexpr SLookClause kSewStyle308[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
};
constexpr SLookClause kSewStyle380[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle444[] = {
    {.state = 0, .frame = 1, .primary = fixedText("x", at("C1/M-1"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kSewStyle453[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 1)},
};

constexpr SLookClause kSewStyle002[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", at("L0/M0"))},
};
constexpr SLookClause kSewStyle003[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};
constexpr SLookClause kSewStyle004[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", at("L0/M0"))},
};
constexpr SLookClause kSewStyle006[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("PANELSTATUSBARNEEDLE", at("L0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle008[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGBIG", at("R0/M0"))},
};
constexpr SLookClause kSewStyle012[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kSewStyle013[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPTUTORIAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle016[] = {
    {.state = 0, .frame = 2, .background = bitmap("ANIMATION_200", at("L-60/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle017[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELIDIALOGNORMAL", at("L400/M0")),
     .primary = fixedText("Note: PanelIDialogNormal.png wird hier schon versteckt geladen ", at("C0/M0"), kNoInk, 5)},
};
constexpr SLookClause kSewStyle018[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUHOMESEWINGBIGCOMBI", at("R50/M0")),
     .foreground = bitmap("ICONMAINMENUNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle019[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kSewStyle020[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("L0/M0"))},
};
constexpr SLookClause kSewStyle021[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};
constexpr SLookClause kSewStyle022[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX02", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle023[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
};
constexpr SLookClause kSewStyle024[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
};
constexpr SLookClause kSewStyle026[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGSMALLALTERNATE", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kSewStyle027[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle028[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle035[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
};
constexpr SLookClause kSewStyle037[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T0"))},
};
constexpr SLookClause kSewStyle038[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/T0"))},
};
constexpr SLookClause kSewStyle040[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("%", at("R30/M0 cut"), rgb(0, 0, 0), 1),
     .secondary = modelText(at("R3/M0"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARDISKSPACE", at("L0/M0")),
     .primary = fixedText("%", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle041[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("%", at("R30/M0 cut"), rgb(0, 0, 0), 1),
     .secondary = modelText(at("R3/M0"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 2,
     .foreground = bitmap("PROGRESSBARDISKSPACE", at("L0/M0")),
     .primary = fixedText("%", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle042[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYPERSONALBIG", at("R50/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle047[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", at("L0/M0"))},
};
constexpr SLookClause kSewStyle056[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGSMALL", at("L7/T0"))},
};
constexpr SLookClause kSewStyle064[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kSewStyle079[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONBANDEROLERIGHTALERT", at("R0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle080[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/M0"))},
};
constexpr SLookClause kSewStyle081[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGPERSONALNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle083[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER3", at("R0/M0"))},
};
constexpr SLookClause kSewStyle099[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("L3/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};
constexpr SLookClause kSewStyle116[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10", at("C0/M0"))},
};
constexpr SLookClause kSewStyle117[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09", at("C0/M0"))},
};
constexpr SLookClause kSewStyle118[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08", at("C0/M0"))},
};
constexpr SLookClause kSewStyle119[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07", at("C0/M0"))},
};
constexpr SLookClause kSewStyle120[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06", at("C0/M0"))},
};
constexpr SLookClause kSewStyle121[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05", at("C0/M0"))},
};
constexpr SLookClause kSewStyle122[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04", at("C0/M0"))},
};
constexpr SLookClause kSewStyle123[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03", at("C0/M0"))},
};
constexpr SLookClause kSewStyle124[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02", at("C0/M0"))},
};
constexpr SLookClause kSewStyle125[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle126[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0)),
     .secondary = modelText(at("L5/T3"), rgb(255, 255, 0), 5)},
    {.state = 6,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0)),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kSewStyle127[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle128[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle140[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("BUTTONSANDCONTROLS", at("C0/M0"), kNoKey)},
};
constexpr SLookClause kSewStyle149[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle150[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGDECORATIVENORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle151[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGALPHABETSNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle152[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGBUTTONHOLENORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle153[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGQUILTINGNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle154[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPERSONALNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle155[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"))},
};
constexpr SLookClause kSewStyle156[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kSewStyle169[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTCONFIRM", at("R0/T0"))},
};
constexpr SLookClause kSewStyle179[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
    {.state = 6,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kSewStyle180[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(255, 255, 0), 5)},
    {.state = 6,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8")),
     .secondary = modelText(at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kSewStyle181[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};
constexpr SLookClause kSewStyle217[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle270[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle271[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};
constexpr SLookClause kSewStyle283[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTDELETE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle286[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTCONFIRM", at("C0/M0"))},
};
constexpr SLookClause kSewStyle301[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMALFADEOUTBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kSewStyle351[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHT", at("C0/M0"))},
};
constexpr SLookClause kSewStyle352[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHTCONFIRMBIG", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle389[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHT", at("R0/T0"))},
};
constexpr SLookClause kSewStyle454[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle455[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle456[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/M0"))},
};
constexpr SLookClause kSewStyle457[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYPERSONALBIG", at("R50/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle458[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("_RASTER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle459[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle007[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle032[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBUTTONHOLELENGTHNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle033[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle039[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBDELETEMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle043[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSAVEMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle048[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTPRESSURENORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle057[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle073[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0"))},
};
constexpr SLookClause kSewStyle076[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTHNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle077[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTHNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle082[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L9/M0"))},
};
constexpr SLookClause kSewStyle087[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L10/B2"))},
};
constexpr SLookClause kSewStyle101[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle102[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle103[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle131[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle136[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle142[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle146[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L4/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGCHANGED", at("L4/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle147[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBALANCENORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle157[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle158[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle159[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle160[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle161[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle162[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle163[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYKNITNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle164[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBFURNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle165[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBTOWELLINGNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle166[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPILENORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle167[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLEATHERNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle168[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLACENORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle182[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L9/M0"))},
};
constexpr SLookClause kSewStyle192[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle193[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMULTIDIRECTIONALSEWINGNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle197[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L11/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGCHANGED", at("L11/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle219[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle242[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("L4/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle244[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0"))},
};
constexpr SLookClause kSewStyle247[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0"))},
};
constexpr SLookClause kSewStyle248[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle249[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBALANCENORMAL", at("L11/M0"))},
};
constexpr SLookClause kSewStyle254[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBDARNINGLENGTHNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle255[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBUTTONHOLESLITADJUSTMENTNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle256[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPATTERNEXTENDNORMAL", at("L11/M0"))},
};
constexpr SLookClause kSewStyle257[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBCOMBINATIONSUBDIVIDERNORMAL", at("L9/M0"))},
};
constexpr SLookClause kSewStyle258[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPATTERNREPEAT", at("L11/M0"))},
};
constexpr SLookClause kSewStyle274[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle275[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBDECORATIVESTITCHESNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle276[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBALPHABETSNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle277[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBBUTTONHOLENORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle278[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBQUILTINGSTITCHESNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle279[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L5/M0"))},
};
constexpr SLookClause kSewStyle296[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("L4/M0"))},
};
constexpr SLookClause kSewStyle298[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEWMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle299[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle300[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle356[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L8/M0"))},
};
constexpr SLookClause kSewStyle358[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle359[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBDECORATIVESTITCHESNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle360[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBALPHABETSNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle361[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBBUTTONHOLENORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle362[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBQUILTINGSTITCHESNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle363[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle378[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle381[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle175[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_055_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_055_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle194[] = {
    {.state = 0,
     .frame = 1,
     .fill = rgb(255, 0, 0),
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_056_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_056_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle195[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_055_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_055_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_055_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle235[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_021_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_021_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_021_02NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_021_02DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_021_02PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle236[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_042_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle243[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle260[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_056_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_056_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle302[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle316[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_02NORMAL", at("C0/M0 cut"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_014_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_02NORMAL", at("C0/M0 cut"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_02PRESSED", at("C0/M0 cut"))},
};
constexpr SLookClause kSewStyle317[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_03NORMAL", at("C0/M0 cut"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_014_03DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_03NORMAL", at("C0/M0 cut"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_03PRESSED", at("C0/M0 cut"))},
};
constexpr SLookClause kSewStyle318[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_12_015_01DISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01PRESSED", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle332[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle333[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle334[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle335[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle336[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C100/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle337[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle338[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle350[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle353[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_11_001_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_11_001_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_11_001_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle354[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_11_003_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_11_003_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_11_003_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_11_003_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle355[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_10_004_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_10_004_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_10_004_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_10_004_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle357[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_11_002_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_11_002_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELFILEHANDLINGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_11_002_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle393[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle401[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01NORMAL", at("C0/M0")),
     .secondary = modelText(at("R6/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle403[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle404[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_060_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_060_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_060_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_060_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle407[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle408[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle409[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle410[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle411[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0")),
     .primary = fixedText("x", at("R10/M-1 cut"), rgb(0, 0, 0), 3)},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0")),
     .primary = fixedText("x", at("R0/M0 cut"), kNoInk, 5)},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01PRESSED", at("C0/M0")),
     .primary = fixedText("x", at("R4/M0 cut"), kNoInk, 5)},
};
constexpr SLookClause kSewStyle417[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle419[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle420[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01DISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01PRESSED", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle421[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle423[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle424[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle425[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle426[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C100/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle427[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("C0/M0")),
     .secondary = modelText(at("R0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("C0/M0")),
     .secondary = modelText(at("R0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01PRESSED", at("C0/M0")),
     .secondary = modelText(at("R0/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle429[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle430[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01NORMAL", at("C0/M0")),
     .secondary = modelText(at("R6/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle436[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_044_02NORMAL", at("C0/B-2")),
     .secondary = modelText(at("C0/T3 cut"), rgb(0, 0, 0), 1)},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_044_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_044_02NORMAL", at("C0/B-2")),
     .secondary = modelText(at("C0/T3 cut"), rgb(0, 0, 0), 1)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_044_02NORMAL", at("C0/B-2")),
     .secondary = modelText(at("C0/T3 cut"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kSewStyle437[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle438[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle439[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0")),
     .primary = fixedText("x", at("R12/M0 cut"), rgb(0, 0, 0), 3)},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0")),
     .primary = fixedText("x", at("R0/M0 cut"), kNoInk, 5)},
    {.state = 3,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01PRESSED", at("C0/M0")),
     .primary = fixedText("x", at("R4/M0 cut"), kNoInk, 5)},
};
constexpr SLookClause kSewStyle440[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle441[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle339[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle340[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle341[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle342[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle343[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle344[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle345[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle346[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle348[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle349[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_021_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle394[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle395[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle396[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle397[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle412[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle413[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle414[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle415[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle416[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle422[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle428[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle431[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle432[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle433[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle434[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle435[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01NORMAL", at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_02NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle442[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_051_02NORMAL", at("C0/B1"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_051_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_051_02NORMAL", at("C0/B1"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_051_02NORMAL", at("C0/B1"))},
};
constexpr SLookClause kSewStyle443[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle445[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle446[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_02NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle447[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle448[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_02NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle449[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_03NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle450[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle451[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_005_01NORMAL", at("L3/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_005_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_005_01NORMAL", at("L3/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_005_01NORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle452[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02NORMAL", at("C0/B-3"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLENORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02NORMAL", at("C0/B-3"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02NORMAL", at("C0/B-3"))},
};
constexpr SLookClause kSewStyle031[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDVERTBOTH", at("C0/M0"))},
    {.state = 3, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDVERTBOTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle049[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEFOOTPRESSURE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle050[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle084[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle085[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle086[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle106[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kSewStyle107[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHHEIGHT", at("C0/M0"))},
};
constexpr SLookClause kSewStyle137[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION", at("C0/M0"))},
};
constexpr SLookClause kSewStyle170[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};
constexpr SLookClause kSewStyle171[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};
constexpr SLookClause kSewStyle172[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle173[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle174[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kSewStyle199[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle224[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L4/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", at("C0/M0"))},
};
constexpr SLookClause kSewStyle237[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};
constexpr SLookClause kSewStyle238[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle239[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEPRESSEDPLUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle240[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITROTATIONBACKGROUNDSMALL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle250[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle251[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle252[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle253[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEDARNINGLENGTH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle259[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};
constexpr SLookClause kSewStyle303[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle304[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle305[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBOTTOM", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kSewStyle309[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle310[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle312[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .primary = fixedText("+ 100%", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0 cut"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .primary = fixedText("+ 100%", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0 cut"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0")),
     .primary = fixedText("+ 100%", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", at("C0/M0")),
     .primary = fixedText("+ 100%", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle313[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("L3/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("L3/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("L3/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01NORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle314[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle315[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEELONGATION", at("C0/M0"))},
};
constexpr SLookClause kSewStyle328[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELUPPERNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELUPPERDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELUPPERPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELUPPERDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELUPPERPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle329[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELLOWERNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELLOWERDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELLOWERPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELLOWERDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELLOWERPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle330[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNUMNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELNUMDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNUMPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELNUMDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNUMPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle331[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSPECIALNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELSPECIALDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSPECIALPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELSPECIALDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSPECIALPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle347[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITROTATIONCENTER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle364[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle365[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle366[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle367[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle368[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle369[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle370[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle371[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 2, .line = rgb(255, 0, 0), .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle372[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle373[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle374[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle375[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", at("C0/M0")),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", at("C0/M0")),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("INPUTFIELDNUMBER", at("C0/M0")),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle376[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED02", at("C0/M0"))},
};
constexpr SLookClause kSewStyle377[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONPRESSED02", at("C0/M0"))},
};
constexpr SLookClause kSewStyle405[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_037_02NORMAL", at("L3/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_037_02NORMAL", at("L3/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_037_02NORMAL", at("L3/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", at("C0/M0")),
     .foreground = bitmap("ICON_06_037_02NORMAL", at("L3/M0"))},
};
constexpr SLookClause kSewStyle001[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZEPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle005[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle009[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle010[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle011[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle014[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELADVISORNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELADVISORPRESSED", at("L5/M0"))},
};
constexpr SLookClause kSewStyle015[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELADVISORNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELADVISORPRESSED", at("L5/B0"))},
};
constexpr SLookClause kSewStyle025[] = {
    {.state = 0, .frame = 1, .background = bitmap("MODIFYPREVIEWEMBOSS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle029[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEDIMENSIONS", at("C0/M0"))},
};
constexpr SLookClause kSewStyle058[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle059[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle060[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEPLACE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle061[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle062[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle063[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("C0/M0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle065[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZENORMAL", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZEPRESSED", at("L0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZEPRESSED", at("L0/M0"))},
};
constexpr SLookClause kSewStyle066[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDSITCH", at("C0/M0"))},
};
constexpr SLookClause kSewStyle067[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDNEEDLE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle068[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELMOREMINIPRESSED", at("R0/B0"))},
};
constexpr SLookClause kSewStyle069[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDTHREAD", at("C0/M0"))},
};
constexpr SLookClause kSewStyle070[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDPRESSERFOOT", at("C0/M0"))},
};
constexpr SLookClause kSewStyle071[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDCORDEDBUTTONHOLE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle072[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDSTABILIZER", at("C0/M0"))},
};
constexpr SLookClause kSewStyle074[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELADVISORJOBNORMAL", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
};
constexpr SLookClause kSewStyle075[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBNORMAL", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
};
constexpr SLookClause kSewStyle088[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle105[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONPANELSEARCHDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle129[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle130[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle143[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle144[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERNORMAL", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERPRESSED", at("L0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERPRESSED", at("L0/M0"))},
};
constexpr SLookClause kSewStyle148[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONDIMMED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONPRESSED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle191[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOTNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02SELECTED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02PRESSED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle196[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle198[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
};
constexpr SLookClause kSewStyle200[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle201[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle231[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDUNSELECTABLENORMAL", at("L0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle232[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED", at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle241[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle245[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONPANELSEARCHDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle246[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle261[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_1", at("C0/T22"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle262[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_2", at("C0/T22"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle272[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle273[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle280[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle281[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 6},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle285[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("OK", at("C0/M0"))},
};
constexpr SLookClause kSewStyle288[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOTNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle289[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("L0/M0"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle290[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02DIMMED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02SELECTED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOT02PRESSED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle291[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle297[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle311[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEDIMENSIONSSLIT", at("C0/M0"))},
};
constexpr SLookClause kSewStyle319[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_2", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle379[] = {
    {.state = 0, .frame = 1, .background = bitmap("BALANCEBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kSewStyle044[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBIDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L17/T12"), rgb(0, 0, 0), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBISEL", at("C0/M0")),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L17/T12"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kSewStyle045[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBIDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L13/T13"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALCOMBISEL", at("C0/M0")),
     .foreground = modelBitmap(at("L40/M0")),
     .secondary = modelText(at("L13/T13"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kSewStyle089[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIPRESSED2", at("L0/M0"))},
};
constexpr SLookClause kSewStyle090[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R8/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle091[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 8)},
};
constexpr SLookClause kSewStyle092[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kSewStyle093[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kSewStyle094[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 6)},
};
constexpr SLookClause kSewStyle095[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle096[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 7)},
};
constexpr SLookClause kSewStyle097[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 0)},
};
constexpr SLookClause kSewStyle133[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED", at("C0/M0")),
     .secondary = modelText(at("R6/T3 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL", at("C0/M0")),
     .secondary = modelText(at("R6/T3 cut"), rgb(0, 0, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG", at("C0/M0")),
     .foreground = modelBitmap(at("C-6/M3")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED", at("C0/M0")),
     .foreground = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0")),
     .secondary = modelText(at("R6/T3 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kSewStyle134[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIALTERNATE2", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIPRESSED2", at("L0/T0"))},
};
constexpr SLookClause kSewStyle135[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBINORMAL2", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBINORMAL2", at("L0/M0"))},
};
constexpr SLookClause kSewStyle218[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED", at("C0/M0")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL", at("C0/M0")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG", at("C0/M0")),
     .foreground = modelBitmap(at("C-3/M6")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED", at("C0/M0")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kSewStyle220[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0")),
     .secondary = modelText(at("L12/T3 cut"), rgb(0, 0, 0), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLESEL", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0")),
     .secondary = modelText(at("L12/T3 cut"), rgb(0, 0, 0), 1)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG", at("C0/M0")),
     .foreground = modelBitmap(at("C-6/M3")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEPRESSED", at("C0/M0")),
     .secondary = modelText(at("L12/T3 cut"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kSewStyle221[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLESEL", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
};
constexpr SLookClause kSewStyle222[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEPRESSED2", at("L0/M0"))},
};
constexpr SLookClause kSewStyle223[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLENORMAL2", at("L0/M0"))},
};
constexpr SLookClause kSewStyle282[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
};
constexpr SLookClause kSewStyle284[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEALTERNATE2", at("L0/T0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEPRESSED2", at("L0/T0"))},
};
constexpr SLookClause kSewStyle387[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-3/M4"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-3/M4"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
};
constexpr SLookClause kSewStyle388[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
};
constexpr SLookClause kSewStyle390[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(0, 0, 0), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARSEL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 1)},
    {.state = 3, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARPRESSED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 1)},
};
constexpr SLookClause kSewStyle391[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-3/M4"))},
    {.state = 1, .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-3/M4"))},
    {.state = 3, .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle392[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARSEL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 3)},
    {.state = 3, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARPRESSED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 3)},
};
constexpr SLookClause kSewStyle399[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 1)},
    {.state = 1, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARSEL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 1)},
    {.state = 3, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARPRESSED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(30, 30, 30), 1)},
};
constexpr SLookClause kSewStyle400[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(77, 77, 77), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARSEL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(77, 77, 77), 3)},
    {.state = 3, .background = bitmap("BUTTONPATTERNREGULARDISABLED", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARPRESSED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0")),
     .secondary = modelText(at("R3/T2"), rgb(77, 77, 77), 3)},
};
constexpr SLookClause kSewStyle402[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-1/M5"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-1/M5"))},
};
constexpr SLookClause kSewStyle406[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
    {.state = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLESEL", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
    {.state = 3, .background = bitmap("BUTTONPATTERNPERSONALSINGLEDISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle418[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEDISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLESEL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPATTERNPERSONALSINGLEDISABLED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle046[] = {
    {.state = 0, .frame = 2, .fill = rgb(192, 192, 192), .foreground = bitmap("SAA", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kSewStyle051[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle052[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHALTERNATE", at("C0/M0"))},
};
constexpr SLookClause kSewStyle053[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINPRESSED", at("R0/M0"))},
};
constexpr SLookClause kSewStyle054[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTPRESSED", at("L0/M0"))},
};
constexpr SLookClause kSewStyle055[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle078[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle100[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGHALF", at("C0/T0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGHALF", at("C0/T0"))},
};
constexpr SLookClause kSewStyle108[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHNORMAL", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle109[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 4, .frame = 1, .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0"))},
};
constexpr SLookClause kSewStyle110[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSECURING", at("C0/M0"))},
};
constexpr SLookClause kSewStyle111[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSTOP", at("C0/M0"))},
};
constexpr SLookClause kSewStyle112[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAAPATTERNBEGIN", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAAPATTERNBEGIN", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kSewStyle113[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPNORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle114[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle115[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kSewStyle132[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBG", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGSELECTED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle145[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("L0/M0 cut")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle177[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBACKGROUND", at("R0/M0"))},
};
constexpr SLookClause kSewStyle178[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle204[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle205[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/T4 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/T4 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle206[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kSewStyle207[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle208[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle210[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle233[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle234[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L0/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L0/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 0), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle263[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSREC", at("C0/M0"))},
};
constexpr SLookClause kSewStyle264[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSREC123", at("C0/M0"))},
};
constexpr SLookClause kSewStyle265[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T19"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle266[] = {
    {.state = 0,
     .frame = 2,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kSewStyle267[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSBACK", at("C0/M0"))},
};
constexpr SLookClause kSewStyle268[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle269[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 4, .frame = 1, .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0"))},
};
constexpr SLookClause kSewStyle320[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle321[] = {
    {.state = 0, .frame = 2},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAA_NEEDLEPOSITION", at("C0/M0")),
     .secondary = modelText(at("R2/T0 cut"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONSAA_NEEDLEPOSITION", at("C0/M0")),
     .secondary = modelText(at("R2/T0 cut"), rgb(255, 255, 255), 5)},
    {.state = 6, .frame = 1},
};
constexpr SLookClause kSewStyle322[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L0/T0"))},
};
constexpr SLookClause kSewStyle323[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("L0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L5/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle324[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle325[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle326[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kSewStyle327[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kSewStyle382[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAA_NEEDLEPOSITION", at("C0/M0")),
     .secondary = modelText(at("R2/T0 cut"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONSAA_NEEDLEPOSITION", at("C0/M0")),
     .secondary = modelText(at("R2/T0 cut"), rgb(255, 255, 255), 5)},
    {.state = 6, .frame = 1},
};
constexpr SLookClause kSewStyle383[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
};
constexpr SLookClause kSewStyle384[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle385[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle386[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
};
constexpr SLookClause kSewStyle398[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};

constexpr SLook kLooks[] = {
    {"sewStyle001", kSewStyle001},
    {"sewStyle002", kSewStyle002},
    {"sewStyle003", kSewStyle003},
    {"sewStyle004", kSewStyle004},
    {"sewStyle005", kSewStyle005},
    {"sewStyle006", kSewStyle006},
    {"sewStyle007", kSewStyle007},
    {"sewStyle008", kSewStyle008},
    {"sewStyle009", kSewStyle009},
    {"sewStyle010", kSewStyle010},
    {"sewStyle011", kSewStyle011},
    {"sewStyle012", kSewStyle012},
    {"sewStyle013", kSewStyle013},
    {"sewStyle014", kSewStyle014},
    {"sewStyle015", kSewStyle015},
    {"sewStyle016", kSewStyle016},
    {"sewStyle017", kSewStyle017},
    {"sewStyle018", kSewStyle018},
    {"sewStyle019", kSewStyle019},
    {"sewStyle020", kSewStyle020},
    {"sewStyle021", kSewStyle021},
    {"sewStyle022", kSewStyle022},
    {"sewStyle023", kSewStyle023},
    {"sewStyle024", kSewStyle024},
    {"sewStyle025", kSewStyle025},
    {"sewStyle026", kSewStyle026},
    {"sewStyle027", kSewStyle027},
    {"sewStyle028", kSewStyle028},
    {"sewStyle029", kSewStyle029},
    {"sewStyle030", kSewStyle030},
    {"sewStyle031", kSewStyle031},
    {"sewStyle032", kSewStyle032},
    {"sewStyle033", kSewStyle033},
    {"styleNormalSelectedFlat", kStyleNormalSelectedFlat},
    {"sewStyle035", kSewStyle035},
    {"sewStyle036", kSewStyle036},
    {"sewStyle037", kSewStyle037},
    {"sewStyle038", kSewStyle038},
    {"sewStyle039", kSewStyle039},
    {"sewStyle040", kSewStyle040},
    {"sewStyle041", kSewStyle041},
    {"sewStyle042", kSewStyle042},
    {"sewStyle043", kSewStyle043},
    {"sewStyle044", kSewStyle044},
    {"sewStyle045", kSewStyle045},
    {"sewStyle046", kSewStyle046},
    {"sewStyle047", kSewStyle047},
    {"sewStyle048", kSewStyle048},
    {"sewStyle049", kSewStyle049},
    {"sewStyle050", kSewStyle050},
    {"sewStyle051", kSewStyle051},
    {"sewStyle052", kSewStyle052},
    {"sewStyle053", kSewStyle053},
    {"sewStyle054", kSewStyle054},
    {"sewStyle055", kSewStyle055},
    {"sewStyle056", kSewStyle056},
    {"sewStyle057", kSewStyle057},
    {"sewStyle058", kSewStyle058},
    {"sewStyle059", kSewStyle059},
    {"sewStyle060", kSewStyle060},
    {"sewStyle061", kSewStyle061},
    {"sewStyle062", kSewStyle062},
    {"sewStyle063", kSewStyle063},
    {"sewStyle064", kSewStyle064},
    {"sewStyle065", kSewStyle065},
    {"sewStyle066", kSewStyle066},
    {"sewStyle067", kSewStyle067},
    {"sewStyle068", kSewStyle068},
    {"sewStyle069", kSewStyle069},
    {"sewStyle070", kSewStyle070},
    {"sewStyle071", kSewStyle071},
    {"sewStyle072", kSewStyle072},
    {"sewStyle073", kSewStyle073},
    {"sewStyle074", kSewStyle074},
    {"sewStyle075", kSewStyle075},
    {"sewStyle076", kSewStyle076},
    {"sewStyle077", kSewStyle077},
    {"sewStyle078", kSewStyle078},
    {"sewStyle079", kSewStyle079},
    {"sewStyle080", kSewStyle080},
    {"sewStyle081", kSewStyle081},
    {"sewStyle082", kSewStyle082},
    {"sewStyle083", kSewStyle083},
    {"sewStyle084", kSewStyle084},
    {"sewStyle085", kSewStyle085},
    {"sewStyle086", kSewStyle086},
    {"sewStyle087", kSewStyle087},
    {"sewStyle088", kSewStyle088},
    {"sewStyle089", kSewStyle089},
    {"sewStyle090", kSewStyle090},
    {"sewStyle091", kSewStyle091},
    {"sewStyle092", kSewStyle092},
    {"sewStyle093", kSewStyle093},
    {"sewStyle094", kSewStyle094},
    {"sewStyle095", kSewStyle095},
    {"sewStyle096", kSewStyle096},
    {"sewStyle097", kSewStyle097},
    {"styleFlatThreeStates", kStyleFlatThreeStates},
    {"sewStyle099", kSewStyle099},
    {"sewStyle100", kSewStyle100},
    {"sewStyle101", kSewStyle101},
    {"sewStyle102", kSewStyle102},
    {"sewStyle103", kSewStyle103},
    {"sewStyle104", kSewStyle104},
    {"sewStyle105", kSewStyle105},
    {"sewStyle106", kSewStyle106},
    {"sewStyle107", kSewStyle107},
    {"sewStyle108", kSewStyle108},
    {"sewStyle109", kSewStyle109},
    {"sewStyle110", kSewStyle110},
    {"sewStyle111", kSewStyle111},
    {"sewStyle112", kSewStyle112},
    {"sewStyle113", kSewStyle113},
    {"sewStyle114", kSewStyle114},
    {"sewStyle115", kSewStyle115},
    {"sewStyle116", kSewStyle116},
    {"sewStyle117", kSewStyle117},
    {"sewStyle118", kSewStyle118},
    {"sewStyle119", kSewStyle119},
    {"sewStyle120", kSewStyle120},
    {"sewStyle121", kSewStyle121},
    {"sewStyle122", kSewStyle122},
    {"sewStyle123", kSewStyle123},
    {"sewStyle124", kSewStyle124},
    {"sewStyle125", kSewStyle125},
    {"sewStyle126", kSewStyle126},
    {"sewStyle127", kSewStyle127},
    {"sewStyle128", kSewStyle128},
    {"sewStyle129", kSewStyle129},
    {"sewStyle130", kSewStyle130},
    {"sewStyle131", kSewStyle131},
    {"sewStyle132", kSewStyle132},
    {"sewStyle133", kSewStyle133},
    {"sewStyle134", kSewStyle134},
    {"sewStyle135", kSewStyle135},
    {"sewStyle136", kSewStyle136},
    {"sewStyle137", kSewStyle137},
    {"sewStyle138", kSewStyle138},
    {"sewStyle139", kSewStyle139},
    {"sewStyle140", kSewStyle140},
    {"sewStyle141", kSewStyle141},
    {"sewStyle142", kSewStyle142},
    {"sewStyle143", kSewStyle143},
    {"sewStyle144", kSewStyle144},
    {"sewStyle145", kSewStyle145},
    {"sewStyle146", kSewStyle146},
    {"sewStyle147", kSewStyle147},
    {"sewStyle148", kSewStyle148},
    {"sewStyle149", kSewStyle149},
    {"sewStyle150", kSewStyle150},
    {"sewStyle151", kSewStyle151},
    {"sewStyle152", kSewStyle152},
    {"sewStyle153", kSewStyle153},
    {"sewStyle154", kSewStyle154},
    {"sewStyle155", kSewStyle155},
    {"sewStyle156", kSewStyle156},
    {"sewStyle157", kSewStyle157},
    {"sewStyle158", kSewStyle158},
    {"sewStyle159", kSewStyle159},
    {"sewStyle160", kSewStyle160},
    {"sewStyle161", kSewStyle161},
    {"sewStyle162", kSewStyle162},
    {"sewStyle163", kSewStyle163},
    {"sewStyle164", kSewStyle164},
    {"sewStyle165", kSewStyle165},
    {"sewStyle166", kSewStyle166},
    {"sewStyle167", kSewStyle167},
    {"sewStyle168", kSewStyle168},
    {"sewStyle169", kSewStyle169},
    {"sewStyle170", kSewStyle170},
    {"sewStyle171", kSewStyle171},
    {"sewStyle172", kSewStyle172},
    {"sewStyle173", kSewStyle173},
    {"sewStyle174", kSewStyle174},
    {"sewStyle175", kSewStyle175},
    {"sewStyle176", kSewStyle176},
    {"sewStyle177", kSewStyle177},
    {"sewStyle178", kSewStyle178},
    {"sewStyle179", kSewStyle179},
    {"sewStyle180", kSewStyle180},
    {"sewStyle181", kSewStyle181},
    {"sewStyle182", kSewStyle182},
    {"styleGreyPanel", kStyleGreyPanel},
    {"sewStyle184", kSewStyle184},
    {"styleWhiteSelected", kStyleWhiteSelected},
    {"styleNormalFrame7Grey", kStyleNormalFrame7Grey},
    {"sewStyle187", kSewStyle187},
    {"sewStyle188", kSewStyle188},
    {"sewStyle189", kSewStyle189},
    {"sewStyle190", kSewStyle190},
    {"sewStyle191", kSewStyle191},
    {"sewStyle192", kSewStyle192},
    {"sewStyle193", kSewStyle193},
    {"sewStyle194", kSewStyle194},
    {"sewStyle195", kSewStyle195},
    {"sewStyle196", kSewStyle196},
    {"sewStyle197", kSewStyle197},
    {"sewStyle198", kSewStyle198},
    {"sewStyle199", kSewStyle199},
    {"sewStyle200", kSewStyle200},
    {"sewStyle201", kSewStyle201},
    {"stylePressedTextFont5", kStylePressedTextFont5},
    {"sewStyle203", kSewStyle203},
    {"sewStyle204", kSewStyle204},
    {"sewStyle205", kSewStyle205},
    {"sewStyle206", kSewStyle206},
    {"sewStyle207", kSewStyle207},
    {"sewStyle208", kSewStyle208},
    {"sewStyle209", kSewStyle209},
    {"sewStyle210", kSewStyle210},
    {"sewStyle211", kSewStyle211},
    {"sewStyle212", kSewStyle212},
    {"sewStyle213", kSewStyle213},
    {"sewStyle214", kSewStyle214},
    {"sewStyle215", kSewStyle215},
    {"sewStyle216", kSewStyle216},
    {"sewStyle217", kSewStyle217},
    {"sewStyle218", kSewStyle218},
    {"sewStyle219", kSewStyle219},
    {"sewStyle220", kSewStyle220},
    {"sewStyle221", kSewStyle221},
    {"sewStyle222", kSewStyle222},
    {"sewStyle223", kSewStyle223},
    {"sewStyle224", kSewStyle224},
    {"sewStyle225", kSewStyle225},
    {"sewStyle226", kSewStyle226},
    {"sewStyle227", kSewStyle227},
    {"sewStyle228", kSewStyle228},
    {"sewStyle229", kSewStyle229},
    {"sewStyle230", kSewStyle230},
    {"sewStyle231", kSewStyle231},
    {"sewStyle232", kSewStyle232},
    {"sewStyle233", kSewStyle233},
    {"sewStyle234", kSewStyle234},
    {"sewStyle235", kSewStyle235},
    {"sewStyle236", kSewStyle236},
    {"sewStyle237", kSewStyle237},
    {"sewStyle238", kSewStyle238},
    {"sewStyle239", kSewStyle239},
    {"sewStyle240", kSewStyle240},
    {"sewStyle241", kSewStyle241},
    {"sewStyle242", kSewStyle242},
    {"sewStyle243", kSewStyle243},
    {"sewStyle244", kSewStyle244},
    {"sewStyle245", kSewStyle245},
    {"sewStyle246", kSewStyle246},
    {"sewStyle247", kSewStyle247},
    {"sewStyle248", kSewStyle248},
    {"sewStyle249", kSewStyle249},
    {"sewStyle250", kSewStyle250},
    {"sewStyle251", kSewStyle251},
    {"sewStyle252", kSewStyle252},
    {"sewStyle253", kSewStyle253},
    {"sewStyle254", kSewStyle254},
    {"sewStyle255", kSewStyle255},
    {"sewStyle256", kSewStyle256},
    {"sewStyle257", kSewStyle257},
    {"sewStyle258", kSewStyle258},
    {"sewStyle259", kSewStyle259},
    {"sewStyle260", kSewStyle260},
    {"sewStyle261", kSewStyle261},
    {"sewStyle262", kSewStyle262},
    {"sewStyle263", kSewStyle263},
    {"sewStyle264", kSewStyle264},
    {"sewStyle265", kSewStyle265},
    {"sewStyle266", kSewStyle266},
    {"sewStyle267", kSewStyle267},
    {"sewStyle268", kSewStyle268},
    {"sewStyle269", kSewStyle269},
    {"sewStyle270", kSewStyle270},
    {"sewStyle271", kSewStyle271},
    {"sewStyle272", kSewStyle272},
    {"sewStyle273", kSewStyle273},
    {"sewStyle274", kSewStyle274},
    {"sewStyle275", kSewStyle275},
    {"sewStyle276", kSewStyle276},
    {"sewStyle277", kSewStyle277},
    {"sewStyle278", kSewStyle278},
    {"sewStyle279", kSewStyle279},
    {"sewStyle280", kSewStyle280},
    {"sewStyle281", kSewStyle281},
    {"sewStyle282", kSewStyle282},
    {"sewStyle283", kSewStyle283},
    {"sewStyle284", kSewStyle284},
    {"sewStyle285", kSewStyle285},
    {"sewStyle286", kSewStyle286},
    {"sewStyle287", kSewStyle287},
    {"sewStyle288", kSewStyle288},
    {"sewStyle289", kSewStyle289},
    {"sewStyle290", kSewStyle290},
    {"sewStyle291", kSewStyle291},
    {"sewStyle292", kSewStyle292},
    {"sewStyle293", kSewStyle293},
    {"sewStyle294", kSewStyle294},
    {"sewStyle295", kSewStyle295},
    {"sewStyle296", kSewStyle296},
    {"sewStyle297", kSewStyle297},
    {"sewStyle298", kSewStyle298},
    {"sewStyle299", kSewStyle299},
    {"sewStyle300", kSewStyle300},
    {"sewStyle301", kSewStyle301},
    {"sewStyle302", kSewStyle302},
    {"sewStyle303", kSewStyle303},
    {"sewStyle304", kSewStyle304},
    {"sewStyle305", kSewStyle305},
    {"styleTextFont5TwoStates", kStyleTextFont5TwoStates},
    {"styleWhiteSelectedThreeStates", kStyleWhiteSelectedThreeStates},
    {"sewStyle308", kSewStyle308},
    {"sewStyle309", kSewStyle309},
    {"sewStyle310", kSewStyle310},
    {"sewStyle311", kSewStyle311},
    {"sewStyle312", kSewStyle312},
    {"sewStyle313", kSewStyle313},
    {"sewStyle314", kSewStyle314},
    {"sewStyle315", kSewStyle315},
    {"sewStyle316", kSewStyle316},
    {"sewStyle317", kSewStyle317},
    {"sewStyle318", kSewStyle318},
    {"sewStyle319", kSewStyle319},
    {"sewStyle320", kSewStyle320},
    {"sewStyle321", kSewStyle321},
    {"sewStyle322", kSewStyle322},
    {"sewStyle323", kSewStyle323},
    {"sewStyle324", kSewStyle324},
    {"sewStyle325", kSewStyle325},
    {"sewStyle326", kSewStyle326},
    {"sewStyle327", kSewStyle327},
    {"sewStyle328", kSewStyle328},
    {"sewStyle329", kSewStyle329},
    {"sewStyle330", kSewStyle330},
    {"sewStyle331", kSewStyle331},
    {"sewStyle332", kSewStyle332},
    {"sewStyle333", kSewStyle333},
    {"sewStyle334", kSewStyle334},
    {"sewStyle335", kSewStyle335},
    {"sewStyle336", kSewStyle336},
    {"sewStyle337", kSewStyle337},
    {"sewStyle338", kSewStyle338},
    {"sewStyle339", kSewStyle339},
    {"sewStyle340", kSewStyle340},
    {"sewStyle341", kSewStyle341},
    {"sewStyle342", kSewStyle342},
    {"sewStyle343", kSewStyle343},
    {"sewStyle344", kSewStyle344},
    {"sewStyle345", kSewStyle345},
    {"sewStyle346", kSewStyle346},
    {"sewStyle347", kSewStyle347},
    {"sewStyle348", kSewStyle348},
    {"sewStyle349", kSewStyle349},
    {"sewStyle350", kSewStyle350},
    {"sewStyle351", kSewStyle351},
    {"sewStyle352", kSewStyle352},
    {"sewStyle353", kSewStyle353},
    {"sewStyle354", kSewStyle354},
    {"sewStyle355", kSewStyle355},
    {"sewStyle356", kSewStyle356},
    {"sewStyle357", kSewStyle357},
    {"sewStyle358", kSewStyle358},
    {"sewStyle359", kSewStyle359},
    {"sewStyle360", kSewStyle360},
    {"sewStyle361", kSewStyle361},
    {"sewStyle362", kSewStyle362},
    {"sewStyle363", kSewStyle363},
    {"sewStyle364", kSewStyle364},
    {"sewStyle365", kSewStyle365},
    {"sewStyle366", kSewStyle366},
    {"sewStyle367", kSewStyle367},
    {"sewStyle368", kSewStyle368},
    {"sewStyle369", kSewStyle369},
    {"sewStyle370", kSewStyle370},
    {"sewStyle371", kSewStyle371},
    {"sewStyle372", kSewStyle372},
    {"sewStyle373", kSewStyle373},
    {"sewStyle374", kSewStyle374},
    {"sewStyle375", kSewStyle375},
    {"sewStyle376", kSewStyle376},
    {"sewStyle377", kSewStyle377},
    {"sewStyle378", kSewStyle378},
    {"sewStyle379", kSewStyle379},
    {"sewStyle380", kSewStyle380},
    {"sewStyle381", kSewStyle381},
    {"sewStyle382", kSewStyle382},
    {"sewStyle383", kSewStyle383},
    {"sewStyle384", kSewStyle384},
    {"sewStyle385", kSewStyle385},
    {"sewStyle386", kSewStyle386},
    {"sewStyle387", kSewStyle387},
    {"sewStyle388", kSewStyle388},
    {"sewStyle389", kSewStyle389},
    {"sewStyle390", kSewStyle390},
    {"sewStyle391", kSewStyle391},
    {"sewStyle392", kSewStyle392},
    {"sewStyle393", kSewStyle393},
    {"sewStyle394", kSewStyle394},
    {"sewStyle395", kSewStyle395},
    {"sewStyle396", kSewStyle396},
    {"sewStyle397", kSewStyle397},
    {"sewStyle398", kSewStyle398},
    {"sewStyle399", kSewStyle399},
    {"sewStyle400", kSewStyle400},
    {"sewStyle401", kSewStyle401},
    {"sewStyle402", kSewStyle402},
    {"sewStyle403", kSewStyle403},
    {"sewStyle404", kSewStyle404},
    {"sewStyle405", kSewStyle405},
    {"sewStyle406", kSewStyle406},
    {"sewStyle407", kSewStyle407},
    {"sewStyle408", kSewStyle408},
    {"sewStyle409", kSewStyle409},
    {"sewStyle410", kSewStyle410},
    {"sewStyle411", kSewStyle411},
    {"sewStyle412", kSewStyle412},
    {"sewStyle413", kSewStyle413},
    {"sewStyle414", kSewStyle414},
    {"sewStyle415", kSewStyle415},
    {"sewStyle416", kSewStyle416},
    {"sewStyle417", kSewStyle417},
    {"sewStyle418", kSewStyle418},
    {"sewStyle419", kSewStyle419},
    {"sewStyle420", kSewStyle420},
    {"sewStyle421", kSewStyle421},
    {"sewStyle422", kSewStyle422},
    {"sewStyle423", kSewStyle423},
    {"sewStyle424", kSewStyle424},
    {"sewStyle425", kSewStyle425},
    {"sewStyle426", kSewStyle426},
    {"sewStyle427", kSewStyle427},
    {"sewStyle428", kSewStyle428},
    {"sewStyle429", kSewStyle429},
    {"sewStyle430", kSewStyle430},
    {"sewStyle431", kSewStyle431},
    {"sewStyle432", kSewStyle432},
    {"sewStyle433", kSewStyle433},
    {"sewStyle434", kSewStyle434},
    {"sewStyle435", kSewStyle435},
    {"sewStyle436", kSewStyle436},
    {"sewStyle437", kSewStyle437},
    {"sewStyle438", kSewStyle438},
    {"sewStyle439", kSewStyle439},
    {"sewStyle440", kSewStyle440},
    {"sewStyle441", kSewStyle441},
    {"sewStyle442", kSewStyle442},
    {"sewStyle443", kSewStyle443},
    {"sewStyle444", kSewStyle444},
    {"sewStyle445", kSewStyle445},
    {"sewStyle446", kSewStyle446},
    {"sewStyle447", kSewStyle447},
    {"sewStyle448", kSewStyle448},
    {"sewStyle449", kSewStyle449},
    {"sewStyle450", kSewStyle450},
    {"sewStyle451", kSewStyle451},
    {"sewStyle452", kSewStyle452},
    {"sewStyle453", kSewStyle453},
    {"sewStyle454", kSewStyle454},
    {"sewStyle455", kSewStyle455},
    {"sewStyle456", kSewStyle456},
    {"sewStyle457", kSewStyle457},
    {"sewStyle458", kSewStyle458},
    {"sewStyle459", kSewStyle459},
};

}  // namespace

std::span<const SLook> sewingLooks()
{
    return kLooks;
}

void CUIWinSewing::sewStyle001(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[0]);
}

void CUIWinSewing::sewStyle002(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[1]);
}

void CUIWinSewing::sewStyle003(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[2]);
}

void CUIWinSewing::sewStyle004(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[3]);
}

void CUIWinSewing::sewStyle005(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[4]);
}

void CUIWinSewing::sewStyle006(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[5]);
}

void CUIWinSewing::sewStyle007(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[6]);
}

void CUIWinSewing::sewStyle008(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[7]);
}

void CUIWinSewing::sewStyle009(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[8]);
}

void CUIWinSewing::sewStyle010(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[9]);
}

void CUIWinSewing::sewStyle011(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[10]);
}

void CUIWinSewing::sewStyle012(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[11]);
}

void CUIWinSewing::sewStyle013(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[12]);
}

void CUIWinSewing::sewStyle014(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[13]);
}

void CUIWinSewing::sewStyle015(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[14]);
}

void CUIWinSewing::sewStyle016(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[15]);
}

void CUIWinSewing::sewStyle017(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[16]);
}

void CUIWinSewing::sewStyle018(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[17]);
}

void CUIWinSewing::sewStyle019(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[18]);
}

void CUIWinSewing::sewStyle020(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[19]);
}

void CUIWinSewing::sewStyle021(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[20]);
}

void CUIWinSewing::sewStyle022(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[21]);
}

void CUIWinSewing::sewStyle023(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[22]);
}

void CUIWinSewing::sewStyle024(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[23]);
}

void CUIWinSewing::sewStyle025(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[24]);
}

void CUIWinSewing::sewStyle026(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[25]);
}

void CUIWinSewing::sewStyle027(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[26]);
}

void CUIWinSewing::sewStyle028(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[27]);
}

void CUIWinSewing::sewStyle029(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[28]);
}

void CUIWinSewing::sewStyle030(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[29]);
}

void CUIWinSewing::sewStyle031(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[30]);
}

void CUIWinSewing::sewStyle032(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[31]);
}

void CUIWinSewing::sewStyle033(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[32]);
}

void styleNormalSelectedFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[33]);
}

void CUIWinSewing::sewStyle035(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[34]);
}

void sewStyle036(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[35]);
}

void CUIWinSewing::sewStyle037(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[36]);
}

void CUIWinSewing::sewStyle038(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[37]);
}

void CUIWinSewing::sewStyle039(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[38]);
}

void CUIWinSewing::sewStyle040(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[39]);
}

void CUIWinSewing::sewStyle041(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[40]);
}

void CUIWinSewing::sewStyle042(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[41]);
}

void CUIWinSewing::sewStyle043(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[42]);
}

void CUIWinSewing::sewStyle044(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[43]);
}

void CUIWinSewing::sewStyle045(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[44]);
}

void CUIWinSewing::sewStyle046(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[45]);
}

void CUIWinSewing::sewStyle047(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[46]);
}

void CUIWinSewing::sewStyle048(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[47]);
}

void CUIWinSewing::sewStyle049(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[48]);
}

void CUIWinSewing::sewStyle050(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[49]);
}

void CUIWinSewing::sewStyle051(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[50]);
}

void CUIWinSewing::sewStyle052(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[51]);
}

void CUIWinSewing::sewStyle053(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[52]);
}

void CUIWinSewing::sewStyle054(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[53]);
}

void CUIWinSewing::sewStyle055(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[54]);
}

void CUIWinSewing::sewStyle056(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[55]);
}

void CUIWinSewing::sewStyle057(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[56]);
}

void CUIWinSewing::sewStyle058(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[57]);
}

void CUIWinSewing::sewStyle059(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[58]);
}

void CUIWinSewing::sewStyle060(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[59]);
}

void CUIWinSewing::sewStyle061(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[60]);
}

void CUIWinSewing::sewStyle062(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[61]);
}

void CUIWinSewing::sewStyle063(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[62]);
}

void CUIWinSewing::sewStyle064(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[63]);
}

void CUIWinSewing::sewStyle065(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[64]);
}

void CUIWinSewing::sewStyle066(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[65]);
}

void CUIWinSewing::sewStyle067(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[66]);
}

void CUIWinSewing::sewStyle068(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[67]);
}

void CUIWinSewing::sewStyle069(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[68]);
}

void CUIWinSewing::sewStyle070(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[69]);
}

void CUIWinSewing::sewStyle071(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[70]);
}

void CUIWinSewing::sewStyle072(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[71]);
}

void CUIWinSewing::sewStyle073(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[72]);
}

void CUIWinSewing::sewStyle074(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[73]);
}

void CUIWinSewing::sewStyle075(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[74]);
}

void CUIWinSewing::sewStyle076(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[75]);
}

void CUIWinSewing::sewStyle077(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[76]);
}

void CUIWinSewing::sewStyle078(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[77]);
}

void CUIWinSewing::sewStyle079(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[78]);
}

void CUIWinSewing::sewStyle080(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[79]);
}

void CUIWinSewing::sewStyle081(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[80]);
}

void CUIWinSewing::sewStyle082(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[81]);
}

void CUIWinSewing::sewStyle083(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[82]);
}

void CUIWinSewing::sewStyle084(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[83]);
}

void CUIWinSewing::sewStyle085(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[84]);
}

void CUIWinSewing::sewStyle086(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[85]);
}

void CUIWinSewing::sewStyle087(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[86]);
}

void CUIWinSewing::sewStyle088(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[87]);
}

void CUIWinSewing::sewStyle089(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[88]);
}

void CUIWinSewing::sewStyle090(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[89]);
}

void CUIWinSewing::sewStyle091(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[90]);
}

void CUIWinSewing::sewStyle092(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[91]);
}

void CUIWinSewing::sewStyle093(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[92]);
}

void CUIWinSewing::sewStyle094(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[93]);
}

void CUIWinSewing::sewStyle095(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[94]);
}

void CUIWinSewing::sewStyle096(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[95]);
}

void CUIWinSewing::sewStyle097(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[96]);
}

void styleFlatThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[97]);
}

void CUIWinSewing::sewStyle099(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[98]);
}

void CUIWinSewing::sewStyle100(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[99]);
}

void CUIWinSewing::sewStyle101(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[100]);
}

void CUIWinSewing::sewStyle102(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[101]);
}

void CUIWinSewing::sewStyle103(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[102]);
}

void CUIWinSewing::sewStyle104(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[103]);
}

void CUIWinSewing::sewStyle105(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[104]);
}

void CUIWinSewing::sewStyle106(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[105]);
}

void CUIWinSewing::sewStyle107(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[106]);
}

void CUIWinSewing::sewStyle108(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[107]);
}

void CUIWinSewing::sewStyle109(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[108]);
}

void CUIWinSewing::sewStyle110(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[109]);
}

void CUIWinSewing::sewStyle111(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[110]);
}

void CUIWinSewing::sewStyle112(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[111]);
}

void CUIWinSewing::sewStyle113(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[112]);
}

void CUIWinSewing::sewStyle114(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[113]);
}

void CUIWinSewing::sewStyle115(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[114]);
}

void CUIWinSewing::sewStyle116(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[115]);
}

void CUIWinSewing::sewStyle117(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[116]);
}

void CUIWinSewing::sewStyle118(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[117]);
}

void CUIWinSewing::sewStyle119(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[118]);
}

void CUIWinSewing::sewStyle120(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[119]);
}

void CUIWinSewing::sewStyle121(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[120]);
}

void CUIWinSewing::sewStyle122(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[121]);
}

void CUIWinSewing::sewStyle123(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[122]);
}

void CUIWinSewing::sewStyle124(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[123]);
}

void CUIWinSewing::sewStyle125(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[124]);
}

void CUIWinSewing::sewStyle126(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[125]);
}

void CUIWinSewing::sewStyle127(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[126]);
}

void CUIWinSewing::sewStyle128(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[127]);
}

void CUIWinSewing::sewStyle129(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[128]);
}

void CUIWinSewing::sewStyle130(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[129]);
}

void CUIWinSewing::sewStyle131(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[130]);
}

void CUIWinSewing::sewStyle132(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[131]);
}

void CUIWinSewing::sewStyle133(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[132]);
}

void CUIWinSewing::sewStyle134(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[133]);
}

void CUIWinSewing::sewStyle135(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[134]);
}

void CUIWinSewing::sewStyle136(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[135]);
}

void CUIWinSewing::sewStyle137(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[136]);
}

void CUIWinSewing::sewStyle138(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[137]);
}

void CUIWinSewing::sewStyle139(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[138]);
}

void CUIWinSewing::sewStyle140(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[139]);
}

void CUIWinSewing::sewStyle141(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[140]);
}

void CUIWinSewing::sewStyle142(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[141]);
}

void CUIWinSewing::sewStyle143(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[142]);
}

void CUIWinSewing::sewStyle144(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[143]);
}

void CUIWinSewing::sewStyle145(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[144]);
}

void CUIWinSewing::sewStyle146(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[145]);
}

void CUIWinSewing::sewStyle147(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[146]);
}

void CUIWinSewing::sewStyle148(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[147]);
}

void CUIWinSewing::sewStyle149(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[148]);
}

void CUIWinSewing::sewStyle150(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[149]);
}

void CUIWinSewing::sewStyle151(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[150]);
}

void CUIWinSewing::sewStyle152(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[151]);
}

void CUIWinSewing::sewStyle153(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[152]);
}

void CUIWinSewing::sewStyle154(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[153]);
}

void CUIWinSewing::sewStyle155(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[154]);
}

void CUIWinSewing::sewStyle156(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[155]);
}

void CUIWinSewing::sewStyle157(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[156]);
}

void CUIWinSewing::sewStyle158(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[157]);
}

void CUIWinSewing::sewStyle159(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[158]);
}

void CUIWinSewing::sewStyle160(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[159]);
}

void CUIWinSewing::sewStyle161(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[160]);
}

void CUIWinSewing::sewStyle162(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[161]);
}

void CUIWinSewing::sewStyle163(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[162]);
}

void CUIWinSewing::sewStyle164(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[163]);
}

void CUIWinSewing::sewStyle165(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[164]);
}

void CUIWinSewing::sewStyle166(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[165]);
}

void CUIWinSewing::sewStyle167(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[166]);
}

void CUIWinSewing::sewStyle168(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[167]);
}

void CUIWinSewing::sewStyle169(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[168]);
}

void CUIWinSewing::sewStyle170(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[169]);
}

void CUIWinSewing::sewStyle171(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[170]);
}

void CUIWinSewing::sewStyle172(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[171]);
}

void CUIWinSewing::sewStyle173(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[172]);
}

void CUIWinSewing::sewStyle174(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[173]);
}

void CUIWinSewing::sewStyle175(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[174]);
}

void CUIWinSewing::sewStyle176(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[175]);
}

void CUIWinSewing::sewStyle177(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[176]);
}

void CUIWinSewing::sewStyle178(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[177]);
}

void CUIWinSewing::sewStyle179(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[178]);
}

void CUIWinSewing::sewStyle180(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[179]);
}

void CUIWinSewing::sewStyle181(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[180]);
}

void CUIWinSewing::sewStyle182(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[181]);
}

void styleGreyPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[182]);
}

void CUIWinSewing::sewStyle184(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[183]);
}

void styleWhiteSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[184]);
}

void styleNormalFrame7Grey(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[185]);
}

void CUIWinSewing::sewStyle187(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[186]);
}

void CUIWinSewing::sewStyle188(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[187]);
}

void CUIWinSewing::sewStyle189(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[188]);
}

void CUIWinSewing::sewStyle190(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[189]);
}

void CUIWinSewing::sewStyle191(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[190]);
}

void CUIWinSewing::sewStyle192(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[191]);
}

void CUIWinSewing::sewStyle193(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[192]);
}

void CUIWinSewing::sewStyle194(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[193]);
}

void CUIWinSewing::sewStyle195(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[194]);
}

void CUIWinSewing::sewStyle196(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[195]);
}

void CUIWinSewing::sewStyle197(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[196]);
}

void CUIWinSewing::sewStyle198(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[197]);
}

void CUIWinSewing::sewStyle199(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[198]);
}

void CUIWinSewing::sewStyle200(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[199]);
}

void CUIWinSewing::sewStyle201(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[200]);
}

void stylePressedTextFont5(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[201]);
}

void CUIWinSewing::sewStyle203(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[202]);
}

void CUIWinSewing::sewStyle204(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[203]);
}

void CUIWinSewing::sewStyle205(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[204]);
}

void CUIWinSewing::sewStyle206(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[205]);
}

void CUIWinSewing::sewStyle207(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[206]);
}

void CUIWinSewing::sewStyle208(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[207]);
}

void CUIWinSewing::sewStyle209(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[208]);
}

void CUIWinSewing::sewStyle210(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[209]);
}

void CUIWinSewing::sewStyle211(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[210]);
}

void CUIWinSewing::sewStyle212(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[211]);
}

void CUIWinSewing::sewStyle213(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[212]);
}

void CUIWinSewing::sewStyle214(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[213]);
}

void CUIWinSewing::sewStyle215(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[214]);
}

void CUIWinSewing::sewStyle216(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[215]);
}

void CUIWinSewing::sewStyle217(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[216]);
}

void CUIWinSewing::sewStyle218(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[217]);
}

void CUIWinSewing::sewStyle219(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[218]);
}

void CUIWinSewing::sewStyle220(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[219]);
}

void CUIWinSewing::sewStyle221(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[220]);
}

void CUIWinSewing::sewStyle222(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[221]);
}

void CUIWinSewing::sewStyle223(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[222]);
}

void CUIWinSewing::sewStyle224(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[223]);
}

void sewStyle225(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[224]);
}

void CUIWinSewing::sewStyle226(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[225]);
}

void CUIWinSewing::sewStyle227(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[226]);
}

void CUIWinSewing::sewStyle228(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[227]);
}

void CUIWinSewing::sewStyle229(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[228]);
}

void CUIWinSewing::sewStyle230(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[229]);
}

void CUIWinSewing::sewStyle231(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[230]);
}

void CUIWinSewing::sewStyle232(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[231]);
}

void CUIWinSewing::sewStyle233(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[232]);
}

void CUIWinSewing::sewStyle234(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[233]);
}

void CUIWinSewing::sewStyle235(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[234]);
}

void CUIWinSewing::sewStyle236(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[235]);
}

void CUIWinSewing::sewStyle237(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[236]);
}

void CUIWinSewing::sewStyle238(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[237]);
}

void CUIWinSewing::sewStyle239(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[238]);
}

void CUIWinSewing::sewStyle240(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[239]);
}

void CUIWinSewing::sewStyle241(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[240]);
}

void CUIWinSewing::sewStyle242(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[241]);
}

void CUIWinSewing::sewStyle243(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[242]);
}

void CUIWinSewing::sewStyle244(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[243]);
}

void CUIWinSewing::sewStyle245(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[244]);
}

void CUIWinSewing::sewStyle246(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[245]);
}

void CUIWinSewing::sewStyle247(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[246]);
}

void CUIWinSewing::sewStyle248(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[247]);
}

void CUIWinSewing::sewStyle249(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[248]);
}

void CUIWinSewing::sewStyle250(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[249]);
}

void CUIWinSewing::sewStyle251(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[250]);
}

void CUIWinSewing::sewStyle252(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[251]);
}

void CUIWinSewing::sewStyle253(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[252]);
}

void CUIWinSewing::sewStyle254(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[253]);
}

void CUIWinSewing::sewStyle255(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[254]);
}

void CUIWinSewing::sewStyle256(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[255]);
}

void CUIWinSewing::sewStyle257(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[256]);
}

void CUIWinSewing::sewStyle258(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[257]);
}

void CUIWinSewing::sewStyle259(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[258]);
}

void CUIWinSewing::sewStyle260(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[259]);
}

void CUIWinSewing::sewStyle261(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[260]);
}

void CUIWinSewing::sewStyle262(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[261]);
}

void CUIWinSewing::sewStyle263(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[262]);
}

void CUIWinSewing::sewStyle264(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[263]);
}

void CUIWinSewing::sewStyle265(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[264]);
}

void CUIWinSewing::sewStyle266(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[265]);
}

void CUIWinSewing::sewStyle267(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[266]);
}

void CUIWinSewing::sewStyle268(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[267]);
}

void CUIWinSewing::sewStyle269(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[268]);
}

void CUIWinSewing::sewStyle270(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[269]);
}

void CUIWinSewing::sewStyle271(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[270]);
}

void CUIWinSewing::sewStyle272(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[271]);
}

void CUIWinSewing::sewStyle273(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[272]);
}

void CUIWinSewing::sewStyle274(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[273]);
}

void CUIWinSewing::sewStyle275(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[274]);
}

void CUIWinSewing::sewStyle276(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[275]);
}

void CUIWinSewing::sewStyle277(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[276]);
}

void CUIWinSewing::sewStyle278(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[277]);
}

void CUIWinSewing::sewStyle279(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[278]);
}

void CUIWinSewing::sewStyle280(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[279]);
}

void CUIWinSewing::sewStyle281(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[280]);
}

void CUIWinSewing::sewStyle282(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[281]);
}

void CUIWinSewing::sewStyle283(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[282]);
}

void CUIWinSewing::sewStyle284(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[283]);
}

void CUIWinSewing::sewStyle285(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[284]);
}

void CUIWinSewing::sewStyle286(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[285]);
}

void CUIWinSewing::sewStyle287(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[286]);
}

void CUIWinSewing::sewStyle288(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[287]);
}

void CUIWinSewing::sewStyle289(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[288]);
}

void CUIWinSewing::sewStyle290(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[289]);
}

void CUIWinSewing::sewStyle291(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[290]);
}

void CUIWinSewing::sewStyle292(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[291]);
}

void CUIWinSewing::sewStyle293(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[292]);
}

void CUIWinSewing::sewStyle294(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[293]);
}

void CUIWinSewing::sewStyle295(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[294]);
}

void CUIWinSewing::sewStyle296(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[295]);
}

void CUIWinSewing::sewStyle297(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[296]);
}

void CUIWinSewing::sewStyle298(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[297]);
}

void CUIWinSewing::sewStyle299(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[298]);
}

void CUIWinSewing::sewStyle300(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[299]);
}

void CUIWinSewing::sewStyle301(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[300]);
}

void CUIWinSewing::sewStyle302(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[301]);
}

void CUIWinSewing::sewStyle303(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[302]);
}

void CUIWinSewing::sewStyle304(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[303]);
}

void CUIWinSewing::sewStyle305(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[304]);
}

void styleTextFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[305]);
}

void styleWhiteSelectedThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[306]);
}

void sewStyle308(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[307]);
}

void CUIWinSewing::sewStyle309(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[308]);
}

void CUIWinSewing::sewStyle310(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[309]);
}

void CUIWinSewing::sewStyle311(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[310]);
}

void CUIWinSewing::sewStyle312(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[311]);
}

void CUIWinSewing::sewStyle313(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[312]);
}

void CUIWinSewing::sewStyle314(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[313]);
}

void CUIWinSewing::sewStyle315(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[314]);
}

void CUIWinSewing::sewStyle316(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[315]);
}

void CUIWinSewing::sewStyle317(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[316]);
}

void CUIWinSewing::sewStyle318(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[317]);
}

void CUIWinSewing::sewStyle319(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[318]);
}

void CUIWinSewing::sewStyle320(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[319]);
}

void CUIWinSewing::sewStyle321(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[320]);
}

void CUIWinSewing::sewStyle322(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[321]);
}

void CUIWinSewing::sewStyle323(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[322]);
}

void CUIWinSewing::sewStyle324(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[323]);
}

void CUIWinSewing::sewStyle325(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[324]);
}

void CUIWinSewing::sewStyle326(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[325]);
}

void CUIWinSewing::sewStyle327(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[326]);
}

void CUIWinSewing::sewStyle328(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[327]);
}

void CUIWinSewing::sewStyle329(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[328]);
}

void CUIWinSewing::sewStyle330(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[329]);
}

void CUIWinSewing::sewStyle331(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[330]);
}

void CUIWinSewing::sewStyle332(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[331]);
}

void CUIWinSewing::sewStyle333(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[332]);
}

void CUIWinSewing::sewStyle334(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[333]);
}

void CUIWinSewing::sewStyle335(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[334]);
}

void CUIWinSewing::sewStyle336(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[335]);
}

void CUIWinSewing::sewStyle337(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[336]);
}

void CUIWinSewing::sewStyle338(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[337]);
}

void CUIWinSewing::sewStyle339(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[338]);
}

void CUIWinSewing::sewStyle340(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[339]);
}

void CUIWinSewing::sewStyle341(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[340]);
}

void CUIWinSewing::sewStyle342(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[341]);
}

void CUIWinSewing::sewStyle343(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[342]);
}

void CUIWinSewing::sewStyle344(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[343]);
}

void CUIWinSewing::sewStyle345(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[344]);
}

void CUIWinSewing::sewStyle346(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[345]);
}

void CUIWinSewing::sewStyle347(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[346]);
}

void CUIWinSewing::sewStyle348(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[347]);
}

void CUIWinSewing::sewStyle349(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[348]);
}

void CUIWinSewing::sewStyle350(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[349]);
}

void CUIWinSewing::sewStyle351(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[350]);
}

void CUIWinSewing::sewStyle352(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[351]);
}

void CUIWinSewing::sewStyle353(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[352]);
}

void CUIWinSewing::sewStyle354(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[353]);
}

void CUIWinSewing::sewStyle355(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[354]);
}

void CUIWinSewing::sewStyle356(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[355]);
}

void CUIWinSewing::sewStyle357(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[356]);
}

void CUIWinSewing::sewStyle358(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[357]);
}

void CUIWinSewing::sewStyle359(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[358]);
}

void CUIWinSewing::sewStyle360(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[359]);
}

void CUIWinSewing::sewStyle361(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[360]);
}

void CUIWinSewing::sewStyle362(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[361]);
}

void CUIWinSewing::sewStyle363(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[362]);
}

void CUIWinSewing::sewStyle364(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[363]);
}

void CUIWinSewing::sewStyle365(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[364]);
}

void CUIWinSewing::sewStyle366(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[365]);
}

void CUIWinSewing::sewStyle367(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[366]);
}

void CUIWinSewing::sewStyle368(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[367]);
}

void CUIWinSewing::sewStyle369(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[368]);
}

void CUIWinSewing::sewStyle370(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[369]);
}

void CUIWinSewing::sewStyle371(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[370]);
}

void CUIWinSewing::sewStyle372(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[371]);
}

void CUIWinSewing::sewStyle373(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[372]);
}

void CUIWinSewing::sewStyle374(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[373]);
}

void CUIWinSewing::sewStyle375(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[374]);
}

void CUIWinSewing::sewStyle376(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[375]);
}

void CUIWinSewing::sewStyle377(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[376]);
}

void CUIWinSewing::sewStyle378(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[377]);
}

void CUIWinSewing::sewStyle379(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[378]);
}

void CUIWinSewing::sewStyle380(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[379]);
}

void CUIWinSewing::sewStyle381(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[380]);
}

void CUIWinSewing::sewStyle382(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[381]);
}

void CUIWinSewing::sewStyle383(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[382]);
}

void CUIWinSewing::sewStyle384(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[383]);
}

void CUIWinSewing::sewStyle385(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[384]);
}

void CUIWinSewing::sewStyle386(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[385]);
}

void CUIWinSewing::sewStyle387(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[386]);
}

void CUIWinSewing::sewStyle388(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[387]);
}

void CUIWinSewing::sewStyle389(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[388]);
}

void CUIWinSewing::sewStyle390(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[389]);
}

void CUIWinSewing::sewStyle391(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[390]);
}

void CUIWinSewing::sewStyle392(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[391]);
}

void CUIWinSewing::sewStyle393(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[392]);
}

void CUIWinSewing::sewStyle394(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[393]);
}

void CUIWinSewing::sewStyle395(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[394]);
}

void CUIWinSewing::sewStyle396(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[395]);
}

void CUIWinSewing::sewStyle397(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[396]);
}

void CUIWinSewing::sewStyle398(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[397]);
}

void CUIWinSewing::sewStyle399(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[398]);
}

void CUIWinSewing::sewStyle400(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[399]);
}

void CUIWinSewing::sewStyle401(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[400]);
}

void CUIWinSewing::sewStyle402(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[401]);
}

void CUIWinSewing::sewStyle403(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[402]);
}

void CUIWinSewing::sewStyle404(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[403]);
}

void CUIWinSewing::sewStyle405(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[404]);
}

void CUIWinSewing::sewStyle406(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[405]);
}

void CUIWinSewing::sewStyle407(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[406]);
}

void CUIWinSewing::sewStyle408(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[407]);
}

void CUIWinSewing::sewStyle409(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[408]);
}

void CUIWinSewing::sewStyle410(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[409]);
}

void CUIWinSewing::sewStyle411(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[410]);
}

void CUIWinSewing::sewStyle412(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[411]);
}

void CUIWinSewing::sewStyle413(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[412]);
}

void CUIWinSewing::sewStyle414(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[413]);
}

void CUIWinSewing::sewStyle415(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[414]);
}

void CUIWinSewing::sewStyle416(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[415]);
}

void CUIWinSewing::sewStyle417(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[416]);
}

void CUIWinSewing::sewStyle418(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[417]);
}

void CUIWinSewing::sewStyle419(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[418]);
}

void CUIWinSewing::sewStyle420(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[419]);
}

void CUIWinSewing::sewStyle421(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[420]);
}

void CUIWinSewing::sewStyle422(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[421]);
}

void CUIWinSewing::sewStyle423(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[422]);
}

void CUIWinSewing::sewStyle424(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[423]);
}

void CUIWinSewing::sewStyle425(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[424]);
}

void CUIWinSewing::sewStyle426(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[425]);
}

void CUIWinSewing::sewStyle427(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[426]);
}

void CUIWinSewing::sewStyle428(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[427]);
}

void CUIWinSewing::sewStyle429(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[428]);
}

void CUIWinSewing::sewStyle430(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[429]);
}

void CUIWinSewing::sewStyle431(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[430]);
}

void CUIWinSewing::sewStyle432(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[431]);
}

void CUIWinSewing::sewStyle433(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[432]);
}

void CUIWinSewing::sewStyle434(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[433]);
}

void CUIWinSewing::sewStyle435(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[434]);
}

void CUIWinSewing::sewStyle436(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[435]);
}

void CUIWinSewing::sewStyle437(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[436]);
}

void CUIWinSewing::sewStyle438(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[437]);
}

void CUIWinSewing::sewStyle439(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[438]);
}

void CUIWinSewing::sewStyle440(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[439]);
}

void CUIWinSewing::sewStyle441(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[440]);
}

void CUIWinSewing::sewStyle442(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[441]);
}

void CUIWinSewing::sewStyle443(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[442]);
}

void CUIWinSewing::sewStyle444(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[443]);
}

void CUIWinSewing::sewStyle445(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[444]);
}

void CUIWinSewing::sewStyle446(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[445]);
}

void CUIWinSewing::sewStyle447(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[446]);
}

void CUIWinSewing::sewStyle448(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[447]);
}

void CUIWinSewing::sewStyle449(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[448]);
}

void CUIWinSewing::sewStyle450(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[449]);
}

void CUIWinSewing::sewStyle451(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[450]);
}

void CUIWinSewing::sewStyle452(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[451]);
}

void sewStyle453(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[452]);
}

void CUIWinSewing::sewStyle454(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[453]);
}

void CUIWinSewing::sewStyle455(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[454]);
}

void CUIWinSewing::sewStyle456(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[455]);
}

void CUIWinSewing::sewStyle457(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[456]);
}

void CUIWinSewing::sewStyle458(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[457]);
}

void CUIWinSewing::sewStyle459(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[458]);
}

namespace {

UIF::CUIFLoadableBitmapProvider* keyedProvider(const char* name, std::uint8_t red, std::uint8_t green,
                                               std::uint8_t blue)
{
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider(name);
    if (provider != nullptr) {
        provider->setTransparentColor(red, green, blue);
    }
    return provider;
}

}  // namespace

UIF::CUIFLoadableBitmapProvider* sewStyle460()
{
    return keyedProvider("ICON_06_014_02NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle461()
{
    return keyedProvider("ICON_06_014_03NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle462()
{
    return keyedProvider("ICON_06_042_01NORMAL", 255, 255, 255);
}

UIF::CUIFLoadableBitmapProvider* sewStyle463()
{
    return keyedProvider("ICON_12_015_01NORMAL", 0, 0, 0);
}

}  // namespace UIM43
