// The clause rows of the zrg window's looks, 1 of 2: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/sewing/SewingLookNames.h"
#include "UIM43/sewing/SewingLooks.h"

#include <stdexcept>
#include <string_view>

namespace UIM43::zrglooks {

// Compile-time tables that say how parts of the zrg window are drawn in each state. A table is an
// array of SLookClause rows; a row picks a state number and gives its frame, fill or line colour,
// pictures and texts. Helpers build the cells: at() a place, rgb() a colour, bitmap() and
// modelBitmap() pictures, fixedText() and modelText() words. The shared places and colours stand
// first because the tables use them by name. Rows stand in rising state order with no state twice,
// and their cells must follow the member order of SLookClause, as designated initialisers require.
// Being inline constexpr, a table is one constant object for the whole program.
inline constexpr SLookPlace kCentred = at("C0/M0");

// A place string holds a horizontal and a vertical part: here L for the left edge and M for the
// middle height. The numbers are 0 in the named places. A table that needs a shifted spot writes
// its own string, such as L8/M0 for a breadcrumb icon.
inline constexpr SLookPlace kLeft = at("L0/M0");

// Used for backgrounds alone, in the view pages and the main menu looks. Where such a row also has
// a foreground, that one is placed from the left, so the two pictures can sit side by side in one
// part.
inline constexpr SLookPlace kRight = at("R0/M0");

// The back picture at the top takes its rows from the alert icon under it.
inline constexpr SLookPlace kTopCut = at("C0/T0 cut");

// Text ink for the window background and the i-dialog breadcrumb. The tables from the side bar
// onwards write rgb(0, 0, 0) out, so a change here does not reach them. Nor does it touch key(0,
// 0, 0), which names a see-through colour and not an ink.
inline constexpr SLookColour kBlack = rgb(0, 0, 0);

// One table uses it, kBreadcrumbFirstNumber; the other white texts write the colour out. It is
// also separate from the white that bitmap() leaves out of a picture when no key is given.
inline constexpr SLookColour kWhite = rgb(255, 255, 255);

// A view page: the page body against the right edge, the topic strip
// against the left.
inline constexpr SLookClause kViewPageFootPressure[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", kRight),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", kLeft)},
};

// The same topic strip as kViewPageFootPressure on the second page body. A new strip picture has
// to be entered in both tables, or the strip would change when the page swaps bodies.
inline constexpr SLookClause kViewPageFootPressureAlternate[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", kLeft)},
};

// Neither picture passes a key, so bitmap() falls back to leaving white out: white areas of the
// strip or the page body let what lies behind them show.
inline constexpr SLookClause kViewPageThreadTension[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", kRight),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", kLeft)},
};

// Uses the second page body and has no companion table on the normal body, as foot pressure does.
// The choice of body is part of the table here and not something a state can switch.
inline constexpr SLookClause kViewPageFeedDog[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", kLeft)},
};

// Unlike the other view pages this one names no background: the topic strip at the left is all it
// draws from pictures.
inline constexpr SLookClause kViewPageNeedle[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELSTATUSBARNEEDLE", kLeft)},
};

// Shares its page body with the feed dog page and the alternate foot pressure page. The name is
// written out in each of the three, so a new body picture has to be entered three times.
inline constexpr SLookClause kViewPageLowerBobbin[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", kLeft)},
};

// The black key replaces the default white one: white areas of the matrix picture are painted and
// black ones are see-through. Dropping the third argument would turn that round.
inline constexpr SLookClause kNeedleMatrixPage[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", kCentred, key(0, 0, 0))},
};

// Differs from kNeedleMatrixPage in the picture name alone. Keep key, place and frame of the two
// in step, so that swapping the looks changes the picture and nothing else.
inline constexpr SLookClause kNeedleMatrixPageAlternate[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", kCentred, key(0, 0, 0))},
};

// The two pictures hang on different edges: the background on the right at middle height, the
// foreground near the left at the top. They therefore move against each other when the size of the
// part changes.
inline constexpr SLookClause kMainMenuHomeSmall[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", kRight),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGSMALL", at("L7/T0"))},
};

// Held to the right edge, so when the part is wider than the picture the spare width falls on the
// left.
inline constexpr SLookClause kMainMenuHomePractical[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", kRight)},
};

// modelText() is given a place, an ink and a number but no words, so what it reads has to be
// supplied when the look is drawn. In these tables it fills the secondary slot, while fixedText(),
// which carries its own words, fills the primary one.
inline constexpr SLookClause kWindowBackground[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("SWGBACKGROUND", kCentred),
     .secondary = modelText(kCentred, kBlack, 5)},
};

