#include "UIM43/regulator/ZrgLooks.h"

#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

namespace {

constexpr SLookPlace kCentred = at("C0/M0");
constexpr SLookPlace kLeft = at("L0/M0");
constexpr SLookPlace kRight = at("R0/M0");
// The back picture at the top takes its rows from the alert icon under it.
constexpr SLookPlace kTopCut = at("C0/T0 cut");
constexpr SLookColour kBlack = rgb(0, 0, 0);
constexpr SLookColour kWhite = rgb(255, 255, 255);

// A view page: the page body against the right edge, the topic strip
// against the left.
constexpr SLookClause kViewPageFootPressure[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", kRight),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", kLeft)},
};
constexpr SLookClause kViewPageFootPressureAlternate[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", kLeft)},
};
constexpr SLookClause kViewPageThreadTension[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", kRight),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", kLeft)},
};
constexpr SLookClause kViewPageFeedDog[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", kLeft)},
};
constexpr SLookClause kViewPageNeedle[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELSTATUSBARNEEDLE", kLeft)},
};
constexpr SLookClause kViewPageLowerBobbin[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", kLeft)},
};

constexpr SLookClause kNeedleMatrixPage[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", kCentred, key(0, 0, 0))},
};
constexpr SLookClause kNeedleMatrixPageAlternate[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", kCentred, key(0, 0, 0))},
};

constexpr SLookClause kMainMenuHomeSmall[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", kRight),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGSMALL", at("L7/T0"))},
};
constexpr SLookClause kMainMenuHomePractical[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", kRight)},
};
constexpr SLookClause kWindowBackground[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("SWGBACKGROUND", kCentred),
     .secondary = modelText(kCentred, kBlack, 5)},
};

constexpr SLookClause kHelpHourglass[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL", kCentred)},
};
constexpr SLookClause kHelpLightPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHELPLIGHTNORMAL", kCentred, kNoKey)},
};
// The disabled states start as dimmed copies of the normal and selected
// ones, then show their own picture undimmed.
constexpr SLookClause kHelpPagePrevious[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kCentred)},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kCentred)},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", kCentred)},
};
constexpr SLookClause kHelpPageNext[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", kCentred)},
};
constexpr SLookClause kHelpClose[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

constexpr SLookClause kBreadcrumbThreadTension[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};
constexpr SLookClause kBreadcrumbFootPressure[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTPRESSURENORMAL", at("L8/M0"))},
};
constexpr SLookClause kBreadcrumbNeedle[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kCentred),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", kCentred, key(0, 0, 0))},
};
constexpr SLookClause kBreadcrumbSewingSettings[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kCentred),
     .foreground = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L4/M0"))},
};
constexpr SLookClause kBreadcrumbFirstPlain[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft)},
};
constexpr SLookClause kBreadcrumbFirstNumber[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .secondary = modelText(kCentred, kWhite, 5)},
};
constexpr SLookClause kBreadcrumbStitchWidth[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTHNORMAL", kCentred)},
};
constexpr SLookClause kBreadcrumbStitchLength[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTHNORMAL", kCentred)},
};
constexpr SLookClause kBreadcrumbSetup[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSETUPNORMAL", at("L9/M0"))},
};
constexpr SLookClause kBreadcrumbNeedleReminder[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", kCentred, key(0, 0, 0))},
};
constexpr SLookClause kBreadcrumbIdialog[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L11/M0")),
     .secondary = modelText(kCentred, kBlack, 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGCHANGED", at("L11/M0")),
     .secondary = modelText(kCentred, kBlack, 5)},
};

