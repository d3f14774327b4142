// The service window's style functions of its dealer-data fields, information rows and numbered rows: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Supplies the looks of the dealer fields, the information rows and the ten numbered rows, again
// as constants passed to `servicestyle::apply`. Two kinds of `SMember` occur: one refers to a row
// table, the other carries just a caption and an empty table. Each style function picks one
// `SMember` and forwards the widget with it. `valueRowStyles` lists the functions under their
// names, so a style can be reached by direct call or through that list.
constexpr SRow kStyleFieldDealerFirstNameRows[] = {clause(0),
                                                   frame(4),
                                                   fill(192, 192, 192),
                                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
                                                   back("DEALERFIRSTNAME", at(kLeft, 7, kMiddle, 0, kCut), white()),
                                                   clause(2),
                                                   frame(6),
                                                   fill(128, 255, 255),
                                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
                                                   back("DEALERFIRSTNAME", at(kLeft, 15, kMiddle, 0, kCut), white())};
// The leading 0 and the three null values go with a filled row table in this file; the
// caption-only members further down start with 3 and leave the table empty.
constexpr SMember kStyleFieldDealerFirstName{0, nullptr, nullptr, nullptr, kStyleFieldDealerFirstNameRows};
// Same layout as the first-name field with another picture name. In clause 0 the picture has left
// offset 7 and the text 15; in clause 2 both have 15. The text thus keeps its place between the
// clauses and the picture moves by 8.
constexpr SRow kStyleFieldDealerLastNameRows[] = {clause(0),
                                                  frame(4),
                                                  fill(192, 192, 192),
                                                  text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
                                                  back("DEALERLASTNAME", at(kLeft, 7, kMiddle, 0, kCut), white()),
                                                  clause(2),
                                                  frame(6),
                                                  fill(128, 255, 255),
                                                  text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
                                                  back("DEALERLASTNAME", at(kLeft, 15, kMiddle, 0, kCut), white())};
constexpr SMember kStyleFieldDealerLastName{0, nullptr, nullptr, nullptr, kStyleFieldDealerLastNameRows};
// Repeats the layout of the name fields for the telephone picture. The four dealer tables share no
// common rows, so a change to offsets, fills or text colour has to be made in each of them to keep
// the fields alike.
constexpr SRow kStyleFieldDealerTelephoneNumberRows[] = {
    clause(0),
    frame(4),
    fill(192, 192, 192),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
    back("DEALERTELEPHONENUMBER", at(kLeft, 7, kMiddle, 0, kCut), white()),
    clause(2),
    frame(6),
    fill(128, 255, 255),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
    back("DEALERTELEPHONENUMBER", at(kLeft, 15, kMiddle, 0, kCut), white())};
constexpr SMember kStyleFieldDealerTelephoneNumber{0, nullptr, nullptr, nullptr, kStyleFieldDealerTelephoneNumberRows};
// The last of the four dealer tables; only the picture name sets it apart. Its `text2` rows are
// blue, (0, 0, 255), in both clauses, so the clause shows in frame, fill and picture offset but
// not in the text colour.
constexpr SRow kStyleFieldDealerMobileNumberRows[] = {
    clause(0),
    frame(4),
    fill(192, 192, 192),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
    back("DEALERMOBILENUMBER", at(kLeft, 7, kMiddle, 0, kCut), white()),
    clause(2),
    frame(6),
    fill(128, 255, 255),
    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5),
    back("DEALERMOBILENUMBER", at(kLeft, 15, kMiddle, 0, kCut), white())};
constexpr SMember kStyleFieldDealerMobileNumber{0, nullptr, nullptr, nullptr, kStyleFieldDealerMobileNumberRows};
// One clause with a line and no fill row. The caption is fixed by the `text` row in black, while
// the `text2` row, which carries no string, is blue. Both rows are given the same left offset of
// 15 and the same middle alignment.
constexpr SRow kStyleRowLanguageRows[] = {clause(0), frame(7), line(128, 128, 128),
                                          text("Language:", at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5),
                                          text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 255, 5)};
