// The clause rows of the zrg window's looks, 2 of 2: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/regulator/ZrgLookClauses1.h"

namespace UIM43::zrglooks {

// Constant tables that map a look's state numbers to what is drawn in that state: a frame value,
// background and foreground bitmaps, or a text. Each array is one look and each element one
// state's row, with the array length deduced from the rows. The rows are designated initializers,
// so a field left out takes its default, and the fields must stay in the order SLookClause
// declares them. Being constexpr, the tables need bitmap, at, rgb and the text helpers to be
// usable in constant expressions.
inline constexpr SLookClause kZrgToggleBarBottom[] = {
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

// State 1 differs from the other rows in more than its pictures: it sets no frame, its background
// placement adds "cut", and its icon sits at C0/M0 instead of C0/B1.
inline constexpr SLookClause kZrgToggleBarMiddleIcon051[] = {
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

// The only look here with a row for state 4, which keeps the pressed background of states 2 and 6
// but swaps icon 013_01 for 013_02. State 1 changes just the icon and keeps the normal background.
inline constexpr SLookClause kZrgToggleBarMiddleIcon013[] = {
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

// The disabled pictures sit under state 0 with frame 1, whereas the toggling looks show their
// disabled icon under state 1 with no frame set.
inline constexpr SLookClause kZrgToggleBarTopDisabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARTOPDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_012_01DISABLED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgToggleBarMiddleDisabledIcon043[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_043_02DISABLED", at("C0/M0"))},
};

// Shares its icon with state 1 of kZrgToggleBarMiddleIcon013, but pairs it with the disabled
// background.
inline constexpr SLookClause kZrgToggleBarMiddleDisabledIcon013[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARMIDDLEDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_013_01DISABLED", at("C0/M0"))},
};

inline constexpr SLookClause kZrgToggleBarBottomDisabled[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGTOGGLEBARBOTTOMDISABLED", at("C0/M0")),
     .foreground = bitmap("ICON_06_016_01DISABLED", at("C0/M0"))},
};

// The text is a literal in the primary slot; the value looks below fill the secondary slot through
// modelText, which is given no string here.
inline constexpr SLookClause kZrgCrossMark[] = {
    {.state = 0, .frame = 1, .primary = fixedText("x", at("C1/M-1"), rgb(0, 0, 0), 3)},
};

inline constexpr SLookClause kZrgSmallValueMark[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 3)},
};

// State 0 has a frame but no text, so the value text is set only in the state 2 row.
inline constexpr SLookClause kZrgSmallValueMarkSelected[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 3)},
};

inline constexpr SLookClause kZrgToggleBarValueLabel[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 1)},
};

// Differs from kZrgToggleBarValueLabel only in the last modelText argument, 3 instead of 1.
inline constexpr SLookClause kZrgToggleBarValueLabelMedium[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 3)},
};

}  // namespace UIM43::zrglooks