// Drawn with the default key, so white in the hourglass picture is left out and the page behind it
// shows there.
inline constexpr SLookClause kHelpHourglass[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL", kCentred)},
};

// kNoKey turns the see-through colour off and the panel is painted whole. With the default key its
// white areas would be left out and the page behind would show through them.
inline constexpr SLookClause kHelpLightPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHELPLIGHTNORMAL", kCentred, kNoKey)},
};

// The disabled states start as dimmed copies of the normal and selected
// ones, then show their own picture undimmed.
inline constexpr SLookClause kHelpPagePrevious[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kCentred)},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", kCentred)},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", kCentred)},
};

// Row for row the same as kHelpPagePrevious, with the NEXT pictures. States 0 and 2 share one
// picture and so do 1 and 3, so being selected leaves no mark on this button; a press in state 6
// does.
inline constexpr SLookClause kHelpPageNext[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", kCentred)},
};

// Has no rows for the disabled states 1 and 3, which the two paging buttons do have. State 2
// repeats state 0, so the close button looks the same selected or not until it is pressed.
inline constexpr SLookClause kHelpClose[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// A breadcrumb is a strip picture with an icon laid on it. Strip and icon are both placed from the
// left, so they stay together whatever the width of the part; L8 sets the icon in from the strip's
// left end.
inline constexpr SLookClause kBreadcrumbThreadTension[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};

// Strip, anchor and icon offset match kBreadcrumbThreadTension. Changing L8 in one of them alone
// would make the icon jump when the crumb changes topic.
inline constexpr SLookClause kBreadcrumbFootPressure[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTPRESSURENORMAL", at("L8/M0"))},
};

// A key belongs to one picture and not to the row: the icon takes black as see-through while the
// strip behind it keeps the white default.
inline constexpr SLookClause kBreadcrumbNeedle[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kCentred),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", kCentred, key(0, 0, 0))},
};

// The strip is centred but the icon is placed from the left, so their distance depends on the
// width of the part. In kBreadcrumbThreadTension both hang on the left and the width does not
// matter.
inline constexpr SLookClause kBreadcrumbSewingSettings[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kCentred),
     .foreground = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L4/M0"))},
};

// The strip of kBreadcrumbThreadTension without an icon or a text.
inline constexpr SLookClause kBreadcrumbFirstPlain[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft)},
};

// The text is centred in the part while the strip is held to the left. The text sits in the middle
// of the strip when the part is as wide as the strip; a wider part moves it to the right of that.
inline constexpr SLookClause kBreadcrumbFirstNumber[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .secondary = modelText(kCentred, kWhite, 5)},
};

// Takes the FOLLOW strip in place of the FIRST one used by the crumbs above. The icon is centred
// on the part, not on the strip, which hangs on the left.
inline constexpr SLookClause kBreadcrumbStitchWidth[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTHNORMAL", kCentred)},
};

// Apart from the icon this is the same as kBreadcrumbStitchWidth. Keep the strip and both places
// alike in the two, so the crumb does not shift between width and length.
inline constexpr SLookClause kBreadcrumbStitchLength[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTHNORMAL", kCentred)},
};

// The icon is set in from the left as on the thread tension crumb, but by 9 instead of 8 and on
// the FOLLOW strip.
inline constexpr SLookClause kBreadcrumbSetup[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kLeft),
     .foreground = bitmap("ICONBREADCRUMBSETUPNORMAL", at("L9/M0"))},
};

// The strip is centred here, while the other FOLLOW crumbs hold it to the left. The icon needs its
// own black key, as on the needle crumb; the strip keeps the default.
inline constexpr SLookClause kBreadcrumbNeedleReminder[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", kCentred),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", kCentred, key(0, 0, 0))},
};

// The one breadcrumb with two rows. State 2 keeps the strip, the text and the icon's place of
// state 0 and swaps in the CHANGED icon, so on this crumb state 2 is what shows the changed mark.
inline constexpr SLookClause kBreadcrumbIdialog[] = {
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

// State 4 is the alert. The back picture is set at the top with kTopCut and takes its rows first,
// then the alert icon is centred in what remains. With kCentred for both, the two pictures would
// land on the same spot. States 0 and 2 name a frame and no picture.
inline constexpr SLookClause kBackAlertButton[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};

// Differs from kBackAlertButton in one value: state 0 has frame 2 instead of 1. The alert row is a
// copy, so edits to it belong in both tables.
inline constexpr SLookClause kBackAlertButtonFramed[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};

// kBackAlertButtonFramed with a row added for state 6. That row names a frame and no picture, so a
// press brings in no picture from this table.
inline constexpr SLookClause kBackAlertButtonHeld[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1},
};