// The language row needs a table of its own, since it combines a caption with a `text2` row in
// another colour; the information rows that follow pass their caption in the `SMember` itself.
constexpr SMember kStyleRowLanguage{0, nullptr, nullptr, nullptr, kStyleRowLanguageRows};
// Caption-only form: first value 3, the caption in second place and `{}` where the others name a
// row table. With no rows here, the look of such a row is decided in `apply` and cannot be
// adjusted in this table.
constexpr SMember kStyleRowTimeSewing{3, "Time Sewing:", nullptr, nullptr, {}};
constexpr SMember kStyleRowTimeZrg{3, "Time ZRG:", nullptr, nullptr, {}};
constexpr SMember kStyleRowTimeEmbroidery{3, "Time Embroidery:", nullptr, nullptr, {}};
// The stitch rows use the same form as the time rows, so the caption is the sole difference
// between them. Another row of this kind needs one such line, a function and an entry in
// `valueRowStyles`.
constexpr SMember kStyleRowStitchesSewing{3, "Stitches Sewing:", nullptr, nullptr, {}};
constexpr SMember kStyleRowStitchesZrg{3, "Stitches ZRG:", nullptr, nullptr, {}};
constexpr SMember kStyleRowStitchesEmbroidery{3, "Stitches Embroidery:", nullptr, nullptr, {}};
// The dots are part of the caption string; nothing in this definition replaces them.
constexpr SMember kStyleRowMaintainedByOn{3, "Maintained by ... on:", nullptr, nullptr, {}};
// Pattern for all ten numbered rows. In clause 0 the number and the `text2` row both have left
// offset 7; in clause 2 the number stays at 7 and `text2` gets 15. The fill goes from yellow,
// (255, 255, 0), to (128, 255, 255), and the frame from 4 to 6.
constexpr SRow kStyleRow1Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("1:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("1:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow1{0, nullptr, nullptr, nullptr, kStyleRow1Rows};
// The number is a literal that occurs twice, once in each clause. Both have to agree, or the row
// would change its number along with its clause.
constexpr SRow kStyleRow2Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("2:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("2:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow2{0, nullptr, nullptr, nullptr, kStyleRow2Rows};
// Traced for this row: clause 0 gives frame 4, yellow fill, "3:" at 7 and `text2` at 7; clause 2
// gives frame 6, fill (128, 255, 255), "3:" at 7 and `text2` at 15.
constexpr SRow kStyleRow3Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("3:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("3:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow3{0, nullptr, nullptr, nullptr, kStyleRow3Rows};
// Unlike the dealer fields, where the picture changes its offset between the clauses, the numbered
// rows move the `text2` row and leave the caption in place.
constexpr SRow kStyleRow4Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("4:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("4:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow4{0, nullptr, nullptr, nullptr, kStyleRow4Rows};
// Text is black, (0, 0, 0), in both clauses of the numbered rows, for the number as well as for
// `text2`.
constexpr SRow kStyleRow5Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("5:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("5:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow5{0, nullptr, nullptr, nullptr, kStyleRow5Rows};
// The order of rows inside a clause is the same in each numbered table: frame, fill, number, then
// `text2`. Keep it when editing, so that the ten tables stay comparable line by line.
constexpr SRow kStyleRow6Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("6:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("6:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow6{0, nullptr, nullptr, nullptr, kStyleRow6Rows};
constexpr SRow kStyleRow7Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("7:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("7:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow7{0, nullptr, nullptr, nullptr, kStyleRow7Rows};
// The tables are written out one by one, with no shared template, so a new colour or offset for
// the numbered rows means twenty clauses to edit, two in each of ten tables.
constexpr SRow kStyleRow8Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("8:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("8:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow8{0, nullptr, nullptr, nullptr, kStyleRow8Rows};
constexpr SRow kStyleRow9Rows[] = {clause(0),
                                   frame(4),
                                   fill(255, 255, 0),
                                   text("9:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   clause(2),
                                   frame(6),
                                   fill(128, 255, 255),
                                   text("9:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                   text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
constexpr SMember kStyleRow9{0, nullptr, nullptr, nullptr, kStyleRow9Rows};
// The two-digit caption "10:" gets the same offsets as the one-digit ones, 7 for the number and 7
// or 15 for `text2`; nothing is widened for the extra digit.
constexpr SRow kStyleRow10Rows[] = {clause(0),
                                    frame(4),
                                    fill(255, 255, 0),
                                    text("10:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                    text2(at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                    clause(2),
                                    frame(6),
                                    fill(128, 255, 255),
                                    text("10:", at(kLeft, 7, kMiddle, 0, kCut), 0, 0, 0, 5),
                                    text2(at(kLeft, 15, kMiddle, 0, kCut), 0, 0, 0, 5)};
// Last of the file-local constants. The unnamed namespace gives them internal linkage, so their
// names cannot clash with tables in other source files.
constexpr SMember kStyleRow10{0, nullptr, nullptr, nullptr, kStyleRow10Rows};

}  // namespace
}  // namespace servicestyle

// Forwards the pointer to `apply` as received, without testing it here, and returns nothing; the
// same holds for the other style functions below.
void styleFieldDealerFirstName(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleFieldDealerFirstName);
}

void styleFieldDealerLastName(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleFieldDealerLastName);
}

void styleFieldDealerTelephoneNumber(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleFieldDealerTelephoneNumber);
}

void styleFieldDealerMobileNumber(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleFieldDealerMobileNumber);
}

// Goes through the same `apply` call as the caption-only rows, although its `SMember` has a row
// table: the difference lies in the data, not in the functions.
void styleRowLanguage(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowLanguage);
}

// The caption is not passed as an argument: it travels inside the `SMember`, so this call looks
// just like one for a style with a row table.
void styleRowTimeSewing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowTimeSewing);
}

void styleRowTimeZrg(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowTimeZrg);
}

void styleRowTimeEmbroidery(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowTimeEmbroidery);
}

void styleRowStitchesSewing(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowStitchesSewing);
}

