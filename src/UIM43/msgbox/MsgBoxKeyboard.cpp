/*
 * Holds the keys, pages and modes of the two text-entry keyboards as constants and hands each
 * keyboard out as one span. The tables are stacked from the bottom up: key arrays come first,
 * pages point at them, modes point at the pages, and `latinModes` and `cyrillicModes` expose the
 * top level. Each level is a span over a static array, so its count follows the array and nothing
 * is built or allocated at run time. A key's place comes from its column and row, while its
 * `order` settles when it is created and, on the Latin pages, which line a failed check reports.
 */
#include "UIM43/msgbox/MsgBoxKeyboard.h"

namespace UIM43::keyboard {
namespace {

// The keys in row order as the pages show them, left to right: label,
// column, row, creation order.
// Capitals, page 1.
constexpr SKey kCapitals1[] = {
    {"A", 0, 0, 0},  {"B", 1, 0, 1},  {"C", 2, 0, 2},  {"D", 3, 0, 3},  {"E", 4, 0, 4},  {"F", 5, 0, 5},
    {"G", 6, 0, 6},  {"H", 7, 0, 7},  {"I", 8, 0, 8},  {"J", 0, 1, 11}, {"K", 1, 1, 12}, {"L", 2, 1, 14},
    {"M", 3, 1, 13}, {"N", 4, 1, 15}, {"O", 5, 1, 16}, {"P", 6, 1, 17}, {"Q", 7, 1, 9},  {"R", 8, 1, 18},
    {"S", 0, 2, 19}, {"T", 1, 2, 20}, {"U", 2, 2, 21}, {"V", 3, 2, 22}, {"W", 4, 2, 23}, {"X", 5, 2, 24},
    {"Y", 6, 2, 10}, {"Z", 7, 2, 25},
};
// Capitals, page 2.
constexpr SKey kCapitals2[] = {
    {"\xC4", 0, 0, 0},  {"\xC0", 1, 0, 1},  {"\xC1", 2, 0, 2},  {"\xC2", 3, 0, 3},  {"\xC3", 4, 0, 4},
    {"\xC5", 5, 0, 5},  {"\xC6", 6, 0, 6},  {"\xC7", 7, 0, 7},  {"\xD0", 8, 0, 8},  {"\xCB", 0, 1, 11},
    {"\xC8", 1, 1, 12}, {"\xC9", 2, 1, 13}, {"\xCA", 3, 1, 14}, {"\xCF", 4, 1, 15}, {"\xCC", 5, 1, 16},
    {"\xCD", 6, 1, 17}, {"\xCE", 7, 1, 9},  {"\xD1", 8, 1, 18}, {"\xD6", 0, 2, 19}, {"\xD2", 1, 2, 20},
    {"\xD3", 2, 2, 21}, {"\xD4", 3, 2, 22}, {"\xD5", 4, 2, 23}, {"\xD8", 5, 2, 24}, {"\xDC", 6, 2, 10},
    {"\xD9", 7, 2, 25}, {"\xDA", 8, 2, 26}, {"\xDB", 0, 3, 27}, {"\xDD", 1, 3, 28}, {"\xDE", 2, 3, 29},
};
// Small letters, page 1.
constexpr SKey kSmall1[] = {
    {"a", 0, 0, 0},  {"b", 1, 0, 1},  {"c", 2, 0, 2},  {"d", 3, 0, 3},  {"e", 4, 0, 4},  {"f", 5, 0, 5},
    {"g", 6, 0, 6},  {"h", 7, 0, 7},  {"i", 8, 0, 8},  {"j", 0, 1, 11}, {"k", 1, 1, 12}, {"l", 2, 1, 14},
    {"m", 3, 1, 13}, {"n", 4, 1, 15}, {"o", 5, 1, 16}, {"p", 6, 1, 17}, {"q", 7, 1, 9},  {"r", 8, 1, 18},
    {"s", 0, 2, 19}, {"t", 1, 2, 20}, {"u", 2, 2, 21}, {"v", 3, 2, 22}, {"w", 4, 2, 23}, {"x", 5, 2, 24},
    {"y", 6, 2, 10}, {"z", 7, 2, 25},
};
// Small letters, page 2.
constexpr SKey kSmall2[] = {
    {"\xE4", 0, 0, 0},  {"\xE0", 1, 0, 1},  {"\xE1", 2, 0, 2},  {"\xE2", 3, 0, 3},  {"\xE3", 4, 0, 4},
    {"\xE5", 5, 0, 5},  {"\xE6", 6, 0, 6},  {"\xE7", 7, 0, 7},  {"\xF0", 8, 0, 8},  {"\xEB", 0, 1, 11},
    {"\xE8", 1, 1, 12}, {"\xE9", 2, 1, 13}, {"\xEA", 3, 1, 14}, {"\xEF", 4, 1, 15}, {"\xEC", 5, 1, 16},
    {"\xED", 6, 1, 17}, {"\xEE", 7, 1, 9},  {"\xF1", 8, 1, 18}, {"\xF6", 0, 2, 19}, {"\xF2", 1, 2, 20},
    {"\xF3", 2, 2, 21}, {"\xF4", 3, 2, 22}, {"\xF5", 4, 2, 23}, {"\xF8", 5, 2, 24}, {"\xFC", 6, 2, 10},
    {"\xF9", 7, 2, 25}, {"\xFA", 8, 2, 26}, {"\xFB", 0, 3, 27}, {"\xFD", 1, 3, 28}, {"\xFE", 2, 3, 29},
};
// Digits and currency signs.
constexpr SKey kDigits[] = {
    {"1", 0, 0, 0},     {"2", 1, 0, 1},        {"3", 2, 0, 2},     {"4", 3, 0, 3},     {"5", 4, 0, 4},
    {"6", 5, 0, 5},     {"7", 6, 0, 6},        {"8", 7, 0, 7},     {"9", 8, 0, 8},     {"0", 0, 1, 11},
    {"$", 1, 1, 12},    {"&#8364;", 2, 1, 14}, {"\xA3", 3, 1, 13}, {"\xA5", 4, 1, 15}, {"\xFF", 5, 1, 16},
    {"\xA2", 6, 1, 17}, {"%", 7, 1, 9},        {"=", 8, 1, 18},    {"+", 0, 2, 19},    {"-", 1, 2, 20},
    {":", 2, 2, 21},    {"*", 3, 2, 22},       {".", 4, 2, 23},    {",", 5, 2, 24},    {";", 6, 2, 10},
    {"_", 7, 2, 25},    {"/", 8, 2, 26},       {"\\", 0, 3, 27},
};
// Signs.
constexpr SKey kSigns[] = {
    {"@", 0, 0, 0},  {"&", 1, 0, 1},    {"#", 2, 0, 2},    {"?", 3, 0, 3}, {"!", 4, 0, 4},  {"'", 5, 0, 5},
    {"\"", 6, 0, 6}, {"\xA1", 7, 0, 7}, {"\xBF", 0, 1, 8}, {"(", 1, 1, 9}, {")", 2, 1, 10},
};

// The first lines must stay far enough apart for each Latin key to report lines of its own. "L"
// has order 14, so its checks report 51 + 11 * 14 = 205, then 207 and 208. The last key, "Z" with
// order 25, ends at 326 + 3 = 329, below the 356 where page 2 starts. Orders up to 27 still fit
// (348 + 3 = 351); order 28 would start at 359, inside page 2's range. The indicator is plain
// text, so a third page means editing each "/ 2" by hand.
constexpr SPage kCapitalPages[] = {
    {kCapitals1, "1 / 2", EBottom::kIndicatorLast, 51},
    {kCapitals2, "2 / 2", EBottom::kIndicatorBeforeNext, 356},
};
// Each small letter has the column, row and order of its capital, so switching between these two
// modes on the same page leaves the letters where they were. On page 2 the small letter's byte is
// the capital's plus 0x20, as in 0xC4 and 0xE4. The two keys of a pair still report different
// lines: "A" 51, "a" 715.
constexpr SPage kSmallPages[] = {
    {kSmall1, "1 / 2", EBottom::kIndicatorLast, 715},
    {kSmall2, "2 / 2", EBottom::kIndicatorBeforeNext, 1020},
};
// Orders here run from 0 to 27, so the last key, the backslash, reports 1378 + 11 * 27 = 1675 and
// its later checks stay below the 1714 of the signs page.
constexpr SPage kDigitPages[] = {{kDigits, "1 / 1", EBottom::kIndicatorLast, 1378}};
constexpr SPage kSignPages[] = {{kSigns, "1 / 1", EBottom::kIndicatorLast, 1714}};

// The three names are matched by position: normal, disabled, pressed. All are plain strings, so a
// swapped pair still compiles and only shows as a wrong picture.
constexpr SModeKeyPictures kUpper{"BUTTONPANELKEYBOARDUPPERNORMAL", "BUTTONPANELKEYBOARDUPPERDISABLED",
                                  "BUTTONPANELKEYBOARDUPPERPRESSED"};
constexpr SModeKeyPictures kLower{"BUTTONPANELKEYBOARDLOWERNORMAL", "BUTTONPANELKEYBOARDLOWERDISABLED",
                                  "BUTTONPANELKEYBOARDLOWERPRESSED"};
// Shared by both keyboards, as is `kSpecial`; a change to either set alters the mode key on the
// Latin and the Cyrillic card alike.
constexpr SModeKeyPictures kNumbers{"BUTTONPANELKEYBOARDNUMNORMAL", "BUTTONPANELKEYBOARDNUMDISABLED",
                                    "BUTTONPANELKEYBOARDNUMPRESSED"};
constexpr SModeKeyPictures kSpecial{"BUTTONPANELKEYBOARDSPECIALNORMAL", "BUTTONPANELKEYBOARDSPECIALDISABLED",
                                    "BUTTONPANELKEYBOARDSPECIALPRESSED"};
// The spelling CYRIILIC is the same in all six names of the two Cyrillic sets; a search for the
// usual spelling does not find them.
constexpr SModeKeyPictures kUpperCyrillic{"BUTTONPANELKEYBOARDUPPERCYRIILICNORMAL",
                                          "BUTTONPANELKEYBOARDUPPERCYRIILICDISABLED",
                                          "BUTTONPANELKEYBOARDUPPERCYRIILICPRESSED"};
constexpr SModeKeyPictures kLowerCyrillic{"BUTTONPANELKEYBOARDLOWERCYRIILICNORMAL",
                                          "BUTTONPANELKEYBOARDLOWERCYRIILICDISABLED",
                                          "BUTTONPANELKEYBOARDLOWERCYRIILICPRESSED"};

// The position in this array is the mode's index, and each entry ties the pages to their mode
// key's pictures, so reordering moves both together. The pictures are copied in as three pointers,
// while the pages stay a view of the arrays above.
constexpr SMode kLatinModes[] = {
    {kCapitalPages, kUpper},
    {kSmallPages, kLower},
    {kDigitPages, kNumbers},
    {kSignPages, kSpecial},
};

// The Cyrillic keys, row by row as the pages show and create them: label,
// column, row, creation order. A letter's label is its "&#digits;"
// reference, a digit's or sign's the character itself.
// Cyrillic capitals, page 1 (no key for U+0429).
constexpr SKey kCyrillicCapitals1[] = {
    {"&#1040;", 0, 0, 0},  {"&#1041;", 1, 0, 1},  {"&#1042;", 2, 0, 2},  {"&#1043;", 3, 0, 3},  {"&#1044;", 4, 0, 4},
    {"&#1045;", 5, 0, 5},  {"&#1025;", 6, 0, 6},  {"&#1046;", 7, 0, 7},  {"&#1047;", 8, 0, 8},  {"&#1048;", 0, 1, 9},
    {"&#1049;", 1, 1, 10}, {"&#1050;", 2, 1, 11}, {"&#1051;", 3, 1, 12}, {"&#1052;", 4, 1, 13}, {"&#1053;", 5, 1, 14},
    {"&#1054;", 6, 1, 15}, {"&#1055;", 7, 1, 16}, {"&#1056;", 8, 1, 17}, {"&#1057;", 0, 2, 18}, {"&#1058;", 1, 2, 19},
    {"&#1059;", 2, 2, 20}, {"&#1060;", 3, 2, 21}, {"&#1061;", 4, 2, 22}, {"&#1062;", 5, 2, 23}, {"&#1063;", 6, 2, 24},
    {"&#1064;", 7, 2, 25},
};
// Cyrillic capitals, page 2.
constexpr SKey kCyrillicCapitals2[] = {
    {"&#1066;", 0, 0, 0},  {"&#1067;", 1, 0, 1},  {"&#1068;", 2, 0, 2},  {"&#1069;", 3, 0, 3},  {"&#1070;", 4, 0, 4},
    {"&#1071;", 5, 0, 5},  {"&#1030;", 0, 1, 6},  {"&#1026;", 1, 1, 7},  {"&#1032;", 2, 1, 8},  {"&#1033;", 3, 1, 9},
    {"&#1034;", 4, 1, 10}, {"&#1035;", 5, 1, 11}, {"&#1039;", 6, 1, 12}, {"&#1028;", 7, 1, 13}, {"&#1031;", 0, 2, 14},
    {"&#1038;", 1, 2, 15}, {"&#1027;", 2, 2, 16}, {"&#1029;", 3, 2, 17}, {"&#1036;", 4, 2, 18},
};
// Cyrillic small letters, page 1 (no key for U+0449).
constexpr SKey kCyrillicSmall1[] = {
    {"&#1072;", 0, 0, 0},  {"&#1073;", 1, 0, 1},  {"&#1074;", 2, 0, 2},  {"&#1075;", 3, 0, 3},  {"&#1076;", 4, 0, 4},
    {"&#1077;", 5, 0, 5},  {"&#1105;", 6, 0, 6},  {"&#1078;", 7, 0, 7},  {"&#1079;", 8, 0, 8},  {"&#1080;", 0, 1, 9},
    {"&#1081;", 1, 1, 10}, {"&#1082;", 2, 1, 11}, {"&#1083;", 3, 1, 12}, {"&#1084;", 4, 1, 13}, {"&#1085;", 5, 1, 14},
    {"&#1086;", 6, 1, 15}, {"&#1087;", 7, 1, 16}, {"&#1088;", 8, 1, 17}, {"&#1089;", 0, 2, 18}, {"&#1090;", 1, 2, 19},
    {"&#1091;", 2, 2, 20}, {"&#1092;", 3, 2, 21}, {"&#1093;", 4, 2, 22}, {"&#1094;", 5, 2, 23}, {"&#1095;", 6, 2, 24},
    {"&#1096;", 7, 2, 25},
};
// Cyrillic small letters, page 2.
constexpr SKey kCyrillicSmall2[] = {
    {"&#1098;", 0, 0, 0},  {"&#1099;", 1, 0, 1},  {"&#1100;", 2, 0, 2},  {"&#1101;", 3, 0, 3},  {"&#1102;", 4, 0, 4},
    {"&#1103;", 5, 0, 5},  {"&#1110;", 0, 1, 6},  {"&#1106;", 1, 1, 7},  {"&#1112;", 2, 1, 8},  {"&#1113;", 3, 1, 9},
    {"&#1114;", 4, 1, 10}, {"&#1115;", 5, 1, 11}, {"&#1119;", 6, 1, 12}, {"&#1108;", 7, 1, 13}, {"&#1111;", 0, 2, 14},
    {"&#1118;", 1, 2, 15}, {"&#1107;", 2, 2, 16}, {"&#1109;", 3, 2, 17}, {"&#1116;", 4, 2, 18},
};
// Digits and signs of the Cyrillic card.
constexpr SKey kCyrillicDigits[] = {
    {"1", 0, 0, 0},  {"2", 1, 0, 1},  {"3", 2, 0, 2},  {"4", 3, 0, 3},  {"5", 4, 0, 4},  {"6", 5, 0, 5},
    {"7", 6, 0, 6},  {"8", 7, 0, 7},  {"9", 8, 0, 8},  {"0", 0, 1, 9},  {"$", 1, 1, 10}, {"%", 2, 1, 11},
    {"*", 3, 1, 12}, {".", 4, 1, 13}, {",", 5, 1, 14}, {"/", 6, 1, 15},
};
// Signs of the Cyrillic card, row 1 only.
constexpr SKey kCyrillicSigns[] = {
    {"@", 0, 0, 0}, {"&", 1, 0, 1}, {"#", 2, 0, 2}, {"?", 3, 0, 3}, {"!", 4, 0, 4}, {"(", 5, 0, 5}, {")", 6, 0, 6},
};

// No key of these pages is checked, so their pages have no check lines.
constexpr SPage kCyrillicCapitalPages[] = {
    {kCyrillicCapitals1, "1 / 2", EBottom::kIndicatorLast, 0},
    {kCyrillicCapitals2, "2 / 2", EBottom::kIndicatorLast, 0},
};
// Small letters again sit where their capitals do. The references differ by 32 for capitals 1040
// to 1071 (1046 becomes 1078) and by 80 for those from 1025 to 1039 (1025 becomes 1105), so one
// fixed offset cannot derive this table from the capitals.
constexpr SPage kCyrillicSmallPages[] = {
    {kCyrillicSmall1, "1 / 2", EBottom::kIndicatorLast, 0},
    {kCyrillicSmall2, "2 / 2", EBottom::kIndicatorLast, 0},
};
// Has its own, shorter key table; a sign added to the Latin `kDigits` does not appear here.
constexpr SPage kCyrillicDigitPages[] = {{kCyrillicDigits, "1 / 1", EBottom::kIndicatorLast, 0}};
constexpr SPage kCyrillicSignPages[] = {{kCyrillicSigns, "1 / 1", EBottom::kIndicatorLast, 0}};
// Same shape and mode order as `kLatinModes`, so code that walks modes, pages and keys can take
// either table.
constexpr SMode kCyrillicModes[] = {
    {kCyrillicCapitalPages, kUpperCyrillic},
    {kCyrillicSmallPages, kLowerCyrillic},
    {kCyrillicDigitPages, kNumbers},
    {kCyrillicSignPages, kSpecial},
};

}  // namespace

// The array converts to a span of four modes without copying. It has static storage, so the span
// and the spans nested in it stay valid for the whole program, and callers may keep pointers to
// the entries and labels.
std::span<const SMode> latinModes()
{
    return kLatinModes;
}

// No field in the result says which keyboard it belongs to. The caller has to carry that itself,
// as the `latin` argument of `CUIWinMsgBox::createKeyboardPage` does, because the two kinds of key
// are created differently.
std::span<const SMode> cyrillicModes()
{
    return kCyrillicModes;
}

}  // namespace UIM43::keyboard
