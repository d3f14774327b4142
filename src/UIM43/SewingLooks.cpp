/*
 * Holds the fixed appearances of the sewing screen's widgets and the functions that put them on a
 * widget. Each clause array describes one look state by state, and kLooks gives each array a name
 * and a position. A style function hands the entry at its own fixed position to applyLook, so the
 * table order and the indexes in the functions have to change together. sewingLooks exposes the
 * same table for reading by name or in sequence. The last four functions work apart from the
 * table: they look up an icon's bitmap provider and set its transparent colour.
 */
#include "UIM43/SewingLooks.h"

#include "UIM43/CUIWinSewing.h"
#include "UIM43/LookRecords.h"

#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UIM43 {
namespace {
// C++20 wants designators in the order in which SLookClause declares its members, so state
// precedes frame, fill precedes line, and primary precedes secondary. A field left out takes its
// default, which is how a clause stays silent about text or colour. Here that leaves only white
// model text on frame 2.
constexpr SLookClause kSewStyle030[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
// Both states get the same frame and nothing else. State 2 still has its own clause, so the look
// states outright that selection changes nothing here.
constexpr SLookClause kStyleNormalSelectedFlat[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
};
// The picture comes from the widget's model, not from a name in the table, and both states place
// it alike: centred, three down from the top.
constexpr SLookClause kSewStyle036[] = {
    {.state = 0, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
    {.state = 2, .frame = 1, .foreground = modelBitmap(at("C0/T3"))},
};
// Covers state 6 as its third state, while kSewStyle308 has the same plain clauses but covers
// state 4. The two can't stand in for each other.
constexpr SLookClause kStyleFlatThreeStates[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 6, .frame = 1},
};
// The two states name different things: state 0 has a yellow line and no text, state 2 has black
// model text and no line colour.
constexpr SLookClause kSewStyle104[] = {
    {.state = 0, .frame = 8, .line = rgb(255, 255, 0)},
    {.state = 2, .frame = 8, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
// The constant caption takes the top edge with a cut, and the model text is then centred. The
// model supplies only the second text; "Debug" is part of the look.
constexpr SLookClause kSewStyle138[] = {
    {.state = 0,
     .frame = 7,
     .fill = rgb(192, 192, 192),
     .line = rgb(128, 128, 128),
     .primary = fixedText("Debug", at("C0/T0 cut"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
// Two things vary by state: the text is yellow in state 2 only, and the last modelText argument
// drops from 3 to 1 in states 2 and 4.
constexpr SLookClause kSewStyle139[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 1)},
};
// "9.99" is a constant, so no model value shows through this look. State 2 moves it from the top
// to the middle and changes the last argument from 6 to 5.
constexpr SLookClause kSewStyle141[] = {
    {.state = 0, .frame = 1, .primary = fixedText("9.99", at("C0/T0"), rgb(0, 0, 0), 6)},
    {.state = 2, .frame = 1, .primary = fixedText("9.99", at("C0/M0"), rgb(0, 0, 0), 5)},
};
// Same colours as kSewStyle139, but the last argument stays 3 in all three states, so only the
// colour marks state 2.
constexpr SLookClause kSewStyle176[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 0), 3)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
// Light grey fill with a darker grey line. Only state 0 is described, and there is no text or
// picture.
constexpr SLookClause kStyleGreyPanel[] = {
    {.state = 0, .frame = 2, .fill = rgb(192, 192, 192), .line = rgb(128, 128, 128)},
};
constexpr SLookClause kSewStyle184[] = {
    {.state = 0, .frame = 2, .primary = fixedText("dec/inc all offsets", at("C0/M0"), rgb(255, 255, 255), 1)},
};
// State 2 uses white for both fill and line, so the outline does not stand out from the area it
// encloses.
constexpr SLookClause kStyleWhiteSelected[] = {
    {.state = 0, .frame = 2},
    {.state = 2, .frame = 2, .fill = rgb(255, 255, 255), .line = rgb(255, 255, 255)},
};
constexpr SLookClause kStyleNormalFrame7Grey[] = {
    {.state = 0, .frame = 7, .line = rgb(128, 128, 128)},
};
// A caption and value pair: the constant caption sits at left offset 1 and the model text at left
// offset 6, both marked as cuts. kSewStyle188 and kSewStyle189 repeat this layout with other
// captions, so a change of spacing belongs in all three.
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
// Unlike the three caption and value looks before it, this one has a black line, a centred caption
// near the top and no model text.
constexpr SLookClause kSewStyle190[] = {
    {.state = 0,
     .frame = 7,
     .line = rgb(0, 0, 0),
     .primary = fixedText("Special Thread Type", at("C0/T2 cut"), rgb(0, 0, 0), 5)},
};
// Model text appears in state 4 alone; the clauses for states 0 and 2 give a frame and no text.
constexpr SLookClause kStylePressedTextFont5[] = {
    {.state = 0, .frame = 1},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
// States 0 and 2 are alike. State 4 turns the text from black to white and places it with a cut.
constexpr SLookClause kSewStyle203[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 1)},
    {.state = 4, .frame = 1, .secondary = modelText(at("C0/M0 cut"), rgb(255, 255, 255), 1)},
};
constexpr SLookClause kSewStyle209[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 3)},
};
// First of six looks that differ only in caption and colour. Grey is used here and in
// kSewStyle214, yellow in the other four. "5.5mm" exists in both colours, here in grey and in
// kSewStyle215 in yellow.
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
// The pattern for the five type buttons up to kSewStyle230: state 2 goes from frame 4 to frame 6
// and adds a light cyan fill, while the caption stays the same. The caption is written once per
// state, so a new wording has to go into both clauses.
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
// A constant black "0" and white model text are both centred at the same spot, unlike the caption
// looks, which keep their two texts apart.
constexpr SLookClause kSewStyle287[] = {
    {.state = 0,
     .frame = 2,
     .primary = fixedText("0", at("C0/M0"), rgb(0, 0, 0), 5),
     .secondary = modelText(at("C0/M0"), rgb(255, 255, 255), 5)},
};
// State 0 puts the constant prefix at the left as a cut and the black value after it. State 4
// centres both, moves the cut to the value and turns the value white. kSewStyle293 is the same
// apart from its "Y: " prefix.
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
// The constant text is the single byte 0xB0. A hex escape takes in every hex digit that follows
// it, and escapes are decoded before neighbouring literals are joined, so the separate empty
// literal keeps later text from running into the escape. The byte is cut off at the right edge and
// the model text stands three in from the right.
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
// Black model text in both states; the selected state looks the same as the normal one.
constexpr SLookClause kStyleTextFont5TwoStates[] = {
    {.state = 0, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
    {.state = 2, .frame = 1, .secondary = modelText(at("C0/M0"), rgb(0, 0, 0), 5)},
};
// kStyleWhiteSelected with a clause for state 4, which goes back to the plain frame without the
// white fill.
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
// Offsets can be negative: the "x" is one off centre horizontally and minus one off the middle
// vertically.
constexpr SLookClause kSewStyle444[] = {
    {.state = 0, .frame = 1, .primary = fixedText("x", at("C1/M-1"), rgb(0, 0, 0), 3)},
};
constexpr SLookClause kSewStyle453[] = {
    {.state = 0, .frame = 2, .secondary = modelText(at("C0/M0 cut"), rgb(0, 0, 0), 1)},
};

// The position of an entry is part of its meaning, because the style functions index this table by
// number. Putting a new entry in front would make sewStyle030, which reads index 0, apply the new
// look, and styleNormalSelectedFlat, which reads index 1, apply sewStyle030. New entries therefore
// go at the end. The compiler does not check that a name matches the function using it.
constexpr SLook kLooks[] = {
    {"sewStyle030", kSewStyle030},
    {"styleNormalSelectedFlat", kStyleNormalSelectedFlat},
    {"sewStyle036", kSewStyle036},
    {"styleFlatThreeStates", kStyleFlatThreeStates},
    {"sewStyle104", kSewStyle104},
    {"sewStyle138", kSewStyle138},
    {"sewStyle139", kSewStyle139},
    {"sewStyle141", kSewStyle141},
    {"sewStyle176", kSewStyle176},
    {"styleGreyPanel", kStyleGreyPanel},
    {"sewStyle184", kSewStyle184},
    {"styleWhiteSelected", kStyleWhiteSelected},
    {"styleNormalFrame7Grey", kStyleNormalFrame7Grey},
    {"sewStyle187", kSewStyle187},
    {"sewStyle188", kSewStyle188},
    {"sewStyle189", kSewStyle189},
    {"sewStyle190", kSewStyle190},
    {"stylePressedTextFont5", kStylePressedTextFont5},
    {"sewStyle203", kSewStyle203},
    {"sewStyle209", kSewStyle209},
    {"sewStyle211", kSewStyle211},
    {"sewStyle212", kSewStyle212},
    {"sewStyle213", kSewStyle213},
    {"sewStyle214", kSewStyle214},
    {"sewStyle215", kSewStyle215},
    {"sewStyle216", kSewStyle216},
    {"sewStyle225", kSewStyle225},
    {"sewStyle226", kSewStyle226},
    {"sewStyle227", kSewStyle227},
    {"sewStyle228", kSewStyle228},
    {"sewStyle229", kSewStyle229},
    {"sewStyle230", kSewStyle230},
    {"sewStyle287", kSewStyle287},
    {"sewStyle292", kSewStyle292},
    {"sewStyle293", kSewStyle293},
    {"sewStyle294", kSewStyle294},
    {"sewStyle295", kSewStyle295},
    {"styleTextFont5TwoStates", kStyleTextFont5TwoStates},
    {"styleWhiteSelectedThreeStates", kStyleWhiteSelectedThreeStates},
    {"sewStyle308", kSewStyle308},
    {"sewStyle380", kSewStyle380},
    {"sewStyle444", kSewStyle444},
    {"sewStyle453", kSewStyle453},
};

}  // namespace

// The span refers to the table itself, which has static storage, so it stays valid for the whole
// run. It covers 43 entries, at indexes 0 to 42.
std::span<const SLook> sewingLooks()
{
    return kLooks;
}

// Uses no member of the window; everything it needs is the widget passed in and table entry 0. The
// style functions below work the same way.
void CUIWinSewing::sewStyle030(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[0]);
}

// A free function, so it can be applied without going through CUIWinSewing. The other free ones
// among the member functions share the same table and numbering.
void styleNormalSelectedFlat(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[1]);
}

