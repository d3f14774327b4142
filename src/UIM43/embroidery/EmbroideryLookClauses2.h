// The clause rows of the embroidery window's looks, 2 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/embroidery/EmbroideryLookClauses1.h"

namespace UIM43::embroiderylooks {

// Holds constant tables that describe how items of the embroidery window look, one array per look
// and one row per state. A row pairs a state number with a frame and may add a fill, a line
// colour, two pictures and two texts; fields it leaves out keep the defaults of SLookClause.
// Pictures and texts are either named here or left to the model through modelBitmap and modelText,
// which take no name or string. Every array begins at state 0, rises in state number and lists no
// state twice. Nothing here runs or changes at run time.
inline constexpr SLookClause kEbyStyle207[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERPERSONALNORMAL", at("L8/M0"))},
};

// The state 2 row names no background, so it holds BC_FOLDER alone and not the breadcrumb ground
// of state 0. A row spells out its state in full and has no way to refer to the row above it, so a
// picture shared by two states has to be written in both.
inline constexpr SLookClause kEbyStyle208[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

// A position string joins a horizontal and a vertical part with a slash. L, C and R stand for
// left, centre and right, T, M and B for top, middle and bottom, and the number is an offset from
// there. C0/M0 is therefore the exact centre, while C0/M8 in kEbyStyle279 lies 8 pixels below the
// middle.
inline constexpr SLookClause kEbyStyle209[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};

// Colour is what sets the states apart: grey (150, 150, 150) in states 0 and 6, yellow (255, 255,
// 0) in state 2. States 0 and 6 have the same text clause and differ only in the frame, 2 against
// 1.
inline constexpr SLookClause kEbyStyle210[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(255, 255, 0), 5)},
    {.state = 6, .frame = 1, .secondary = modelText(at("L5/T3 cut"), rgb(150, 150, 150), 5)},
};