constexpr SLookClause kBackAlertButton[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};
constexpr SLookClause kBackAlertButtonFramed[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};
constexpr SLookClause kBackAlertButtonHeld[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1},
};
constexpr SLookClause kCloseButtonFramed[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};
constexpr SLookClause kCloseAlertButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// The side bar that every view carries.
constexpr SLookClause kZrgSideBarBackground[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kZrgSideBarThreadTensionButton[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(128, 128, 128), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(255, 255, 0), 5)},
    {.state = 6, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
};
constexpr SLookClause kZrgSideBarTensionIconDeck[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kZrgSideBarPresserFootButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
};
constexpr SLookClause kZrgSideBarPresserFootButtonGreyText[] = {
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
constexpr SLookClause kZrgSideBarPresserFootButtonText[] = {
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
constexpr SLookClause kZrgSideBarFootPressureButtonText[] = {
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
constexpr SLookClause kZrgSideBarFootPressureButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
};
constexpr SLookClause kZrgSideBarFeedDogButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T0"))},
};
constexpr SLookClause kZrgSideBarBobbinButton[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgSideBarBobbinLevelButton[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgBobbinBlinkIconNormal[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgBobbinBlinkIconAlternate[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};
constexpr SLookClause kZrgSideBarAlertBanderole[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONBANDEROLERIGHTALERT", at("R0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTensionIcon10[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon09[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon08[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon07[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon06[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon05[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon04[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon03[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon02[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02", at("C0/M0"))},
};
constexpr SLookClause kZrgThreadTensionIcon01[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE", at("C0/M0"))},
};
constexpr SLookClause kZrgPlateLabel5p5mmGrey[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kZrgPlateLabel9mmGrey[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};
constexpr SLookClause kZrgPlateLabel5p5mmYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kZrgPlateLabel0mmYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kZrgPlateLabelCutYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};
constexpr SLookClause kZrgPlateLabelPunchYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// The main view's middle column: foot graph, displays, status cards, mode
// switch, toggle bar and key cards.
constexpr SLookClause kZrgFootGraphPanel[] = {
    {.state = 0, .frame = 1, .line = rgb(98, 98, 98)},
};
constexpr SLookClause kZrgPresserFootPicture[] = {
    {.state = 0, .frame = 1, .background = bitmap("presser_foot_big_ZRG", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1},
};
constexpr SLookClause kZrgNeedlePositionButton[] = {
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
constexpr SLookClause kZrgNeedleStopButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPNORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgStopAtEndIcon[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSTOP", at("C0/M0"))},
};
constexpr SLookClause kZrgStitchWidthDisplay[] = {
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
constexpr SLookClause kZrgSecuringStatus[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSSECURING", at("C0/M0"))},
};
constexpr SLookClause kZrgRepeatStatusButton[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R6/M0 cut"), rgb(255, 255, 255), 3)},
};
constexpr SLookClause kZrgRecordStatusPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSREC", at("C0/M0"))},
};
constexpr SLookClause kZrgLengthStatusPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgTaperingLengthPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("R1/M0 cut"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kZrgSegmentBackPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSBACK", at("C0/M0"))},
};
constexpr SLookClause kZrgSegmentEmptyPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0"))},
};
constexpr SLookClause kZrgStitchHeightButton[] = {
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
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
constexpr SLookClause kZrgStitchHeightAlternateButton[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L3/M0 cut")),
     .secondary = modelText(at("L6/M0 cut"), rgb(255, 255, 255), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L3/M0 cut")),
     .secondary = modelText(at("L6/M0 cut"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgStitchHeightAlternateLowerButton[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("L2/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTALTERNATE", at("L6/M0 cut")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgLengthAuto123Button[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSLAUTO123", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgLengthSl2Button[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSL2NORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSL2NORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 8)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgLengthAutoButton[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgLengthAutoSlButton[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONSLAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T10"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .foreground = bitmap("LOCK", at("C0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 8)},
};
constexpr SLookClause kZrgModeSwitchPressed[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgModeSwitchNormal[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarBackground[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARBACKGROUND", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarTopButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPDISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarBottomButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMPRESSED", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMNORMAL", at("C0/M0"))},
    {.state = 3, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMDISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarSoundButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDNORMAL", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDDISABLED", at("C0/M0 cut"))},
};
constexpr SLookClause kZrgRegulatorKeyNormal[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgRegulatorKeyNormalChanged[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
};
constexpr SLookClause kZrgRegulatorKeyPressed[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgRegulatorKeyPressedChanged[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
};

// Selection lists: the pattern list's items, the needle, plate and size
// choices (black is see-through on their panels) and the plate markers.
constexpr SLookClause kZrgPatternListItem[] = {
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
     .secondary = modelText(at("R3/T2"), rgb(0, 0, 0), 1)},
    {.state = 3, .background = bitmap("BUTTONPATTERNREGULARSEL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNREGULARPRESSED", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T13")),
     .secondary = modelText(at("R3/T2"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kZrgNeedleChoiceButton[] = {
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
constexpr SLookClause kZrgStitchPlateChoiceButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgNeedleSizeButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgNeedleReminderButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgNeedlePageSwitchButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kZrgPlateMarker[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHT", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kZrgPlateMarkerConfirmed[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHTCONFIRMBIG", at("C0/M0"), key(0, 0, 0))},
};

// Value editors: i-dialog panels, dials, step keys, slider scales and marks,
// regular buttons, the thread-tension labels and thread-type choices.
constexpr SLookClause kZrgIdialogPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"), kNoKey)},
};
constexpr SLookClause kZrgIdialogFadeOutBottom[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMALFADEOUTBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kZrgValueDialBoth[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH", at("C0/M0"))},
};
constexpr SLookClause kZrgValueDialTop[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};
constexpr SLookClause kZrgValueDialBottom[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};
constexpr SLookClause kZrgValueDialSetupOverride[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L0/M0"))},
};
constexpr SLookClause kZrgStepMinusButtonFootPressure[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kZrgStepMinusButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};
constexpr SLookClause kZrgStepPlusButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleThreadTension[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleNoValue[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEWIDTHNOVALUE", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleFootPressure[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEFOOTPRESSURE", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleStitchWidthAlternate[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleStitchWidth[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderScaleStitchHeight[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHHEIGHT", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderDefaultMark[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE", at("C0/M0"))},
};
constexpr SLookClause kZrgSliderHandle[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE", at("C0/M0"))},
};
constexpr SLookClause kZrgTensionBarWhite[] = {
    {.state = 0, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255)},
};
constexpr SLookClause kZrgRegularButtonWidthIcon[] = {
    {.state = 0,
     .frame = 1,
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
     .foreground = bitmap("ICON_06_056_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgRegularButtonLengthIcon[] = {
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
     .foreground = bitmap("ICON_06_055_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgTensionParameterLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgSetupOffsetLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgServiceOffsetLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgSpecialThreadTypeFrame[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T2 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTypeNormal[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTypeMetallic[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(160, 240, 245),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTypeType2[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTypeType3[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgThreadTypeType4[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Pattern buttons, icon cards, toggle-bar segments, marks and value labels.
constexpr SLookClause kZrgSmallButtonIcon003[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_003_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon007[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_007_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon018First[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_018_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon018Second[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_018_02PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon009[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_009_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon011[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon058[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_058_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon002[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_002_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon018FirstPlain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon018SecondPlain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon058Plain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon006Plain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonMirrorIcon[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C100/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0))},
};
constexpr SLookClause kZrgSmallButtonIcon004Text[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_004_01PRESSED", at("C0/M0")),
     .secondary = modelText(at("R0/M0 cut"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgSmallButtonIcon014[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_014_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon010[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_010_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon044Text[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_044_02NORMAL", at("C0/B-2")),
     .secondary = modelText(at("C0/T3 cut"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kZrgSmallButtonIcon011NoPressedIcon[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon006[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_006_01PRESSED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon015Disabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgSmallButtonIcon015[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01DISABLED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLSELECTED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_12_015_01NORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
constexpr SLookClause kZrgSmallButtonIcon006Cross[] = {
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
     .background = bitmap("BUTTONIDIALOGSMALLPRESSED", at("C0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICON_06_006_01PRESSED", at("C0/M0")),
     .primary = fixedText("x", at("R4/M0 cut"), kNoInk, 5)},
};
constexpr SLookClause kZrgIconCard001First[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgIconCard001Second[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_02NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgIconCard050First[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_01NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgIconCard050Second[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_02NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgIconCard050Third[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_03NORMAL", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarTop[] = {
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
constexpr SLookClause kZrgToggleBarMiddleIcon005[] = {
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
constexpr SLookClause kZrgToggleBarMiddleIcon043[] = {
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
constexpr SLookClause kZrgToggleBarBottom[] = {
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
constexpr SLookClause kZrgToggleBarMiddleIcon051[] = {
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
constexpr SLookClause kZrgToggleBarMiddleIcon013[] = {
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
constexpr SLookClause kZrgToggleBarTopDisabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarMiddleDisabledIcon043[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarMiddleDisabledIcon013[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgToggleBarBottomDisabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01DISABLED", at("C0/M0"))},
};
constexpr SLookClause kZrgCrossMark[] = {
    {.state = 0, .frame = 1, .primary = fixedText("x", at("C1/M-1"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kZrgSmallValueMark[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kZrgSmallValueMarkSelected[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kZrgToggleBarValueLabel[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 1)},
};
constexpr SLookClause kZrgToggleBarValueLabelMedium[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 3)},
};

constexpr SLook kLooks[] = {
    {"styleZrgViewPageFootPressure", kViewPageFootPressure},
    {"styleZrgViewPageFootPressureAlternate", kViewPageFootPressureAlternate},
    {"styleZrgViewPageThreadTension", kViewPageThreadTension},
    {"styleZrgViewPageFeedDog", kViewPageFeedDog},
    {"styleZrgViewPageNeedle", kViewPageNeedle},
    {"styleZrgViewPageLowerBobbin", kViewPageLowerBobbin},
    {"styleZrgNeedleMatrixPage", kNeedleMatrixPage},
    {"styleZrgNeedleMatrixPageAlternate", kNeedleMatrixPageAlternate},
    {"styleZrgMainMenuHomeSmall", kMainMenuHomeSmall},
    {"styleZrgMainMenuHomePractical", kMainMenuHomePractical},
    {"styleZrgWindowBackground", kWindowBackground},
    {"styleZrgHelpHourglass", kHelpHourglass},
    {"styleZrgHelpLightPanel", kHelpLightPanel},
    {"styleZrgHelpPagePrevious", kHelpPagePrevious},
    {"styleZrgHelpPageNext", kHelpPageNext},
    {"styleZrgHelpClose", kHelpClose},
    {"styleZrgBreadcrumbThreadTension", kBreadcrumbThreadTension},
    {"styleZrgBreadcrumbFootPressure", kBreadcrumbFootPressure},
    {"styleZrgBreadcrumbNeedle", kBreadcrumbNeedle},
    {"styleZrgBreadcrumbSewingSettings", kBreadcrumbSewingSettings},
    {"styleZrgBreadcrumbFirstPlain", kBreadcrumbFirstPlain},
    {"styleZrgBreadcrumbFirstNumber", kBreadcrumbFirstNumber},
    {"styleZrgBreadcrumbStitchWidth", kBreadcrumbStitchWidth},
    {"styleZrgBreadcrumbStitchLength", kBreadcrumbStitchLength},
    {"styleZrgBreadcrumbSetup", kBreadcrumbSetup},
    {"styleZrgBreadcrumbNeedleReminder", kBreadcrumbNeedleReminder},
    {"styleZrgBreadcrumbIdialog", kBreadcrumbIdialog},
    {"styleZrgBackAlertButton", kBackAlertButton},
    {"styleZrgBackAlertButtonFramed", kBackAlertButtonFramed},
    {"styleZrgBackAlertButtonHeld", kBackAlertButtonHeld},
    {"styleZrgCloseButtonFramed", kCloseButtonFramed},
    {"styleZrgCloseAlertButton", kCloseAlertButton},
    {"styleZrgSideBarBackground", kZrgSideBarBackground},
    {"styleZrgSideBarThreadTensionButton", kZrgSideBarThreadTensionButton},
    {"styleZrgSideBarTensionIconDeck", kZrgSideBarTensionIconDeck},
    {"styleZrgSideBarPresserFootButton", kZrgSideBarPresserFootButton},
    {"styleZrgSideBarPresserFootButtonGreyText", kZrgSideBarPresserFootButtonGreyText},
    {"styleZrgSideBarPresserFootButtonText", kZrgSideBarPresserFootButtonText},
    {"styleZrgSideBarFootPressureButtonText", kZrgSideBarFootPressureButtonText},
    {"styleZrgSideBarFootPressureButton", kZrgSideBarFootPressureButton},
    {"styleZrgSideBarFeedDogButton", kZrgSideBarFeedDogButton},
    {"styleZrgSideBarBobbinButton", kZrgSideBarBobbinButton},
    {"styleZrgSideBarBobbinLevelButton", kZrgSideBarBobbinLevelButton},
    {"styleZrgBobbinBlinkIconNormal", kZrgBobbinBlinkIconNormal},
    {"styleZrgBobbinBlinkIconAlternate", kZrgBobbinBlinkIconAlternate},
    {"styleZrgSideBarAlertBanderole", kZrgSideBarAlertBanderole},
    {"styleZrgThreadTensionIcon10", kZrgThreadTensionIcon10},
    {"styleZrgThreadTensionIcon09", kZrgThreadTensionIcon09},
    {"styleZrgThreadTensionIcon08", kZrgThreadTensionIcon08},
    {"styleZrgThreadTensionIcon07", kZrgThreadTensionIcon07},
    {"styleZrgThreadTensionIcon06", kZrgThreadTensionIcon06},
    {"styleZrgThreadTensionIcon05", kZrgThreadTensionIcon05},
    {"styleZrgThreadTensionIcon04", kZrgThreadTensionIcon04},
    {"styleZrgThreadTensionIcon03", kZrgThreadTensionIcon03},
    {"styleZrgThreadTensionIcon02", kZrgThreadTensionIcon02},
    {"styleZrgThreadTensionIcon01", kZrgThreadTensionIcon01},
    {"styleZrgPlateLabel5p5mmGrey", kZrgPlateLabel5p5mmGrey},
    {"styleZrgPlateLabel9mmGrey", kZrgPlateLabel9mmGrey},
    {"styleZrgPlateLabel5p5mmYellow", kZrgPlateLabel5p5mmYellow},
    {"styleZrgPlateLabel0mmYellow", kZrgPlateLabel0mmYellow},
    {"styleZrgPlateLabelCutYellow", kZrgPlateLabelCutYellow},
    {"styleZrgPlateLabelPunchYellow", kZrgPlateLabelPunchYellow},
    {"styleZrgFootGraphPanel", kZrgFootGraphPanel},
    {"styleZrgPresserFootPicture", kZrgPresserFootPicture},
    {"styleZrgNeedlePositionButton", kZrgNeedlePositionButton},
    {"styleZrgNeedleStopButton", kZrgNeedleStopButton},
    {"styleZrgStopAtEndIcon", kZrgStopAtEndIcon},
    {"styleZrgStitchWidthDisplay", kZrgStitchWidthDisplay},
    {"styleZrgSecuringStatus", kZrgSecuringStatus},
    {"styleZrgRepeatStatusButton", kZrgRepeatStatusButton},
    {"styleZrgRecordStatusPanel", kZrgRecordStatusPanel},
    {"styleZrgLengthStatusPanel", kZrgLengthStatusPanel},
    {"styleZrgTaperingLengthPanel", kZrgTaperingLengthPanel},
    {"styleZrgSegmentBackPanel", kZrgSegmentBackPanel},
    {"styleZrgSegmentEmptyPanel", kZrgSegmentEmptyPanel},
    {"styleZrgStitchHeightButton", kZrgStitchHeightButton},
    {"styleZrgStitchHeightAlternateButton", kZrgStitchHeightAlternateButton},
    {"styleZrgStitchHeightAlternateLowerButton", kZrgStitchHeightAlternateLowerButton},
    {"styleZrgLengthAuto123Button", kZrgLengthAuto123Button},
    {"styleZrgLengthSl2Button", kZrgLengthSl2Button},
    {"styleZrgLengthAutoButton", kZrgLengthAutoButton},
    {"styleZrgLengthAutoSlButton", kZrgLengthAutoSlButton},
    {"styleZrgModeSwitchPressed", kZrgModeSwitchPressed},
    {"styleZrgModeSwitchNormal", kZrgModeSwitchNormal},
    {"styleZrgToggleBarBackground", kZrgToggleBarBackground},
    {"styleZrgToggleBarTopButton", kZrgToggleBarTopButton},
    {"styleZrgToggleBarBottomButton", kZrgToggleBarBottomButton},
    {"styleZrgToggleBarSoundButton", kZrgToggleBarSoundButton},
    {"styleZrgRegulatorKeyNormal", kZrgRegulatorKeyNormal},
    {"styleZrgRegulatorKeyNormalChanged", kZrgRegulatorKeyNormalChanged},
    {"styleZrgRegulatorKeyPressed", kZrgRegulatorKeyPressed},
    {"styleZrgRegulatorKeyPressedChanged", kZrgRegulatorKeyPressedChanged},
    {"styleZrgPatternListItem", kZrgPatternListItem},
    {"styleZrgNeedleChoiceButton", kZrgNeedleChoiceButton},
    {"styleZrgStitchPlateChoiceButton", kZrgStitchPlateChoiceButton},
    {"styleZrgNeedleSizeButton", kZrgNeedleSizeButton},
    {"styleZrgNeedleReminderButton", kZrgNeedleReminderButton},
    {"styleZrgNeedlePageSwitchButton", kZrgNeedlePageSwitchButton},
    {"styleZrgPlateMarker", kZrgPlateMarker},
    {"styleZrgPlateMarkerConfirmed", kZrgPlateMarkerConfirmed},
    {"styleZrgIdialogPanel", kZrgIdialogPanel},
    {"styleZrgIdialogFadeOutBottom", kZrgIdialogFadeOutBottom},
    {"styleZrgValueDialBoth", kZrgValueDialBoth},
    {"styleZrgValueDialTop", kZrgValueDialTop},
    {"styleZrgValueDialBottom", kZrgValueDialBottom},
    {"styleZrgValueDialSetupOverride", kZrgValueDialSetupOverride},
    {"styleZrgStepMinusButtonFootPressure", kZrgStepMinusButtonFootPressure},
    {"styleZrgStepMinusButton", kZrgStepMinusButton},
    {"styleZrgStepPlusButton", kZrgStepPlusButton},
    {"styleZrgSliderScaleThreadTension", kZrgSliderScaleThreadTension},
    {"styleZrgSliderScaleNoValue", kZrgSliderScaleNoValue},
    {"styleZrgSliderScaleFootPressure", kZrgSliderScaleFootPressure},
    {"styleZrgSliderScaleStitchWidthAlternate", kZrgSliderScaleStitchWidthAlternate},
    {"styleZrgSliderScaleStitchWidth", kZrgSliderScaleStitchWidth},
    {"styleZrgSliderScaleStitchHeight", kZrgSliderScaleStitchHeight},
    {"styleZrgSliderDefaultMark", kZrgSliderDefaultMark},
    {"styleZrgSliderHandle", kZrgSliderHandle},
    {"styleZrgTensionBarWhite", kZrgTensionBarWhite},
    {"styleZrgRegularButtonWidthIcon", kZrgRegularButtonWidthIcon},
    {"styleZrgRegularButtonLengthIcon", kZrgRegularButtonLengthIcon},
    {"styleZrgTensionParameterLabel", kZrgTensionParameterLabel},
    {"styleZrgSetupOffsetLabel", kZrgSetupOffsetLabel},
    {"styleZrgServiceOffsetLabel", kZrgServiceOffsetLabel},
    {"styleZrgSpecialThreadTypeFrame", kZrgSpecialThreadTypeFrame},
    {"styleZrgThreadTypeNormal", kZrgThreadTypeNormal},
    {"styleZrgThreadTypeMetallic", kZrgThreadTypeMetallic},
    {"styleZrgThreadTypeType2", kZrgThreadTypeType2},
    {"styleZrgThreadTypeType3", kZrgThreadTypeType3},
    {"styleZrgThreadTypeType4", kZrgThreadTypeType4},
    {"styleZrgSmallButtonIcon003", kZrgSmallButtonIcon003},
    {"styleZrgSmallButtonIcon007", kZrgSmallButtonIcon007},
    {"styleZrgSmallButtonIcon018First", kZrgSmallButtonIcon018First},
    {"styleZrgSmallButtonIcon018Second", kZrgSmallButtonIcon018Second},
    {"styleZrgSmallButtonIcon009", kZrgSmallButtonIcon009},
    {"styleZrgSmallButtonIcon011", kZrgSmallButtonIcon011},
    {"styleZrgSmallButtonIcon058", kZrgSmallButtonIcon058},
    {"styleZrgSmallButtonIcon002", kZrgSmallButtonIcon002},
    {"styleZrgSmallButtonIcon018FirstPlain", kZrgSmallButtonIcon018FirstPlain},
    {"styleZrgSmallButtonIcon018SecondPlain", kZrgSmallButtonIcon018SecondPlain},
    {"styleZrgSmallButtonIcon058Plain", kZrgSmallButtonIcon058Plain},
    {"styleZrgSmallButtonIcon006Plain", kZrgSmallButtonIcon006Plain},
    {"styleZrgSmallButtonMirrorIcon", kZrgSmallButtonMirrorIcon},
    {"styleZrgSmallButtonIcon004Text", kZrgSmallButtonIcon004Text},
    {"styleZrgSmallButtonIcon014", kZrgSmallButtonIcon014},
    {"styleZrgSmallButtonIcon010", kZrgSmallButtonIcon010},
    {"styleZrgSmallButtonIcon044Text", kZrgSmallButtonIcon044Text},
    {"styleZrgSmallButtonIcon011NoPressedIcon", kZrgSmallButtonIcon011NoPressedIcon},
    {"styleZrgSmallButtonIcon006", kZrgSmallButtonIcon006},
    {"styleZrgSmallButtonIcon015Disabled", kZrgSmallButtonIcon015Disabled},
    {"styleZrgSmallButtonIcon015", kZrgSmallButtonIcon015},
    {"styleZrgSmallButtonIcon006Cross", kZrgSmallButtonIcon006Cross},
    {"styleZrgIconCard001First", kZrgIconCard001First},
    {"styleZrgIconCard001Second", kZrgIconCard001Second},
    {"styleZrgIconCard050First", kZrgIconCard050First},
    {"styleZrgIconCard050Second", kZrgIconCard050Second},
    {"styleZrgIconCard050Third", kZrgIconCard050Third},
    {"styleZrgToggleBarTop", kZrgToggleBarTop},
    {"styleZrgToggleBarMiddleIcon005", kZrgToggleBarMiddleIcon005},
    {"styleZrgToggleBarMiddleIcon043", kZrgToggleBarMiddleIcon043},
    {"styleZrgToggleBarBottom", kZrgToggleBarBottom},
    {"styleZrgToggleBarMiddleIcon051", kZrgToggleBarMiddleIcon051},
    {"styleZrgToggleBarMiddleIcon013", kZrgToggleBarMiddleIcon013},
    {"styleZrgToggleBarTopDisabled", kZrgToggleBarTopDisabled},
    {"styleZrgToggleBarMiddleDisabledIcon043", kZrgToggleBarMiddleDisabledIcon043},
    {"styleZrgToggleBarMiddleDisabledIcon013", kZrgToggleBarMiddleDisabledIcon013},
    {"styleZrgToggleBarBottomDisabled", kZrgToggleBarBottomDisabled},
    {"styleZrgCrossMark", kZrgCrossMark},
    {"styleZrgSmallValueMark", kZrgSmallValueMark},
    {"styleZrgSmallValueMarkSelected", kZrgSmallValueMarkSelected},
    {"styleZrgToggleBarValueLabel", kZrgToggleBarValueLabel},
    {"styleZrgToggleBarValueLabelMedium", kZrgToggleBarValueLabelMedium},
};

// The look of that name; a name the table lacks does not compile.
consteval const SLook& named(std::string_view name)
{
    for (const SLook& look : kLooks) {
        if (name == look.name) {
            return look;
        }
    }
    throw std::invalid_argument("no stitch-regulator look of that name");
}

}  // namespace

std::span<const SLook> zrgLooks()
{
    return kLooks;
}

void styleZrgViewPageFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageFootPressure"));
}

void styleZrgViewPageFootPressureAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageFootPressureAlternate"));
}

void styleZrgViewPageThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageThreadTension"));
}

void styleZrgViewPageFeedDog(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageFeedDog"));
}

void styleZrgViewPageNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageNeedle"));
}

void styleZrgViewPageLowerBobbin(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageLowerBobbin"));
}

void styleZrgNeedleMatrixPage(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleMatrixPage"));
}

void styleZrgNeedleMatrixPageAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleMatrixPageAlternate"));
}

void styleZrgMainMenuHomeSmall(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgMainMenuHomeSmall"));
}

void styleZrgMainMenuHomePractical(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgMainMenuHomePractical"));
}

void styleZrgWindowBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgWindowBackground"));
}

void styleZrgHelpHourglass(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpHourglass"));
}

void styleZrgHelpLightPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpLightPanel"));
}

void styleZrgHelpPagePrevious(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpPagePrevious"));
}

void styleZrgHelpPageNext(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpPageNext"));
}

void styleZrgHelpClose(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpClose"));
}

void styleZrgBreadcrumbThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbThreadTension"));
}

void styleZrgBreadcrumbFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbFootPressure"));
}

void styleZrgBreadcrumbNeedle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbNeedle"));
}

void styleZrgBreadcrumbSewingSettings(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbSewingSettings"));
}

void styleZrgBreadcrumbFirstPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbFirstPlain"));
}

void styleZrgBreadcrumbFirstNumber(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbFirstNumber"));
}

void styleZrgBreadcrumbStitchWidth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbStitchWidth"));
}

void styleZrgBreadcrumbStitchLength(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbStitchLength"));
}

void styleZrgBreadcrumbSetup(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbSetup"));
}

void styleZrgBreadcrumbNeedleReminder(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbNeedleReminder"));
}

void styleZrgBreadcrumbIdialog(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBreadcrumbIdialog"));
}

void styleZrgBackAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBackAlertButton"));
}

void styleZrgBackAlertButtonFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBackAlertButtonFramed"));
}

void styleZrgBackAlertButtonHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBackAlertButtonHeld"));
}

void styleZrgCloseButtonFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgCloseButtonFramed"));
}

void styleZrgCloseAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgCloseAlertButton"));
}

void styleZrgSideBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarBackground"));
}

void styleZrgSideBarThreadTensionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarThreadTensionButton"));
}

void styleZrgSideBarTensionIconDeck(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarTensionIconDeck"));
}

void styleZrgSideBarPresserFootButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarPresserFootButton"));
}

void styleZrgSideBarPresserFootButtonGreyText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarPresserFootButtonGreyText"));
}

void styleZrgSideBarPresserFootButtonText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarPresserFootButtonText"));
}

void styleZrgSideBarFootPressureButtonText(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarFootPressureButtonText"));
}

void styleZrgSideBarFootPressureButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarFootPressureButton"));
}

void styleZrgSideBarFeedDogButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarFeedDogButton"));
}

void styleZrgSideBarBobbinButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarBobbinButton"));
}

void styleZrgSideBarBobbinLevelButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarBobbinLevelButton"));
}

void styleZrgBobbinBlinkIconNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBobbinBlinkIconNormal"));
}

void styleZrgBobbinBlinkIconAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBobbinBlinkIconAlternate"));
}

void styleZrgSideBarAlertBanderole(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSideBarAlertBanderole"));
}

void styleZrgThreadTensionIcon10(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon10"));
}

void styleZrgThreadTensionIcon09(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon09"));
}

void styleZrgThreadTensionIcon08(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon08"));
}

void styleZrgThreadTensionIcon07(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon07"));
}

void styleZrgThreadTensionIcon06(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon06"));
}

void styleZrgThreadTensionIcon05(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon05"));
}

void styleZrgThreadTensionIcon04(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon04"));
}

void styleZrgThreadTensionIcon03(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon03"));
}

void styleZrgThreadTensionIcon02(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon02"));
}

void styleZrgThreadTensionIcon01(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTensionIcon01"));
}

void styleZrgPlateLabel5p5mmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabel5p5mmGrey"));
}

void styleZrgPlateLabel9mmGrey(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabel9mmGrey"));
}

void styleZrgPlateLabel5p5mmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabel5p5mmYellow"));
}

void styleZrgPlateLabel0mmYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabel0mmYellow"));
}

void styleZrgPlateLabelCutYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabelCutYellow"));
}

void styleZrgPlateLabelPunchYellow(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateLabelPunchYellow"));
}

void styleZrgFootGraphPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgFootGraphPanel"));
}

void styleZrgPresserFootPicture(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPresserFootPicture"));
}

void styleZrgNeedlePositionButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedlePositionButton"));
}

void styleZrgNeedleStopButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleStopButton"));
}

void styleZrgStopAtEndIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStopAtEndIcon"));
}

void styleZrgStitchWidthDisplay(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStitchWidthDisplay"));
}

void styleZrgSecuringStatus(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSecuringStatus"));
}

void styleZrgRepeatStatusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRepeatStatusButton"));
}

void styleZrgRecordStatusPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRecordStatusPanel"));
}

void styleZrgLengthStatusPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgLengthStatusPanel"));
}

void styleZrgTaperingLengthPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgTaperingLengthPanel"));
}

void styleZrgSegmentBackPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSegmentBackPanel"));
}

void styleZrgSegmentEmptyPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSegmentEmptyPanel"));
}

void styleZrgStitchHeightButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStitchHeightButton"));
}

void styleZrgStitchHeightAlternateButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStitchHeightAlternateButton"));
}

void styleZrgStitchHeightAlternateLowerButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStitchHeightAlternateLowerButton"));
}

void styleZrgLengthAuto123Button(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgLengthAuto123Button"));
}

void styleZrgLengthSl2Button(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgLengthSl2Button"));
}

void styleZrgLengthAutoButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgLengthAutoButton"));
}

void styleZrgLengthAutoSlButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgLengthAutoSlButton"));
}

void styleZrgModeSwitchPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgModeSwitchPressed"));
}

void styleZrgModeSwitchNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgModeSwitchNormal"));
}

void styleZrgToggleBarBackground(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarBackground"));
}

void styleZrgToggleBarTopButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarTopButton"));
}

void styleZrgToggleBarBottomButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarBottomButton"));
}

void styleZrgToggleBarSoundButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarSoundButton"));
}

void styleZrgRegulatorKeyNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegulatorKeyNormal"));
}

void styleZrgRegulatorKeyNormalChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegulatorKeyNormalChanged"));
}

void styleZrgRegulatorKeyPressed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegulatorKeyPressed"));
}

void styleZrgRegulatorKeyPressedChanged(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegulatorKeyPressedChanged"));
}

void styleZrgPatternListItem(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPatternListItem"));
}

void styleZrgNeedleChoiceButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleChoiceButton"));
}

void styleZrgStitchPlateChoiceButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStitchPlateChoiceButton"));
}

void styleZrgNeedleSizeButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleSizeButton"));
}

void styleZrgNeedleReminderButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedleReminderButton"));
}

void styleZrgNeedlePageSwitchButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgNeedlePageSwitchButton"));
}

void styleZrgPlateMarker(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateMarker"));
}

void styleZrgPlateMarkerConfirmed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgPlateMarkerConfirmed"));
}

void styleZrgIdialogPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIdialogPanel"));
}

void styleZrgIdialogFadeOutBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIdialogFadeOutBottom"));
}

void styleZrgValueDialBoth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgValueDialBoth"));
}

void styleZrgValueDialTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgValueDialTop"));
}

void styleZrgValueDialBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgValueDialBottom"));
}

void styleZrgValueDialSetupOverride(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgValueDialSetupOverride"));
}

void styleZrgStepMinusButtonFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStepMinusButtonFootPressure"));
}

void styleZrgStepMinusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStepMinusButton"));
}

void styleZrgStepPlusButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgStepPlusButton"));
}

void styleZrgSliderScaleThreadTension(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleThreadTension"));
}

void styleZrgSliderScaleNoValue(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleNoValue"));
}

void styleZrgSliderScaleFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleFootPressure"));
}

void styleZrgSliderScaleStitchWidthAlternate(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleStitchWidthAlternate"));
}

void styleZrgSliderScaleStitchWidth(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleStitchWidth"));
}

void styleZrgSliderScaleStitchHeight(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderScaleStitchHeight"));
}

void styleZrgSliderDefaultMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderDefaultMark"));
}

void styleZrgSliderHandle(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSliderHandle"));
}

void styleZrgTensionBarWhite(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgTensionBarWhite"));
}

void styleZrgRegularButtonWidthIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegularButtonWidthIcon"));
}

void styleZrgRegularButtonLengthIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgRegularButtonLengthIcon"));
}

void styleZrgTensionParameterLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgTensionParameterLabel"));
}

void styleZrgSetupOffsetLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSetupOffsetLabel"));
}

void styleZrgServiceOffsetLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgServiceOffsetLabel"));
}

void styleZrgSpecialThreadTypeFrame(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSpecialThreadTypeFrame"));
}

void styleZrgThreadTypeNormal(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTypeNormal"));
}

void styleZrgThreadTypeMetallic(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTypeMetallic"));
}

void styleZrgThreadTypeType2(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTypeType2"));
}

void styleZrgThreadTypeType3(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTypeType3"));
}

void styleZrgThreadTypeType4(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgThreadTypeType4"));
}

void styleZrgSmallButtonIcon003(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon003"));
}

void styleZrgSmallButtonIcon007(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon007"));
}

void styleZrgSmallButtonIcon018First(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon018First"));
}

void styleZrgSmallButtonIcon018Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon018Second"));
}

void styleZrgSmallButtonIcon009(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon009"));
}

void styleZrgSmallButtonIcon011(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon011"));
}

void styleZrgSmallButtonIcon058(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon058"));
}

void styleZrgSmallButtonIcon002(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon002"));
}

void styleZrgSmallButtonIcon018FirstPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon018FirstPlain"));
}

