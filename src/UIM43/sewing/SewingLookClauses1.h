// The clause rows of the sewing window's looks, 1 of 3: each look's states, frame, fill and pictures.
#pragma once

#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/LookRecords.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UIM43::sewinglooks {

// Rows use designated initializers, which C++ accepts only in the order the members are declared,
// so a new row has to keep the order seen in these tables: state and frame first, fill before
// line, background before foreground, primary before secondary. A member left out takes the
// default SLookClause gives it. Here that covers fill, line, both pictures and the fixed text.
inline constexpr SLookClause kSewStyle030[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

// Both rows carry the same frame and nothing else, so as far as this table goes state 2 looks
// exactly like state 0. Being inline constexpr, the array can be included by several source files
// and still be one object, and each helper called in such a table has to work at compile time.
inline constexpr SLookClause kStyleNormalSelectedFlat[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
};

// modelBitmap takes a place but no resource name, unlike the bitmap calls further down, so this
// table settles where the picture goes and not which picture it is. Both states use the same
// place, C0/T3; moving the picture means changing both rows.
inline constexpr SLookClause kSewStyle036[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
};

// Same plain rows as kStyleNormalSelectedFlat with one more for state 6. The array length is
// deduced from the rows, so adding a state needs no count changed in this header.
inline constexpr SLookClause kStyleFlatThreeStates[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 6, .frame = 1},
};

