// The service window's style functions of its value buttons, page buttons, value fields and bar graphs: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Binds each style function to a constant table of drawing rows and offers the functions by name.
// Inside a table, a `clause` row opens a group, and the frame, fill, picture and text rows after
// it belong to that group. An `SMember` wraps the table, and the matching function hands it with
// the widget to `servicestyle::apply`, which reads the rows. `valueControlStyles` then pairs each
// function with its name for lookup. The tables are compile-time constants, so the code here keeps
// no changing state and needs no set-up call.
constexpr SRow kStyleValueMinusRows[] = {
    clause(0), frame(4), fill(192, 192, 192), fore("MINUS", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(6), fill(128, 255, 255), fore("MINUS", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
// The row table goes in the last place, and the zero and the three null values before it stay
// empty for table-driven styles. The array has to be defined above this line, because the
// initialiser names it.
constexpr SMember kStyleValueMinus{0, nullptr, nullptr, nullptr, kStyleValueMinusRows};
// Same groups as the minus button with another picture name. A change to the frame or fill of one
// has to be repeated in the other if the pair is to keep matching.
constexpr SRow kStyleValuePlusRows[] = {
    clause(0), frame(4), fill(192, 192, 192), fore("PLUS", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(6), fill(128, 255, 255), fore("PLUS", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleValuePlus{0, nullptr, nullptr, nullptr, kStyleValuePlusRows};
// The two clauses differ in picture as well as in frame and fill: clause 0 names `EYE_CLOSE`,
// clause 2 `EYE_OPEN`. Here the pictures use `kCut` and `transparent(255, 0, 0)`, where the plus
// and minus pictures use `kNoCut` and `white()`.
constexpr SRow kStyleValueEyeRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("EYE_CLOSE", at(kCentre, 0, kMiddle, 0, kCut), transparent(255, 0, 0)),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("EYE_OPEN", at(kCentre, 0, kMiddle, 0, kCut), transparent(255, 0, 0))};
constexpr SMember kStyleValueEye{0, nullptr, nullptr, nullptr, kStyleValueEyeRows};
// Both clauses hold the same rows, so choosing clause 2 over clause 0 changes nothing in the look.
// The picture is a `back` row here, not the `fore` row of the plus and minus buttons.
constexpr SRow kStyleValueResetRows[] = {
    clause(0), frame(4), fill(192, 192, 192), back("RESET", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(4), fill(192, 192, 192), back("RESET", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleValueReset{0, nullptr, nullptr, nullptr, kStyleValueResetRows};
// The caption is a literal in a `text` row, so no picture is named. Going from clause 0 to clause
// 2 changes the frame from 4 to 6 and the fill from (192, 192, 192) to (128, 255, 255), while the
// caption row stays the same.
constexpr SRow kStyleValueDefaultRows[] = {
    clause(0), frame(4), fill(192, 192, 192), text("Default", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(2), frame(6), fill(128, 255, 255), text("Default", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueDefault{0, nullptr, nullptr, nullptr, kStyleValueDefaultRows};
// Clause 0 equals that of `kStyleValueDefaultRows`, but clause 2 repeats it with frame 4 and the
// grey fill. The two styles therefore differ in clause 2 alone.
constexpr SRow kStyleValueDefaultPlainRows[] = {
    clause(0), frame(4), fill(192, 192, 192), text("Default", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5),
    clause(2), frame(4), fill(192, 192, 192), text("Default", at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueDefaultPlain{0, nullptr, nullptr, nullptr, kStyleValueDefaultPlainRows};
// Four clauses instead of two. Clauses 0 and 2 carry frame, fill and the enabled picture; clauses
// 1 and 3 carry a lone `fore` row with the disabled picture. A new frame or fill therefore belongs
// in clauses 0 and 2.
constexpr SRow kStylePagePreviousRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("PREVIOUS_PAGE_ENABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),           fore("PREVIOUS_PAGE_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("PREVIOUS_PAGE_ENABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(3),           fore("PREVIOUS_PAGE_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStylePagePrevious{0, nullptr, nullptr, nullptr, kStylePagePreviousRows};
// Mirrors the previous-page table row for row, with only the picture names changed, so the two
// page buttons react alike.
constexpr SRow kStylePageNextRows[] = {
    clause(0),           frame(4),
    fill(192, 192, 192), fore("NEXT_PAGE_ENABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(1),           fore("NEXT_PAGE_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),           frame(6),
    fill(128, 255, 255), fore("NEXT_PAGE_ENABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(3),           fore("NEXT_PAGE_DISABLED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStylePageNext{0, nullptr, nullptr, nullptr, kStylePageNextRows};
// A single clause, so the field has one look. `text2` takes no string, unlike `text`: the table
// settles place, colour and the last number, but not the words shown.
constexpr SRow kStyleGraphDisplayValueRows[] = {clause(0), frame(2), fill(128, 255, 255), line(0, 0, 0),
                                                text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleGraphDisplayValue{0, nullptr, nullptr, nullptr, kStyleGraphDisplayValueRows};
// Differs from the display value field only in its line colour, (128, 128, 128) instead of black.
constexpr SRow kStyleGraphBalanceValueRows[] = {clause(0), frame(2), fill(128, 255, 255), line(128, 128, 128),
                                                text2(at(kCentre, 0, kMiddle, 0, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleGraphBalanceValue{0, nullptr, nullptr, nullptr, kStyleGraphBalanceValueRows};
// Besides the grey fill, this field uses `kNoCut` and 5 in its `text2` row, where the two graph
// value fields use `kCut` and 8.
constexpr SRow kStyleValueGreyFieldRows[] = {clause(0), frame(2), fill(128, 128, 128), line(0, 0, 0),
                                             text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueGreyField{0, nullptr, nullptr, nullptr, kStyleValueGreyFieldRows};
// The one table here that aligns to the right and top, with offsets 3 and 1. Both clauses repeat
// the same `text2` row, so the text keeps its place when frame and fill change.
constexpr SRow kStyleValueListItemRows[] = {
    clause(0), frame(4), fill(128, 128, 64),  text2(at(kRight, 3, kTop, 1, kCut), 0, 0, 0, 8),
    clause(2), frame(6), fill(128, 255, 255), text2(at(kRight, 3, kTop, 1, kCut), 0, 0, 0, 8)};
constexpr SMember kStyleValueListItem{0, nullptr, nullptr, nullptr, kStyleValueListItemRows};
// Only the fill tells the three clauses apart: (192, 192, 192) for 0, (255, 128, 0) for 2 and
// (255, 0, 0) for 4. Frame, line and text rows are repeated in each clause and should be edited
// together.
constexpr SRow kStyleValueLogRowRows[] = {
    clause(0), frame(2), fill(192, 192, 192), line(0, 0, 0), text2(at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
    clause(2), frame(2), fill(255, 128, 0),   line(0, 0, 0), text2(at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5),
    clause(4), frame(2), fill(255, 0, 0),     line(0, 0, 0), text2(at(kLeft, 3, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleValueLogRow{0, nullptr, nullptr, nullptr, kStyleValueLogRowRows};
// The `text2` row stands after `clause(4)`, so it belongs to that group alone; clauses 0 and 2 are
// plain filled frames. Moving it above another `clause` row would change the group it belongs to.
constexpr SRow kStyleGraphDisplayBarRows[] = {clause(0),
                                              frame(2),
                                              fill(128, 255, 255),
                                              clause(2),
                                              frame(2),
                                              fill(0, 0, 0),
                                              clause(4),
                                              frame(2),
                                              fill(255, 128, 128),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleGraphDisplayBar{0, nullptr, nullptr, nullptr, kStyleGraphDisplayBarRows};
// Equals the display bar table except for the fill of clause 2, which is (98, 98, 98) instead of
// black.
constexpr SRow kStyleGraphBalanceBarRows[] = {clause(0),
                                              frame(2),
                                              fill(128, 255, 255),
                                              clause(2),
                                              frame(2),
                                              fill(98, 98, 98),
                                              clause(4),
                                              frame(2),
                                              fill(255, 128, 128),
                                              text2(at(kCentre, 0, kMiddle, 0, kNoCut), 0, 0, 0, 5)};
constexpr SMember kStyleGraphBalanceBar{0, nullptr, nullptr, nullptr, kStyleGraphBalanceBarRows};

}  // namespace
}  // namespace servicestyle

// A separate function is needed for each style because the signature takes only the widget,
// leaving no parameter to pick a table. The table's name is qualified because it lives in the
// unnamed namespace inside `servicestyle`, while this function sits in `UIM43`.
void styleValueMinus(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueMinus);
}

void styleValuePlus(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValuePlus);
}

void styleValueEye(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueEye);
}

void styleValueReset(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueReset);
}

void styleValueDefault(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueDefault);
}

void styleValueDefaultPlain(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueDefaultPlain);
}

void stylePagePrevious(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePagePrevious);
}

void stylePageNext(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePageNext);
}

void styleGraphDisplayValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGraphDisplayValue);
}

void styleGraphBalanceValue(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGraphBalanceValue);
}

void styleValueGreyField(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueGreyField);
}

void styleValueListItem(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueListItem);
}

void styleValueLogRow(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleValueLogRow);
}

void styleGraphDisplayBar(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGraphDisplayBar);
}

void styleGraphBalanceBar(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleGraphBalanceBar);
}

namespace servicestyle {

// Gives out a view of the name table without copying it. The span takes its length from the array,
// 15 entries, so a new entry needs no count to be adjusted.
std::span<const SEntry> valueControlStyles()
{
    // The strings repeat the function names by hand, and the compiler does not compare the two. A
    // renamed function needs its string checked as well, and a new style can be found through this
    // list only once it has a line here.
    static constexpr SEntry kEntries[] = {
        {"styleValueMinus", &styleValueMinus},
        {"styleValuePlus", &styleValuePlus},
        {"styleValueEye", &styleValueEye},
        {"styleValueReset", &styleValueReset},
        {"styleValueDefault", &styleValueDefault},
        {"styleValueDefaultPlain", &styleValueDefaultPlain},
        {"stylePagePrevious", &stylePagePrevious},
        {"stylePageNext", &stylePageNext},
        {"styleGraphDisplayValue", &styleGraphDisplayValue},
        {"styleGraphBalanceValue", &styleGraphBalanceValue},
        {"styleValueGreyField", &styleValueGreyField},
        {"styleValueListItem", &styleValueListItem},
        {"styleValueLogRow", &styleValueLogRow},
        {"styleGraphDisplayBar", &styleGraphDisplayBar},
        {"styleGraphBalanceBar", &styleGraphBalanceBar},
    };
    // Returning a span is sound because the array is `static`: it outlives the call, and each call
    // yields a view of the same entries.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