// The close pictures are named for states 0 and 6; the rows for 2 and 4 carry a frame alone. In
// kHelpClose, by contrast, state 2 names the normal picture again.
inline constexpr SLookClause kCloseButtonFramed[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// Joins the close button and the alert in one look. States 0 and 6 show the close pictures and
// state 4 shows the back picture above the alert icon, so the state number alone turns the part
// from one into the other.
inline constexpr SLookClause kCloseAlertButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", kTopCut), .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// The side bar that every view carries.
inline constexpr SLookClause kZrgSideBarBackground[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND", at("C0/M0"))},
};

// The state is told by the ink alone: grey 128 in state 0, yellow in state 2 and a lighter grey
// 150 in state 6. The rows have no picture, so the place and the last number are the same in all
// three.
inline constexpr SLookClause kZrgSideBarThreadTensionButton[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(128, 128, 128), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(255, 255, 0), 5)},
    {.state = 6, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
};

// One grey text in the middle and no picture. The tension pictures have their own one-row looks
// further down, kZrgThreadTensionIcon10 to kZrgThreadTensionIcon01.
inline constexpr SLookClause kZrgSideBarTensionIconDeck[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(128, 128, 128), 5)},
};

// The three rows are alike, so the icon does not react to being selected or pressed. Each row
// carries its own picture, so a new icon has to be entered in all three.
inline constexpr SLookClause kZrgSideBarPresserFootButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
};

