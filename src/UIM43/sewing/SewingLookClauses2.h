// The clause rows of the sewing window's looks, 2 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/sewing/SewingLookClauses1.h"

namespace UIM43::sewinglooks {

// Rows are designated initializers, so members must keep the order state, frame, line, background,
// foreground, then text, and one left out takes the default SLookClause gives it. The arrays are
// constexpr, so each bitmap() and at() call must be a constant expression or the build stops.
// Array size follows from the rows, so adding a state needs no count here. This look covers states
// 0 and 2 alone: state 0 pairs the PRESSED fill with the PRESSED icon, state 2 the SEL fill with
// the NORMAL icon.
inline constexpr SLookClause kSewStyle350[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARPRESSED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01PRESSED", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARSEL", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01NORMAL", at("C0/M0"))},
};

// State 1 sets no .frame, and that holds across this header: rows for states 1 and 3 leave it out,
// rows for 0, 2, 4 and 6 set it. Keep to this when adding a row. State 2 changes just the fill to
// PRESSED; the icon stays the NORMAL one used in state 0.
inline constexpr SLookClause kSewStyle353[] = {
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

// Follows kSewStyle353 with icon 11_003_01 and adds a row for state 3. That row names the same two
// pictures as state 1; the single difference is "cut" in the placement of its fill, so a new
// disabled picture has to go into both rows.
inline constexpr SLookClause kSewStyle354[] = {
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

// States 1 and 3 are equal here down to the "cut" in the fill placement, whereas kSewStyle354 has
// "cut" in state 3 alone. Edit the two rows together if they are to stay equal.
inline constexpr SLookClause kSewStyle355[] = {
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

// Row for row the same as kSewStyle353, with icon 11_002_01 in place of 11_001_01. There is no row
// for state 3 or 6.
inline constexpr SLookClause kSewStyle357[] = {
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

// This is the common plan for the SMALL buttons: state 0 NORMAL fill and icon, state 1 DISABLED
// fill and icon without a frame, state 2 SELECTED fill with the NORMAL icon, state 6 PRESSED fill
// and icon. Icons have no SELECTED picture here, so the fill alone tells state 2 from state 0.
// kSewStyle403, 404, 407, 409, 419, 421, 423, 424 and 441 repeat the plan and differ in the icon.
inline constexpr SLookClause kSewStyle393[] = {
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

// The REGULAR fill for state 2 ends in SEL, while the SMALL set spells out SELECTED, so changing
// just the size word in a name gives one that no row here uses. State 2 is also the one row with
// model text, placed at R6/M0; going to state 6 drops it again. kSewStyle430 is the SMALL
// counterpart.
inline constexpr SLookClause kSewStyle401[] = {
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

// Uses the plan of kSewStyle393 with icon 06_007_01. kSewStyle412 shows the two pictures of its
// state 1 as a look of its own.
inline constexpr SLookClause kSewStyle403[] = {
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

// Uses the plan of kSewStyle393 with icon 06_060_01, which no other look in this header takes.
inline constexpr SLookClause kSewStyle404[] = {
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

// Uses the plan of kSewStyle393 with icon 06_018_01. kSewStyle408 repeats its first two rows and
// kSewStyle396 its disabled pair, so a change of icon concerns three looks.
inline constexpr SLookClause kSewStyle407[] = {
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

// The rows for states 0 and 1 of kSewStyle407 without those for 2 and 6, so this look has no
// SELECTED or PRESSED pictures of its own.
inline constexpr SLookClause kSewStyle408[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};

// Twin of kSewStyle407: the rows match except that the icon is 06_018_02 instead of 06_018_01. An
// edit to placement or fill in one normally belongs in the other too.
inline constexpr SLookClause kSewStyle409[] = {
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

// Stands to kSewStyle409 as kSewStyle408 stands to kSewStyle407: the same rows for states 0 and 1,
// and none for 2 and 6.
inline constexpr SLookClause kSewStyle410[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};

// A fixed "x" is added in states 0, 2 and 6 and left out in the unframed states 1 and 3. Its
// settings change with the state: state 0 has black ink, a last argument of 3 and placement
// R10/M-1, while 2 and 6 pass kNoInk and 5 and sit at R0/M0 and R4/M0. State 3 also changes the
// icon to 06_012_01, so it is more than a copy of state 1.
inline constexpr SLookClause kSewStyle411[] = {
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

// The fill is PRESSED in each row, so the icon makes the whole difference: PRESSED in state 0,
// NORMAL in states 2 and 6. Those last two rows are equal apart from the state number. There is no
// row for state 1.
inline constexpr SLookClause kSewStyle417[] = {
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

// Uses the plan of kSewStyle393 with icon 06_002_01. kSewStyle339 has the disabled form of this
// icon, but on a REGULAR fill.
inline constexpr SLookClause kSewStyle419[] = {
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

// Follows the plan of kSewStyle393, but the icon calls pass a third argument, key(0, 0, 0), which
// the fills do not. All four icons carry it, so keep it on each when changing icon 12_015_01, or
// that state alone will be set up differently.
inline constexpr SLookClause kSewStyle420[] = {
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

// Uses the plan of kSewStyle393 with icon 06_003_01. kSewStyle422 repeats the two pictures of
// state 1 under state 0.
inline constexpr SLookClause kSewStyle421[] = {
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

// Uses the plan of kSewStyle393 with icon 06_009_01. kSewStyle416 repeats the two pictures of
// state 1 under state 0.
inline constexpr SLookClause kSewStyle423[] = {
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

// Uses the plan of kSewStyle393 with icon 06_058_01. Its first two rows appear again in
// kSewStyle425, so keep them in step.
inline constexpr SLookClause kSewStyle424[] = {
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

// The rows for states 0 and 1 of kSewStyle424; SELECTED and PRESSED have no row here.
inline constexpr SLookClause kSewStyle425[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_058_01DISABLED", at("C0/M0"))},
};

// States 0 and 1 name the same icon picture but at different places, C100/M0 and C0/M0. The rows
// for 2 and 6 give a fill and nothing more, so .foreground keeps its default in both.
inline constexpr SLookClause kSewStyle426[] = {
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

// Model text goes with the three framed states, 0, 2 and 6, with the same placement, black ink and
// last argument of 5 in each, so it does not shift between them. State 1 has the icon without any
// text. kSewStyle415 repeats the pictures of that state 1 row.
inline constexpr SLookClause kSewStyle427[] = {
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

// State 2 repeats the fill and icon of state 0, so those two states look alike; no SELECTED fill
// is used here as it is in kSewStyle393. State 3 likewise repeats state 1, with no "cut" in
// either. In effect five rows give three appearances.
inline constexpr SLookClause kSewStyle429[] = {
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

// The SMALL counterpart of kSewStyle401: same icon, same states, and model text at R6/M0 in state
// 2 alone. Change the text placement in both looks if they are to stay alike.
inline constexpr SLookClause kSewStyle430[] = {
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

// In states 0, 2 and 6 the icon sits at C0/B-2 and the model text at C0/T3, two placements that
// belong together. State 1 has no text and puts its icon at C0/M0 instead. State 6 keeps the
// NORMAL icon and shows the press through the fill alone.
inline constexpr SLookClause kSewStyle436[] = {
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

// The same fills and icons as kSewStyle411 in all five states, but without the fixed "x". State 3
// again changes to icon 06_012_01 and has "cut" on its fill.
inline constexpr SLookClause kSewStyle437[] = {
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

// The rows for states 0 and 1 of kSewStyle437, with nothing for 2, 3 and 6.
inline constexpr SLookClause kSewStyle438[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01NORMAL", at("C0/M0"))},
    {.state = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_006_01DISABLED", at("C0/M0"))},
};

// Close to kSewStyle411, with two differences. The "x" of state 0 sits at R12/M0 instead of
// R10/M-1, and state 1 already uses icon 06_012_01, which kSewStyle411 brings in at state 3.
// States 1 and 3 therefore differ here by no more than "cut" on the fill.
inline constexpr SLookClause kSewStyle439[] = {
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

// Differs from kSewStyle441 in one place: in state 6 the icon stays NORMAL on the PRESSED fill.
// Merging the two looks would change that state for one of them.
inline constexpr SLookClause kSewStyle440[] = {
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

// Uses the plan of kSewStyle393 with icon 06_011_01, so state 6 changes fill and icon together,
// unlike kSewStyle440.
inline constexpr SLookClause kSewStyle441[] = {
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

// First of a run of one-row looks, ending at kSewStyle434, that show DISABLED pictures under state
// 0. A disabled row in a look with several states is state 1 or 3 and has no .frame; here the row
// is state 0 and sets .frame to 1. Copying a row between the two kinds means changing both
// members.
inline constexpr SLookClause kSewStyle339[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_002_01DISABLED", at("C0/M0"))},
};

// Icon 06_003_01 on the REGULAR fill; kSewStyle422 has the same icon on the SMALL one.
inline constexpr SLookClause kSewStyle340[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
};

// Icon 06_007_01 on the REGULAR fill; kSewStyle412 is the same look in SMALL.
inline constexpr SLookClause kSewStyle341[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
};

// Icon 06_008_01 appears in this look alone within the header, so there is no SMALL or enabled
// counterpart here to keep in step.
inline constexpr SLookClause kSewStyle342[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_008_01DISABLED", at("C0/M0"))},
};

// The pictures are those of state 1 in kSewStyle401, here under state 0 and with a frame.
// kSewStyle413 is the SMALL form.
inline constexpr SLookClause kSewStyle343[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
};

// Icon 06_001_01 on the REGULAR fill; kSewStyle414 is the SMALL form.
inline constexpr SLookClause kSewStyle344[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
};

// Icon 06_010_01 on the REGULAR fill; kSewStyle428 is the SMALL form.
inline constexpr SLookClause kSewStyle345[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
};

// Icon 06_011_01 in its disabled form. kSewStyle350 uses this icon on REGULAR fills too but has no
// state 1 row, so the disabled REGULAR appearance exists just in this look.
inline constexpr SLookClause kSewStyle346[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_011_01DISABLED", at("C0/M0"))},
};

// The suffixes do not run in file order: kSewStyle347 is not next to this one but much further
// down, among the looks whose picture is the fill itself. Search by name rather than by position.
inline constexpr SLookClause kSewStyle348[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_042_01DISABLED", at("C0/M0"))},
};

// Last of the REGULAR disabled looks; the next ones use the SMALL fill. Icon 06_021_02 occurs here
// alone in this header.
inline constexpr SLookClause kSewStyle349[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGREGULARDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_021_02DISABLED", at("C0/M0"))},
};

// From here to kSewStyle428 the one-row looks use the SMALL disabled fill. Icon 06_022_01 has no
// enabled look in this header.
inline constexpr SLookClause kSewStyle394[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_022_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle393, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle395[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_015_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle407 and kSewStyle408, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle396[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle409 and kSewStyle410; the last digit of the icon name, 02
// against 01, is what separates it from kSewStyle396.
inline constexpr SLookClause kSewStyle397[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_018_02DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle403, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle412[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_007_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle430. The model text that look adds in state 2 has no place
// here, since this look has a single state.
inline constexpr SLookClause kSewStyle413[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_014_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle426, with the icon at the same C0/M0.
inline constexpr SLookClause kSewStyle414[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_001_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle427, which likewise go without model text.
inline constexpr SLookClause kSewStyle415[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_004_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle423, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle416[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_009_01DISABLED", at("C0/M0"))},
};

// The pictures of state 1 in kSewStyle421, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle422[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_003_01DISABLED", at("C0/M0"))},
};

// The pictures shared by states 1 and 3 in kSewStyle429, given as state 0 with a frame.
inline constexpr SLookClause kSewStyle428[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_010_01DISABLED", at("C0/M0"))},
};

// The next four looks use the disabled toggle bar fills: one TOP, two MIDDLE, one BOTTOM. The fill
// name has to match the place in the bar. Here the fill itself is DISABLED, while state 1 of
// kSewStyle450, with the same icon, keeps the NORMAL fill.
inline constexpr SLookClause kSewStyle431[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
};

// A MIDDLE piece with the icon at C0/M0, the same place the disabled icon has in state 1 of
// kSewStyle452, not the C0/B-3 used there for the NORMAL icon.
inline constexpr SLookClause kSewStyle432[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02DISABLED", at("C0/M0"))},
};

// The second MIDDLE piece; it shares its fill with kSewStyle432 and differs in the icon.
// kSewStyle435 is the look with several states for this icon.
inline constexpr SLookClause kSewStyle433[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01DISABLED", at("C0/M0"))},
};

// The BOTTOM piece. kSewStyle443 is the look with several states for this icon, and its state 1
// keeps a NORMAL fill where this one is DISABLED.
inline constexpr SLookClause kSewStyle434[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01DISABLED", at("C0/M0"))},
};

// In state 1 the fill stays NORMAL and just the icon turns DISABLED, so the bar itself keeps its
// look. States 2, 4 and 6 share the PRESSED fill; of these, state 4 stands out by changing the
// icon from 06_013_01 to 06_013_02. States 2 and 6 are equal.
inline constexpr SLookClause kSewStyle435[] = {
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

// Unlike kSewStyle435, state 1 changes the fill to DISABLED as well, with "cut" in its placement.
// The NORMAL icon sits at C0/B1 in states 0, 2 and 6, the DISABLED one at C0/M0, so a new icon has
// two placements to check.
inline constexpr SLookClause kSewStyle442[] = {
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

// The BOTTOM piece of the bar, built as kSewStyle435 but without a state 4 row. States 2 and 6 use
// the same pictures, and state 1 keeps the NORMAL fill.
inline constexpr SLookClause kSewStyle443[] = {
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

// The icon is given as .background, not .foreground, because it stands alone with no button fill
// behind it. The same holds for the four looks that follow.
inline constexpr SLookClause kSewStyle445[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_01NORMAL", at("C0/M0"))},
};

// Differs from kSewStyle445 in the last digit of the icon name, 02 instead of 01.
inline constexpr SLookClause kSewStyle446[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_001_02NORMAL", at("C0/M0"))},
};

// First of three looks for the variants 01, 02 and 03 of icon 06_050. Each variant is a look of
// its own rather than a state of one look.
inline constexpr SLookClause kSewStyle447[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_01NORMAL", at("C0/M0"))},
};

// Variant 02 of icon 06_050, placed as variant 01 is, so changing between the looks does not move
// the picture.
inline constexpr SLookClause kSewStyle448[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_02NORMAL", at("C0/M0"))},
};

// Variant 03, the last of the set, with the same placement again.
inline constexpr SLookClause kSewStyle449[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICON_06_050_03NORMAL", at("C0/M0"))},
};

// The TOP piece of the toggle bar. State 1 keeps the NORMAL fill and disables the icon alone, and
// states 2 and 6 are the same pair of pictures, so a change to the pressed appearance has to be
// made twice.
inline constexpr SLookClause kSewStyle450[] = {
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

// The NORMAL icon sits at L3/M0 in states 0, 2 and 6, but the DISABLED icon at C0/M0. The
// placement belongs to the picture, so copying a row between state 0 and state 1 needs both
// changed.
inline constexpr SLookClause kSewStyle451[] = {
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

// Here too placement follows the picture: the NORMAL icon 06_043_02 is at C0/B-3 in three rows,
// the DISABLED one at C0/M0. The fills are those of kSewStyle451.
inline constexpr SLookClause kSewStyle452[] = {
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

// States 0, 1 and 3 use one NORMAL picture, and 1 and 3 differ from 0 only by having no .frame.
// There is no disabled picture in this look, so replacing the normal one means editing three rows.
inline constexpr SLookClause kSewStyle031[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDVERTBOTH", at("C0/M0"))},
    {.state = 3, .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALVERTBOTH", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDVERTBOTH", at("C0/M0"))},
};

// A scale that does not react to state: one row, one picture, and no foreground or text.
inline constexpr SLookClause kSewStyle049[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEFOOTPRESSURE", at("C0/M0"))},
};

// State 2 repeats state 0, and state 3 repeats state 1, so three pictures serve five rows. Several
// looks share these MINUS pictures and differ in "cut": none here, state 3 alone in kSewStyle251,
// states 1 and 3 in kSewStyle303. Compare them before folding any together.
inline constexpr SLookClause kSewStyle050[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// The picture is given as .foreground, so the look brings no fill of its own. State 2 keeps the
// NORMAL picture; kSewStyle364 uses the same pictures as .background and turns to PRESSED already
// in state 2.
inline constexpr SLookClause kSewStyle084[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
};

// Foreground pictures again, with a disabled one for state 1 that kSewStyle084 does not have.
// State 2 shows the same picture as state 0.
inline constexpr SLookClause kSewStyle085[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARNEXTPRESSED", at("C0/M0"))},
};

// Pair to kSewStyle085: the rows match with PREV in place of NEXT, so the two should be changed
// together.
inline constexpr SLookClause kSewStyle086[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("INPUTFIELDACTIONBARPREVPRESSED", at("C0/M0"))},
};

// The picture called DISABLED belongs to state 4, which is framed. State 1 keeps the NORMAL
// picture and sets itself apart by "cut" and the missing .frame. Do not take state 1 for the row
// that holds the disabled picture, as it is in the button looks above.
inline constexpr SLookClause kSewStyle106[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};

// A one-row scale look, on the same pattern as kSewStyle049.
inline constexpr SLookClause kSewStyle107[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHHEIGHT", at("C0/M0"))},
};

// Another one-row scale; the picture name is all that separates it from kSewStyle107.
inline constexpr SLookClause kSewStyle137[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALETHREADTENSION", at("C0/M0"))},
};

// kSewStyle259 uses this same picture with .frame = 2, so replacing the picture concerns both
// looks.
inline constexpr SLookClause kSewStyle170[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};

// The TOP dial has a row for state 3 with an ALTERNATE picture, which kSewStyle106 lacks for
// BOTTOM. States 1 and 3 both have "cut" and no frame but show different pictures. kSewStyle237
// matches this look in every row except state 4.
inline constexpr SLookClause kSewStyle171[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};

// Its picture name has no 02 at the end; the one with 02 belongs to kSewStyle170 and kSewStyle259.
// The two names are easily mixed up.
inline constexpr SLookClause kSewStyle172[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH", at("C0/M0"))},
};

// Matches kSewStyle303 in states 0, 1, 2 and 6. State 3 names a different picture here than state
// 1 does, so these two disabled rows cannot be treated as copies.
inline constexpr SLookClause kSewStyle173[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// Same as kSewStyle106 except for state 0, which starts with the PRESSED picture. States 0 and 6
// therefore look alike, and the NORMAL picture is seen in state 1 alone.
inline constexpr SLookClause kSewStyle174[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTTOM", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};

// Uses the same pictures as kSewStyle371 but with an ordinary frame in state 2, where that look
// has .frame = 2 and a red line. States 2 and 6 are equal here.
inline constexpr SLookClause kSewStyle199[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
};

// State 2 alone lays a second picture over the dial, at L4/M0 and with key(0, 0, 0) as its third
// argument; states 0 and 6 leave .foreground at its default, so the overlay is gone there.
inline constexpr SLookClause kSewStyle224[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON", at("C0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDNOICON", at("C0/M0")),
     .foreground = bitmap("BUTTONIDIALOGVALUEEDITDIALSETUPOVERRIDENORMAL", at("L4/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON", at("C0/M0"))},
};

// Equal to kSewStyle171 but for the picture in state 4, whose name has EDITDISABLEDTOP where that
// look has EDITDIALDISABLEDTOP. An edit to any other row normally belongs in both.
inline constexpr SLookClause kSewStyle237[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALTOP", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDTOP", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATETOP", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDTOP", at("C0/M0"))},
};

// The MINUS toggle without SMALL in its picture names. States 1 and 3 are equal, both with "cut",
// and state 2 repeats state 0, so only state 6 shows a change among the framed rows.
inline constexpr SLookClause kSewStyle238[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEPRESSEDMINUS", at("C0/M0"))},
};

// The PLUS half of the pair with kSewStyle238, row for row the same but for the last word of the
// picture names.
inline constexpr SLookClause kSewStyle239[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLENORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLEPRESSEDPLUS", at("C0/M0"))},
};

// A single picture with no other states; the row holds no foreground, text or key.
inline constexpr SLookClause kSewStyle240[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITROTATIONBACKGROUNDSMALL", at("C0/M0"))},
};

// State 1 keeps the NORMAL picture with "cut", while state 3 has the DISABLED one, also with
// "cut". So the two unframed states can be told apart here, which is not so in the toggle looks
// around it.
inline constexpr SLookClause kSewStyle250[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTH", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTH", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDBOTH", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTH", at("C0/M0"))},
};

// States 1 and 3 share the DISABLED picture, but "cut" appears in state 3 alone. That is the
// difference from kSewStyle303, where both rows have it, and from kSewStyle050, where neither
// does.
inline constexpr SLookClause kSewStyle251[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// The PLUS half of the pair with kSewStyle251, including the "cut" in state 3 and its absence in
// state 1.
inline constexpr SLookClause kSewStyle252[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};

// One more one-row scale; it has the frame of 1 that the other scales have, apart from
// kSewStyle259.
inline constexpr SLookClause kSewStyle253[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEDARNINGLENGTH", at("C0/M0"))},
};

// The same picture and placement as kSewStyle170; .frame = 2 is the whole difference and the
// reason the two cannot be merged as they stand.
inline constexpr SLookClause kSewStyle259[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONIDIALOGSLIDERSCALESTITCHWIDTH02", at("C0/M0"))},
};

// States 1 and 3 both have "cut" on the same DISABLED picture, which makes them equal. State 2
// repeats state 0, so the look gives three appearances over five states.
inline constexpr SLookClause kSewStyle303[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALMINUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDMINUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDMINUS", at("C0/M0"))},
};

// The PLUS half of the pair with kSewStyle303. kSewStyle314 holds the very same rows, so a change
// meant for this appearance has to be made there as well.
inline constexpr SLookClause kSewStyle304[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};

// Adds to kSewStyle106 a row for state 3 with the ALTERNATE picture, unframed and with "cut" as in
// state 1. States 0, 1, 2 and 6 are the same in both looks.
inline constexpr SLookClause kSewStyle305[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALBOTTOM", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALSELECTEDBOTTOM", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALALTERNATEBOTTOM", at("C0/M0 cut"))},
    {.state = 4, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDISABLEDTOP", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDBOTTOM", at("C0/M0"))},
};

// A marker picture with a single row; it looks the same at every use of state 0 and has no pressed
// or disabled form.
inline constexpr SLookClause kSewStyle309[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERDEFAULTVALUE", at("C0/M0"))},
};

// The slider handle has one row too, so no separate picture is given for a handle being pressed or
// disabled.
inline constexpr SLookClause kSewStyle310[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERHANDLE", at("C0/M0"))},
};

// The text "+ 100%" is a literal in the table, not model text, so it does not follow any value; it
// is written out four times and all four must change together. The unframed states 1 and 3 drop it
// and keep the fill with "cut". States 0 and 2 are equal, so this dial has no SELECTED appearance,
// though kSewStyle313 uses such a picture.
inline constexpr SLookClause kSewStyle312[] = {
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

// The icon at L3/M0 goes with states 0, 1, 2 and 6; state 4 has a fill and no icon. State 1 uses
// the same NORMAL fill and icon as state 0 and differs just in leaving out .frame. kSewStyle405 is
// built the same way around another icon.
inline constexpr SLookClause kSewStyle313[] = {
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

// Holds the same rows as kSewStyle304. They are separate arrays, so editing one leaves the other
// as it was.
inline constexpr SLookClause kSewStyle314[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLNORMALPLUS", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLDISABLEDPLUS", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITTOGGLESMALLPRESSEDPLUS", at("C0/M0"))},
};

// A one-row scale look; only its picture name differs from kSewStyle253.
inline constexpr SLookClause kSewStyle315[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSLIDERSCALEELONGATION", at("C0/M0"))},
};

// Five rows, three pictures: states 1 and 3 share DISABLED with "cut", states 2 and 6 share
// PRESSED. The next three looks have the same shape, so a row added here probably has a
// counterpart in each.
inline constexpr SLookClause kSewStyle328[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELUPPERNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELUPPERDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELUPPERPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELUPPERDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELUPPERPRESSED", at("C0/M0"))},
};

// The LOWER form of kSewStyle328, matching it in states, frames and "cut".
inline constexpr SLookClause kSewStyle329[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELLOWERNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELLOWERDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELLOWERPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELLOWERDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELLOWERPRESSED", at("C0/M0"))},
};

// The NUM form of the same pattern; states 2 and 6 again share one PRESSED picture.
inline constexpr SLookClause kSewStyle330[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELNUMNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELNUMDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELNUMPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELNUMDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELNUMPRESSED", at("C0/M0"))},
};

// Last of the four panel keys on this pattern. All four have a state 1 and 3 row, which the digit
// keys further down do not.
inline constexpr SLookClause kSewStyle331[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSPECIALNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONPANELSPECIALDISABLED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSPECIALPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONPANELSPECIALDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSPECIALPRESSED", at("C0/M0"))},
};

// One picture for one state, placed at C0/M0 as kSewStyle240 is, so the two pictures get the same
// placement.
inline constexpr SLookClause kSewStyle347[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGVALUEEDITROTATIONCENTER", at("C0/M0"))},
};

// The pictures of kSewStyle084 as .background instead of .foreground. State 2 is PRESSED here and
// NORMAL there, so this look changes one state earlier.
inline constexpr SLookClause kSewStyle364[] = {
    {.state = 0, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("INPUTFIELDACTIONBARDELSMALLPRESSED", at("C0/M0"))},
};

// First of the digit keys. The digits follow the suffix: 365 is key 1, 366 is key 2, and so on to
// 373 for key 9, with key 0 last at 374. In each, state 2 already shows the PRESSED picture, the
// same one as state 6, and there is no disabled row.
inline constexpr SLookClause kSewStyle365[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD1PRESSED", at("C0/M0"))},
};

// Key 2, with the rows of key 1; the digit inside both picture names is what changes.
inline constexpr SLookClause kSewStyle366[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD2PRESSED", at("C0/M0"))},
};

// Key 3. When adding a state to one digit key, add it to the others too, since each key has an
// array of its own.
inline constexpr SLookClause kSewStyle367[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD3PRESSED", at("C0/M0"))},
};

// Key 4; the digit occurs three times, once per row, and all three must agree.
inline constexpr SLookClause kSewStyle368[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD4PRESSED", at("C0/M0"))},
};

// Key 5, placed at C0/M0 as its neighbours are.
inline constexpr SLookClause kSewStyle369[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD5PRESSED", at("C0/M0"))},
};

// Key 6, the last before the one digit key here that breaks the pattern.
inline constexpr SLookClause kSewStyle370[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD6PRESSED", at("C0/M0"))},
};

// Key 7 departs from the other digit keys: its state 2 has .frame = 2 and a red .line. This is the
// one row in the header that sets .line, which must stand between .frame and .background to match
// the order of declaration. kSewStyle199 shows the same key with an ordinary frame.
inline constexpr SLookClause kSewStyle371[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 2, .line = rgb(255, 0, 0), .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD7PRESSED", at("C0/M0"))},
};

// Key 8 goes back to the common pattern with .frame = 1 in each row and no .line.
inline constexpr SLookClause kSewStyle372[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD8PRESSED", at("C0/M0"))},
};

// Key 9; the suffix minus 364 gives the digit, 373 - 364 = 9, for the last time in the run.
inline constexpr SLookClause kSewStyle373[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD9PRESSED", at("C0/M0"))},
};

// Key 0 breaks that count: 374 - 364 would be 10, but the pictures are those of digit 0.
inline constexpr SLookClause kSewStyle374[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0NORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARD0PRESSED", at("C0/M0"))},
};

// The three rows are equal apart from the state number, so the field does not change its look when
// the state does. The model text is white, unlike the black used for the button looks above, and
// has "cut" in its placement.
inline constexpr SLookClause kSewStyle375[] = {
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

// State 2 keeps the NORMAL picture and the press shows in state 6 alone, whereas the digit keys
// turn to PRESSED in state 2. The 02 belongs at the end of the name, after the state word.
inline constexpr SLookClause kSewStyle376[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONNORMAL02", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCONFIRMATIONPRESSED02", at("C0/M0"))},
};

// The partner of kSewStyle376 with CANCELATION, spelled with one L in the picture names; states
// and placements are the same.
inline constexpr SLookClause kSewStyle377[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONNORMAL02", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELKEYBOARDCANCELATIONPRESSED02", at("C0/M0"))},
};

// Built as kSewStyle313 with icon 06_037_02 instead of 06_004_01: icon at L3/M0 in states 0, 1, 2
// and 6, none in state 4. State 1 reuses the NORMAL pictures and just goes without a frame.
inline constexpr SLookClause kSewStyle405[] = {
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

// States 2 and 6 share the PRESSED picture. The matching MAXIMIZE look is kSewStyle065, which
// places its pictures at L0/M0 rather than C0/M0.
inline constexpr SLookClause kSewStyle001[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZEPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMINIMIZEPRESSED", at("C0/M0"))},
};

// The row for state 2 sets a frame and no picture, so .background and .foreground keep their
// defaults there. State 4 leaves the close button pictures altogether and uses a BACK fill with an
// alert picture over it. Compare kSewStyle011, which has the button in state 2 and no state 4.
inline constexpr SLookClause kSewStyle005[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};

// All three fills pass key(0, 0, 0), so a new row here needs it too. There is no row for state 2,
// though most looks in this header with a state 6 have one.
inline constexpr SLookClause kSewStyle009[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALPREVPRESSED", at("C0/M0"), key(0, 0, 0))},
};

// Pair to kSewStyle009 with NEXT in place of PREV; states, placement and key are the same.
inline constexpr SLookClause kSewStyle010[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTDISABLED", at("C0/M0"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPAGINGTUTORIALNEXTPRESSED", at("C0/M0"), key(0, 0, 0))},
};

// Uses the close button pictures of kSewStyle005 but names the NORMAL one in state 2, where that
// look names none. The two are therefore not interchangeable.
inline constexpr SLookClause kSewStyle011[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};

// Besides the picture, the placement changes with the state: C0/M0 for NORMAL, L5/M0 for PRESSED.
// Keep each placement with its picture.
inline constexpr SLookClause kSewStyle014[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELADVISORNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELADVISORPRESSED", at("L5/M0"))},
};

// Differs from kSewStyle014 in the second half of one placement: the PRESSED picture is at L5/B0
// here and at L5/M0 there.
inline constexpr SLookClause kSewStyle015[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELADVISORNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELADVISORPRESSED", at("L5/B0"))},
};

// A one-row look with a picture as fill; nothing is laid over it, unlike the BUTTONPANELEMBOSS
// looks below.
inline constexpr SLookClause kSewStyle025[] = {
    {.state = 0, .frame = 1, .background = bitmap("MODIFYPREVIEWEMBOSS", at("C0/M0"))},
};

// One fixed picture under state 0, with no foreground or text.
inline constexpr SLookClause kSewStyle029[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEDIMENSIONS", at("C0/M0"))},
};

// State 0 has .frame = 2, the other rows 1. States 2 and 4 set a frame and no picture, so the
// close button pictures appear in states 0 and 6 alone.
inline constexpr SLookClause kSewStyle058[] = {
    {.state = 0, .frame = 2, .background = bitmap("BUTTONPANELCLOSENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};

// Both rows use the same picture and key, so .frame is all that separates the states: 2 in state 0
// and 1 in state 2. Giving both the same frame would make the states look alike.
inline constexpr SLookClause kSewStyle059[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};

// One fixed picture under state 0, on the same pattern as kSewStyle029.
inline constexpr SLookClause kSewStyle060[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEPLACE", at("C0/M0"))},
};

// State 6 changes to the PRESSED fill and also lays an hourglass over it; states 0 and 2 are equal
// and have no foreground. kSewStyle062 has the same three states without an hourglass.
inline constexpr SLookClause kSewStyle061[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED", at("C0/M0")),
     .foreground = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};

// The CANCELATION partner of kSewStyle061. Its state 6 changes the fill alone and adds no
// foreground.
inline constexpr SLookClause kSewStyle062[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONBIGPRESSED", at("C0/M0"))},
};

// State 0 is text without any picture, in white at L0/M0. State 4 adds the PRESSERFOOT picture and
// at the same time turns the text black and moves it to R0/T0. Ink, placement and picture belong
// together, so change them as a set.
inline constexpr SLookClause kSewStyle063[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("C0/M0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// Placed at L0/M0 in all three rows, unlike its MINIMIZE counterpart kSewStyle001 at C0/M0. States
// 2 and 6 share the PRESSED picture.
inline constexpr SLookClause kSewStyle065[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZENORMAL", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZEPRESSED", at("L0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELRESIZEMAXIMIZEPRESSED", at("L0/M0"))},
};

// First of a group that lays a RECOMMENDED picture over the shared BUTTONPANELEMBOSS fill, both at
// C0/M0. The group continues with kSewStyle067 and kSewStyle069 to 072, so replacing the fill
// concerns six looks.
inline constexpr SLookClause kSewStyle066[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDSITCH", at("C0/M0"))},
};

// The NEEDLE look of the group; it differs from kSewStyle066 in the foreground picture alone.
inline constexpr SLookClause kSewStyle067[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDNEEDLE", at("C0/M0"))},
};

// Sits among the embossed looks but does not belong to them: it has two states, no foreground, and
// places its picture at R0/B0, the same in both so that it stays put when the state changes.
inline constexpr SLookClause kSewStyle068[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELMOREMININORMAL", at("R0/B0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELMOREMINIPRESSED", at("R0/B0"))},
};

// The THREAD look, back on the pattern of kSewStyle066: shared fill, own foreground, one state.
inline constexpr SLookClause kSewStyle069[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDTHREAD", at("C0/M0"))},
};

// The PRESSERFOOT look of the group. Its picture is a different one from the plain PRESSERFOOT
// picture in kSewStyle063.
inline constexpr SLookClause kSewStyle070[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDPRESSERFOOT", at("C0/M0"))},
};

// The CORDEDBUTTONHOLE look of the group; with a single row it has no form for a pressed or
// disabled state.
inline constexpr SLookClause kSewStyle071[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDCORDEDBUTTONHOLE", at("C0/M0"))},
};

// The last look on the embossed fill, with the STABILIZER picture over it.
inline constexpr SLookClause kSewStyle072[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELEMBOSS", at("C0/M0")),
     .foreground = bitmap("BUTTONPANELADVISORRECOMMENDEDSTABILIZER", at("C0/M0"))},
};

// The foreground comes from modelBitmap(), which takes a placement and no picture name, so this
// table fixes where the picture goes but not which one it is. Both rows put it at L5/M0 over a
// fill at L0/M0, so it does not move on selection. State 0 has .frame = 2 and state 2 has 1.
inline constexpr SLookClause kSewStyle074[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELADVISORJOBNORMAL", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
};

}  // namespace UIM43::sewinglooks