// Uses the colours of kEbyStyle210, without the cut suffix on the text position, and adds a
// picture. That picture is the same in all three rows, so replacing it means editing each of them.
// It hangs at T8 while the text starts at T3, 5 pixels higher.
inline constexpr SLookClause kEbyStyle211[] = {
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

// Close to kEbyStyle211, but here picture and text share the vertical offset T3, the last text
// argument is 1 instead of 5, and there is no row for state 6. The picture stays the same when the
// text turns from grey to yellow.
inline constexpr SLookClause kEbyStyle212[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARHOOPNORMAL", at("L0/T3")),
     .secondary = modelText(at("L5/T3"), rgb(150, 150, 150), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSTATUSBARHOOPNORMAL", at("L0/T3")),
     .secondary = modelText(at("L5/T3"), rgb(255, 255, 0), 1)},
};

// modelBitmap gets a position but no picture name, so the table fixes only where the picture goes:
// centred, 3 pixels from the top. The two rows differ in nothing but the frame, 2 in state 0 and 1
// in state 2.
inline constexpr SLookClause kEbyStyle213[] = {
    {.state = 0, .frame = 2, .foreground = modelBitmap(at("C0/T3"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
};

// The hourglass is the foreground over the same MIDDLEHOOP_BIG ground that kEbyStyle215 shows
// bare. The two looks differ only by that foreground, so a new ground picture has to go into both
// for them to keep matching.
inline constexpr SLookClause kEbyStyle214[] = {
    {.state = 0, .frame = 1, .background = bitmap("MIDDLEHOOP_BIG"), .foreground = bitmap("ICONHOURGLASS_NORMAL")},
};

inline constexpr SLookClause kEbyStyle215[] = {
    {.state = 0, .frame = 1, .background = bitmap("MIDDLEHOOP_BIG")},
};

// State 0 carries one large picture as foreground and no background, while states 2 and 6 change
// to a small button ground with its own icon. The rows for states 2 and 6 match those of
// kEbyStyle219; only state 0 sets the two looks apart.
inline constexpr SLookClause kEbyStyle216[] = {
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

// Built without any picture: a white fill, a grey line and black centred text. Designated
// initialisers must follow the order in which SLookClause declares its members, so fill comes
// before line and line before the texts. Writing them in another order does not compile in
// standard C++.
inline constexpr SLookClause kEbyStyle217[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(255, 255, 255),
     .line = rgb(128, 128, 128),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 2 repeats state 0 exactly, so the item looks the same in both, and only state 6 changes
// the ground to the PRESSED picture. The icon is the NORMAL one throughout. kEbyStyle235 shows the
// same icon with separate SELECTED and DISABLED grounds.
inline constexpr SLookClause kEbyStyle218[] = {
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

// Follows the pattern of kEbyStyle218 with another icon: states 0 and 2 are equal and state 6
// changes the ground alone. There is no state 1 row, hence no DISABLED picture in this look.
inline constexpr SLookClause kEbyStyle219[] = {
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

// States 2 and 6 hold the same PRESSED picture and the same frame, so they cannot be told apart
// here. The array length is taken from the rows, so adding or removing one changes the array's
// type, and any code that uses the table must get its length from the array itself.
inline constexpr SLookClause kEbyStyle220[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED")},
};

// First of ten looks, up to kEbyStyle230, that share one pattern: NORMAL in state 0 and PRESSED in
// states 2 and 6. The digit is part of the picture name and no text is set. The digits run from 1
// to 9 and end with 0, so kEbyStyle221 has 1 and kEbyStyle229 has 9.
inline constexpr SLookClause kEbyStyle221[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED")},
};

inline constexpr SLookClause kEbyStyle222[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED")},
};

inline constexpr SLookClause kEbyStyle223[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED")},
};

// For the nine looks from kEbyStyle221 to kEbyStyle229 the digit in the picture name is the style
// number less 220. This one gives 224 - 220 = 4. The rule stops there, because kEbyStyle230 holds
// 0 and not 10.
inline constexpr SLookClause kEbyStyle224[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED")},
};

inline constexpr SLookClause kEbyStyle225[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED")},
};

inline constexpr SLookClause kEbyStyle226[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED")},
};

inline constexpr SLookClause kEbyStyle227[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED")},
};

inline constexpr SLookClause kEbyStyle228[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED")},
};

inline constexpr SLookClause kEbyStyle229[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED")},
};

// Closes the run of digit looks with 0, after 9 and not before 1. Code that steps from a digit to
// a style by adding 220 would get 220 for the digit 0, which is an unrelated look, so 0 needs a
// case of its own.
inline constexpr SLookClause kEbyStyle230[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0NORMAL")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED")},
};

// All three rows are identical in frame, ground and text. The item therefore keeps one appearance
// whether its state is 0, 2 or 6, and a change to the white centred text must be made three times
// to keep it so.
inline constexpr SLookClause kEbyStyle231[] = {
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

// The state 1 row leaves out the frame, which then takes the default from SLookClause. That holds
// across this header: rows for states 1 and 3 never name a frame, and rows for the even states
// always do. In this look the icon changes only in state 1; states 2 and 6 change the ground under
// the NORMAL icon.
inline constexpr SLookClause kEbyStyle232[] = {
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

// Same four rows as kEbyStyle232 with another icon. The ground runs NORMAL, DISABLED, SELECTED,
// PRESSED for states 0, 1, 2 and 6, and kEbyStyle234 and kEbyStyle286 repeat that sequence, so a
// new ground for this kind of button touches all of them.
inline constexpr SLookClause kEbyStyle233[] = {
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

// The icon name appears in every row, three times with the NORMAL ending and once with DISABLED.
// Exchanging the icon means changing all four, or one state would go on showing the old one.
inline constexpr SLookClause kEbyStyle234[] = {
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

// Combines ground, icon and centred model text, with frame 2 in states 0, 2 and 6. State 1 keeps
// the first two in their DISABLED form but has no text clause, so the row for that state provides
// no place for the model's text.
inline constexpr SLookClause kEbyStyle235[] = {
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

// kEbyStyle381 uses this same picture with frame 2 instead of 1. The two looks are otherwise
// equal, so the choice between them is a choice of frame alone.
inline constexpr SLookClause kEbyStyle236[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORSELECTORNAMEMEDIUM")},
};

// Starts a group of five breadcrumb looks, up to kEbyStyle241, whose icon sits at L10.
// kEbyStyle207 and kEbyStyle208 place theirs at L8 over the same ground. The ground is given the
// key colour black through key(0, 0, 0), while the icon is passed without a key.
inline constexpr SLookClause kEbyStyle237[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL", at("L10/M0"))},
};

inline constexpr SLookClause kEbyStyle238[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERALPHABETSNORMAL", at("L10/M0"))},
};

inline constexpr SLookClause kEbyStyle239[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERSEWINGNORMAL", at("L10/M0"))},
};

// Holds the pictures of kEbyStyle207 with the icon 2 pixels further along, at L10 instead of L8.
// The two are easy to confuse because nothing else differs.
inline constexpr SLookClause kEbyStyle240[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERPERSONALNORMAL", at("L10/M0"))},
};

// The counterpart of kEbyStyle208 with the icon at L10. State 2 again has only the BC_FOLDER
// foreground and no breadcrumb ground, and as that picture is given no position, the L10 offset
// applies to state 0 alone.
inline constexpr SLookClause kEbyStyle241[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L10/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

// States come in pairs: 0 and 2 share the NORMAL picture, 1 and 3 the DISABLED one, and only state
// 6 has a picture to itself. The DISABLED rows also carry an explicit position with the cut
// suffix, which the others leave to the default.
inline constexpr SLookClause kEbyStyle242[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS")},
};

// State 1 has no DISABLED pictures. It uses the NORMAL ground and icon of state 0 and moves the
// icon from L2 to L5, a shift of 3 pixels, so that offset is the only drawn difference named in
// the row. State 6 is the one state that changes the icon itself.
inline constexpr SLookClause kEbyStyle243[] = {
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

// The MINUS partner of kEbyStyle242, row for row. Here too states 2 and 3 repeat the pictures of 0
// and 1, so a change to either look usually has to be mirrored in the other to keep the pair
// alike.
inline constexpr SLookClause kEbyStyle244[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS")},
};

// Repeats kEbyStyle243 with another icon, including the move to L5 in state 1. The offset is part
// of how state 1 is told from state 0 in both looks, so evening it out to L2 would leave those two
// rows with the same pictures in the same places.
inline constexpr SLookClause kEbyStyle245[] = {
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

// Leaves the position of the picture to the default of bitmap. kEbyStyle247 names the same picture
// but pins it to the top centre with C0/T0, and that argument is all that separates the two.
inline constexpr SLookClause kEbyStyle246[] = {
    {.state = 0, .frame = 1, .background = bitmap("SCROLLUP")},
};

inline constexpr SLookClause kEbyStyle247[] = {
    {.state = 0, .frame = 1, .background = bitmap("SCROLLUP", at("C0/T0"))},
};

// The picture starts 52 pixels from the left edge and is centred vertically, whereas kEbyStyle249
// puts its larger relative at L0. The 52 is bound to this look's layout and has no counterpart in
// the other rows.
inline constexpr SLookClause kEbyStyle248[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITSMALL", at("L52/M0"))},
};

// State 2 replaces the whole ground with another picture at the same place, L0/M0. Because both
// pictures are anchored to the left edge and the middle, the exchange does not shift the anchor.
inline constexpr SLookClause kEbyStyle249[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMEEMBROIDERYEDITBIG", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER2", at("L0/M0"))},
};

// State 2 shows the NORMAL picture, so it looks like state 0, and only state 6 brings the PRESSED
// one. The DOWN partner, kEbyStyle251, treats state 2 differently, so the two are not mirror
// images of each other.
inline constexpr SLookClause kEbyStyle250[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWUPPRESSED")},
};

// Here state 2 already uses the PRESSED picture and matches state 6. Compare kEbyStyle250, where
// state 2 matches state 0. Merging the two tables by swapping UP for DOWN in the names would
// change what state 2 shows.
inline constexpr SLookClause kEbyStyle251[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED")},
};

// The pictures are set as foreground and no row has a background. kEbyStyle262 and kEbyStyle264,
// the looks with the BIG paging pictures, use the background field instead, so a clause copied
// from one to the other needs its field name changed as well.
inline constexpr SLookClause kEbyStyle252[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTDISABLED")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTNORMAL")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGNEXTPRESSED")},
};

// Both rows have the same white centred text, and the frame drops from 2 in state 0 to 1 in state
// 2. With text and colour equal, that frame number is the only thing that can make the states
// differ.
inline constexpr SLookClause kEbyStyle253[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};

// Has the pattern of kEbyStyle252 for the PREV picture but lists only states 0, 1 and 6. The NEXT
// look writes out state 2 as a copy of state 0; this one has no such row.
inline constexpr SLookClause kEbyStyle254[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVNORMAL")},
    {.state = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVDISABLED")},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPAGINGPREVPRESSED")},
};

// Shares its ground and its state 2 row with kEbyStyle208, and its icon also sits at L8. The black
// key goes with the ground picture: every use of BUTTONPANELBREADCRUMBFOLLOW in this header passes
// key(0, 0, 0).
inline constexpr SLookClause kEbyStyle255[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0"), key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBCOLORPENNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER")},
};

// The only look in this header with a row for state 8. That row has no background, so the wheel
// picture is not part of it, and the slider handle comes in as foreground. The black centred text
// is the same in both rows.
inline constexpr SLookClause kEbyStyle256[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("COLORWHEELNORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 8,
     .frame = 1,
     .foreground = bitmap("BUTTONIDIALOGSLIDERHANDLE"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 2 has no picture and uses a fill in its place, the one fill in this header whose rgb call
// has a fourth argument. The text is black in state 0 and white in states 2 and 6, so a new ground
// for any state has to be chosen with that state's text colour in mind.
inline constexpr SLookClause kEbyStyle257[] = {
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

// White text against the left edge, centred vertically. kEbyStyle369 has the same anchor but adds
// the cut suffix and passes 1 in place of 3 as the last text argument.
inline constexpr SLookClause kEbyStyle258[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0"), rgb(255, 255, 255), 3)},
};

// Stands between kEbyStyle258 and kEbyStyle260 but has a descriptive name, so a search for a 259
// finds nothing. States 0, 2 and 4 are written out with the same frame and white fill, which makes
// the appearance independent of the state. To recolour the look, change all three rows together.
inline constexpr SLookClause kStyleWhiteFillThreeStates[] = {
    {.state = 0, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255)},
    {.state = 4, .frame = 2, .fill = rgb(255, 255, 255)},
};

// With one row for state 0 and no other, the look describes a plain picture that has no separate
// selected, disabled or pressed form.
inline constexpr SLookClause kEbyStyle260[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE")},
};

// Uses the handle picture as background, while state 8 of kEbyStyle256 uses it as foreground
// together with text. A rename of the picture has to reach both places.
inline constexpr SLookClause kEbyStyle261[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE")},
};

// Differs from kEbyStyle264 only in state 0, which has frame 7 here and frame 1 there. States 2
// and 6 are equal, as are 1 and 3, so the five rows use just three pictures.
inline constexpr SLookClause kEbyStyle262[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};

// The PREV partner of kEbyStyle262, again with frame 7 in state 0 and frame 1 in states 2 and 6.
// The frame therefore changes along with the picture as soon as the item leaves state 0 for either
// of them.
inline constexpr SLookClause kEbyStyle263[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};

// The variant of kEbyStyle262 that keeps frame 1 in states 0, 2 and 6. Everything else is the
// same, so a fix to a picture name in one of the two belongs in the other as well.
inline constexpr SLookClause kEbyStyle264[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGNEXTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGNEXTPRESSED")},
};

inline constexpr SLookClause kEbyStyle265[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_025_01")},
};

// Relates to kEbyStyle263 as kEbyStyle264 does to kEbyStyle262: the same five rows with frame 1
// instead of 7 in state 0.
inline constexpr SLookClause kEbyStyle266[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVNORMAL")},
    {.state = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
    {.state = 3, .background = bitmap("BUTTONPANELPAGINGBIGPREVDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPAGINGBIGPREVPRESSED")},
};

// First of four two-state looks, up to kEbyStyle270. State 2 changes both layers at once, the
// ground to PRESSED and the icon to its ALTERNATE form, unlike kEbyStyle232, where state 2 takes
// the SELECTED ground and keeps the icon.
inline constexpr SLookClause kEbyStyle267[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_05NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_05ALTERNATE")},
};

inline constexpr SLookClause kEbyStyle268[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_06NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_06ALTERNATE")},
};

// The icon numbers do not follow the style numbers here. kEbyStyle267 and kEbyStyle268 hold 05 and
// 06, but this look holds 08 and kEbyStyle270 holds 07, so an icon cannot be worked out by
// counting on from the first of the group.
inline constexpr SLookClause kEbyStyle269[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_08NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_08ALTERNATE")},
};

inline constexpr SLookClause kEbyStyle270[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARNORMAL"),
     .foreground = bitmap("ICON_06_054_07NORMAL")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED"),
     .foreground = bitmap("ICON_06_054_07ALTERNATE")},
};

// Follows kEbyStyle232 except in state 1, whose ground is given the position C0/M0 with the cut
// suffix. The icon in that row has no position of its own, so the two layers of state 1 are placed
// by different arguments.
inline constexpr SLookClause kEbyStyle271[] = {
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

// The ground is the FIRST breadcrumb picture, not the FOLLOW one used by the other breadcrumb
// looks here, and it is passed without a key colour. The icon keeps the L8 offset of kEbyStyle207.
inline constexpr SLookClause kEbyStyle272[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};

// Only a frame and a light grey line are set. With no fill, picture or text in the row, those
// fields stay at their defaults.
inline constexpr SLookClause kEbyStyle273[] = {
    {.state = 0, .frame = 2, .line = rgb(192, 192, 192)},
};

inline constexpr SLookClause kEbyStyle274[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION")},
};

// Carries both kinds of text at once. The primary one is the constant word Debug near the top, at
// T1, and the secondary one is filled by the model in the centre, so the fixed caption and the
// changing value have separate anchors.
inline constexpr SLookClause kEbyStyle275[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(192, 192, 192),
     .line = rgb(128, 128, 128),
     .primary = fixedText("Debug", at("C0/T1 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 0 uses the DIMMED picture, not a NORMAL one, and state 2 the SELECTED one, so the look is
// subdued until it is selected. kEbyStyle277 is the same apart from frame 1 in state 0.
inline constexpr SLookClause kEbyStyle276[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELNEEDLESELECTIONDIMMED")},
    {.state = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONPRESSED")},
};

inline constexpr SLookClause kEbyStyle277[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDIMMED")},
    {.state = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONPRESSED")},
};

// State 4 is unlike the others: it has no foreground and shows the PRESSERFOOT picture in the top
// right corner with model text anchored at the same spot, R0/T0. The text is in the secondary
// clause, separate from the picture, so moving one does not move the other.
inline constexpr SLookClause kEbyStyle278[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDNORMAL")},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED")},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED")},
};

// A design tile: its 80 x 80 preview sits 8 pixels below the middle, under the number at its top right, and the
// preview of a design that fills its square still leaves the number on the tile's own ground.
inline constexpr SLookClause kEbyStyle279[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYDIMMED"),
     .foreground = modelBitmap(at("C0/M8")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 1, .background = bitmap("BUTTONPATTERNEMBROIDERYDISABLED")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYSEL"),
     .foreground = modelBitmap(at("C0/M8")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERBIG"),
     .foreground = modelBitmap(at("C-3/M6")),
     .secondary = modelText(at("R13/T13 cut"), rgb(0, 0, 0), 3)},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNEMBROIDERYPRESSED"),
     .foreground = modelBitmap(at("C0/M8")),
     .secondary = modelText(at("R10/T6 cut"), rgb(0, 0, 0), 3)},
};

// States 0 and 2 consist of a frame and nothing else. State 4 adds the alert picture at the top,
// anchored to the right with offset -2, so the alert shows up or goes away purely by the change of
// state.
inline constexpr SLookClause kEbyStyle280[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTALERT", at("R-2/T0"))},
};

// A two-layer look with a single state. kEbyStyle366 puts a different icon on the same
// BUTTONPANELEMBOSS ground and is otherwise identical.
inline constexpr SLookClause kEbyStyle281[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECGEMLINE")},
};

// A relative of kEbyStyle279 without the model's preview picture. The text anchor is not the same
// in every state: R10/T6 in states 0 and 2 but R5/T1 in state 6, 5 less in both directions. State
// 4 has the folder ground alone, with no text.
inline constexpr SLookClause kEbyStyle282[] = {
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

// Unlike kEbyStyle282, state 2 keeps the DIMMED ground and so repeats state 0. State 4 is richer
// here: it adds the model's picture at C-6/T3 and centres the text, where states 0 and 2 anchor it
// at the top right.
inline constexpr SLookClause kEbyStyle283[] = {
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

// State 2 marks the item with a pale cyan fill and frame 6, while the text clause stays the same.
// kEbyStyle360 to kEbyStyle364 use the same fill and frame for state 2, but with fixed texts.
inline constexpr SLookClause kEbyStyle284[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The four grounds of kEbyStyle232 with no icon or text, for an item that needs the button alone.
// States 0, 1, 2 and 6 map to NORMAL, DISABLED, SELECTED and PRESSED.
inline constexpr SLookClause kEbyStyle285[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARNORMAL")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGREGULARDISABLED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARSELECTED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGREGULARPRESSED")},
};

// Adds an icon to the grounds of kEbyStyle285. As in kEbyStyle232, the icon has a DISABLED form
// for state 1 and stays NORMAL in state 6, so the press shows in the ground only.
inline constexpr SLookClause kEbyStyle286[] = {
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

inline constexpr SLookClause kEbyStyle287[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_005_01")},
};

// This and the next four looks pin their picture to L0/M0. kEbyStyle313, kEbyStyle314 and
// kEbyStyle315 name the pictures of kEbyStyle288, kEbyStyle289 and kEbyStyle292 again without a
// position, so pick the variant by how the picture should be placed.
inline constexpr SLookClause kEbyStyle288[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_01", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle289[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_02", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle290[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_03", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle291[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_04", at("L0/M0"))},
};

inline constexpr SLookClause kEbyStyle292[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_006_01", at("L0/M0"))},
};

// First of four looks that put a fixed size label over one shared picture. The label starts at T0
// and the picture at T7, which leaves 7 pixels above the picture's top edge. This shortest label
// is centred, while the four-character ones in the next three looks start at L4.
inline constexpr SLookClause kEbyStyle293[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS6", at("C0/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle294[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS10", at("L4/T0"), rgb(255, 255, 255), 1)},
};

// The label SS12 appears again in kEbyStyle316 over the same picture, but there it is centred and
// the picture sits at T5. Here the label starts at L4 and the picture at T7, so the two are not
// interchangeable.
inline constexpr SLookClause kEbyStyle295[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS12", at("L4/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle296[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T7")),
     .primary = fixedText("SS16", at("L4/T0"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle297[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_024_01")},
};

inline constexpr SLookClause kEbyStyle298[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_023_01")},
};

// Alone among the single-picture looks around it in having frame 2; its neighbours from
// kEbyStyle297 to kEbyStyle302 otherwise use frame 1.
inline constexpr SLookClause kEbyStyle299[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBREADCRUMBECCOUCHING")},
};

// State 0 itself names the DISABLED picture, and there is no other row. The same holds for
// kEbyStyle301 and kEbyStyle302, so these three show the disabled artwork in the base state,
// whereas kEbyStyle304 reaches this picture only in states 1 and 3.
inline constexpr SLookClause kEbyStyle300[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS")},
};

inline constexpr SLookClause kEbyStyle301[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBIGTOP")},
};

inline constexpr SLookClause kEbyStyle302[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS")},
};

// Six states with six rows, the fullest table in this header. State 1 keeps the NORMAL picture and
// changes only the position argument; state 3 moves to ALTERNATE, and state 4 to a picture whose
// name lacks DIAL and BIG. kEbyStyle372 is the near twin, with NORMAL in state 3 and no state 4.
inline constexpr SLookClause kEbyStyle303[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBIGTOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGTOP")},
};

// States 0 and 2 share the NORMAL picture and 1 and 3 the DISABLED one, so being in state 2 or 3
// leaves no visible mark by itself. kEbyStyle305 is the PLUS partner and kEbyStyle318 the SMALL
// version of the same pattern.
inline constexpr SLookClause kEbyStyle304[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARPRESSEDMINUS")},
};

inline constexpr SLookClause kEbyStyle305[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARNORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEREGULARPRESSEDPLUS")},
};

// The mirrored version of kEbyStyle282: the text is anchored at the left, L10/T6, and stays there
// in state 6 as well. State 4 differs too, with the model's picture at C-6/M3 and the text moved
// to the centre.
inline constexpr SLookClause kEbyStyle306[] = {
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

// The colour of the text turns from black to white in state 4, and the position is the same in all
// three rows. States 0 and 2 differ in the frame only, 2 against 1.
inline constexpr SLookClause kEbyStyle307[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};

// The black key is passed right after the name, with no position in between; bitmap accepts a key
// in second place as well as in third. Frame 8 applies to state 0 only, since state 6 has frame 1
// and state 1 leaves the frame at its default.
inline constexpr SLookClause kEbyStyle308[] = {
    {.state = 0, .frame = 8, .background = bitmap("BUTTONSAAREDONORMAL", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONSAAREDODISABLED", key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAREDOPRESSSED", key(0, 0, 0))},
};

// Same shape as kEbyStyle308: frame 8 in state 0, frame 1 in state 6, and a black key on each
// picture. Leaving the key out of one row would make that state's picture follow the default of
// bitmap and not the key the others use.
inline constexpr SLookClause kEbyStyle309[] = {
    {.state = 0, .frame = 8, .background = bitmap("BUTTONSAAUNDONORMAL", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONSAAUNDODISABLED", key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAUNDOPRESSED", key(0, 0, 0))},
};

// Picture and text share one ground. The icon starts at L0 and the text at L20, which reserves the
// first 20 pixels for the icon. A wider icon would need a larger text offset to stay clear of the
// text.
inline constexpr SLookClause kEbyStyle310[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};

// Equal to kEbyStyle310 except that the ground is pinned to L0/M0. In the other look its position
// is left to the default, so the two can differ only where the ground lies.
inline constexpr SLookClause kEbyStyle311[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("PANELSAAVALUESNORMAL", at("L0/M0")),
     .foreground = bitmap("ICONINFOTIME", at("L0/M0")),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};

// Two states, told apart by both picture and frame: NORMAL with frame 7 in state 0, PRESSED with
// frame 1 in state 6. No state 2 row is listed.
inline constexpr SLookClause kEbyStyle312[] = {
    {.state = 0, .frame = 7, .background = bitmap("BUTTONPANELCOLORWHEELNORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCOLORWHEELPRESSED")},
};

inline constexpr SLookClause kEbyStyle313[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_01")},
};

inline constexpr SLookClause kEbyStyle314[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_009_02")},
};

inline constexpr SLookClause kEbyStyle315[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_10_006_01")},
};

// Sits tighter than kEbyStyle295, which has the same label and picture: the picture starts at T5
// instead of T7, and the label is centred instead of starting at L4.
inline constexpr SLookClause kEbyStyle316[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICON_10_010_01", at("C0/T5")),
     .primary = fixedText("SS12", at("C0/T0"), rgb(255, 255, 255), 1)},
};

// State 1 uses the NORMAL picture and state 3 the DISABLED one, so the two odd states are not
// copies of each other as they are in kEbyStyle304 or kEbyStyle375. Treating them as a pair here
// would change one of them.
inline constexpr SLookClause kEbyStyle317[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH")},
};

inline constexpr SLookClause kEbyStyle318[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS")},
};

// The PLUS partner of kEbyStyle318. Both follow the five-row pattern of kEbyStyle304 and
// kEbyStyle305 with SMALL pictures, so the four tables can be checked against each other line by
// line.
inline constexpr SLookClause kEbyStyle319[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS")},
};

// The caption is fixed text in the primary clause, and there is no secondary clause, so nothing
// the model supplies as text has a place in this look.
inline constexpr SLookClause kEbyStyle320[] = {
    {.state = 0, .frame = 2, .primary = fixedText("dec/inc all offsets", at("C0/M0"), rgb(255, 255, 255), 1)},
};

// Primary holds the constant caption and secondary the value from the model, each with its own
// left offset and both with the cut suffix. kEbyStyle322 and kEbyStyle323 are the same but for the
// caption, so a layout change belongs in all three.
inline constexpr SLookClause kEbyStyle321[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle322[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle323[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L2/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L10/M0 cut"), rgb(0, 0, 0), 5)},
};

// Unlike the three captioned looks before it, the line is black instead of grey, the caption is
// centred at T5, and there is no model text.
inline constexpr SLookClause kEbyStyle324[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T5 cut"), rgb(0, 0, 0), 5)},
};

// Matches kEbyStyle326 but for the white line in state 0. State 2 names no line, so the line
// colour falls back to the default there. The line is written before the background because
// designators have to keep the declaration order of SLookClause.
inline constexpr SLookClause kEbyStyle325[] = {
    {.state = 0,
     .frame = 1,
     .line = rgb(255, 255, 255),
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED")},
};

inline constexpr SLookClause kEbyStyle326[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED")},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED")},
};

// kNoKey stands where a colour key would go, and only the state 0 picture passes it. States 2 and
// 6 leave the argument out and take whatever bitmap uses by default, so do not assume that the
// three pictures are keyed alike by reading the first row alone.
inline constexpr SLookClause kEbyStyle327[] = {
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

// modelBitmap is called without a position in states 0 and 2, which leaves the placing to its
// default. State 4 drops the model's picture for the PRESSERFOOT one at the top right, the same
// row as in kEbyStyle278.
inline constexpr SLookClause kEbyStyle328[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap()},
    {.state = 2, .frame = 1, .foreground = modelBitmap()},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// Starts a run of ten thread tension pictures that count downwards. Up to kEbyStyle337 the number
// in the picture name is 339 less the style number: 339 - 329 = 10 here and 339 - 337 = 02 at the
// end. A rising style number thus means a falling picture number.
inline constexpr SLookClause kEbyStyle329[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10")},
};

inline constexpr SLookClause kEbyStyle330[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09")},
};

inline constexpr SLookClause kEbyStyle331[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08")},
};

inline constexpr SLookClause kEbyStyle332[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07")},
};

inline constexpr SLookClause kEbyStyle333[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06")},
};

inline constexpr SLookClause kEbyStyle334[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05")},
};

inline constexpr SLookClause kEbyStyle335[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04")},
};

inline constexpr SLookClause kEbyStyle336[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03")},
};

inline constexpr SLookClause kEbyStyle337[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02")},
};

// Ends the descending run. The rule from kEbyStyle329 would give 339 - 338 = 01, but this picture
// has no number in its name, so a name put together from the formula would miss it.
inline constexpr SLookClause kEbyStyle338[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE")},
};

// State 0 shows the ALTERNATE picture by itself. State 2 changes to the NORMAL one and lays the
// alert picture over it at the top right, so here it is state 2 that carries the warning mark.
// Both feed dog pictures share the anchor L0/T3 and stay in line when the state changes.
inline constexpr SLookClause kEbyStyle339[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T3"))},
    {.state = 2,
     .frame = 2,
     .background = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T3")),
     .foreground = bitmap("ICONBANDEROLERIGHTALERT", at("R-2/T0"))},
};

inline constexpr SLookClause kEbyStyle340[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL")},
};

// State 2 puts the hourglass where the model's picture is in state 0, so that row needs no picture
// from the model. State 4 keeps the model's picture and text but names no ground and has frame 7.
// The text is black and centred throughout, independent of which picture is shown.
inline constexpr SLookClause kEbyStyle341[] = {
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

inline constexpr SLookClause kEbyStyle342[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTDELETE")},
};

// State 6 anchors its picture to the right edge with R0/M0, while state 0 leaves the position to
// the default. No state 2 row exists, unlike in the neighbouring magnification looks kEbyStyle345
// to kEbyStyle347.
inline constexpr SLookClause kEbyStyle343[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINPRESSED", at("R0/M0"))},
};

// The layout of kEbyStyle310 with another icon: icon at L0, white text at L20. It differs in
// having frame 1 and in giving the icon a black key.
inline constexpr SLookClause kEbyStyle344[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSAAVALUESNORMAL"),
     .foreground = bitmap("ICONINFOSIZE", at("L0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("L20/M0 cut"), rgb(255, 255, 255), 1)},
};

// States 2 and 6 name the same PRESSED picture, but state 6 pins it to R0/M0 and state 2 does not.
// They look alike only where the default position and the right-hand anchor fall on the same spot.
inline constexpr SLookClause kEbyStyle345[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANPRESSED")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYPANPRESSED", at("R0/M0"))},
};

// The pictures run the other way round from kEbyStyle345: state 0 has the PRESSED one and state 2
// the NORMAL one. State 6 uses PRESSED again, so relative to state 0 it changes only the anchor,
// to R0/M0.
inline constexpr SLookClause kEbyStyle346[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEPRESSED")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVENORMAL")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYMOVEPRESSED", at("R0/M0"))},
};

// States 0 and 2 are the same and so are 1 and 3, which leaves state 6 as the only one with a
// distinct picture besides the DISABLED pair. Like its neighbours it anchors that picture at
// R0/M0.
inline constexpr SLookClause kEbyStyle347[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINNORMAL")},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINNORMAL")},
    {.state = 3, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONEMBROIDERYZOOMINPRESSED", at("R0/M0"))},
};

// The text hangs from the bottom left corner, L6/B0. The ground is given both a position and
// kNoKey; kEbyStyle349 passes kNoKey directly after the name, which leaves the position at its
// default.
inline constexpr SLookClause kEbyStyle348[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONSAAACTIONWINDOW3DNORMAL", at("L0/M0"), kNoKey),
     .secondary = modelText(at("L6/B0"), rgb(255, 255, 255), 1)},
};

// Text in states 0 and 2 has the same anchor, L8/B2, but only state 0 adds the cut suffix. State 4
// turns the item into another button: it has a different ground and no text clause at all.
inline constexpr SLookClause kEbyStyle349[] = {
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

// First of six breadcrumb looks, up to kEbyStyle355, that key both layers black and give neither a
// position. The earlier ones, such as kEbyStyle207, key only the ground and place the icon at L8
// or L10, so a row copied between the groups changes the icon's place and its key.
inline constexpr SLookClause kEbyStyle350[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle351[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBMULTIDIRECTIONALSEWINGNORMAL", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle352[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBRESCALEMOTIFPROPORTIONALLYNORMAL", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle353[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBREARRANGE", key(0, 0, 0))},
};

// Only the icon name differs from the other looks in this group. A seventh breadcrumb of the kind
// needs one row with the same ground and a black key on both pictures.
inline constexpr SLookClause kEbyStyle354[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBGROUP", key(0, 0, 0))},
};

inline constexpr SLookClause kEbyStyle355[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", key(0, 0, 0)),
     .foreground = bitmap("ICONBREADCRUMBLETTERMANIPULATIONNORMAL", key(0, 0, 0))},
};

// Primary is the constant 99, and the model's text follows at L60, 18 pixels after the L42 of the
// constant. In state 2 the selection picture appears and the model's text turns from white to
// black; the constant is black in both states.
inline constexpr SLookClause kEbyStyle356[] = {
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

// The simpler relative of kEbyStyle356: no fixed number, and text that starts at L17 and is black
// with or without the selection picture. State 2 is therefore marked by the ground alone.
inline constexpr SLookClause kEbyStyle357[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L17/M0"), rgb(0, 0, 0), 1)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("COLORSELECTORSELECTION"),
     .secondary = modelText(at("L17/M0"), rgb(0, 0, 0), 1)},
};

// State 2 adds an override icon at L4 over the SELECTED ground, and it is the only state with a
// foreground. The black key is given to both pictures of that row and to neither of the grounds in
// states 0 and 6.
inline constexpr SLookClause kEbyStyle358[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON")},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", key(0, 0, 0)),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L4/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON")},
};

// The two rows are the same, so selection leaves no trace in this look. Any mark for state 2 would
// have to be added to the second row.
inline constexpr SLookClause kEbyStyle359[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L2/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L2/M0 cut"), rgb(0, 0, 0), 5)},
};

// First of five choices, up to kEbyStyle364, that share one scheme: frame 4 without a fill in
// state 0, frame 6 with a pale cyan fill in state 2. The caption is fixed and written in both
// rows, so a new wording has to go into each.
inline constexpr SLookClause kEbyStyle360[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle361[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle362[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle363[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle364[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 2 takes the ALTERNATE ground, not the SELECTED one that most small dialog buttons above
// would suggest, and the text stays black and centred in both rows.
inline constexpr SLookClause kEbyStyle365[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE"),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kEbyStyle366[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS"),
     .foreground = bitmap("ICONBREADCRUMBECBLADELINE")},
};

inline constexpr SLookClause kEbyStyle367[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_045_01NORMAL")},
};

inline constexpr SLookClause kEbyStyle368[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_045_02NORMAL")},
};

// White text at the left edge. kEbyStyle370 is the same clause in black, so the choice between
// them depends on whether the ground behind the text is dark or light.
inline constexpr SLookClause kEbyStyle369[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kEbyStyle370[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(0, 0, 0), 1)},
};

// The centred counterpart of kEbyStyle370, also in black, but without the cut suffix on its
// position.
inline constexpr SLookClause kEbyStyle371[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
};

// States 1 and 3 have no artwork of their own: both show the NORMAL picture, with an explicit
// centred position that state 0 lacks. kEbyStyle373 and kEbyStyle375 repeat these five rows for
// BIGBOTTOM and BIGBOTH, so the three should be changed together.
inline constexpr SLookClause kEbyStyle372[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGTOP")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGTOP", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGTOP")},
};

inline constexpr SLookClause kEbyStyle373[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTTOM")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTTOM", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTTOM")},
};

// Built like kEbyStyle271 on the SMALL grounds, with one difference in state 6: the icon changes
// to its PRESSED form there, where the other look keeps NORMAL.
inline constexpr SLookClause kEbyStyle374[] = {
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

inline constexpr SLookClause kEbyStyle375[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH")},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBIGBOTH")},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBIGBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBIGBOTH")},
};

// The byte 0xB0 is the degree sign in Latin-1, so the label reads as plus 90 degrees in that
// encoding; UTF-8 would need the two bytes C2 B0. The literal ends right after the escape because
// a hex escape takes in every hex digit that follows: a C typed directly behind it would be read
// as part of the number. State 1 has no label.
inline constexpr SLookClause kEbyStyle376[] = {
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

// State 3 has the DISABLED arrow as foreground and no ground, whereas state 1 shows the same arrow
// on the DISABLED button. The arrow has a form for each of NORMAL, DISABLED and PRESSED, and each
// use passes the black key.
inline constexpr SLookClause kEbyStyle377[] = {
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

// The DOWN partner of kEbyStyle377, with the same missing ground in state 3. Five rows name an
// arrow, so a change to the key colour or the naming has to be made five times here and five times
// there.
inline constexpr SLookClause kEbyStyle378[] = {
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

// The picture name has a hyphen after ICON where the numbered icons further up have an underscore.
// The hyphen is part of the string, so a search for ICON_ passes over this look and kEbyStyle380.
inline constexpr SLookClause kEbyStyle379[] = {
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

inline constexpr SLookClause kEbyStyle380[] = {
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

// Twin of kEbyStyle236 with frame 2 in place of 1; the picture is the same.
inline constexpr SLookClause kEbyStyle381[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORNAMEMEDIUM")},
};

// Both states show one picture, and only the frame moves, from 2 in state 0 to 1 in state 2.
// Giving both rows the same frame would make the states identical.
inline constexpr SLookClause kEbyStyle382[] = {
    {.state = 0, .frame = 2, .background = bitmap("COLORSELECTORCOLORSWITCH")},
    {.state = 2, .frame = 1, .background = bitmap("COLORSELECTORCOLORSWITCH")},
};

inline constexpr SLookClause kEbyStyle383[] = {
    {.state = 0, .frame = 1, .background = bitmap("COLORSELECTORNAMEBIG")},
};

// State 0 pairs the NORMAL ground with an icon in its DISABLED form. State 1 drops the icon and
// shows the DISABLED ground alone, now with a black key, which the ground of state 0 does not
// pass.
inline constexpr SLookClause kEbyStyle384[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"),
     .foreground = bitmap("ICON_06_070_01DISABLED", key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", key(0, 0, 0))},
};

}  // namespace UIM43::embroiderylooks