void sewStyle036(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[2]);
}

void styleFlatThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[3]);
}

void CUIWinSewing::sewStyle104(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[4]);
}

void CUIWinSewing::sewStyle138(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[5]);
}

void CUIWinSewing::sewStyle139(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[6]);
}

void CUIWinSewing::sewStyle141(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[7]);
}

void CUIWinSewing::sewStyle176(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[8]);
}

void styleGreyPanel(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[9]);
}

void CUIWinSewing::sewStyle184(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[10]);
}

void styleWhiteSelected(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[11]);
}

void styleNormalFrame7Grey(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[12]);
}

void CUIWinSewing::sewStyle187(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[13]);
}

void CUIWinSewing::sewStyle188(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[14]);
}

void CUIWinSewing::sewStyle189(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[15]);
}

void CUIWinSewing::sewStyle190(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[16]);
}

// Index 17 must stay on the look with text in state 4 only; its neighbour at 18 has text in all
// three states.
void stylePressedTextFont5(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[17]);
}

void CUIWinSewing::sewStyle203(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[18]);
}

void CUIWinSewing::sewStyle209(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[19]);
}

void CUIWinSewing::sewStyle211(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[20]);
}

void CUIWinSewing::sewStyle212(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[21]);
}

void CUIWinSewing::sewStyle213(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[22]);
}