void styleRowStitchesZrg(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowStitchesZrg);
}

void styleRowStitchesEmbroidery(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowStitchesEmbroidery);
}

void styleRowMaintainedByOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRowMaintainedByOn);
}

// The row number is fixed by the function chosen, not worked out from the widget. A widget given
// `styleRow1` gets "1:" wherever it stands in a list.
void styleRow1(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow1);
}

void styleRow2(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow2);
}

void styleRow3(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow3);
}

void styleRow4(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow4);
}

void styleRow5(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow5);
}

void styleRow6(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow6);
}

void styleRow7(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow7);
}

void styleRow8(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow8);
}

void styleRow9(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow9);
}

// The numbered styles end at 10. An eleventh row would need its own table, `SMember`, function and
// list entry.
void styleRow10(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleRow10);
}

namespace servicestyle {

// Counterpart of `valueControlStyles` for this group, with 22 entries. It yields a read-only view,
// so callers can search the list but not add to it or change it.
std::span<const SEntry> valueRowStyles()
{
    // The unqualified function names are found in the enclosing `UIM43` namespace. A function of
    // the same name declared inside `servicestyle` would hide the intended one. The array is a
    // compile-time constant, so the first call has nothing to build.
    static constexpr SEntry kEntries[] = {
        {"styleFieldDealerFirstName", &styleFieldDealerFirstName},
        {"styleFieldDealerLastName", &styleFieldDealerLastName},
        {"styleFieldDealerTelephoneNumber", &styleFieldDealerTelephoneNumber},
        {"styleFieldDealerMobileNumber", &styleFieldDealerMobileNumber},
        {"styleRowLanguage", &styleRowLanguage},
        {"styleRowTimeSewing", &styleRowTimeSewing},
        {"styleRowTimeZrg", &styleRowTimeZrg},
        {"styleRowTimeEmbroidery", &styleRowTimeEmbroidery},
        {"styleRowStitchesSewing", &styleRowStitchesSewing},
        {"styleRowStitchesZrg", &styleRowStitchesZrg},
        {"styleRowStitchesEmbroidery", &styleRowStitchesEmbroidery},
        {"styleRowMaintainedByOn", &styleRowMaintainedByOn},
        {"styleRow1", &styleRow1},
        {"styleRow2", &styleRow2},
        {"styleRow3", &styleRow3},
        {"styleRow4", &styleRow4},
        {"styleRow5", &styleRow5},
        {"styleRow6", &styleRow6},
        {"styleRow7", &styleRow7},
        {"styleRow8", &styleRow8},
        {"styleRow9", &styleRow9},
        {"styleRow10", &styleRow10},
    };
    // The array converts to a span over static storage, so the caller may keep the result for as
    // long as the program runs and has nothing to free.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