void styleZrgSmallButtonIcon018SecondPlain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon018SecondPlain"));
}

void styleZrgSmallButtonIcon058Plain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon058Plain"));
}

void styleZrgSmallButtonIcon006Plain(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon006Plain"));
}

void styleZrgSmallButtonMirrorIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonMirrorIcon"));
}

void styleZrgSmallButtonIcon004Text(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon004Text"));
}

void styleZrgSmallButtonIcon014(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon014"));
}

void styleZrgSmallButtonIcon010(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon010"));
}

void styleZrgSmallButtonIcon044Text(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon044Text"));
}

void styleZrgSmallButtonIcon011NoPressedIcon(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon011NoPressedIcon"));
}

void styleZrgSmallButtonIcon006(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon006"));
}

void styleZrgSmallButtonIcon015Disabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon015Disabled"));
}

void styleZrgSmallButtonIcon015(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon015"));
}

void styleZrgSmallButtonIcon006Cross(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallButtonIcon006Cross"));
}

void styleZrgIconCard001First(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIconCard001First"));
}

void styleZrgIconCard001Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIconCard001Second"));
}

void styleZrgIconCard050First(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIconCard050First"));
}

void styleZrgIconCard050Second(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIconCard050Second"));
}

void styleZrgIconCard050Third(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgIconCard050Third"));
}

