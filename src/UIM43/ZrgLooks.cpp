/*
 * Defines the looks of the stitch-regulator screens: view pages, help panels, breadcrumbs, and
 * back and close buttons. Clause arrays describe each look by state, and kLooks ties every array
 * to the name of its style function. A style function finds its entry by that name through named,
 * which runs while compiling, and passes it to applyLook at run time. Entries can therefore be
 * reordered without touching the functions, but a renamed entry needs the same change in its
 * function.
 */
#include "UIM43/ZrgLooks.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

namespace {

// Shared places and colours, so that the looks below agree. The horizontal part of a place comes
// first and the vertical part second.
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
// Differs from the look above only in the page body, which is the ALTERNATE02 picture. The topic
// strip is the same.
constexpr SLookClause kViewPageFootPressureAlternate[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", kLeft)},
};
// Uses the normal page body; the feed dog and lower bobbin pages use the alternate one.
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
// The only view page without a body picture: just the topic strip at the left.
constexpr SLookClause kViewPageNeedle[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELSTATUSBARNEEDLE", kLeft)},
};
constexpr SLookClause kViewPageLowerBobbin[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", kRight),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", kLeft)},
};

// One picture fills both roles of body and strip, centred, on frame 2 instead of 1, and with black
// as its key colour.
constexpr SLookClause kNeedleMatrixPage[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", kCentred, key(0, 0, 0))},
};
constexpr SLookClause kNeedleMatrixPageAlternate[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", kCentred, key(0, 0, 0))},
};

// The small home picture lies in the foreground, seven in from the left at the top, over an icon
// set against the right edge.
constexpr SLookClause kMainMenuHomeSmall[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", kRight),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGSMALL", at("L7/T0"))},
};
constexpr SLookClause kMainMenuHomePractical[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", kRight)},
};
// The only page-sized look here that also shows model text, centred in black over the background
// picture.
constexpr SLookClause kWindowBackground[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("SWGBACKGROUND", kCentred),
     .secondary = modelText(kCentred, kBlack, 5)},
};

constexpr SLookClause kHelpHourglass[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL", kCentred)},
};
// Passes kNoKey outright, where most pictures here leave the key argument at its default.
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
// Built like the previous-page button. The clauses for states 1 and 3 name no frame, since they
// start from the copies of states 0 and 2; their picture is placed with a cut. States 0 and 2
// share a picture, so only the disabled states and state 6 look different.
constexpr SLookClause kHelpPageNext[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", kCentred)},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", kCentred)},
};
// No clauses for the disabled states 1 and 3, so unlike the paging buttons there is no separate
// disabled picture.
constexpr SLookClause kHelpClose[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// First link of a breadcrumb trail: the FIRST button shape with an icon eight in from the left.
// The icon offsets differ from look to look, here 8, for sewing settings 4, for setup 9 and for
// the i-dialog 11.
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
// Button and icon are both centred, and the icon is keyed on black. The needle reminder breadcrumb
// does the same on the FOLLOW shape.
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
// The bare first link, with neither icon nor text.
constexpr SLookClause kBreadcrumbFirstPlain[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft)},
};
// Adds white model text to the bare link, so what it reads comes from the widget's model.
constexpr SLookClause kBreadcrumbFirstNumber[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", kLeft),
     .secondary = modelText(kCentred, kWhite, 5)},
};
// A later link in the trail uses the FOLLOW shape in place of FIRST. The stitch length look
// differs only in its icon.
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
// State 2 swaps the icon for the CHANGED picture and keeps everything else, including the black
// model text. Shape, offset and text are repeated in both clauses, so they must be edited in pairs
// to keep the button from shifting between states.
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

// States 0 and 2 name no picture. Back and alert pictures appear together in state 4 only, with
// the back picture cut from the top before the alert icon is centred in what remains.
constexpr SLookClause kBackAlertButton[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", kTopCut),
     .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};
// Same as kBackAlertButton except for state 0, which has frame 2.
constexpr SLookClause kBackAlertButtonFramed[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", kTopCut),
     .foreground = bitmap("I_SMALL_ALERT", kCentred)},
};
// The framed variant with an added clause for state 6, which gives a plain frame and no alert
// picture.
constexpr SLookClause kBackAlertButtonHeld[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", kTopCut),
     .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1},
};
// Pictures appear in states 0 and 6 only; states 2 and 4 have a frame and nothing on it.
constexpr SLookClause kCloseButtonFramed[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};
// Combines the two kinds of button: the close pictures in states 0 and 6, and the back and alert
// pair in state 4. State 0 uses frame 1, where kCloseButtonFramed uses 2.
constexpr SLookClause kCloseAlertButton[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", kCentred)},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", kTopCut),
     .foreground = bitmap("I_SMALL_ALERT", kCentred)},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", kCentred)},
};

// Names need to be unique, because named returns the first match and a later duplicate could never
// be reached through it. Order matters only to readers of zrgLooks.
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
};

// The look of that name; a name the table lacks does not compile.
consteval const SLook& named(std::string_view name)
{
    // Comparing through string_view matches the characters, not the addresses of the literals. The
    // reference returned points into kLooks, which has static storage, so it is a valid
    // compile-time result and stays valid at run time.
    for (const SLook& look : kLooks) {
        if (name == look.name) {
            return look;
        }
    }
    // Never thrown while the program runs. Reaching a throw during constant evaluation makes the
    // call ill-formed, and that is what stops the build on a misspelt name.
    throw std::invalid_argument("no stitch-regulator look of that name");
}

}  // namespace

// Gives out a view of the table, not a copy: 32 entries that live as long as the program.
std::span<const SLook> zrgLooks()
{
    return kLooks;
}

// The search costs nothing at run time; only the applyLook call with a fixed entry remains. The
// same holds for all the functions below.
void styleZrgViewPageFootPressure(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgViewPageFootPressure"));
}

// The compiler checks that the name exists, not that it is the right one. Leaving off "Alternate"
// here would still build and show the normal page body.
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

// The matrix page and its alternate differ in the picture alone, so changing from one to the other
// keeps frame, place and key.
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

// Describes state 0 only, as do the page and hourglass looks.
void styleZrgHelpLightPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgHelpLightPanel"));
}

// The widget gets pictures for five states: 0, 1, 2, 3 and 6. State 4 has no clause in this look.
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

// Needs a widget whose model supplies the text; the plain variant above serves links without one.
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

// The one breadcrumb with a second state, so the widget's state 2 decides whether the changed icon
// shows.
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

// Choose this one over the framed variant when state 6 must have its own clause.
void styleZrgBackAlertButtonHeld(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgBackAlertButtonHeld"));
}

void styleZrgCloseButtonFramed(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgCloseButtonFramed"));
}

// State 4 is the alert case here, while styleZrgCloseButtonFramed leaves that state without
// pictures.
void styleZrgCloseAlertButton(UIF::CUIFWidget* widget)
{
    applyLook(widget, named("styleZrgCloseAlertButton"));
}

}  // namespace UIM43