// The two rows set different members. State 0 has a yellow line and no text, while state 2 has
// black model text and no line colour. Neither row mentions what the other sets, so a change meant
// for both states has to be written twice.
inline constexpr SLookClause kSewStyle104[] = {
    {.state = 0, .frame = 8, .line = rgb(255, 255, 0)},
    {.state = 2, .frame = 8, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Uses both text slots at once: the fixed caption sits at C0/T0 and the model's text at C0/M0. The
// differing second halves of the two places are what keep caption and value from sharing one spot.
// Fill and line are the same greys as in kStyleGreyPanel, but with frame 7 instead of 2.
inline constexpr SLookClause kSewStyle138[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(192, 192, 192),
     .line = rgb(128, 128, 128),
     .primary = fixedText("Debug", at("C0/T0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// State 2 differs from state 0 in two ways, yellow ink for white and a last argument of 1 for 3.
// State 4 goes back to white but keeps the 1, so it is not a copy of state 0. kSewStyle176 is the
// variant that holds 3 in all three rows.
inline constexpr SLookClause kSewStyle139[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};

// The text is a fixed "9.99" in both states, so nothing from the model appears here. What changes
// is the place, C0/T0 against C0/M0, and the last argument, 6 against 5.
inline constexpr SLookClause kSewStyle141[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9.99", at("C0/T0"), rgb(0, 0, 0), 6)},
    {.state = 2, .frame = 1, .primary = fixedText("9.99", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Ink goes white, yellow, white over states 0, 2 and 4 while place and last argument stay put, so
// states 0 and 4 give the same result. Compare kSewStyle139, where the last argument changes as
// well.
inline constexpr SLookClause kSewStyle176[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};

// The line is a darker grey than the fill, 128 against 192 in each channel, so the edge stands out
// from the panel by 64 steps. Making the two equal would hide the edge, as kStyleWhiteSelected
// does in state 2.
inline constexpr SLookClause kStyleGreyPanel[] = {
    {.state = 0, .frame = 2, .fill = rgb(192, 192, 192), .line = rgb(128, 128, 128)},
};

// The caption is white and the row gives no fill to contrast with it, so whether it can be read
// depends on what is drawn behind the widget.
inline constexpr SLookClause kSewStyle184[] = {
    {.state = 0, .frame = 2, .primary = fixedText("dec/inc all offsets", at("C0/M0"), rgb(255, 255, 255), 1)},
};

// State 2 gives fill and line the same white, so the edge melts into the area. Change one colour
// without the other and a border appears. State 0 names neither colour and leaves both at their
// defaults.
inline constexpr SLookClause kStyleWhiteSelected[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255), .line = rgb(255, 255, 255)},
};

// The same frame and grey line as kSewStyle187 to kSewStyle189, without their caption and value. A
// new line colour for that family has to be made here too if the widgets are to match.
inline constexpr SLookClause kStyleNormalFrame7Grey[] = {
    {.state = 0, .frame = 7, .line = rgb(128, 128, 128)},
};

// Caption and value share one row: the caption starts at L1 and the model's text at L6, both
// marked cut. kSewStyle188 and kSewStyle189 use the same two places, so the values line up only
// while all three tables agree.
inline constexpr SLookClause kSewStyle187[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Setup Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// Differs from kSewStyle187 in the caption alone. The caption is baked into the look, which is why
// a second table exists for what is otherwise the same field.
inline constexpr SLookClause kSewStyle188[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("Service Offset:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// Third of the caption and value tables that start with kSewStyle187; frame, colours and places
// are the same and only the caption differs.
inline constexpr SLookClause kSewStyle189[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(128, 128, 128),
     .primary = fixedText("VXKTTension:", at("L1/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L6/M0 cut"), rgb(0, 0, 0), 5)},
};

// A caption with no model text, placed at C0/T2 rather than L1/M0 because there is no value to
// leave room for. The line is black where kSewStyle187 to kSewStyle189 have grey 128.
inline constexpr SLookClause kSewStyle190[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T2 cut"), rgb(0, 0, 0), 5)},
};

// Text appears in the state 4 row alone; states 0 and 2 give a bare frame. To show the model's
// text in the other states as well, use the pattern of kStyleTextFont5TwoStates, which repeats the
// text member in each row.
inline constexpr SLookClause kStylePressedTextFont5[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// States 0 and 2 are the same black text. State 4 turns the ink white and marks the place cut,
// with no fill set for the white to stand on.
inline constexpr SLookClause kSewStyle203[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 1)},
};

// The same single row that opens kSewStyle139 and kSewStyle176, without their rows for states 2
// and 4. This table therefore has no yellow variant.
inline constexpr SLookClause kSewStyle209[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};

// First of six fixed captions, kSewStyle211 to kSewStyle216, that share place L5/T3 and last
// argument 5. Here the ink is grey 128; kSewStyle215 is the same caption in yellow. The colour is
// chosen by picking a table, not by a state row, in contrast to kSewStyle180, which goes from grey
// to yellow between states 0 and 2.
inline constexpr SLookClause kSewStyle211[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

// Yellow like kSewStyle215. No grey table for "0mm" stands among these six captions.
inline constexpr SLookClause kSewStyle212[] = {
    {.state = 0, .frame = 1, .primary = fixedText("0mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kSewStyle213[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Cut", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// Grey like kSewStyle211. The two greys, "5.5mm" and "9mm", are the exceptions among the six
// captions; the other four are yellow.
inline constexpr SLookClause kSewStyle214[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9mm", at("L5/T3"), rgb(128, 128, 128), 5)},
};

// The yellow counterpart of kSewStyle211. Both hold their own copy of the caption, so a new
// wording has to be entered in both.
inline constexpr SLookClause kSewStyle215[] = {
    {.state = 0, .frame = 1, .primary = fixedText("5.5mm", at("L5/T3"), rgb(255, 255, 0), 5)},
};

inline constexpr SLookClause kSewStyle216[] = {
    {.state = 0, .frame = 1, .primary = fixedText("Punch", at("L5/T3"), rgb(255, 255, 0), 5)},
};

// Both rows are identical, so state 2 brings no visible change through this table. The place L1/M0
// cut is the one kSewStyle187 gives to its caption, used here for the model's text.
inline constexpr SLookClause kSewStyle225[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("L1/M0 cut"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("L1/M0 cut"), rgb(0, 0, 0), 5)},
};

// State 2 swaps frame 4 for 6 and adds the light cyan fill, rgb(128, 255, 255), while the caption
// stays black in the same place. The caption is written out in each row, so renaming it in one row
// would make the text change with the state. kSewStyle227 to kSewStyle230 follow the same scheme.
inline constexpr SLookClause kSewStyle226[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Normal", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// Same scheme as kSewStyle226 with another caption. A change to frames or fill has to go into all
// five tables, up to kSewStyle230, to keep the choices looking alike.
inline constexpr SLookClause kSewStyle227[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 6,
     .fill = rgb(128, 255, 255),
     .primary = fixedText("Metallic", at("C0/M0"), rgb(0, 0, 0), 5)},
};

// The digit is part of the fixed caption, not a value from the model, so "Type 2", "Type 3" and
// "Type 4" need a table each.
inline constexpr SLookClause kSewStyle228[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 2", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle229[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 3", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle230[] = {
    {.state = 0, .frame = 4, .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 6, .fill = rgb(128, 255, 255), .primary = fixedText("Type 4", at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle287[] = {
    {.state = 0,
     .frame = 2,
     .primary = fixedText("0", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

// The cut mark changes sides with the state: in state 0 the caption is cut and the black value is
// not, in state 4 the value is cut and turns white while the caption is not. The caption's
// trailing space belongs to the text and parts it from what follows.
inline constexpr SLookClause kSewStyle292[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("X: ", at("L0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .primary = fixedText("X: ", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};

// Mirrors kSewStyle292 row for row with "Y: " for "X: ". Edit the two together, or the pair of
// coordinates will differ in layout or colour.
inline constexpr SLookClause kSewStyle293[] = {
    {.state = 0,
     .frame = 1,
     .primary = fixedText("Y: ", at("L0/M0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("L0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .primary = fixedText("Y: ", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};

// Frame 1 with a white line is all this table sets. Other tables with frame 1 and no line member
// leave the line at the default of SLookClause.
inline constexpr SLookClause kSewStyle294[] = {
    {.state = 0, .frame = 1, .line = rgb(255, 255, 255)},
};

// The fixed text is the single byte 0xB0. A hex escape takes in all hex digits that follow it, so
// the literal is closed right after the escape and an empty one is joined on. Should a letter ever
// follow, "\xB0" "C" stays two characters, whereas "\xB0C" would be read as one escape too large
// for a char. The value at R3 and the sign at R0 use different offsets, and both states repeat
// them.
inline constexpr SLookClause kSewStyle295[] = {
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

// Black model text with last argument 5 in both rows, so the text stays the same from state 0 to
// state 2. kStylePressedTextFont5 holds the same text member but gives it to state 4 alone.
inline constexpr SLookClause kStyleTextFont5TwoStates[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// kStyleWhiteSelected with a row for state 4 added. That row names no colours, so state 4 is
// stated to look like state 0 and not like the white state 2.
inline constexpr SLookClause kStyleWhiteSelectedThreeStates[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255), .line = rgb(255, 255, 255)},
    {.state = 4, .frame = 2},
};

// Three bare rows like kStyleFlatThreeStates, but the third is for state 4, not 6. The two tables
// are easy to mix up and cover different states.
inline constexpr SLookClause kSewStyle308[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1},
};

// The white counterpart of kStyleTextFont5TwoStates, with the place marked cut as well. Neither
// row sets a fill for the white text to stand against.
inline constexpr SLookClause kSewStyle380[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 5)},
};

// The place C1/M-1 shows that offsets may be negative. Against the usual C0/M0, this moves the
// small "x" by one in each direction, which suits a single glyph that needs fine centring.
inline constexpr SLookClause kSewStyle444[] = {
    {.state = 0, .frame = 1, .primary = fixedText("x", at("C1/M-1"), rgb(0, 0, 0), 3)},
};

inline constexpr SLookClause kSewStyle453[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 1)},
};

// First of the tables with named pictures. The two slots use opposite places, R0/M0 for the
// background and L0/M0 for the foreground, so a status bar button shows its matrix or field on one
// side and its symbol on the other. Pictures are named by string, so the spelling has to match the
// resource.
inline constexpr SLookClause kSewStyle002[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARTHREADTENSION", at("L0/M0"))},
};

// Between states the foreground stays and the background changes to _RASTER. The foreground is
// written again in the state 2 row because an omitted member would fall back to its default there.
// kSewStyle021 and kSewStyle099 hold the same state 2 row.
inline constexpr SLookClause kSewStyle003[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};

// Laid out like kSewStyle002 but on PANELSTATUSBARALTERNATE02 instead of the NORMAL panel.
// kSewStyle024 and kSewStyle047 use the same alternate panel, so these three change together when
// that picture is replaced.
inline constexpr SLookClause kSewStyle004[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARFEEDDOG", at("L0/M0"))},
};

// The third argument gives this picture a black colour key, rgb 0, 0, 0. Tables that leave the
// argument out get the default of bitmap instead, so copying a call without its key changes how
// the picture is drawn.
inline constexpr SLookClause kSewStyle006[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("PANELSTATUSBARNEEDLE", at("L0/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kSewStyle008[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGBIG", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle012[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARBACKGROUND", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle013[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPTUTORIAL", at("C0/M0"))},
};

// The offset is negative, L-60, so the picture is placed 60 to the other side of the point that L0
// stands for. The black key has to stay with the picture, as in kSewStyle006.
inline constexpr SLookClause kSewStyle016[] = {
    {.state = 0, .frame = 2, .background = bitmap("ANIMATION_200", at("L-60/M0"), key(0, 0, 0))},
};

// The fixed text is itself a note, in German, that PanelIDialogNormal.png is already loaded here
// in hidden form. It is given kNoInk where other texts have a colour, and the picture sits at
// L400, far from the usual offsets. Removing this table as an idle one would remove that early
// load; kSewStyle155 and kSewStyle156 name the same picture.
inline constexpr SLookClause kSewStyle017[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELIDIALOGNORMAL", at("L400/M0")),
     .primary = fixedText("Note: PanelIDialogNormal.png wird hier schon versteckt geladen ", at("C0/M0"), kNoInk, 5)},
};

// The large picture is the background at R50 and the icon the foreground at R0. kSewStyle080 has
// the slots the other way round, with the icon behind at R0 and the large picture in front at R50,
// so the two are not interchangeable where the pictures overlap.
inline constexpr SLookClause kSewStyle018[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELMAINMENUHOMESEWINGBIGCOMBI", at("R50/M0")),
     .foreground = bitmap("ICONMAINMENUNORMAL", at("R0/M0"))},
};

// Picture and frame are the same as in kSewStyle020; only the place differs, C0/M0 here and L0/M0
// there.
inline constexpr SLookClause kSewStyle019[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle020[] = {
    {.state = 0, .frame = 2, .background = bitmap("PROGRESSBARDISKSPACEBACKGROUND", at("L0/M0"))},
};

// State 0 is a bare frame, and the pictures come with state 2, whose row is the same as in
// kSewStyle003. Use this table where nothing is to show in state 0, and kSewStyle003 or
// kSewStyle099 where the matrix panel is.
inline constexpr SLookClause kSewStyle021[] = {
    {.state = 0, .frame = 1},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};

// The 02 variant of the matrix picture, at C0/M0 and with a black key. kSewStyle003 and
// kSewStyle099 show the picture without the 02 and give it no key.
inline constexpr SLookClause kSewStyle022[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX02", at("C0/M0"), key(0, 0, 0))},
};

// One of two tables for the same foreground. This one puts it on PANELSTATUSBARNORMAL and
// kSewStyle024 on PANELSTATUSBARALTERNATE02, with all else equal.
inline constexpr SLookClause kSewStyle023[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
};

inline constexpr SLookClause kSewStyle024[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOTPRESSURE", at("L0/M0"))},
};

// State 2 replaces the panel by _RASTER at the same place rather than laying one over the other,
// since both rows fill the background slot. kSewStyle156 and kSewStyle181 do the same with other
// panels.
inline constexpr SLookClause kSewStyle026[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGSMALLALTERNATE", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// Differs from kSewStyle028 in the picture alone, which there has the suffix 02. Both need frame 2
// and the black key.
inline constexpr SLookClause kSewStyle027[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX", at("C0/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kSewStyle028[] = {
    {.state = 0, .frame = 2, .background = bitmap("PANELSTATUSBARNEEDLEMATRIX02", at("C0/M0"), key(0, 0, 0))},
};

// All three rows are the same, so the icon does not react to the state. kSewStyle179 adds grey
// text to the same icon, and kSewStyle180 lets that text turn yellow in state 2.
inline constexpr SLookClause kSewStyle035[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTNORMAL", at("L0/T8"))},
};

// State 0 shows the picture named ALTERNATE and state 2 the one named NORMAL, so the resource
// names do not follow the order of the states. kSewStyle064 also ties ALTERNATE to state 0.
inline constexpr SLookClause kSewStyle037[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("L0/T0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARFEEDDOGNORMAL", at("L0/T0"))},
};

// The same picture and R50 offset as the foreground of kSewStyle080, but with T0 instead of M0 and
// with no icon behind it.
inline constexpr SLookClause kSewStyle038[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/T0"))},
};

// The two states are different layouts. State 0 has small black text with the value at R3 and the
// percent sign at R30. State 2 adds the progress picture at L0, moves the sign to C0 and the value
// to L6, and turns the value white. Both texts also change their last argument: 1 for each in
// state 0, then 5 for the sign and 3 for the value.
inline constexpr SLookClause kSewStyle040[] = {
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

// Identical to kSewStyle040 except for the frame of the state 2 row, 2 here and 1 there. Any other
// change has to be made in both tables.
inline constexpr SLookClause kSewStyle041[] = {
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

// No icon stands behind the large picture. kSewStyle457 shows the same picture, place and key on
// top of the disabled menu icon.
inline constexpr SLookClause kSewStyle042[] = {
    {.state = 0,
     .frame = 1,
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYPERSONALBIG", at("R50/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kSewStyle047[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("PANELSTATUSBARALTERNATE02", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARLOWERBOBBIN", at("L0/M0"))},
};

// The menu icon is the background at R0, and the small picture lies over it at L7/T0. kSewStyle080
// pairs the same icon with the large picture at R50/M0.
inline constexpr SLookClause kSewStyle056[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGSMALL", at("L7/T0"))},
};

// The icon belongs to state 0, and state 2 is a bare frame. The state 2 row still has to be there,
// because it is what states that no icon is shown. kSewStyle037 shows this icon in the foreground
// slot and swaps it in state 2.
inline constexpr SLookClause kSewStyle064[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARFEEDDOGALTERNATE", at("C0/M0"))},
    {.state = 2, .frame = 1},
};

// State 4 adds the alert picture behind the text. The text member is the same in both rows and has
// to be repeated, since leaving it out of the state 4 row would put the default there instead of
// the model's text.
inline constexpr SLookClause kSewStyle079[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 4,
     .frame = 1,
     .background = bitmap("ICONBANDEROLERIGHTALERT", at("R0/T0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

// kSewStyle456 is the same look with ICONMAINMENUNORMALDISABLED as its background. The disabled
// variant is a table of its own and not a state row, so whoever applies the look chooses between
// them.
inline constexpr SLookClause kSewStyle080[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMAL", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/M0"))},
};

// Here both pictures sit at R0/M0, so the foreground lies straight over the icon. The large
// pictures of kSewStyle080 and kSewStyle456 are shifted to R50 instead.
inline constexpr SLookClause kSewStyle081[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGPERSONALNORMAL", at("R0/M0"))},
};

// State 2 uses _RASTER3, not the _RASTER of the other tables. kSewStyle181 has the same state 0
// row with plain _RASTER, and kSewStyle149 has that row with no state 2 at all.
inline constexpr SLookClause kSewStyle083[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER3", at("R0/M0"))},
};

// State 0 has the matrix panel at L3 and no symbol; state 2 brings the raster and the symbol. In
// kSewStyle003 the symbol is there in both states and the matrix sits at R0.
inline constexpr SLookClause kSewStyle099[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELSTATUSBARPRESSERFOOTMATRIX", at("L3/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("_RASTER", at("R0/M0")),
     .foreground = bitmap("PANELSTATUSBARPRESSERFOOT", at("L0/M0"))},
};

// First of ten tables, kSewStyle116 to kSewStyle125, in which the picture number falls as the
// style number rises. The two add up to 126: style 116 shows picture 10, style 117 shows 09, style
// 124 shows 02. Style 125 ends the run with the picture that has no number. Numbers below ten are
// written with a leading zero.
inline constexpr SLookClause kSewStyle116[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE10", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle117[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE09", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle118[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE08", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle119[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE07", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle120[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE06", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle121[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE05", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle122[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE04", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle123[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE03", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle124[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE02", at("C0/M0"))},
};

// End of the run begun at kSewStyle116. By the sum of 126 this would be picture 01, but the
// resource name carries no number, so a name built from a counter would miss it.
inline constexpr SLookClause kSewStyle125[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARTHREADTENSIONALTERNATE", at("C0/M0"))},
};

// The icon changes slot as well as place: background at C0/M0 in state 0, foreground at L0/T4 in
// states 2 and 6. That leaves the text at L5/T3 in all three rows, yellow in state 2 and grey 128
// otherwise. The black key has to go along with each use of the icon.
inline constexpr SLookClause kSewStyle126[] = {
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

// kSewStyle126 without its text: pictures, slots, places and keys match row for row. A moved icon
// has to be moved in both tables.
inline constexpr SLookClause kSewStyle127[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("C0/M0"), key(0, 0, 0))},
    {.state = 2, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
    {.state = 6, .frame = 1, .foreground = bitmap("ICONSTATUSBARPRESSERFOOTPRESSURENORMAL", at("L0/T4"), key(0, 0, 0))},
};

// One of three tables with the bobbin icon at C0/M0. Here it is a background in frame 2, in
// kSewStyle217 a foreground in frame 2, and in kSewStyle270 a foreground in frame 1.
inline constexpr SLookClause kSewStyle128[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

// kNoKey is passed outright, while most calls leave the argument out and a few pass a black key.
// The choice is thus written down for this picture and does not hang on the default of bitmap.
inline constexpr SLookClause kSewStyle140[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("BUTTONSANDCONTROLS", at("C0/M0"), kNoKey)},
};

// First of six single-row tables, kSewStyle149 to kSewStyle154, that put one menu panel each at
// R0/M0. With no state 2 row they do not define a raster look; for this panel kSewStyle083 and
// kSewStyle181 do.
inline constexpr SLookClause kSewStyle149[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle150[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGDECORATIVENORMAL", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle151[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGALPHABETSNORMAL", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle152[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGBUTTONHOLENORMAL", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle153[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGQUILTINGNORMAL", at("R0/M0"))},
};

// Here the panel is the background and stands alone. kSewStyle081 shows the same picture as a
// foreground over the disabled menu icon.
inline constexpr SLookClause kSewStyle154[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPERSONALNORMAL", at("R0/M0"))},
};

// The panel named in the note of kSewStyle017, here at its regular place R0/M0. kSewStyle156 adds
// a state 2 row with the raster.
inline constexpr SLookClause kSewStyle155[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle156[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

// The confirm picture at R0/T0; kSewStyle286 has the same one at C0/M0. kSewStyle389 is the R0/T0
// look for the plain ICONBANDEROLERIGHT.
inline constexpr SLookClause kSewStyle169[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTCONFIRM", at("R0/T0"))},
};

// The text stays grey 128 in states 0, 2 and 6, so neither icon nor text shows the state. Pick
// kSewStyle180 where state 2 has to be visible.
inline constexpr SLookClause kSewStyle179[] = {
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

// The yellow ink of the state 2 row is the sole difference from kSewStyle179. State 6 is grey
// again, so it looks like state 0 and not like state 2.
inline constexpr SLookClause kSewStyle180[] = {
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

// State 0 is the row kSewStyle149 consists of. State 2 puts _RASTER in the same slot and place, so
// the panel is gone in that state.
inline constexpr SLookClause kSewStyle181[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUHOMESEWINGPRACTICALNORMAL", at("R0/M0"))},
    {.state = 2, .frame = 1, .background = bitmap("_RASTER", at("R0/M0"))},
};

inline constexpr SLookClause kSewStyle217[] = {
    {.state = 0, .frame = 2, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle270[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARBOBBINNORMAL", at("C0/M0"))},
};

// State 4 has a row with a frame and no picture, so the icon is left out there on purpose of the
// table and not for want of a row.
inline constexpr SLookClause kSewStyle271[] = {
    {.state = 0, .frame = 1, .foreground = bitmap("ICONSTATUSBARICONSBOBBINALTERNATE", at("L0/T0"))},
    {.state = 4, .frame = 1},
};

inline constexpr SLookClause kSewStyle283[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTDELETE", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle286[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHTCONFIRM", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle301[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELIDIALOGNORMALFADEOUTBOTTOM", at("C0/M0"))},
};

// The same picture as in kSewStyle389, which uses frame 1 and R0/T0 where this table has frame 2
// and C0/M0.
inline constexpr SLookClause kSewStyle351[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHT", at("C0/M0"))},
};

// The BIG picture comes with a black key, which kSewStyle169 and kSewStyle286 do not give to the
// regular confirm picture. Replacing one name by the other therefore means looking at the key too.
inline constexpr SLookClause kSewStyle352[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBANDEROLERIGHTCONFIRMBIG", at("C0/M0"), key(0, 0, 0))},
};

inline constexpr SLookClause kSewStyle389[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBANDEROLERIGHT", at("R0/T0"))},
};

// Frame 1 is the whole difference from kSewStyle459, which shows the same hourglass in frame 2.
inline constexpr SLookClause kSewStyle454[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle455[] = {
    {.state = 0, .frame = 1, .background = bitmap("PANELMAINMENUSETUPNORMAL", at("C0/M0"))},
};

// The disabled counterpart of kSewStyle080: same large picture at R50, other icon behind it. The
// large picture itself has no disabled form here.
inline constexpr SLookClause kSewStyle456[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMESEWINGBIG", at("R50/M0"))},
};

// kSewStyle042 with the disabled menu icon added behind the picture. The key applies to the
// foreground picture and not to the icon.
inline constexpr SLookClause kSewStyle457[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("ICONMAINMENUNORMALDISABLED", at("R0/M0")),
     .foreground = bitmap("PANELMAINMENUHOMEEMBROIDERYPERSONALBIG", at("R50/M0"), key(0, 0, 0))},
};

// _RASTER is a foreground at C0/M0 here, where the tables above use it as a background at R0/M0.
// It thus lies in front of whatever fills the background slot.
inline constexpr SLookClause kSewStyle458[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1, .foreground = bitmap("_RASTER", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle459[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONHOURGLASS_NORMAL", at("C0/M0"))},
};

// Breadcrumb buttons are put together from a panel in the background and an icon in the
// foreground. The panel is either BUTTONPANELBREADCRUMBFIRST, as here, or
// BUTTONPANELBREADCRUMBFOLLOW, and the icon's offset is set per table, L8 in this one.
inline constexpr SLookClause kSewStyle007[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};

// A FOLLOW panel with the icon at C0 instead of a fixed L offset. kSewStyle076, kSewStyle077 and
// kSewStyle255 use the same pair of places.
inline constexpr SLookClause kSewStyle032[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBUTTONHOLELENGTHNORMAL", at("C0/M0"))},
};

// Each of its rows equals the single row of kSewStyle007, so the button keeps its look in state 2.
// A new icon or offset has to go into both rows here and into kSewStyle007.
inline constexpr SLookClause kSewStyle033[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBADVISORNORMAL", at("L8/M0"))},
};

// State 2 drops the panel and shows BC_FOLDER alone, so the button's whole look changes and not
// just its icon. The same state 2 row recurs in kSewStyle043, kSewStyle131 and kSewStyle298 to
// kSewStyle300.
inline constexpr SLookClause kSewStyle039[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBDELETEMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle043[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSAVEMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

// Same build as kSewStyle007, with the FIRST panel at L0 and the icon at L8. kSewStyle136 and
// kSewStyle142 follow it too, each with an icon of its own.
inline constexpr SLookClause kSewStyle048[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTPRESSURENORMAL", at("L8/M0"))},
};

// Panel and icon both sit at C0/M0, so they stay centred on each other. The icon needs the black
// key, as does the one in kSewStyle103, its counterpart on the FOLLOW panel.
inline constexpr SLookClause kSewStyle057[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLENORMAL", at("C0/M0"), key(0, 0, 0))},
};

// A FOLLOW panel with no icon and no text. kSewStyle244 is the same with the FIRST panel.
inline constexpr SLookClause kSewStyle073[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle076[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTHNORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle077[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTHNORMAL", at("C0/M0"))},
};

// The personal program icon on a FIRST panel comes in three placements: panel L0 and icon L9 here,
// panel C0 and icon L9 in kSewStyle182, panel C0 and icon L8 in kSewStyle356.
inline constexpr SLookClause kSewStyle082[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L9/M0"))},
};

// The icon's place is L10/B2, the one place in these tables whose second half begins with B.
// kSewStyle131 shows the same icon at L9/M0, so the two differ in height as well as sideways.
inline constexpr SLookClause kSewStyle087[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L10/B2"))},
};

// Panel and places are those of kSewStyle076; the icon name lacks the NORMAL ending. The two names
// are separate resources, so the ending must not be tidied away or added. kSewStyle102 relates to
// kSewStyle077 in the same manner.
inline constexpr SLookClause kSewStyle101[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHWIDTH", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle102[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSTITCHLENGTH", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle103[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEEDLEREMINDERNORMAL", at("C0/M0"), key(0, 0, 0))},
};

// On its state 2 row the panel disappears and BC_FOLDER stands alone, as in kSewStyle039.
// kSewStyle087 has the same icon without a second state.
inline constexpr SLookClause kSewStyle131[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle136[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBTHREADTENSIONNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle142[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPRESSERFOOTNORMAL", at("L8/M0"))},
};

// State 2 is told apart by the icon alone, CHANGED for NORMAL; panel, places and black text are
// the same in both rows. Keep the offsets equal, or the icon will jump when the state changes.
inline constexpr SLookClause kSewStyle146[] = {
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

// The balance icon is at L4 here and at L11 in kSewStyle249, with the same panel and frame.
inline constexpr SLookClause kSewStyle147[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBALANCENORMAL", at("L4/M0"))},
};

// First of twelve fabric tables, kSewStyle157 to kSewStyle168. The icon fills the background slot
// at L8/M0 and there is no breadcrumb panel, so the table relies on whatever is behind the widget
// for a button shape.
inline constexpr SLookClause kSewStyle157[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTWOVENNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle158[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMWOVENNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle159[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYWOVENNORMAL", at("L8/M0"))},
};

// The resource name has a space before NORMAL, which its neighbours do not. The space is part of
// the string handed to bitmap.
inline constexpr SLookClause kSewStyle160[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBJEANS NORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle161[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLIGHTKNITNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle162[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBMEDIUMKNITNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle163[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBHEAVYKNITNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle164[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBFURNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle165[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBTOWELLINGNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle166[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPILENORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle167[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLEATHERNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle168[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBLACENORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle182[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L9/M0"))},
};

// The icon sits at L4 on a FOLLOW panel, as in kSewStyle147, kSewStyle193 and kSewStyle296, where
// the motif icons of kSewStyle039 and kSewStyle043 sit at L9.
inline constexpr SLookClause kSewStyle192[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMOVEMOTIFNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle193[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMULTIDIRECTIONALSEWINGNORMAL", at("L4/M0"))},
};

// The FOLLOW counterpart of kSewStyle146. The icon moves from L4 to L11 with the change of panel,
// in both rows, while the text stays at C0/M0.
inline constexpr SLookClause kSewStyle197[] = {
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

// The icon alone as a background, at L4. The same picture is at L5 in kSewStyle279 and at L3 in
// kSewStyle363, so the three differ by one step each.
inline constexpr SLookClause kSewStyle219[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L4/M0"))},
};

// State 2 changes the icon and its place together, SELECTALL at L4 to MORE at C0, on an unchanged
// panel. The place belongs to the icon, so swap the two as a pair.
inline constexpr SLookClause kSewStyle242[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("L4/M0"))},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBMORENORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle244[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0"))},
};

// The empty FIRST panel at L0, where kSewStyle244 has it at C0. kSewStyle248 is this look with the
// model's text in white on top.
inline constexpr SLookClause kSewStyle247[] = {
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0"))},
};

inline constexpr SLookClause kSewStyle248[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("L0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};

inline constexpr SLookClause kSewStyle249[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBALANCENORMAL", at("L11/M0"))},
};

// The icon offsets from here to kSewStyle258 vary from picture to picture, L8, C0, L11, L9 and
// L11, on the same FOLLOW panel at L0. They go with the single icons, so one common value would
// move some of them.
inline constexpr SLookClause kSewStyle254[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBDARNINGLENGTHNORMAL", at("L8/M0"))},
};

inline constexpr SLookClause kSewStyle255[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBBUTTONHOLESLITADJUSTMENTNORMAL", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle256[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPATTERNEXTENDNORMAL", at("L11/M0"))},
};

inline constexpr SLookClause kSewStyle257[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBCOMBINATIONSUBDIVIDERNORMAL", at("L9/M0"))},
};

inline constexpr SLookClause kSewStyle258[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPATTERNREPEAT", at("L11/M0"))},
};

// kSewStyle274 to kSewStyle279 come back as kSewStyle358 to kSewStyle363, 84 numbers on, with the
// same pictures at L3. The first five here are at L4 and the last at L5. For example, 275 and 359
// both show the decorative stitches icon, at L4 and at L3.
inline constexpr SLookClause kSewStyle274[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle275[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBDECORATIVESTITCHESNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle276[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBALPHABETSNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle277[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBBUTTONHOLENORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle278[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBQUILTINGSTITCHESNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle279[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L5/M0"))},
};

// The icon is at L4; kSewStyle381 is the same button with the icon at C0.
inline constexpr SLookClause kSewStyle296[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("L4/M0"))},
};

inline constexpr SLookClause kSewStyle298[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBNEWMOTIFNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

// Folder icon at L9. kSewStyle300 repeats the table with the icon at L8, and its state 2 row is
// the same.
inline constexpr SLookClause kSewStyle299[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L9/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle300[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBFOLDERNORMAL", at("L8/M0"))},
    {.state = 2, .frame = 1, .foreground = bitmap("BC_FOLDER", at("C0/M0"))},
};

inline constexpr SLookClause kSewStyle356[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFIRST", at("C0/M0")),
     .foreground = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L8/M0"))},
};

// Frame 2 sets this table apart from kSewStyle378, which has the same picture and place in frame
// 1, and from the frame 1 of kSewStyle359 to kSewStyle363.
inline constexpr SLookClause kSewStyle358[] = {
    {.state = 0, .frame = 2, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle359[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBDECORATIVESTITCHESNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle360[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBALPHABETSNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle361[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBBUTTONHOLENORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle362[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBQUILTINGSTITCHESNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle363[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBPERSONALPROGRAMNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle378[] = {
    {.state = 0, .frame = 1, .background = bitmap("ICONBREADCRUMBSEWINGSETTINGSNORMAL", at("L3/M0"))},
};

inline constexpr SLookClause kSewStyle381[] = {
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELBREADCRUMBFOLLOW", at("L0/M0")),
     .foreground = bitmap("ICONBREADCRUMBSELECTALLNORMAL", at("C0/M0"))},
};

// The five-row button pattern. States 1 and 3 share the DISABLED button and icon and leave out the
// frame, which therefore takes the default. States 0, 2 and 6 set frame 1 and differ in the button
// picture, NORMAL, SELECTED and PRESSED, over one NORMAL icon. Because states 1 and 3 have rows of
// their own, a new disabled picture has to be entered in both.
inline constexpr SLookClause kSewStyle175[] = {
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

// The button pattern on the REGULAR pictures, whose selected name ends in SEL where the SMALL set
// has SELECTED. The red fill belongs to the state 0 row; the other four rows leave the fill at its
// default.
inline constexpr SLookClause kSewStyle194[] = {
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

// The same icon as kSewStyle175 on the REGULAR button. State 6 also changes the icon to its
// PRESSED picture, while kSewStyle175 keeps the NORMAL one there.
inline constexpr SLookClause kSewStyle195[] = {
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

// Matches kSewStyle195 in button pictures, places and frames; only the icon number differs. The
// ending of the icon name follows the state: NORMAL for 0 and 2, DISABLED for 1 and 3, PRESSED for
// 6.
inline constexpr SLookClause kSewStyle235[] = {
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

inline constexpr SLookClause kSewStyle236[] = {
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

// A button with the model's text and no icon. State 2 changes the frame from 2 to 1 along with the
// picture, and the ALTERNATE picture needs the black key that the NORMAL one goes without. The
// table has no DISABLED or PRESSED row.
inline constexpr SLookClause kSewStyle243[] = {
    {.state = 0,
     .frame = 2,
     .background = bitmap("BUTTONIDIALOGSMALLNORMAL", at("C0/M0")),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2,
     .frame = 1,
     .background = bitmap("BUTTONIDIALOGSMALLALTERNATE", at("C0/M0"), key(0, 0, 0)),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};

inline constexpr SLookClause kSewStyle260[] = {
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

// Four rows, for states 0, 1, 2 and 6. State 3 has none, so this table says nothing about that
// state, unlike the five-row buttons such as kSewStyle175.
inline constexpr SLookClause kSewStyle302[] = {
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

// The cut mark is on the icon in states 0, 2 and 6 and on the button in state 1, so each row has
// exactly one of its two pictures cut. kSewStyle317 keeps the same arrangement for its icon.
inline constexpr SLookClause kSewStyle316[] = {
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

inline constexpr SLookClause kSewStyle317[] = {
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

// All four icon calls carry a black key, the DISABLED and PRESSED ones included, and the button
// pictures carry none. A key missing from one row would make the icon look different in that state
// alone.
inline constexpr SLookClause kSewStyle318[] = {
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

// First of four tables, kSewStyle332 to kSewStyle335, that share the REGULAR button pictures and
// places and differ in the icon number. kSewStyle338 follows them too. None of these marks a place
// cut, and none has a row for state 3.
inline constexpr SLookClause kSewStyle332[] = {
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

inline constexpr SLookClause kSewStyle333[] = {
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

inline constexpr SLookClause kSewStyle334[] = {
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

inline constexpr SLookClause kSewStyle335[] = {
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

inline constexpr SLookClause kSewStyle336[] = {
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

// State 2 repeats the pictures of state 0 and state 3 those of state 1, so this button has no
// selected look of its own; only 1, 3 and 6 stand out from state 0. The neighbours kSewStyle335
// and kSewStyle338 use the SEL picture for state 2.
inline constexpr SLookClause kSewStyle337[] = {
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

// Back to the four rows of kSewStyle332, with SEL for state 2 and no row for state 3. It is not
// the twin of kSewStyle337, even though their icon numbers are adjacent.
inline constexpr SLookClause kSewStyle338[] = {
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

}  // namespace UIM43::sewinglooks