// kZrgSideBarPresserFootButton with a text that is grey in all three states. In
// kZrgSideBarPresserFootButtonText state 2 is yellow, so the choice between the two tables decides
// whether a selected button stands out.
inline constexpr SLookClause kZrgSideBarPresserFootButtonGreyText[] = {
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

// Nothing but the ink tells the states apart. State 2 is yellow and state 6 goes back to grey 128,
// so pressing a selected button takes the highlight away while the press lasts.
inline constexpr SLookClause kZrgSideBarPresserFootButtonText[] = {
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

// The icon changes slot as well as place: state 0 has it as a centred background, states 2 and 6
// as a foreground at L0/T4. Its black key is repeated because a key counts for one bitmap() call.
// The ink follows the presser foot text button: grey, yellow, grey.
inline constexpr SLookClause kZrgSideBarFootPressureButtonText[] = {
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

// The icon cells of kZrgSideBarFootPressureButtonText with the text left off. Change picture, key
// and places in both tables, or the icon will move when a part swaps one look for the other.
inline constexpr SLookClause kZrgSideBarFootPressureButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
};

// State 0 shows the ALTERNATE picture and state 2 the NORMAL one. The last word of a picture name
// is therefore no guide to the state; go by the number in the row.
inline constexpr SLookClause kZrgSideBarFeedDogButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T0"))},
};

// The bobbin picture sits in the background slot with frame 2, and there is a row for state 0
// alone.
inline constexpr SLookClause kZrgSideBarBobbinButton[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

// Holds the same picture, place and frame as kZrgSideBarBobbinButton but in the foreground slot,
// which leaves the background free.
inline constexpr SLookClause kZrgSideBarBobbinLevelButton[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

// A look holds no timing. Blinking has to come from swapping this table with
// kZrgBobbinBlinkIconAlternate, or from changing the state.
inline constexpr SLookClause kZrgBobbinBlinkIconNormal[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

// State 4 names a frame and no picture. The picture here hangs on the top left corner while the
// one in kZrgBobbinBlinkIconNormal is centred, so mind both anchors when the size of the part
// changes.
inline constexpr SLookClause kZrgBobbinBlinkIconAlternate[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};

// State 4 adds the alert picture in the top right corner. The text cell is repeated with the same
// place and ink, so the words stay where they were when the alert comes on.
inline constexpr SLookClause kZrgSideBarAlertBanderole[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONBANDEROLERIGHTALERT", at("R0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// First of ten one-row looks that differ in the picture alone. They have a row for state 0 only,
// so which picture is shown depends on which table is applied and not on a state.
inline constexpr SLookClause kZrgThreadTensionIcon10[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10", at("C0/M0"))},
};

// The picture number has two digits, so it is 09 and not 9.
inline constexpr SLookClause kZrgThreadTensionIcon09[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon08[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon07[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon06[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon05[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon04[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon03[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03", at("C0/M0"))},
};

inline constexpr SLookClause kZrgThreadTensionIcon02[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02", at("C0/M0"))},
};

// The picture for 01 carries no number: its name stops at ALTERNATE, while 02 to 10 end in two
// digits. Building names from a number would work for 9, giving ALTERNATE09, but for 1 it would
// give ALTERNATE01, which this table does not use.
inline constexpr SLookClause kZrgThreadTensionIcon01[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE", at("C0/M0"))},
};

// fixedText() keeps the words in the table, so the label cannot follow a value: another plate
// needs another table. The p in the table name stands for the point of 5.5, which a C++ name
// cannot hold.
inline constexpr SLookClause kZrgPlateLabel5p5mmGrey[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

// Grey label at the same place as the 5.5mm one. That size also has a yellow table here, while 9mm
// comes in grey alone.
inline constexpr SLookClause kZrgPlateLabel9mmGrey[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

// The yellow counterpart of kZrgPlateLabel5p5mmGrey, with the same words, place and last number.
// The colour is changed by applying the other table, not by a state.
inline constexpr SLookClause kZrgPlateLabel5p5mmYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// Keeps the place L5/T3 of the other plate labels, so the label starts at the same spot whichever
// table is applied.
inline constexpr SLookClause kZrgPlateLabel0mmYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kZrgPlateLabelCutYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// The label hangs on the left, so a longer word such as Punch grows to the right from the same
// start as 0mm or Cut. The width of the part has to allow for the longest of them.
inline constexpr SLookClause kZrgPlateLabelPunchYellow[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// The main view's middle column: foot graph, displays, status cards, mode
// switch, toggle bar and key cards.
inline constexpr SLookClause kZrgFootGraphPanel[] = {
    {.state = 0, .frame = 1, .line = rgb(98, 98, 98)},
};

// Black is see-through in this picture. State 2 has a row with a frame and no picture. The picture
// name is in mixed case, unlike the capital names around it; keep the spelling as it stands.
inline constexpr SLookClause kZrgPresserFootPicture[] = {
    {.state = 0, .frame = 1, .background = bitmap("presser_foot_big_ZRG", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1},
};

// The icon and its text are named in states 2 and 4, while 0 and 6 give a frame alone. From state
// 2 to state 4 the ink goes from yellow to white and the last text argument from 3 to 5; picture
// and places stay.
inline constexpr SLookClause kZrgNeedlePositionButton[] = {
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

// As with the feed dog button, state 0 shows the ALTERNATE picture and state 2 the NORMAL one.
inline constexpr SLookClause kZrgNeedleStopButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPNORMAL", at("C0/M0"))},
};

// State 0 names no picture and state 2 names the stop icon, so a change of state is enough to
// bring up the mark.
inline constexpr SLookClause kZrgStopAtEndIcon[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSTOP", at("C0/M0"))},
};

// States 0 and 2 differ in ink alone, white and yellow. State 4 names the locked icon as a
// foreground near the left instead of the width icon as a background, and keeps the text centred,
// in white.
inline constexpr SLookClause kZrgStitchWidthDisplay[] = {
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

// State 2 builds the mark from two layers, the embossed card and the securing icon on it. State 0
// names neither, so both layers come and go together with the state.
inline constexpr SLookClause kZrgSecuringStatus[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSSECURING", at("C0/M0"))},
};

// Built like kZrgSecuringStatus, with a model text added at the right. The icon is centred on the
// card, so the text has just the room beside it.
inline constexpr SLookClause kZrgRepeatStatusButton[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R6/M0 cut"), rgb(255, 255, 255), 3)},
};

// Names card and icon already in state 0 and has no other row. Unlike kZrgSecuringStatus it has no
// state without a picture, so setting a state is not the way to clear it.
inline constexpr SLookClause kZrgRecordStatusPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSREC", at("C0/M0"))},
};

// The numbered icons end in a word for the variant, here NORMAL. The small buttons further down
// use the same scheme with DISABLED and PRESSED.
inline constexpr SLookClause kZrgLengthStatusPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01NORMAL", at("C0/M0"))},
};

// The picture is shared with kZrgLengthAuto123Button, kZrgLengthAutoButton and
// kZrgLengthAutoSlButton, so redrawing it alters all four looks. The text hangs on the right edge
// here but is centred near the top in those.
inline constexpr SLookClause kZrgTaperingLengthPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("R1/M0 cut"), rgb(255, 255, 255), 5)},
};

// The same card as the other status panels, so swapping one panel look for another changes the
// symbol and leaves the base as it is.
inline constexpr SLookClause kZrgSegmentBackPanel[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0")),
     .foreground = bitmap("ICONSAASTATUSBACK", at("C0/M0"))},
};

// The bare card, with no icon on it. Put in place of kZrgSegmentBackPanel it takes the symbol away
// and keeps the card.
inline constexpr SLookClause kZrgSegmentEmptyPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELEMBOSSSTATUS", at("C0/M0"))},
};

// Uses the same locked picture as kZrgStitchWidthDisplay for state 4, but as a centred background,
// so the text lies over it. In the width display it is a foreground near the left.
inline constexpr SLookClause kZrgStitchHeightButton[] = {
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

// In states 0 and 2 the icon is placed from the left with cut, which keeps room for it apart from
// the text, as kTopCut does for two pictures. State 4 has another layout: the locked picture at
// the top and the text in the middle, with 8 as its last argument.
inline constexpr SLookClause kZrgStitchHeightAlternateButton[] = {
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

// The places are chosen state by state: the text is at L2 in state 0 and centred in state 2, while
// the icon stays at L6 in both. A change of layout has to be worked out for each row. State 4 is
// the same as in kZrgStitchHeightAlternateButton.
inline constexpr SLookClause kZrgStitchHeightAlternateLowerButton[] = {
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

// State 2 swaps the picture and leaves the text white at C0/T10, so the picture and not the ink
// marks the selection. State 4 shows the lock at the top and moves the text to the middle.
inline constexpr SLookClause kZrgLengthAuto123Button[] = {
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

// Works the other way round from kZrgLengthAuto123Button: the picture stays and the ink goes from
// white to yellow in state 2, with the last text argument going from 5 to 8.
inline constexpr SLookClause kZrgLengthSl2Button[] = {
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

// States 0 and 2 hold the same values, so selection leaves no mark on this button.
// kZrgLengthAutoSlButton has the same state 0 and state 4 but gives state 2 a picture of its own.
inline constexpr SLookClause kZrgLengthAutoButton[] = {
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

// The lock row for state 4 is the same in the four length buttons. Edit them together, or a locked
// length will look different from one mode to the next.
inline constexpr SLookClause kZrgLengthAutoSlButton[] = {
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

// The disabled states 1 and 3 name the same picture as 0 and 2. They would otherwise be dimmed
// copies, as noted at kHelpPagePrevious; naming the picture again shows it undimmed, so the switch
// looks alike enabled and disabled.
inline constexpr SLookClause kZrgModeSwitchPressed[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAMODESWITCHZRGPRESSED", at("C0/M0"))},
};

// PRESSED and NORMAL are two looks here and not two states of one. The position of the switch is
// shown by applying one table or the other; setting state 2 on either of them leaves the picture
// as it was.
inline constexpr SLookClause kZrgModeSwitchNormal[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHZRGNORMAL", at("C0/M0"))},
};

// The bar itself, without buttons. The looks for its top, bottom and sound buttons follow as
// separate tables.
inline constexpr SLookClause kZrgToggleBarBackground[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARBACKGROUND", at("C0/M0"))},
};

// The PRESSED picture belongs to state 2, so it shows a button that is selected and not just one
// being touched; there is no row for state 6. Both disabled states use the one DISABLED picture.
inline constexpr SLookClause kZrgToggleBarTopButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAZRGTOGGLEBARTOPDISABLED", at("C0/M0"))},
};

// The pictures run opposite to the top button: in state 0 the top shows NORMAL and the bottom
// PRESSED, and in state 2 it is the other way round. With both buttons in the same state, one of
// them looks pressed in. The pictures sit in the foreground slot here.
inline constexpr SLookClause kZrgToggleBarBottomButton[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMPRESSED", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMNORMAL", at("C0/M0"))},
    {.state = 3, .foreground = bitmap("BUTTONSAAZRGTOGGLEBARBOTTOMDISABLED", at("C0/M0"))},
};

// Follows the picture order of the bottom button, PRESSED in state 0 and NORMAL in state 2, but
// uses the background slot as the top button does. Its disabled rows place the picture with cut,
// which those two do not.
inline constexpr SLookClause kZrgToggleBarSoundButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDNORMAL", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAZRGTOGGLEBARSOUNDDISABLED", at("C0/M0 cut"))},
};

// First of four one-row looks for the key: two for pressed or not, times two for changed or not.
// Both facts are shown by the choice of table, as none of the four has a row beyond state 0.
inline constexpr SLookClause kZrgRegulatorKeyNormal[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
};

// On the i-dialog breadcrumb the changed mark is a matter of state 2. On this key it is a look of
// its own, so the table has to be swapped to show it.
inline constexpr SLookClause kZrgRegulatorKeyNormalChanged[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgRegulatorKeyPressed[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};

// Pressed and changed together have their own picture and are not made by laying one mark over
// another. A further yes-or-no mark done this way would raise the number of tables from four to
// eight.
inline constexpr SLookClause kZrgRegulatorKeyPressedChanged[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
};

// Selection lists: the pattern list's items, the needle, plate and size
// choices (black is see-through on their panels) and the plate markers.
inline constexpr SLookClause kZrgPatternListItem[] = {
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

// DIMMED is the picture for a choice that is not selected; the disabled one has its own picture in
// state 1. The row for state 1 names no text, and state 0 has frame 2 where states 2 and 6 have
// frame 1.
inline constexpr SLookClause kZrgNeedleChoiceButton[] = {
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

// The frames and text of kZrgNeedleChoiceButton for states 0 and 2, on stitch plate pictures.
// There are no rows for a disabled or a pressed plate.
inline constexpr SLookClause kZrgStitchPlateChoiceButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The see-through colour differs between the rows: state 0 keeps the white default and state 2
// sets black. The key goes with the picture, so move the two together when exchanging one.
inline constexpr SLookClause kZrgNeedleSizeButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The same layout as kZrgStitchPlateChoiceButton with other pictures: black key, centred black
// text, frame 2 in state 0 and frame 1 in state 2.
inline constexpr SLookClause kZrgNeedleReminderButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Both rows show the same picture with the same key. The one thing that changes with the state is
// the frame, 2 in state 0 and 1 in state 2.
inline constexpr SLookClause kZrgNeedlePageSwitchButton[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};

// The plain marker leaves white out of its picture, as the sewing window's markers of the same picture do.
inline constexpr SLookClause kZrgPlateMarker[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHT", at("C0/M0"))},
};

// Takes a black key where kZrgPlateMarker relies on the white default, so white parts of the
// confirm picture are painted. Copying the plain marker's call without a key would leave them out.
inline constexpr SLookClause kZrgPlateMarkerConfirmed[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHTCONFIRMBIG", at("C0/M0"), key(0, 0, 0))},
};

// Value editors: i-dialog panels, dials, step keys, slider scales and marks,
// regular buttons, the thread-tension labels and thread-type choices.
inline constexpr SLookClause kZrgIdialogPanel[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"), kNoKey)},
};

// Drawn with the default key, unlike kZrgIdialogPanel, which turns the key off: white in this
// picture is left out and shows what lies under it.
inline constexpr SLookClause kZrgIdialogFadeOutBottom[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMALFADEOUTBOTTOM", at("C0/M0"))},
};

// The dial comes in three tables, whose pictures end in BOTH, TOP and BOTTOM. Their sets of rows
// are not the same, so they cannot be swapped by the ending of the name alone: this one has no row
// for state 4, which the other two have.
inline constexpr SLookClause kZrgValueDialBoth[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH", at("C0/M0"))},
};

// State 4 has a row with a frame of its own, as the even states do. The disabled states 1 and 3
// give no frame and place their pictures with cut.
inline constexpr SLookClause kZrgValueDialTop[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};

inline constexpr SLookClause kZrgValueDialBottom[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};

// State 2 lays the override mark at the left over the selected NOICON dial. State 0 uses the
// NOICON dial without a mark, so the mark comes and goes with the selection.
inline constexpr SLookClause kZrgValueDialSetupOverride[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L0/M0"))},
};

// States 0 and 2 share the NORMAL picture, so a step key shows a press in state 6 but no
// selection. The disabled rows place their picture without cut.
inline constexpr SLookClause kZrgStepMinusButtonFootPressure[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// Differs from kZrgStepMinusButtonFootPressure in one point: the disabled rows 1 and 3 place their
// picture with cut. Merging the two tables would change the layout of one of them when it is
// disabled.
inline constexpr SLookClause kZrgStepMinusButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// Row for row the same as kZrgStepMinusButton with the PLUS pictures, cut in the disabled rows
// included. Keep the two in step so that a pair of keys looks even.
inline constexpr SLookClause kZrgStepPlusButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};

// The row has no text and no line, so the marks a scale shows are part of its picture. Another
// range of values needs another picture and cannot be had by editing the table.
inline constexpr SLookClause kZrgSliderScaleThreadTension[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSliderScaleNoValue[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEWIDTHNOVALUE", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSliderScaleFootPressure[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEFOOTPRESSURE", at("C0/M0"))},
};

// Alternate stands for the picture that ends in 02; the picture without a number is in
// kZrgSliderScaleStitchWidth. Which scale appears is settled by the table applied.
inline constexpr SLookClause kZrgSliderScaleStitchWidthAlternate[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSliderScaleStitchWidth[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSliderScaleStitchHeight[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHHEIGHT", at("C0/M0"))},
};

// Scale, default mark and handle are separate looks. C0/M0 centres the mark within its own part,
// so where it stands along the scale depends on the position of that part and not on this row.
inline constexpr SLookClause kZrgSliderDefaultMark[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE", at("C0/M0"))},
};

// White in the handle picture is left out by the default key, so the scale behind it shows there.
inline constexpr SLookClause kZrgSliderHandle[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE", at("C0/M0"))},
};

// Uses a fill and no picture. The white is real paint here, whereas white in a bitmap without a
// key is left out. Both rows are the same, so the bar stays white when state 2 is set.
inline constexpr SLookClause kZrgTensionBarWhite[] = {
    {.state = 0, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255)},
};

// Each row pairs a button base with an icon. The disabled rows swap both layers and are the same
// for 1 and 3, so a disabled button does not show whether it was selected. Selected and pressed
// change the base alone and keep the NORMAL icon.
inline constexpr SLookClause kZrgRegularButtonWidthIcon[] = {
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

// The same rows as kZrgRegularButtonWidthIcon with icon 055 in place of 056. The two names differ
// in one digit, so take care when copying rows between the tables.
inline constexpr SLookClause kZrgRegularButtonLengthIcon[] = {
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

// A fixed caption in the primary slot and a model value in the secondary one share the line. The
// caption is placed from the left with cut, so it takes its room before the value is set beside
// it.
inline constexpr SLookClause kZrgTensionParameterLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// Differs from kZrgTensionParameterLabel in the caption alone. The colon is part of the fixed
// words, so the model value should come without one.
inline constexpr SLookClause kZrgSetupOffsetLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// Third label of the same build. In these tables a row with frame 7 also sets a line colour: grey
// 128 for the three labels and black for kZrgSpecialThreadTypeFrame.
inline constexpr SLookClause kZrgServiceOffsetLabel[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// The caption is centred near the top at T2 and the row has no fill and no model text, so it sets
// a heading and an outline and leaves the middle free.
inline constexpr SLookClause kZrgSpecialThreadTypeFrame[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T2 cut"), rgb(0, 0, 0), 5)},
};

// The chosen type is marked by a light blue fill, 160, 240, 245, and by frame 6 instead of 4.
// State 0 names no fill, and the caption is the same in both rows.
inline constexpr SLookClause kZrgThreadTypeNormal[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The five thread type tables repeat the same fill and the same two frames. Change them together,
// or the selected choice will look different from one type to the next.
inline constexpr SLookClause kZrgThreadTypeMetallic[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(160, 240, 245),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The caption is written in both rows because each row carries its own text. Editing one of them
// alone would make the button change its name when it is selected.
inline constexpr SLookClause kZrgThreadTypeType2[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kZrgThreadTypeType3[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// As the caption is fixed text, a further thread type needs a table of its own, copied from one of
// these with both captions changed.
inline constexpr SLookClause kZrgThreadTypeType4[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(160, 240, 245), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Pattern buttons, icon cards, toggle-bar segments, marks and value labels.
inline constexpr SLookClause kZrgSmallButtonIcon003[] = {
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

// The small icon buttons share a scheme: the base runs NORMAL, DISABLED, SELECTED, PRESSED for
// states 0, 1, 2 and 6, with the icon on top. State 2 keeps the NORMAL icon because the base shows
// the selection, while state 6 lays ICON_06_007_01PRESSED on BUTTONIDIALOGSMALLPRESSED.
inline constexpr SLookClause kZrgSmallButtonIcon007[] = {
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

// First and Second refer to the last number in the icon name: 018_01 here and 018_02 in the next
// table. The bases and places are the same in both.
inline constexpr SLookClause kZrgSmallButtonIcon018First[] = {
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

// The PRESSED base carries a black key while the other three bases use the white default, and this
// holds in the other small button tables that have a state 6. Without the key its black parts
// would be painted and its white ones left out.
inline constexpr SLookClause kZrgSmallButtonIcon018Second[] = {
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

// State 1 gives no frame. A disabled state starts from its enabled one, as noted at
// kHelpPagePrevious, so the row names just the pictures that differ.
inline constexpr SLookClause kZrgSmallButtonIcon009[] = {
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

// Swaps the icon as well as the base when pressed. kZrgSmallButtonIcon011NoPressedIcon is the same
// look with the NORMAL icon kept in state 6.
inline constexpr SLookClause kZrgSmallButtonIcon011[] = {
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

// Its rows for states 0 and 1 are repeated in kZrgSmallButtonIcon058Plain, so a change to either
// row belongs in both tables.
inline constexpr SLookClause kZrgSmallButtonIcon058[] = {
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

// The four base pictures are shared by name with the other small buttons. Redrawing one changes
// them all, but giving one a new name means editing it table by table.
inline constexpr SLookClause kZrgSmallButtonIcon002[] = {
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

// Plain means the rows for states 0 and 1 of kZrgSmallButtonIcon018First and no others: this look
// names no picture for being selected or pressed.
inline constexpr SLookClause kZrgSmallButtonIcon018FirstPlain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};

// The same cut-down pair of rows for the second 018 icon; keep them equal to the first two rows of
// kZrgSmallButtonIcon018Second.
inline constexpr SLookClause kZrgSmallButtonIcon018SecondPlain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSmallButtonIcon058Plain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01DISABLED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSmallButtonIcon006Plain[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgSmallButtonMirrorIcon[] = {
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

// The model text is named in states 0, 2 and 6, while the disabled row gives pictures alone. The
// text hangs on the right edge, so a longer value grows to the left, towards the centred icon.
inline constexpr SLookClause kZrgSmallButtonIcon004Text[] = {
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

// The text is given in state 2 alone, at the right, so this table names a value for the selected
// button and none for the other states.
inline constexpr SLookClause kZrgSmallButtonIcon014[] = {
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

// State 2 repeats the NORMAL base and state 3 repeats state 1, so being selected leaves no mark on
// this button. A press still changes both base and icon.
inline constexpr SLookClause kZrgSmallButtonIcon010[] = {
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

// Text and icon share the height: the text is placed at the top with cut and the icon is held near
// the bottom at B-2. The disabled row has no text and centres the icon, so the icon moves when the
// button is disabled. State 6 keeps the NORMAL icon and shows the press by the base alone.
inline constexpr SLookClause kZrgSmallButtonIcon044Text[] = {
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

// Equal to kZrgSmallButtonIcon011 except in state 6, where the icon stays NORMAL and the base
// alone shows the press.
inline constexpr SLookClause kZrgSmallButtonIcon011NoPressedIcon[] = {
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

// The rows for states 0 and 1 are repeated in kZrgSmallButtonIcon006Plain, so a change to them
// belongs in both tables.
inline constexpr SLookClause kZrgSmallButtonIcon006[] = {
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

// Shows the disabled pictures in state 0. A part with this look appears disabled while it is still
// in its normal state, so its appearance says nothing about whether it reacts.
inline constexpr SLookClause kZrgSmallButtonIcon015Disabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_12_015_01DISABLED", at("C0/M0"))},
};

// State 1 names the same two pictures as kZrgSmallButtonIcon015Disabled does in state 0, so either
// way of greying the button ends in the same pictures. The icon comes from the names starting with
// 12, not 06.
inline constexpr SLookClause kZrgSmallButtonIcon015[] = {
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

// The x is fixed text beside icon 006 and is named in states 0, 2 and 6, at a place of its own in
// each. The disabled rows 1 and 3 change to icon 012 and leave the x out, so the x goes with icon
// 006 alone.
inline constexpr SLookClause kZrgSmallButtonIcon006Cross[] = {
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

// An icon card uses the icon picture as its background, with no button base under it. It has state
// 0 alone, so it names no look for being selected, pressed or disabled.
inline constexpr SLookClause kZrgIconCard001First[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_01NORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kZrgIconCard001Second[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_02NORMAL", at("C0/M0"))},
};

// One of three cards that differ in the last number of the icon, 050_01 to 050_03. The table
// applied decides which of them appears.
inline constexpr SLookClause kZrgIconCard050First[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_01NORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kZrgIconCard050Second[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_02NORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kZrgIconCard050Third[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_03NORMAL", at("C0/M0"))},
};

// States 2 and 6 are the same, so a segment being pressed already looks as it will when selected.
// The disabled row keeps the NORMAL segment and changes the icon alone, so the bar itself looks
// the same when a segment is disabled.
inline constexpr SLookClause kZrgToggleBarTop[] = {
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

// The icon stands near the left at L3 in states 0, 2 and 6 but is centred in the disabled row, so
// a new icon place has to be set for the two cases separately.
inline constexpr SLookClause kZrgToggleBarMiddleIcon005[] = {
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

// The same middle segment as kZrgToggleBarMiddleIcon005 with another icon. This icon is held near
// the bottom at B-3 in states 0, 2 and 6 and centred in both directions when disabled.
inline constexpr SLookClause kZrgToggleBarMiddleIcon043[] = {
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

}  // namespace UIM43::zrglooks