void styleZrgToggleBarTop(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarTop"));
}

void styleZrgToggleBarMiddleIcon005(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleIcon005"));
}

void styleZrgToggleBarMiddleIcon043(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleIcon043"));
}

void styleZrgToggleBarBottom(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarBottom"));
}

void styleZrgToggleBarMiddleIcon051(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleIcon051"));
}

void styleZrgToggleBarMiddleIcon013(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleIcon013"));
}

void styleZrgToggleBarTopDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarTopDisabled"));
}

void styleZrgToggleBarMiddleDisabledIcon043(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleDisabledIcon043"));
}

void styleZrgToggleBarMiddleDisabledIcon013(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarMiddleDisabledIcon013"));
}

void styleZrgToggleBarBottomDisabled(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarBottomDisabled"));
}

void styleZrgCrossMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgCrossMark"));
}

void styleZrgSmallValueMark(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallValueMark"));
}

void styleZrgSmallValueMarkSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgSmallValueMarkSelected"));
}

void styleZrgToggleBarValueLabel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarValueLabel"));
}

void styleZrgToggleBarValueLabelMedium(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgToggleBarValueLabelMedium"));
}

void styleZrgDebugPanel(UIF::CUIFWidget* widget)
{
    styleTextDebug(widget);
}

void styleModelPictureTop3(UIF::CUIFWidget* widget)
{
    sewStyle036(widget);
}

void styleModelTextLeftTwoStates(UIF::CUIFWidget* widget)
{
    sewStyle225(widget);
}

void styleFlatNormalSelectedAlert(UIF::CUIFWidget* widget)
{
    sewStyle308(widget);
}

void styleThinModelTextFont1(UIF::CUIFWidget* widget)
{
    sewStyle453(widget);
}

void styleAlertTextFont5(UIF::CUIFWidget* widget)
{
    stylePressedTextFont5(widget);
}

}  // namespace UIM43
