// The clause rows of the embroidery window's looks, 1 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43::embroiderylooks {

// States 0 and 2 put the model's bitmap on the button picture; state 6 leaves the foreground out
// and keeps only the model's text on the selected background. C++ wants designated initializers in
// the order the members are declared, here state, frame, background, foreground, secondary, so a
// row may omit a member but may not move one.
inline constexpr SLookClause kEbyStyle001[] = {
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

// The breadcrumb picture belongs to state 0 alone. The state 2 row names a frame and nothing else,
// so a widget in that state has no picture from this look.
inline constexpr SLookClause kEbyStyle002[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0 cut"), key(0, 0, 0))},
    {.state = 2, .frame = 1},
};

// Uses the background of kEbyStyle002 without an at() argument and adds an icon. Its state 2 row
// is as bare as the one there.
inline constexpr SLookClause kEbyStyle003[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", key(0, 0, 0))},
    {.state = 2, .frame = 1},
};

// State 0 joins two pictures, the background at R0/M0 and the foreground at L0/M0. State 2 names
// _RASTER as background and no foreground, so the presser foot picture goes too.
inline constexpr SLookClause kEbyStyle004[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARHOOPMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// Only state 4 has pictures, the alert icon on its backing. States 0 and 2 differ from each other
// just in the frame, 2 against 1.
inline constexpr SLookClause kEbyStyle005[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
};

// The status bar pattern: the field's picture at R0/M0 is the background and its symbol at L0/M0
// the foreground. kEbyStyle010 and kEbyStyle011 are built the same way.
inline constexpr SLookClause kEbyStyle006[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", at("L0/M0"))},
};

// Equal to kEbyStyle005 except for the frame of state 0, which is 1 here and 2 there. A change to
// the alert in state 4 probably belongs in both, and in kEbyStyle009.
inline constexpr SLookClause kEbyStyle007[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
};

// Unlike the other status bar symbols with a backing, this one stands alone in the foreground, so
// whatever lies behind the widget is its ground.
inline constexpr SLookClause kEbyStyle008[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELSTATUSBARNEEDLE", at("L0/M0"))},
};

// The rows of kEbyStyle007 plus one for state 6, which names a frame and no picture. The alert
// therefore stays limited to state 4.
inline constexpr SLookClause kEbyStyle009[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", at("C0/T0 cut")), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1},
};

// Shares the background PANELSTATUSBARALTERNATE02 with kEbyStyle011; only the symbol in the
// foreground tells the two apart.
inline constexpr SLookClause kEbyStyle010[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle011[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", at("L0/M0"))},
};

// The presser foot symbol is the same in both states, and only the ground behind it changes, from
// the matrix picture to _RASTER. kEbyStyle069 repeats the state 2 row but has no pictures in state
// 0.
inline constexpr SLookClause kEbyStyle012[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};

// States 0 and 2 share the NORMAL picture and states 1 and 3 the DISABLED one, so a visible press
// comes from state 6 alone. The rows for 1 and 3 name no frame, which leaves that member at its
// default.
inline constexpr SLookClause kEbyStyle013[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL")},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED")},
};

// The NEXT counterpart of kEbyStyle013, row for row. Change the two together, or the pair of
// paging buttons will no longer react alike.
inline constexpr SLookClause kEbyStyle014[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL")},
    {.state = 3, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED")},
};

// State 2 repeats the picture of state 0, so only state 6 looks different. kEbyStyle092 uses the
// same two pictures but shows none in state 2.
inline constexpr SLookClause kEbyStyle015[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};

// Confirmation button in the pattern of kEbyStyle015: one picture for states 0 and 2, another for
// state 6. kEbyStyle060 has the first two rows only and so shows no press of its own.
inline constexpr SLookClause kEbyStyle016[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED")},
};

// Cancelation counterpart of kEbyStyle016, with the same states and frames; only the picture names
// differ.
inline constexpr SLookClause kEbyStyle017[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED")},
};

// A look with no picture: the wording is a literal in the primary slot, so it does not come from
// the widget's model as a modelText in the secondary slot does.
inline constexpr SLookClause kEbyStyle018[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Same as StitchOutStopped", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 2 replaces the folder picture by _RASTER and moves the placement from R50/M0 to R0/M0,
// since the at() argument belongs to the picture and not to the look.
inline constexpr SLookClause kEbyStyle019[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERSMALL", at("R50/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// The German sentence is a literal of the look and does not depend on a model. Editing it changes
// what the widget shows.
inline constexpr SLookClause kEbyStyle020[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Wird ueber eDeleteDesignPersonal abgehandelt", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Built like kEbyStyle019, with the edit picture at L52/M0. kEbyStyle147 takes over this state 0
// picture with frame 2 and has no row for state 2.
inline constexpr SLookClause kEbyStyle021[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// Has a row for state 0 only, whereas its neighbours kEbyStyle019 and kEbyStyle021 also name
// _RASTER for state 2.
inline constexpr SLookClause kEbyStyle022[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE", at("R50/M0"))},
};

// Breadcrumb made of two pictures, the FIRST backing and an icon at L8/M0. The same backing and
// icon placement return in kEbyStyle157 and kEbyStyle159.
inline constexpr SLookClause kEbyStyle023[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBHOOPNORMAL", at("L8/M0"))},
};

// Drawn from frame, fill and text without a bitmap. In state 2 the frame goes from 4 to 6, the
// fill from grey to light cyan, and the text's last argument from 5 to 8, while the wording stays.
inline constexpr SLookClause kEbyStyle024[] = {
    {.state = 0,
     .frame = 4,
     .fill = rgb(192, 192, 192),
     .primary = fixedText("Endurance Test", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Endurance Test", at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};

// The embroidery folder icon alone, set as background. kEbyStyle204 shows the same icon as
// foreground on a breadcrumb backing.
inline constexpr SLookClause kEbyStyle025[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL")},
};

// First of eleven looks, kEbyStyle026 to 028 and 030 to 037, that have one row with one
// ICONBREADCRUMBEC picture. Only the name and the at() argument vary, six of them using R3/M0, so
// check the placement when a picture is replaced.
inline constexpr SLookClause kEbyStyle026[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECBLADELINE", at("R4/M0"))},
};

inline constexpr SLookClause kEbyStyle027[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECBRUSHLINE", at("R3/M0"))},
};

inline constexpr SLookClause kEbyStyle028[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECGEMLINE", at("R3/M0"))},
};

// Worn by the second breadcrumb of the thread-number card, a panel of 56 by 39. State 2 drops the
// backing and names BC_FOLDER as the only picture. kEbyStyle149, 164, 174 and 185 have the same
// state 2 row.
inline constexpr SLookClause kEbyStyle029[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL", at("L11/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

inline constexpr SLookClause kEbyStyle030[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECAPPLIQUE", at("R3/M0"))},
};

// Placed at R3/B0, where most of the series that starts at kEbyStyle026 has M0 as the second part.
inline constexpr SLookClause kEbyStyle031[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFREESTANDINGLACE", at("R3/B0"))},
};

inline constexpr SLookClause kEbyStyle032[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECQUILTING", at("R3/M0"))},
};

inline constexpr SLookClause kEbyStyle033[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFRINGE", at("R3/M0"))},
};

inline constexpr SLookClause kEbyStyle034[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECTRAPUNTO", at("R4/B0"))},
};

inline constexpr SLookClause kEbyStyle035[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECPUFFY", at("R3/M0"))},
};

// The only one of the series placed at R1/B0; copying the argument of a neighbour would shift this
// picture.
inline constexpr SLookClause kEbyStyle036[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECPUNCHWORK", at("R1/B0"))},
};

inline constexpr SLookClause kEbyStyle037[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECCOUCHING", at("R4/B0"))},
};

// The same picture serves kEbyStyle168 at R50/M0 and with frame 2, so the two looks are not
// interchangeable.
inline constexpr SLookClause kEbyStyle038[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG", at("L0/M0"))},
};

// Equal to the state 0 row of kEbyStyle048, which goes on to name _RASTER for state 2.
inline constexpr SLookClause kEbyStyle039[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTBIG", at("R50/M0"))},
};

// Text only, in the primary slot. The sentence is fixed here, so it cannot follow the state of a
// model.
inline constexpr SLookClause kEbyStyle040[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Ready to start. Press start-button at head-panel", at("C0/M0"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle041[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELPOPUPNORMAL")},
};

// Placed at L0/M0 with frame 1; kEbyStyle169 shows the same picture at R50/M0 with frame 2.
inline constexpr SLookClause kEbyStyle042[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE02", at("L0/M0"))},
};

// White text from the model and no ground of its own, so it needs something dark behind it to be
// readable.
inline constexpr SLookClause kEbyStyle043[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 3)},
};

inline constexpr SLookClause kEbyStyle044[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Depricated. Not used anymore", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The 02 variant of the big folder picture, at the same L0/M0 as kEbyStyle038, so the two can
// replace each other without a change of placement.
inline constexpr SLookClause kEbyStyle045[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG02", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle046[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Handled in eEbyThreadChart", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// First of the embossed tiles: BUTTONPANELEMBOSS as ground and one symbol as foreground, in state
// 0 only. kEbyStyle118, 120, 122, 170, 171, 175, 180, 181, 186 and 188 differ from it only in the
// symbol.
inline constexpr SLookClause kEbyStyle047[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDPRESSERFOOT")},
};

// Here state 2 has its own row, which exchanges the stitch-out picture for _RASTER at R0/M0.
// kEbyStyle039 is the version without it.
inline constexpr SLookClause kEbyStyle048[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTBIG", at("R50/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// State 0 is the look of kEbyStyle043. State 4 adds a presser foot picture, and its text turns
// from white to black and moves from L0/M0 to R0/T0.
inline constexpr SLookClause kEbyStyle049[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT"),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// The matrix is a separate foreground at R6/T42 on the dialog panel. State 2 names neither
// picture, only _RASTER, so panel and matrix disappear together.
inline constexpr SLookClause kEbyStyle050[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELIDIALOGBIG", at("R0/M0")),
     .foreground = bitmap("PANELIDIALOGMATRIXALTERNATE01", at("R6/T42"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// kEbyStyle050 without the matrix in the foreground; panel, placement and state 2 row are the
// same.
inline constexpr SLookClause kEbyStyle051[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGBIG", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// States 1 and 3 reuse the NORMAL picture with a cut placement and no frame, so this dial has no
// picture of its own for them. State 0 has frame 2, states 2 and 6 have frame 1.
inline constexpr SLookClause kEbyStyle052[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP")},
};

// Lower half to the upper half in kEbyStyle052, with the same frames and the same reuse of NORMAL
// in states 1 and 3. Keep the two in step.
inline constexpr SLookClause kEbyStyle053[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM")},
};

// A plain black fill whose fourth rgb argument is 76. kEbyStyle082 has the same fill with frame 1,
// and kEbyStyle066 uses 127 with frame 1.
inline constexpr SLookClause kEbyStyle054[] = {
    {.state = 0, .frame = 2, .fill = rgb(0, 0, 0, 76)},
};

// Main menu entry made of two halves, the embroidery icon at R0/M0 and the topic at L0/M0.
// kEbyStyle073, 095 and 189 use the same icon with another topic.
inline constexpr SLookClause kEbyStyle055[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORNORMAL", at("L0/M0"))},
};

// The key(0, 0, 0) argument belongs to the picture; other backgrounds in this table are named
// without one, so keep it when the name is changed.
inline constexpr SLookClause kEbyStyle056[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORTOGGLEBG", key(0, 0, 0))},
};

// States 2 and 6 name the same two pictures, so the button looks alike in both. The icon never
// changes here, only the ground does.
inline constexpr SLookClause kEbyStyle057[] = {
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

// The only one of the three file handling buttons with a state 1 row, which has a DISABLED ground
// and icon. States 2 and 6 also show the model's text, which state 0 does not, so the text appears
// only there.
inline constexpr SLookClause kEbyStyle058[] = {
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

// Follows kEbyStyle057 row by row with another icon. It has no state 1 row, unlike kEbyStyle058.
inline constexpr SLookClause kEbyStyle059[] = {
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

// The first two rows of kEbyStyle016. Both name the same picture, so a change between states 0 and
// 2 cannot be seen.
inline constexpr SLookClause kEbyStyle060[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL")},
};

// The DISABLED picture is used for state 0, so the widget looks disabled in its ordinary state.
// kEbyStyle062 and kEbyStyle063 do the same.
inline constexpr SLookClause kEbyStyle061[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAUNDODISABLED", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle062[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAREDODISABLED", key(0, 0, 0))},
};

// Named without a key, whereas the undo and redo pictures of the two looks above have key(0, 0,
// 0).
inline constexpr SLookClause kEbyStyle063[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED")},
};

// Differs from kEbyStyle065 only in the frame, 2 against 1. kEbyStyle191 has this row and adds
// _RASTER for state 2.
inline constexpr SLookClause kEbyStyle064[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELIDIALOGSMALL")},
};

inline constexpr SLookClause kEbyStyle065[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGSMALL")},
};

// The heaviest of the three plain black fills by its fourth argument, 127 against the 76 of
// kEbyStyle054 and kEbyStyle082.
inline constexpr SLookClause kEbyStyle066[] = {
    {.state = 0, .frame = 1, .fill = rgb(0, 0, 0, 127)},
};

// One of two needle matrix pictures; kEbyStyle068 has the 02 variant with the same frame and key.
inline constexpr SLookClause kEbyStyle067[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle068[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", key(0, 0, 0))},
};

// State 0 is an empty row with a frame, so the presser foot symbol and its raster show only in
// state 2.
inline constexpr SLookClause kEbyStyle069[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};

// The FOLLOW backing carries a key and the icon does not. The same split is found in kEbyStyle090,
// 105, 184 and 187.
inline constexpr SLookClause kEbyStyle070[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBNEWMOTIFNORMAL", at("L8/M0"))},
};

// First breadcrumb with the backing named without at(), as in kEbyStyle078 and kEbyStyle193.
// Others, such as kEbyStyle023, give L0/M0 for the same picture.
inline constexpr SLookClause kEbyStyle071[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
};

// State 2 is shown by the PRESSED picture and there is no row for state 6. kEbyStyle088 names
// PRESSED in both rows and so looks pressed throughout.
inline constexpr SLookClause kEbyStyle072[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
};

// The folder entry with the NORMAL embroidery icon; kEbyStyle089 is its twin with the DISABLED
// icon and the same folder picture.
inline constexpr SLookClause kEbyStyle073[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERNORMAL", at("L0/M0"))},
};

// Only the trough of the disk space bar. The PROGRESSBARDISKSPACE picture that goes with it by
// name is in state 2 of kEbyStyle163.
inline constexpr SLookClause kEbyStyle074[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("L0/M0"))},
};

// kEbyStyle024 with one addition, a red line in state 0. State 2 names no line, so the red does
// not carry over.
inline constexpr SLookClause kEbyStyle075[] = {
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

// Only the embroidery icon is the DISABLED one; the stitch-out picture is still NORMAL.
// kEbyStyle095 has both as NORMAL.
inline constexpr SLookClause kEbyStyle076[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTNORMAL", at("L0/M0"))},
};

// State 2 has frame 7 where the other rows with a frame have 1. Apart from that and the icon, the
// rows match kEbyStyle083.
inline constexpr SLookClause kEbyStyle077[] = {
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

inline constexpr SLookClause kEbyStyle078[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBSTITCHOUTNORMAL", at("L8/M0"))},
};

// Ground of the small stitch-out bar. The PROGRESSBARSTITCHOUTSMALL picture is the state 2
// foreground of kEbyStyle166 and kEbyStyle173.
inline constexpr SLookClause kEbyStyle079[] = {
    {.state = 0, .frame = 1, .background = bitmap("PROGRESSBARSTITCHOUTSMALLBACKGROUND")},
};

// The icon sits in the background slot at L0/M0 and the model's grey text begins at L20/M0, beside
// it. kEbyStyle081 has another icon and uses L34/M0, so text placement and icon must be changed
// together.
inline constexpr SLookClause kEbyStyle080[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(150, 150, 150), 1)},
};

inline constexpr SLookClause kEbyStyle081[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONINFOTIMECOLOR", at("L0/M0")),
     .secondary = modelText(at("L34/M0 cut"), rgb(150, 150, 150), 1)},
};

// The fill of kEbyStyle054 with frame 1 instead of 2.
inline constexpr SLookClause kEbyStyle082[] = {
    {.state = 0, .frame = 1, .fill = rgb(0, 0, 0, 76)},
};

// The state 1 row changes both pictures to DISABLED. States 2 and 6 change only the ground,
// SELECTED and PRESSED, and keep the NORMAL icon.
inline constexpr SLookClause kEbyStyle083[] = {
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

// Red text for the message that something is missing; the instruction in kEbyStyle085 has the same
// placement and last argument but is black.
inline constexpr SLookClause kEbyStyle084[] = {
    {.state = 0, .frame = 1, .primary = fixedText("No Module or Hoop attached!", at("C0/M0 cut"), rgb(255, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle085[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Please attach Module and Hoop and try again!", at("C0/M0 cut"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kEbyStyle086[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_053_01ALTERNATE")},
};

// States 2 and 6 are alike, with the PRESSED ground and the NORMAL icon. kEbyStyle150 shows the
// same icon on another button set and does change the icon in state 6.
inline constexpr SLookClause kEbyStyle087[] = {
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

// Both rows name the PRESSED picture, so this is the search button held in its pressed look;
// kEbyStyle072 is the version that switches.
inline constexpr SLookClause kEbyStyle088[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED")},
};

inline constexpr SLookClause kEbyStyle089[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERNORMAL", at("L0/M0"))},
};

// The icon is placed at L10/M0, as in kEbyStyle105, while kEbyStyle070 has L8/M0 on the same
// backing.
inline constexpr SLookClause kEbyStyle090[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBSAVEMOTIFNORMAL", at("L10/M0"))},
};

// A single still picture of the animation; the look has one row and so cannot step through others
// by state.
inline constexpr SLookClause kEbyStyle091[] = {
    {.state = 0, .frame = 1, .background = bitmap("ANIMATION_100")},
};

// The close button vanishes in states 2 and 4, whose rows name a frame but no picture. It shows in
// states 0 and 6 only.
inline constexpr SLookClause kEbyStyle092[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
};

// The model's text is the same in both states and just the frame changes, from 7 to 1.
// kEbyStyle109 is equal but starts from frame 2.
inline constexpr SLookClause kEbyStyle093[] = {
    {.state = 0, .frame = 7, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The BIG form of kEbyStyle072, with a further row for state 6 that repeats the PRESSED picture of
// state 2.
inline constexpr SLookClause kEbyStyle094[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMALBIG")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSEDBIG")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSEDBIG")},
};

inline constexpr SLookClause kEbyStyle095[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTNORMAL", at("L0/M0"))},
};

// State 1 reuses the NORMAL picture and only state 3 names the DISABLED one. The two rows share
// the cut placement and name no frame.
inline constexpr SLookClause kEbyStyle096[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONVALUEEDITNORMALSMALLBOTH")},
    {.state = 1, .background = bitmap("BUTTONVALUEEDITNORMALSMALLBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONVALUEEDITSELECTEDSMALLBOTH")},
    {.state = 3, .background = bitmap("BUTTONVALUEEDITDISABLEDSMALLBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONVALUEEDITPRESSEDSMALLBOTH")},
};

// Ground of the big stitch-out bar, with frame 7. The matching PROGRESSBARSTITCHOUTBIG is the
// state 2 foreground of kEbyStyle177 and kEbyStyle178.
inline constexpr SLookClause kEbyStyle097[] = {
    {.state = 0, .frame = 7, .background = bitmap("PROGRESSBARSTITCHOUTBIGBACKGROUND")},
};

// The background slot is taken by the values panel, so the time icon moves to the foreground.
// Placements are those of kEbyStyle080, but the text is white instead of grey.
inline constexpr SLookClause kEbyStyle098[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};

// The same change applied to kEbyStyle081: icon in the foreground, white text, and L34/M0 kept for
// the wider start of the text.
inline constexpr SLookClause kEbyStyle099[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL", at("L0/M0")),
     .foreground = bitmap("ICONINFOTIMECOLOR", at("L0/M0")),
     .secondary = modelText(at("L34/M0 cut"), rgb(255, 255, 255), 1)},
};

// The paging pictures are foregrounds and no background is named, so the widget behind remains the
// ground. States 2 and 6 look the same.
inline constexpr SLookClause kEbyStyle100[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};

inline constexpr SLookClause kEbyStyle101[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};

// State 2 swaps the icon for its CHANGED form, while backing and text stay. kEbyStyle108 has the
// NORMAL icon in both states and no text, so it does not show a change.
inline constexpr SLookClause kEbyStyle102[] = {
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

// States 1 and 3 have different pictures here, NORMAL and ALTERNATE, both cut and without a frame.
// kEbyStyle053 uses NORMAL for the two.
inline constexpr SLookClause kEbyStyle103[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTTOM")},
};

// The icon is a foreground without any background, in contrast to kEbyStyle182, which sets its
// icon as background.
inline constexpr SLookClause kEbyStyle104[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICON_06_037_02ALTERNATE")},
};

inline constexpr SLookClause kEbyStyle105[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBDELETEMOTIFNORMAL", at("L10/M0"))},
};

// Picture and text both come from the model. The bitmap is placed at C0/T19 and the text at C0/M0,
// so they have separate anchors and can be moved apart.
inline constexpr SLookClause kEbyStyle106[] = {
    {.state = 0,
     .frame = 1,
     .foreground = modelBitmap(at("C0/T19")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle107[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL")},
};

// The two rows name the same pictures and placements, so states 0 and 2 cannot be told apart in
// this look.
inline constexpr SLookClause kEbyStyle108[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBIDIALOGNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kEbyStyle109[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 1 names no foreground, so the icon disappears when that state is reached and only the
// DISABLED ground is left. States 2 and 6 are equal.
inline constexpr SLookClause kEbyStyle110[] = {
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

// Differs from kEbyStyle112 only in the frame of state 0, 2 against 1. In both, states 2 and 6
// share the PRESSED ground and the ALTERNATE icon.
inline constexpr SLookClause kEbyStyle111[] = {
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

inline constexpr SLookClause kEbyStyle112[] = {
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

// Same rows as kEbyStyle112 with another icon; kEbyStyle114 and kEbyStyle116 continue the set.
inline constexpr SLookClause kEbyStyle113[] = {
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

inline constexpr SLookClause kEbyStyle114[] = {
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

// One of three looks with this icon that differ only in the frame of state 0: 2 here, 1 in
// kEbyStyle116 and 7 in kEbyStyle117. A new icon has to be entered in all three.
inline constexpr SLookClause kEbyStyle115[] = {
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

inline constexpr SLookClause kEbyStyle116[] = {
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

inline constexpr SLookClause kEbyStyle117[] = {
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

inline constexpr SLookClause kEbyStyle118[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDHOOP")},
};

// The set-up button with a word in place of an icon. The text turns from black to white in states
// 2 and 6, together with the PRESSED ground.
inline constexpr SLookClause kEbyStyle119[] = {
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

inline constexpr SLookClause kEbyStyle120[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_BASTING")},
};

// The small MORE mark as foreground at R0/B0. kEbyStyle176 has the same picture and placement as
// background, which leaves its foreground slot free.
inline constexpr SLookClause kEbyStyle121[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
};

inline constexpr SLookClause kEbyStyle122[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_CORD")},
};

// Nothing but a frame in state 0; the raster appears in state 2 only.
inline constexpr SLookClause kEbyStyle123[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// Start of the fabric icons, kEbyStyle124 to 135. Seven of them have an at() argument and return
// without it: 124 as 137, 125 as 138, 127 as 140, and 130 to 133 as 141 to 144.
inline constexpr SLookClause kEbyStyle124[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL", at("R1/M0"))},
};

inline constexpr SLookClause kEbyStyle125[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFELT", at("R3/M0"))},
};

// Already has no at() argument, so this icon needs no second look. The same holds for
// kEbyStyle128, 129, 134 and 135.
inline constexpr SLookClause kEbyStyle126[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYKNITNORMAL")},
};

// Placed at L2/B0, unlike kEbyStyle133, the medium woven one, at L2/M0. kEbyStyle140 has this
// picture without a placement.
inline constexpr SLookClause kEbyStyle127[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL", at("L2/B0"))},
};

inline constexpr SLookClause kEbyStyle128[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLACENORMAL")},
};

inline constexpr SLookClause kEbyStyle129[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLEATHERNORMAL")},
};

inline constexpr SLookClause kEbyStyle130[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL", at("L1/M0"))},
};

inline constexpr SLookClause kEbyStyle131[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL", at("L1/M0"))},
};

inline constexpr SLookClause kEbyStyle132[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL", at("L1/M0"))},
};

inline constexpr SLookClause kEbyStyle133[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL", at("L2/M0"))},
};

inline constexpr SLookClause kEbyStyle134[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPILENORMAL")},
};

inline constexpr SLookClause kEbyStyle135[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBTOWELLINGNORMAL")},
};

// The colour picture is gone in state 2, whose row has a frame only. kEbyStyle139 behaves the same
// with the ALTERNATE picture.
inline constexpr SLookClause kEbyStyle136[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORSMALL", at("R0/M0"))},
    {.state = 2, .frame = 1},
};

// The picture of kEbyStyle124 without its at() argument. The blank in the name is part of it and
// is spelled the same in both looks.
inline constexpr SLookClause kEbyStyle137[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL")},
};

inline constexpr SLookClause kEbyStyle138[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBECFELT")},
};

inline constexpr SLookClause kEbyStyle139[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYCOLORALTERNATE", at("R0/M0"))},
    {.state = 2, .frame = 1},
};

inline constexpr SLookClause kEbyStyle140[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL")},
};

inline constexpr SLookClause kEbyStyle141[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL")},
};

inline constexpr SLookClause kEbyStyle142[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL")},
};

inline constexpr SLookClause kEbyStyle143[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL")},
};

inline constexpr SLookClause kEbyStyle144[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL")},
};

inline constexpr SLookClause kEbyStyle145[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONEMBROIDERYSTARTNORMAL")},
};

// Backing and icon both carry a key here, and neither has an at() argument. kEbyStyle148 is built
// the same way.
inline constexpr SLookClause kEbyStyle146[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCHECKSIZENORMAL", key(0, 0, 0))},
};

// The state 0 picture of kEbyStyle021 with frame 2 and no row for state 2.
inline constexpr SLookClause kEbyStyle147[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
};

inline constexpr SLookClause kEbyStyle148[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBPOSITIONINGNORMAL_POSITIONING", key(0, 0, 0))},
};

// Backing and icon both have a placement and a key. In state 2 the single BC_FOLDER picture
// replaces them.
inline constexpr SLookClause kEbyStyle149[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", at("L8/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

// State 6 changes the icon as well as the ground, and state 2 changes the ground only. Both
// grounds are the PRESSED one, so the icon alone separates the two states.
inline constexpr SLookClause kEbyStyle150[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_036_02DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_02NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_02PRESSED")},
};

// Here state 2 has a SELECTED ground of its own, so states 2 and 6 differ in ground and icon.
// kEbyStyle153 and kEbyStyle155 repeat the pattern with other icons.
inline constexpr SLookClause kEbyStyle151[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_036_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_036_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_036_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_036_01PRESSED")},
};

// State 0 has frame 2, where the other small buttons from kEbyStyle150 to kEbyStyle155 have 1.
inline constexpr SLookClause kEbyStyle152[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_035_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_035_01PRESSED")},
};

inline constexpr SLookClause kEbyStyle153[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_030_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_030_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_030_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_030_01PRESSED")},
};

inline constexpr SLookClause kEbyStyle154[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_031_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_031_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_031_01PRESSED")},
};

inline constexpr SLookClause kEbyStyle155[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSMALLNORMAL"), .foreground = bitmap("ICON_06_034_01NORMAL")},
    {.state = 1,
     .background = bitmap("BUTTONSMALLDISABLED", at("C0/M0 cut")),
     .foreground = bitmap("ICON_06_034_01DISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSMALLSELECTED"), .foreground = bitmap("ICON_06_034_01NORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSMALLPRESSED"), .foreground = bitmap("ICON_06_034_01PRESSED")},
};

// The model's text shows in state 2 only; the row of state 0 has a frame and nothing else.
inline constexpr SLookClause kEbyStyle156[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle157[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", at("L8/M0"))},
};

// Both states name the same picture, so the reminder does not change its look between them.
inline constexpr SLookClause kEbyStyle158[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL")},
};

inline constexpr SLookClause kEbyStyle159[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTNORMAL", at("L8/M0"))},
};

// Worn by the thread button of the thread-number card, 219 by 47. The text from the model is the
// same in both states and the selection picture is added behind it in state 2. The card lays a
// colour-side panel in kEbyStyle236 over the button.
inline constexpr SLookClause kEbyStyle160[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L30/M0"), rgb(0, 0, 0), 3)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("COLORSELECTORNUMBERINPUTSELECTION"),
     .secondary = modelText(at("L30/M0"), rgb(0, 0, 0), 3)},
};

// State 2 shows the PRESSED picture and marks the source in use by it; kEbyStyle162 is the same
// pair for USB.
inline constexpr SLookClause kEbyStyle161[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINENORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED")},
};

inline constexpr SLookClause kEbyStyle162[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBPRESSED")},
};

// The number comes from the model and the percent sign from the table, so a model text that
// already ends in % would show two. State 2 adds the bar, turns the number white and moves it from
// R5/M0 to L10/M0.
inline constexpr SLookClause kEbyStyle163[] = {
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

// Equal to kEbyStyle185 except for the icon's placement, L8/M0 here and L10/M0 there.
inline constexpr SLookClause kEbyStyle164[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L8/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

inline constexpr SLookClause kEbyStyle165[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};

// The number keeps its place and colour in both states. State 2 adds the bar behind it and changes
// the text's last argument from 1 to 3.
inline constexpr SLookClause kEbyStyle166[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTSMALL", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};

inline constexpr SLookClause kEbyStyle167[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND")},
};

// The big folder picture of kEbyStyle038, with R50/M0 and frame 2 in place of L0/M0 and frame 1.
inline constexpr SLookClause kEbyStyle168[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYFOLDERBIG", at("R50/M0"))},
};

inline constexpr SLookClause kEbyStyle169[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYSTITCHOUTALTERNATE02", at("R50/M0"))},
};

inline constexpr SLookClause kEbyStyle170[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL")},
};

inline constexpr SLookClause kEbyStyle171[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDTHREAD")},
};

inline constexpr SLookClause kEbyStyle172[] = {
    {.state = 0, .frame = 1, .background = bitmap("EXCLAMATION")},
};

// The small bar of kEbyStyle166 without the number, and empty in state 0.
inline constexpr SLookClause kEbyStyle173[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("PROGRESSBARSTITCHOUTSMALL", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle174[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBEMBROIDERYSEQUENCECONTROLNORMAL", at("L10/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

inline constexpr SLookClause kEbyStyle175[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDLOWERTHREAD")},
};

inline constexpr SLookClause kEbyStyle176[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
};

// kEbyStyle166 with the BIG bar; states, text and placements are the same.
inline constexpr SLookClause kEbyStyle177[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTBIG", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};

// Differs from kEbyStyle177 only in the frame of state 0, 7 against 1.
inline constexpr SLookClause kEbyStyle178[] = {
    {.state = 0, .frame = 7, .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARSTITCHOUTBIG", at("L0/M0")),
     .secondary = modelText(at("L10/M0"), rgb(255, 255, 255), 3)},
};

// Has frames but no picture, so it can lie over something already drawn. The thread-number card
// uses it for the touch area above its second breadcrumb, whose picture comes from the panel in
// kEbyStyle029 beneath.
inline constexpr SLookClause kEbyStyle179[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 1},
};

inline constexpr SLookClause kEbyStyle180[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDSTABILIZER")},
};

// The UNDERNEATH form of the stabilizer tile; kEbyStyle180 has the plain one with the same ground.
inline constexpr SLookClause kEbyStyle181[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_RECOMMENDEDSTABILIZERUNDERNEATH")},
};

inline constexpr SLookClause kEbyStyle182[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_037_01ALTERNATE")},
};

// The switch is one background and one slider picture in both states. Only the slider's placement
// tells them apart, L0/M0 in state 0 and R0/M0 in state 2, so both anchors must stay.
inline constexpr SLookClause kEbyStyle183[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELSWITCHBACKGROUND"),
     .foreground = bitmap("BUTTONPANELSWITCHSLIDER", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELSWITCHBACKGROUND"),
     .foreground = bitmap("BUTTONPANELSWITCHSLIDER", at("R0/M0"))},
};

inline constexpr SLookClause kEbyStyle184[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCHANGESTITCHTYPENORMAL", at("L8/M0"))},
};

// The same pictures as kEbyStyle164, with the icon at L10/M0 as in kEbyStyle174.
inline constexpr SLookClause kEbyStyle185[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L10/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

inline constexpr SLookClause kEbyStyle186[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_ADHESIVE")},
};

inline constexpr SLookClause kEbyStyle187[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBENDLESSEMBROIDERYNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kEbyStyle188[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("BUTTONPANELADVISOR_STARCH")},
};

// The edit entry of the main menu set that begins at kEbyStyle055; no look in this table pairs it
// with the DISABLED embroidery icon.
inline constexpr SLookClause kEbyStyle189[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUEMBROIDERYNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITNORMAL", at("L0/M0"))},
};

// State 2 uses the CHANGED picture, so an altered value shows at rest. State 1 names no frame.
inline constexpr SLookClause kEbyStyle190[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSAADISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
};

// kEbyStyle064 with a second row, in which _RASTER replaces the dialog panel.
inline constexpr SLookClause kEbyStyle191[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELIDIALOGSMALL")},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// The pressed form of kEbyStyle190: state 0 already has the PRESSED picture, so state 6 brings no
// change. State 2 has the CHANGED variant of it.
inline constexpr SLookClause kEbyStyle192[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGSAADISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED")},
};

// Worn by the first breadcrumb of the thread-number card, at 3, 3 and 56 by 39. It has only a
// state 0 row; the touch area over it is a separate button with its own look.
inline constexpr SLookClause kEbyStyle193[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST"),
     .foreground = bitmap("ICONBREADCRUMBCOLORNORMAL", at("L8/M0"))},
};

// The picture switches to PRESSED in state 2. kEbyStyle197 starts from the same picture but shows
// none in that state.
inline constexpr SLookClause kEbyStyle194[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGPRESSED")},
};

inline constexpr SLookClause kEbyStyle195[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORWHEELBACKGROUND")},
    {.state = 2, .frame = 1, .background = bitmap("COLORWHEELBACKGROUND")},
};

// The picture is PRESSED in both rows and only the frame moves from 1 to 7 in state 6.
inline constexpr SLookClause kEbyStyle196[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
    {.state = 6, .frame = 7, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
};

inline constexpr SLookClause kEbyStyle197[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBRANDMAPPINGNORMAL")},
    {.state = 2, .frame = 1},
};

inline constexpr SLookClause kEbyStyle198[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERCOLORWHEEL")},
};

// Rows 0, 2 and 6 have frame 2. The icon has a key in each row, the ground only in states 1 and 2.
// kEbyStyle200 is the same look with another icon.
inline constexpr SLookClause kEbyStyle199[] = {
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

inline constexpr SLookClause kEbyStyle200[] = {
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

// The NORMAL icon is given kNoKey in states 0 and 2, while the DISABLED and PRESSED icons have
// key(0, 0, 0). Keep the key with its picture when rows are copied.
inline constexpr SLookClause kEbyStyle201[] = {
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

// Bitmap and text come from the model, so one look serves different hoops. States 2 and 6 share
// the SELECTED ground; the text stays at C0/T65 but has no cut in state 6.
inline constexpr SLookClause kEbyStyle202[] = {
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

// First of four breadcrumbs, up to kEbyStyle206, that differ only in the icon. Their icons are at
// L8/M0 without a key, while the backing has one.
inline constexpr SLookClause kEbyStyle203[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kEbyStyle204[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kEbyStyle205[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERALPHABETSNORMAL", at("L8/M0"))},
};

// The sewing folder icon on the same backing as kEbyStyle204 and kEbyStyle205; a change of backing
// or placement should be made in the whole group.
inline constexpr SLookClause kEbyStyle206[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERSEWINGNORMAL", at("L8/M0"))},
};

}  // namespace UIM43::embroiderylooks
