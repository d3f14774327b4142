// The clause rows of the sewing window's looks, 3 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/sewing/SewingLookClauses2.h"

namespace UIM43::sewinglooks {

// Holds constant tables of SLookClause rows, one array per numbered look, in which a row says what
// the look shows in one state: a frame value, a fill or background, a foreground and a text. The
// arrays are constexpr, so helpers such as bitmap, modelText and at have to work in constant
// expressions. Numbering ascends in three runs, starting at 075, 044 and 046. Rows stand in
// ascending state order, and rows for states 1 and 3 leave .frame out while the others set it.
// Designators must follow SLookClause's member order, and a field left out takes its default.
inline constexpr SLookClause kSewStyle075[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBNORMAL", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELADVISORJOBSELECTED", at("L0/M0")),
     .foreground = modelBitmap(at("L5/M0"))},
};

// States 0 and 2 name the same picture, so only state 6 changes the image. The array length is
// deduced from the rows, three here, so adding or removing a row changes the array's type and any
// size taken from it.
inline constexpr SLookClause kSewStyle088[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONBIGPRESSED", at("C0/M0"))},
};

// States 0 and 2 both use the PRESSED picture, so moving between them leaves the image as it is;
// look 245 has the same three states but starts from the NORMAL picture. The pictures go in
// .foreground, which leaves the background unset.
inline constexpr SLookClause kSewStyle105[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONPANELSEARCHDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// State 2 is the one that gets the PRESSED picture, and there is no row for state 6. Look 272 uses
// the PRESSED picture in both states, so the two tables differ only in state 0.
inline constexpr SLookClause kSewStyle129[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINENORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
};

// The picture names run the other way round from look 129: state 0 takes PRESSED and state 2 takes
// NORMAL. Go by the state number, not by the word in the picture name, when changing a row.
inline constexpr SLookClause kSewStyle130[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
};

// The state 0 row of look 105 on its own, with no rows for states 1 and 2.
inline constexpr SLookClause kSewStyle143[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// States 2 and 6 share the PRESSED picture, so the image differs only between state 0 and those
// two. The pictures are placed at L0/M0, unlike the C0/M0 of most neighbouring panel looks.
inline constexpr SLookClause kSewStyle144[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERNORMAL", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERPRESSED", at("L0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELPRESSERFOOTFILTERPRESSED", at("L0/M0"))},
};

// States 0, 2 and 6 repeat the same text position, colour and last argument, so the text stays put
// while the background changes; alter all three rows together to keep that. State 1 has a
// background but no text. State 0 uses frame 2 where states 2 and 6 use frame 1, and each
// background passes key(0, 0, 0) as a third argument.
inline constexpr SLookClause kSewStyle148[] = {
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

// State 0 takes its picture from the PRESSERFOOT name, while states 2 and 6 take theirs from
// PRESSERFOOT02. Look 290 is the same table with a PRESSERFOOT02 picture in state 0 as well, so
// the two are not interchangeable.
inline constexpr SLookClause kSewStyle191[] = {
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

// Follows the state 0 and state 2 rows of look 148, including frame 2 in state 0 and the key on
// the backgrounds, but with the STITCHPLATE pictures and without rows for states 1 and 6.
inline constexpr SLookClause kSewStyle196[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATEDIMMED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLESELECTIONSTITCHPLATESELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The rows for states 0 and 2 set a frame and name no picture or text. State 4 fills both layers,
// BACK as background and I_SMALL_ALERT as foreground; look 241 repeats these three rows and adds
// state 6.
inline constexpr SLookClause kSewStyle198[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
};

// Same pattern as look 088 with the SMALL pictures: states 0 and 2 look alike and state 6 switches
// to PRESSED.
inline constexpr SLookClause kSewStyle200[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCONFIRMATIONSMALLPRESSED", at("C0/M0"))},
};

// Matches look 200 row for row except for the picture names. The names spell CANCELATION with one
// L, which matters when searching for them.
inline constexpr SLookClause kSewStyle201[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCANCELATIONSMALLPRESSED", at("C0/M0"))},
};

// Has no rows for states 2 and 6, which is where it parts from look 232, and its state 0 picture
// is the UNSELECTABLE one. The state 4 row is identical in looks 231, 232, 289 and 291, so a
// change to it usually concerns all four.
inline constexpr SLookClause kSewStyle231[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDUNSELECTABLENORMAL", at("L0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// States 2 and 6 share the PRESSED picture. The picture moves from .foreground to .background in
// state 4, where the text is placed at the same R0/T0 corner values as the picture, with "cut"
// added.
inline constexpr SLookClause kSewStyle232[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED", at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONPANELPRESSERFOOTRECOMMENDEDPRESSED", at("C0/M0"))},
};

// Look 198 plus a state 6 row, which puts the CLOSEPRESSED picture in the background. States 0 and
// 2 still name no picture, so state 6 brings in an image that neither of them has.
inline constexpr SLookClause kSewStyle241[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4,
     .frame = 1,
     .background = bitmap("BACK", at("C0/T0 cut")),
     .foreground = bitmap("I_SMALL_ALERT", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED", at("C0/M0"))},
};

// Gives each of its three states a picture of its own: NORMAL, DISABLED and PRESSED for 0, 1 and
// 2. Look 105 differs from it only in the state 0 picture.
inline constexpr SLookClause kSewStyle245[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONPANELSEARCHDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// Both states show the PRESSED picture, as in look 105, but there is no row for state 1. Look 280
// has the same picture and states in .background instead of .foreground.
inline constexpr SLookClause kSewStyle246[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// A single state 0 row with frame 2 and a keyed background; look 262 differs from it only in the
// picture.
inline constexpr SLookClause kSewStyle261[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_1", at("C0/T22"), key(0, 0, 0))},
};

// Look 319 shows this same picture with the same frame and key, but at C0/M0 instead of C0/T22, so
// the vertical placement is all that separates the two.
inline constexpr SLookClause kSewStyle262[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_2", at("C0/T22"), key(0, 0, 0))},
};

// Keeps the PRESSED picture in both states, so the image does not follow a change between 0 and 2
// as it does in look 129.
inline constexpr SLookClause kSewStyle272[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEMACHINEPRESSED", at("C0/M0"))},
};

// Keeps the NORMAL picture in both states, where look 130 uses it for state 2 only.
inline constexpr SLookClause kSewStyle273[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSOURCEUSBNORMAL", at("C0/M0"))},
};

// The picture sits in .background, which leaves .foreground free; in look 246 the same picture
// takes the foreground.
inline constexpr SLookClause kSewStyle280[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// State 2 names no picture and sets frame 6, the one place in these tables where the frame is
// neither 1 nor 2. The NORMAL and PRESSED pictures belong to states 0 and 6.
inline constexpr SLookClause kSewStyle281[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELSEARCHNORMAL", at("C0/M0"))},
    {.state = 2, .frame = 6},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELSEARCHPRESSED", at("C0/M0"))},
};

// The OK picture appears in the state 2 row only; the state 0 row has just a frame. Keep the state
// 0 row even though it looks empty, because its frame value is set explicitly.
inline constexpr SLookClause kSewStyle285[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("OK", at("C0/M0"))},
};

// The state 0 row of look 191 on its own, so picture and text are the same but no other state has
// a row.
inline constexpr SLookClause kSewStyle288[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELPRESSERFOOTNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The model's bitmap is placed at L0/M0 in state 0 and at C0/M0 in state 2, so its position
// changes with the state. Look 291 places it at C0/M0 in both and is otherwise the same.
inline constexpr SLookClause kSewStyle289[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("L0/M0"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// All three pictures come from the PRESSERFOOT02 name, with DIMMED for state 0; states 2 and 6 are
// the same as in look 191. The text settings are repeated in each row so that the text does not
// shift between states.
inline constexpr SLookClause kSewStyle290[] = {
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

// States 0 and 2 are alike, with modelBitmap taking only a position: the table does not say which
// picture is drawn. State 4 replaces that with a named picture and a text.
inline constexpr SLookClause kSewStyle291[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/M0"))},
    {.state = 4,
     .frame = 1,
     .background = bitmap("PRESSERFOOT", at("R0/T0")),
     .secondary = modelText(at("R0/T0 cut"), rgb(0, 0, 0), 5)},
};

// Built like look 196, with frame 2 and a keyed background in state 0, but its state 0 picture is
// a NORMAL one rather than a DIMMED one.
inline constexpr SLookClause kSewStyle297[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELNEEDLEREMINDERSELECTED", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle311[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBUTTONHOLEDIMENSIONSSLIT", at("C0/M0"))},
};

// The C0/M0 counterpart of look 262; keep the picture name the same in both if they are meant to
// show the same image.
inline constexpr SLookClause kSewStyle319[] = {
    {.state = 0, .frame = 2, .background = bitmap("PRESSER_FOOT_BIG_2", at("C0/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kSewStyle379[] = {
    {.state = 0, .frame = 1, .background = bitmap("BALANCEBACKGROUND", at("C0/M0"))},
};

// State 1 has only the DISABLED picture, without the model's bitmap or text, and it is the one row
// here that passes a key. States 0 and 2 share their bitmap and text positions, so only the
// background changes between them.
inline constexpr SLookClause kSewStyle044[] = {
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

// Look 044 without state 1 and with the text at L13/T13 instead of L17/T12. The bitmap position,
// L40/M0, is common to both.
inline constexpr SLookClause kSewStyle045[] = {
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

// Shows in state 0 the picture that look 134 uses for state 2, placed at L0/M0 instead of L0/T0.
inline constexpr SLookClause kSewStyle089[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIPRESSED2", at("L0/M0"))},
};

// First of eight looks, 090 to 097, that share one background and the SAMPLETEXT foreground and
// differ only in their text. They are also the only tables here that use .primary and fixedText,
// so the string 9.99 is part of the table and not supplied by a model. This one places it at
// R8/M0; the other seven use R11/M0.
inline constexpr SLookClause kSewStyle090[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R8/M0"), rgb(0, 0, 0), 5)},
};

// From here to look 097 only the last argument of fixedText varies: 8, 1, 3, 6, 5, 7 and 0 in
// table order. A change to the background, the foreground or the text position has to be made in
// each table to keep the series alike.
inline constexpr SLookClause kSewStyle091[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 8)},
};

inline constexpr SLookClause kSewStyle092[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 1)},
};

inline constexpr SLookClause kSewStyle093[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 3)},
};

inline constexpr SLookClause kSewStyle094[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 6)},
};

// Passes 5 as its last text argument, as look 090 does, so these two differ only in the text
// position: R11/M0 here against R8/M0 there.
inline constexpr SLookClause kSewStyle095[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle096[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 7)},
};

// Closes the series with an explicit 0 as the last text argument; it is a chosen value like the
// others and not a sign that the argument is unused.
inline constexpr SLookClause kSewStyle097[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = bitmap("SAMPLETEXT", at("R7/B13"), key(0, 0, 0)),
     .primary = fixedText("9.99", at("R11/M0"), rgb(0, 0, 0), 0)},
};

// States 0, 2 and 6 keep the text at the same place, but state 4 changes the whole arrangement: a
// folder picture, the model's bitmap over it and the text at C0/M0. State 6 adds the hourglass
// icon as foreground, which no other table here does. State 1 has a background only. State 0 alone
// uses frame 2.
inline constexpr SLookClause kSewStyle133[] = {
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

// The two pictures use different vertical placements, M0 for state 0 and T0 for state 2. Look 284
// is the SINGLE counterpart and uses T0 in both states.
inline constexpr SLookClause kSewStyle134[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIALTERNATE2", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBIPRESSED2", at("L0/T0"))},
};

// Both rows are the same apart from the state, so the look does not change between 0 and 2.
inline constexpr SLookClause kSewStyle135[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBINORMAL2", at("L0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALCOMBINORMAL2", at("L0/M0"))},
};

// Resembles look 133, but the text is at R10/T6 cut, state 0 uses frame 1, the folder's bitmap in
// state 4 is at C-3/M6, and state 6 has no foreground. The last text argument is 1 in state 0 and
// 3 in states 2, 4 and 6, so the text settings are not uniform across the rows.
inline constexpr SLookClause kSewStyle218[] = {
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

// The state 4 row equals that of look 133, so the folder arrangement is shared between the two.
// States 0 and 2 show the model's bitmap at L2/M0, while state 6 leaves the foreground out and
// keeps only background and text. The last text argument is 3 in state 4 and 1 in the other rows
// with text.
inline constexpr SLookClause kSewStyle220[] = {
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

// States 0 and 2 of look 220 without the text, and with frame 1 in both rows where look 220 has
// frame 2 for state 0. Look 406 adds rows for states 1 and 3.
inline constexpr SLookClause kSewStyle221[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLEDIMMED", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNPERSONALSINGLESEL", at("C0/M0")),
     .foreground = modelBitmap(at("L2/M0"))},
};

// Puts the PRESSED2 picture in state 0, at L0/M0; look 284 uses the same picture for its state 2,
// at L0/T0.
inline constexpr SLookClause kSewStyle222[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEPRESSED2", at("L0/M0"))},
};

// The NORMAL2 partner of look 222, with the same frame and position, so the two differ only in the
// picture.
inline constexpr SLookClause kSewStyle223[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLENORMAL2", at("L0/M0"))},
};

// All three rows hold the same picture and bitmap position, so the look stays the same across
// states 0, 2 and 6. Change the three rows together to keep it so; look 388 is the same without
// state 6.
inline constexpr SLookClause kSewStyle282[] = {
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

// Changes from ALTERNATE2 to PRESSED2 with the position fixed at L0/T0, so the image is swapped in
// place.
inline constexpr SLookClause kSewStyle284[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEALTERNATE2", at("L0/T0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONPATTERNPERSONALSINGLEPRESSED2", at("L0/T0"))},
};

// The background is the same in each row, but the model's bitmap is at C-3/M4 in states 0 and 2
// and at C0/T11 in state 6. The position is therefore part of what tells the states apart, and
// copying one row over another would lose it.
inline constexpr SLookClause kSewStyle387[] = {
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

// States 0 and 2 of look 282, with no row for state 6.
inline constexpr SLookClause kSewStyle388[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C0/T11"))},
};

// The text colour changes with the state: rgb(0, 0, 0) in state 0 and rgb(30, 30, 30) in states 2
// and 6. Look 399 uses 30, 30, 30 throughout and is otherwise the same. States 1 and 3 share the
// DISABLED picture and drop both the bitmap and the text.
inline constexpr SLookClause kSewStyle390[] = {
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

// States 1 and 3 keep the NORMAL folder picture, as no DISABLED one is named, and differ from
// states 0 and 2 by leaving the model's bitmap out. The bitmap position is the C-3/M4 that look
// 387 uses in the same two states.
inline constexpr SLookClause kSewStyle391[] = {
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

// Places the model's bitmap at C0/M0 and passes 3 as the last text argument, where looks 390 and
// 399 use C0/T13 and 1. The text is the same in states 0, 2 and 6, so only the background follows
// the state.
inline constexpr SLookClause kSewStyle392[] = {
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

// The text colour is the same in states 0, 2 and 6, which is all that separates this table from
// look 390, whose state 0 text is rgb(0, 0, 0).
inline constexpr SLookClause kSewStyle399[] = {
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

// Look 392 with a lighter text: each colour part is 77 instead of 30. Everything else matches, so
// layout changes belong in both tables.
inline constexpr SLookClause kSewStyle400[] = {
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

// Same background and states as look 388; only the position of the model's bitmap differs, C-1/M5
// against C0/T11.
inline constexpr SLookClause kSewStyle402[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-1/M5"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPATTERNFOLDERNORMAL", at("C0/M0")),
     .foreground = modelBitmap(at("C-1/M5"))},
};

// Adds states 1 and 3 to look 221. Both use the DISABLED background and no foreground, so the
// model's bitmap is absent from those rows.
inline constexpr SLookClause kSewStyle406[] = {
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

// Look 406 with the model's bitmap at C0/M0 instead of L2/M0 in states 0 and 2.
inline constexpr SLookClause kSewStyle418[] = {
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

// The only row here that sets .fill: a light grey, 192 in each part, takes the place of a
// background picture behind the keyed SAA bitmap. In the initializer .fill has to stay ahead of
// .foreground, as C++20 requires designators in declaration order.
inline constexpr SLookClause kSewStyle046[] = {
    {.state = 0, .frame = 2, .fill = rgb(192, 192, 192), .foreground = bitmap("SAA", at("C0/M0"), key(0, 0, 0))},
};

// State 2 is marked by a CHANGED version of the picture, and state 6 by PRESSED. Look 055 is the
// counterpart that starts from the PRESSED pictures.
inline constexpr SLookClause kSewStyle051[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};

// Both states use the ALTERNATE picture; looks 078 and 108 cover the PRESSED and NORMAL pictures
// of the same name.
inline constexpr SLookClause kSewStyle052[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHALTERNATE", at("C0/M0"))},
};

// Has no row for state 2. The state 6 picture is placed at R0/M0, while look 054 places its own at
// L0/M0, so the pair mirror each other; the other rows use C0/M0, with "cut" added in state 1.
inline constexpr SLookClause kSewStyle053[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMINPRESSED", at("R0/M0"))},
};

// The state 6 position, L0/M0, is the mirror of look 053's R0/M0, so do not copy that row from one
// table to the other without changing it.
inline constexpr SLookClause kSewStyle054[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTDISABLED", at("C0/M0 cut"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMAGNIFICATIONZOOMOUTPRESSED", at("L0/M0"))},
};

// States 0 and 6 show the same PRESSED picture, so state 6 brings no visible change of image from
// state 0; state 2 uses the CHANGED version of it.
inline constexpr SLookClause kSewStyle055[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};

// One picture serves all four states. State 1 differs in having "cut" in its position, which state
// 3 does not have although both leave the frame out.
inline constexpr SLookClause kSewStyle078[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 3, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
};

// The rows for states 0 and 2 are the same, so this background does not mark state 2; look 132
// names a SELECTED picture for that.
inline constexpr SLookClause kSewStyle100[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGHALF", at("C0/T0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGHALF", at("C0/T0"))},
};

// No DISABLED picture is named: state 1 reuses the NORMAL one with "cut" in its position. States 2
// and 6 share the PRESSED picture and so look alike.
inline constexpr SLookClause kSewStyle108[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHNORMAL", at("C0/M0"))},
    {.state = 1, .background = bitmap("BUTTONSAAMODESWITCHNORMAL", at("C0/M0 cut"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSAAMODESWITCHPRESSED", at("C0/M0"))},
};

// States 0 and 2 show the icon as background, while state 4 sets only a foreground, the LOCKED
// icon at L3/M0. Look 210 has the same pictures and positions with a text added to each row.
inline constexpr SLookClause kSewStyle109[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 4, .frame = 1, .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0"))},
};

// The icon is in the state 2 row only, so the row for state 0 is a frame without a picture. Look
// 111 works the same way with another icon.
inline constexpr SLookClause kSewStyle110[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSECURING", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle111[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSAASTATUSSTOP", at("C0/M0"))},
};

// Both rows match, so picture and text stay the same in states 0 and 2.
inline constexpr SLookClause kSewStyle112[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAAPATTERNBEGIN", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("ICONSAAPATTERNBEGIN", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 0 takes the ALTERNATE picture and state 2 the NORMAL one, so NORMAL in a picture name does
// not mean state 0 here.
inline constexpr SLookClause kSewStyle113[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAANEEDLESTOPNORMAL", at("C0/M0"))},
};

// Icon and text come together in state 2, and state 0 has neither. Look 266 shows the same icon in
// both states and passes 1 instead of 3 as the last text argument.
inline constexpr SLookClause kSewStyle114[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 3)},
};

// Look 177 uses the same picture at R0/M0, so the horizontal placement is the only difference
// between the two.
inline constexpr SLookClause kSewStyle115[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBACKGROUND", at("C0/M0"))},
};

// State 2 is shown by a SELECTED background of its own, with the same frame and position as state
// 0.
inline constexpr SLookClause kSewStyle132[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBG", at("C0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBUTTONBGSELECTED", at("C0/M0"))},
};

// The text turns from white to yellow, rgb(255, 255, 0), in state 2 while the icon stays the same,
// so the colour alone marks that state. State 4 drops the background, adds the LOCK picture, goes
// back to white and passes 8 instead of 5 as the last text argument.
inline constexpr SLookClause kSewStyle145[] = {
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

inline constexpr SLookClause kSewStyle177[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSAAACTIONWINDOWBACKGROUND", at("R0/M0"))},
};

// State 2 keeps the NORMAL picture, so only state 6 shows PRESSED. Look 208 has the same rows
// except that its state 2 already uses PRESSED.
inline constexpr SLookClause kSewStyle178[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
};

// Only the text colour separates state 2 from state 0. In state 4 the LOCKED picture goes into
// .background, whereas looks 205, 206 and 324 put it in .foreground.
inline constexpr SLookClause kSewStyle204[] = {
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

// The ALTERNATE icon is at L6/T4 cut and the text at L2/M0 in states 0 and 2; state 4 moves the
// text to C0/M0 along with the LOCKED foreground.
inline constexpr SLookClause kSewStyle205[] = {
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

// Differs from look 205 in two vertical placements: the icon is at M0 instead of T4 in states 0
// and 2, and the LOCKED picture is at T0 instead of M0 in state 4.
inline constexpr SLookClause kSewStyle206[] = {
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

// The UP partner of look 178, with the same choice of NORMAL for state 2 and PRESSED for state 6.
inline constexpr SLookClause kSewStyle207[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPNORMAL", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWUPPRESSED", at("C0/M0"))},
};

// States 2 and 6 share the PRESSED picture, which is the one difference from look 178.
inline constexpr SLookClause kSewStyle208[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNNORMAL", at("C0/M0"))},
    {.state = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNDISABLED", at("C0/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
    {.state = 6, .frame = 1, .foreground = bitmap("BUTTONSAAACTIONWINDOWDOWNPRESSED", at("C0/M0"))},
};

// The text turns yellow in state 2 over an unchanged icon. In state 4 the last text argument is 5
// instead of 3, and the icon gives way to the LOCKED foreground at L3/M0.
inline constexpr SLookClause kSewStyle210[] = {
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

// Uses the HEIGHT icon with 5 as the last text argument, and 8 beside the LOCK picture in state 4.
// Look 327 is the same except that its state 2 text stays white.
inline constexpr SLookClause kSewStyle233[] = {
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

// Look 233 with the ALTERNATE icon at L0/M0 cut and the text at L2/M0 in states 0 and 2; the state
// 4 row is the same in both.
inline constexpr SLookClause kSewStyle234[] = {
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

inline constexpr SLookClause kSewStyle263[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSREC", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle264[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSREC123", at("C0/M0"))},
};

// Places its text at C0/T19 over the AUTO icon. Look 398 uses C0/T10 for the same icon and adds
// rows for states 2 and 4.
inline constexpr SLookClause kSewStyle265[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHTAUTO", at("C0/M0")),
     .secondary = modelText(at("C0/T19"), rgb(255, 255, 255), 5)},
};

// Icon and text are the same in both states, so the frame, 2 in state 0 and 1 in state 2, is all
// that differs.
inline constexpr SLookClause kSewStyle266[] = {
    {.state = 0,
     .frame = 2,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("ICONSAASTATUSREPEAT", at("C0/M0")),
     .secondary = modelText(at("R14/M0 cut"), rgb(255, 255, 255), 1)},
};

inline constexpr SLookClause kSewStyle267[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSAASTATUSBACK", at("C0/M0"))},
};

// State 0 has a text but no icon; state 2 adds the icon behind it and turns the text yellow. State
// 4 shows the LOCKED foreground with white text and 8 as the last argument, where look 210 passes
// 5.
inline constexpr SLookClause kSewStyle268[] = {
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

// Look 268 without its texts, which leaves state 0 with a frame only.
inline constexpr SLookClause kSewStyle269[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTH", at("C0/M0"))},
    {.state = 4, .frame = 1, .foreground = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L3/M0"))},
};

// States 0 and 2 are alike, with white text in both, so state 2 is not marked here. State 4 keeps
// only the text and names no LOCK picture, which is what separates this table from look 327.
inline constexpr SLookClause kSewStyle320[] = {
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

// States 0 and 6 name no picture or text. States 2 and 4 share the icon and the text position and
// differ in the text: yellow with 3 as last argument in state 2, white with 5 in state 4. Look 382
// differs only in the state 0 frame, 1 instead of 2.
inline constexpr SLookClause kSewStyle321[] = {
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

// Shows the LOCKED picture as a state 0 background, not as the state 4 foreground it is in looks
// such as 210.
inline constexpr SLookClause kSewStyle322[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSAASTITCHWIDTHLOCKED", at("L0/T0"))},
};

// The icon is at L0/T0 in state 0 and at C0/M0 in state 2, so both its position and the text
// colour change with the state. The LOCKED foreground is at L5/M0, not the L3/M0 of looks 210 and
// 268.
inline constexpr SLookClause kSewStyle323[] = {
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

// States 0 and 2 equal those of look 204. State 4 differs: the LOCKED picture is a foreground at
// C0/T0, and the last text argument is 8 instead of 3.
inline constexpr SLookClause kSewStyle324[] = {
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

// Look 206 with 8 instead of 3 as the last text argument in state 4; the other rows are the same.
inline constexpr SLookClause kSewStyle325[] = {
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

// The state 0 row shared by looks 233, 320 and 327, without any other state.
inline constexpr SLookClause kSewStyle326[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONSAASTITCHHEIGHT", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

// The text stays white in state 2, unlike look 233, so states 0 and 2 look the same and only state
// 4, with its LOCK picture, stands out.
inline constexpr SLookClause kSewStyle327[] = {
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

// The same as look 321 except that state 0 uses frame 1, so a change to the icon or the text of
// states 2 and 4 belongs in both tables.
inline constexpr SLookClause kSewStyle382[] = {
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

// Looks 383 to 386 each hold one of the four pictures of looks 051 and 055 as a lone state 0 row,
// so the picture is picked by choosing the look and not by its state.
inline constexpr SLookClause kSewStyle383[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle384[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAANORMALCHANGED", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle385[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSED", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle386[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONIDIALOGSAAPRESSEDCHANGED", at("C0/M0"))},
};

// States 0 and 2 are the same, icon and text alike. State 4 drops the icon and keeps a text, which
// moves from C0/T10 to C0/M0 and passes 8 instead of 5; that row equals the state 4 row of look
// 320.
inline constexpr SLookClause kSewStyle398[] = {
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

}  // namespace UIM43::sewinglooks