void CUIWinSewing::sewStyle214(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[23]);
}

void CUIWinSewing::sewStyle215(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[24]);
}

void CUIWinSewing::sewStyle216(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[25]);
}

// Index 26 follows the six measurement captions at 20 to 25, and the five type buttons start right
// after it at 27.
void sewStyle225(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[26]);
}

void CUIWinSewing::sewStyle226(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[27]);
}

void CUIWinSewing::sewStyle227(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[28]);
}

void CUIWinSewing::sewStyle228(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[29]);
}

void CUIWinSewing::sewStyle229(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[30]);
}

void CUIWinSewing::sewStyle230(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[31]);
}

void CUIWinSewing::sewStyle287(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[32]);
}

void CUIWinSewing::sewStyle292(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[33]);
}

void CUIWinSewing::sewStyle293(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[34]);
}

void CUIWinSewing::sewStyle294(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[35]);
}

void CUIWinSewing::sewStyle295(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[36]);
}

void styleTextFont5TwoStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[37]);
}

void styleWhiteSelectedThreeStates(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[38]);
}

// Index 39 is the look for states 0, 2 and 4; the similar one with state 6 is at index 3.
void sewStyle308(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[39]);
}

void CUIWinSewing::sewStyle380(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[40]);
}

void CUIWinSewing::sewStyle444(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[41]);
}

// Uses the last entry, index 42. A look added at the end of the table gets index 43 and leaves
// this one alone.
void sewStyle453(UIF::CUIFWidget* widget)
{
    applyLook(widget, kLooks[42]);
}

namespace {

// Looks a bitmap provider up by name and sets the given colour as transparent on it. The setting
// is made on the provider object that the lookup returned, and it is made again on each call.
UIF::CUIFLoadableBitmapProvider* keyedProvider(const char* name, std::uint8_t red, std::uint8_t green,
                                               std::uint8_t blue)
{
    UIF::CUIFLoadableBitmapProvider* provider = UIF::getBitmapProvider(name);
    // A failed lookup skips the colour and passes the null on, so callers of the four icon
    // functions have to be ready for a null result.
    if (provider != nullptr) {
        provider->setTransparentColor(red, green, blue);
    }
    return provider;
}

}  // namespace

// White is the transparent colour here and in the next two functions, so white pixels of the icon
// let the background through.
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

// The one icon of the four keyed on black; with white, as in the others, its black area would stay
// visible.
UIF::CUIFLoadableBitmapProvider* sewStyle463()
{
    return keyedProvider("ICON_12_015_01NORMAL", 0, 0, 0);
}

}  // namespace UIM43
