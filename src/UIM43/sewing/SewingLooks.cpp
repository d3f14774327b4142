/*
 * Gives a widget one of 279 fixed looks, each a row of the table sewinglooks::kLooks. Each
 * function picks one row by a literal index and passes it with the widget to applyLook;
 * sewingLooks() hands out the same table as a span for code that wants to walk it. The functions
 * hold no state and don't call one another, so they can be called in whatever order the caller
 * likes. What ties the code together is position: the function in place N, counting from 1, uses
 * row N - 1, so the order of the table's rows matters as much as their contents.
 */
#include "UIM43/sewing/SewingLooks.h"

#include "UIM43/sewing/SewingLookTable.h"
#include "UIM43/sewing/CUIWinSewing.h"
#include "UIM43/shared/LookRecords.h"
#include "UIF/CUIFLoadableBitmapProvider.h"

namespace UIM43 {

// Exposes the whole table as a read-only view, so a caller can go through the looks by index
// without knowing the numbered functions. Position i in the span is the row that the function in
// place i + 1 applies: element 0 belongs to sewStyle001 and element 278 to sewStyle279. The length
// is that of the look table, which is separate from the count sewingLookNames() reports, since
// that one counts the entries of a name list. An index from one of the two must not be used in the
// other.
std::span<const SLook> sewingLooks()
{
    // The span is built from the table itself and carries just a pointer and a length. No row is
    // copied, so the caller sees the same rows the functions below use and has nothing to free.
    return sewinglooks::kLooks;
}

// First of the window's own style functions. The body uses no object of the window, and
// SNumberedLooks calls the numbered functions in its list by bare name from a static function,
// which works for a member only if the class declares it static. Code added here that needs window
// data would therefore break those calls. The name also has to stay in step with that list,
// because the list both calls the function and turns its name into text.
void CUIWinSewing::sewStyle001(UIF::CUIFWidget* widget)
{
    // Row 0 serves place 1, and the same step of one holds down to the last function. The widget
    // pointer goes on to applyLook as received, with no null check here, so what happens for null
    // is decided there. Editing the row's contents changes this function and what readers of the
    // span see together.
    applyLook(widget, sewinglooks::kLooks[0]);
}

void CUIWinSewing::sewStyle002(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[1]);
}

void CUIWinSewing::sewStyle003(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[2]);
}

void CUIWinSewing::sewStyle004(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[3]);
}

void CUIWinSewing::sewStyle005(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[4]);
}

void CUIWinSewing::sewStyle006(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[5]);
}

void CUIWinSewing::sewStyle007(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[6]);
}

void CUIWinSewing::sewStyle008(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[7]);
}

void CUIWinSewing::sewStyle009(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[8]);
}

// The three digits in the name are padding, and the index is written without it for a good reason:
// C++ reads a number with a leading zero as octal. Place 10 needs index 9, while an index typed as
// 010 would mean 8 and quietly select the row of sewStyle009. An index typed as 08 or 09 would not
// compile at all.
void CUIWinSewing::sewStyle010(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[9]);
}

void CUIWinSewing::sewStyle011(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[10]);
}

void CUIWinSewing::sewStyle012(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[11]);
}

void CUIWinSewing::sewStyle013(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[12]);
}

void CUIWinSewing::sewStyle014(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[13]);
}

void CUIWinSewing::sewStyle015(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[14]);
}

void CUIWinSewing::sewStyle016(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[15]);
}

void CUIWinSewing::sewStyle017(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[16]);
}

void CUIWinSewing::sewStyle018(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[17]);
}

void CUIWinSewing::sewStyle019(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[18]);
}

// A new row put into the table ahead of index 19 would leave this function compiling but applying
// the row that used to be at 18, and the functions after it would be off by one in the same way.
// New looks therefore belong at the end of the table, unless the later indexes are changed with
// them.
void CUIWinSewing::sewStyle020(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[19]);
}

void CUIWinSewing::sewStyle021(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[20]);
}

void CUIWinSewing::sewStyle022(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[21]);
}

void CUIWinSewing::sewStyle023(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[22]);
}

void CUIWinSewing::sewStyle024(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[23]);
}

void CUIWinSewing::sewStyle025(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[24]);
}

void CUIWinSewing::sewStyle026(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[25]);
}

void CUIWinSewing::sewStyle027(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[26]);
}

void CUIWinSewing::sewStyle028(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[27]);
}

void CUIWinSewing::sewStyle029(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[28]);
}

void CUIWinSewing::sewStyle030(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[29]);
}

void CUIWinSewing::sewStyle031(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[30]);
}

void CUIWinSewing::sewStyle032(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[31]);
}

void CUIWinSewing::sewStyle033(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[32]);
}

// Holds place 34, between sewStyle033 and sewStyle035, but is a free function in UIM43 and not a
// member of the window. Other code can call it from a declaration of the function alone, without
// the window class. Its name has no number, so its row can't be worked out from the name; the
// neighbours or the index in the body give it.
void styleNormalSelectedFlat(UIF::CUIFWidget* widget)
{
    // Index 33 follows from the place, 34 - 1. Moving the definition elsewhere would not change
    // the look, since the literal picks the row, but it would hide the link between place and
    // index.
    applyLook(widget, sewinglooks::kLooks[33]);
}

// Back to members of the window. The index is 34, not 33, because the free function above takes a
// place in the count like the others: 35 - 1 = 34.
void CUIWinSewing::sewStyle035(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[34]);
}

// A free function despite its numbered name, so it is called as sewStyle036 and not through
// CUIWinSewing. SNumberedLooks can still use the bare name, because lookup goes on to the
// namespace when the class and its bases have no such member. Were the window class to gain a
// member called sewStyle036, that member would hide this function inside the class and in
// SNumberedLooks, and those calls would go to the member instead.
void sewStyle036(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[35]);
}

// The class prefix on this definition matters as much as its absence on the one before. Without
// the prefix the code would still compile, but as a new free function, and calls to the declared
// member would then fail at link time for want of a body.
void CUIWinSewing::sewStyle037(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[36]);
}

void CUIWinSewing::sewStyle038(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[37]);
}

void CUIWinSewing::sewStyle039(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[38]);
}

void CUIWinSewing::sewStyle040(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[39]);
}

void CUIWinSewing::sewStyle041(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[40]);
}

void CUIWinSewing::sewStyle042(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[41]);
}

void CUIWinSewing::sewStyle043(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[42]);
}

void CUIWinSewing::sewStyle044(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[43]);
}

void CUIWinSewing::sewStyle045(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[44]);
}

void CUIWinSewing::sewStyle046(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[45]);
}

void CUIWinSewing::sewStyle047(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[46]);
}

void CUIWinSewing::sewStyle048(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[47]);
}

void CUIWinSewing::sewStyle049(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[48]);
}

void CUIWinSewing::sewStyle050(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[49]);
}

void CUIWinSewing::sewStyle051(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[50]);
}

void CUIWinSewing::sewStyle052(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[51]);
}

void CUIWinSewing::sewStyle053(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[52]);
}

void CUIWinSewing::sewStyle054(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[53]);
}

void CUIWinSewing::sewStyle055(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[54]);
}

void CUIWinSewing::sewStyle056(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[55]);
}

void CUIWinSewing::sewStyle057(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[56]);
}

void CUIWinSewing::sewStyle058(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[57]);
}

void CUIWinSewing::sewStyle059(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[58]);
}

void CUIWinSewing::sewStyle060(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[59]);
}

void CUIWinSewing::sewStyle061(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[60]);
}

void CUIWinSewing::sewStyle062(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[61]);
}

void CUIWinSewing::sewStyle063(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[62]);
}

void CUIWinSewing::sewStyle064(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[63]);
}

void CUIWinSewing::sewStyle065(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[64]);
}

void CUIWinSewing::sewStyle066(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[65]);
}

// Rows share one type, so a wrong index that is still inside the table compiles without complaint
// and shows up just as a wrong look on screen. The check to make by hand is the name against the
// index: 67 - 1 = 66.
void CUIWinSewing::sewStyle067(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[66]);
}

void CUIWinSewing::sewStyle068(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[67]);
}

void CUIWinSewing::sewStyle069(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[68]);
}

void CUIWinSewing::sewStyle070(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[69]);
}

void CUIWinSewing::sewStyle071(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[70]);
}

void CUIWinSewing::sewStyle072(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[71]);
}

void CUIWinSewing::sewStyle073(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[72]);
}

void CUIWinSewing::sewStyle074(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[73]);
}

void CUIWinSewing::sewStyle075(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[74]);
}

void CUIWinSewing::sewStyle076(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[75]);
}

void CUIWinSewing::sewStyle077(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[76]);
}

void CUIWinSewing::sewStyle078(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[77]);
}

void CUIWinSewing::sewStyle079(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[78]);
}

void CUIWinSewing::sewStyle080(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[79]);
}

void CUIWinSewing::sewStyle081(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[80]);
}

void CUIWinSewing::sewStyle082(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[81]);
}

void CUIWinSewing::sewStyle083(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[82]);
}

void CUIWinSewing::sewStyle084(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[83]);
}

void CUIWinSewing::sewStyle085(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[84]);
}

void CUIWinSewing::sewStyle086(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[85]);
}

void CUIWinSewing::sewStyle087(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[86]);
}

void CUIWinSewing::sewStyle088(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[87]);
}

void CUIWinSewing::sewStyle089(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[88]);
}

void CUIWinSewing::sewStyle090(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[89]);
}

void CUIWinSewing::sewStyle091(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[90]);
}

void CUIWinSewing::sewStyle092(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[91]);
}

void CUIWinSewing::sewStyle093(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[92]);
}

void CUIWinSewing::sewStyle094(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[93]);
}

void CUIWinSewing::sewStyle095(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[94]);
}

void CUIWinSewing::sewStyle096(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[95]);
}

void CUIWinSewing::sewStyle097(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[96]);
}

// Holds place 98 as a free function, so the members go from sewStyle097 straight to sewStyle099.
// The row it uses is shared by each caller in other windows too, so a change made to suit the
// sewing window alone would show there as well.
void styleFlatThreeStates(UIF::CUIFWidget* widget)
{
    // Place 98 gives index 97. Readers of the span find the same row at sewingLooks()[97].
    applyLook(widget, sewinglooks::kLooks[97]);
}

// The gap in the member numbers does not close up in the table: 99 - 1 = 98, with row 97 taken by
// the free function above.
void CUIWinSewing::sewStyle099(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[98]);
}

// The name has three digits here while the index still has two: place 100 is row 99. The index
// reaches three digits with the next function, which uses row 100.
void CUIWinSewing::sewStyle100(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[99]);
}

void CUIWinSewing::sewStyle101(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[100]);
}

void CUIWinSewing::sewStyle102(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[101]);
}

void CUIWinSewing::sewStyle103(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[102]);
}

void CUIWinSewing::sewStyle104(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[103]);
}

void CUIWinSewing::sewStyle105(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[104]);
}

void CUIWinSewing::sewStyle106(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[105]);
}

void CUIWinSewing::sewStyle107(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[106]);
}

void CUIWinSewing::sewStyle108(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[107]);
}

void CUIWinSewing::sewStyle109(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[108]);
}

void CUIWinSewing::sewStyle110(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[109]);
}

void CUIWinSewing::sewStyle111(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[110]);
}

void CUIWinSewing::sewStyle112(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[111]);
}

void CUIWinSewing::sewStyle113(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[112]);
}

void CUIWinSewing::sewStyle114(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[113]);
}

void CUIWinSewing::sewStyle115(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[114]);
}

void CUIWinSewing::sewStyle116(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[115]);
}

void CUIWinSewing::sewStyle117(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[116]);
}

void CUIWinSewing::sewStyle118(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[117]);
}

void CUIWinSewing::sewStyle119(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[118]);
}

void CUIWinSewing::sewStyle120(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[119]);
}

// Changing which row a function uses and changing the row itself are different edits. A new index
// here affects callers of sewStyle121 alone, whereas new contents in row 120 also reach code that
// reads the table through sewingLooks().
void CUIWinSewing::sewStyle121(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[120]);
}

void CUIWinSewing::sewStyle122(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[121]);
}

void CUIWinSewing::sewStyle123(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[122]);
}

void CUIWinSewing::sewStyle124(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[123]);
}

void CUIWinSewing::sewStyle125(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[124]);
}

void CUIWinSewing::sewStyle126(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[125]);
}

void CUIWinSewing::sewStyle127(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[126]);
}

void CUIWinSewing::sewStyle128(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[127]);
}

void CUIWinSewing::sewStyle129(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[128]);
}

void CUIWinSewing::sewStyle130(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[129]);
}

void CUIWinSewing::sewStyle131(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[130]);
}

void CUIWinSewing::sewStyle132(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[131]);
}

void CUIWinSewing::sewStyle133(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[132]);
}

void CUIWinSewing::sewStyle134(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[133]);
}

void CUIWinSewing::sewStyle135(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[134]);
}

void CUIWinSewing::sewStyle136(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[135]);
}

void CUIWinSewing::sewStyle137(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[136]);
}

void CUIWinSewing::sewStyle138(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[137]);
}

void CUIWinSewing::sewStyle139(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[138]);
}

void CUIWinSewing::sewStyle140(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[139]);
}

// If a look in the middle of the table is no longer wanted, taking out its row moves the later
// ones down by one. With a row below 140 removed, this function would apply what had been row 141,
// and sewStyle279 would ask for index 278 in a table with one row fewer. Leaving the row in place,
// or lowering the later indexes in the same change, avoids that.
void CUIWinSewing::sewStyle141(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[140]);
}

void CUIWinSewing::sewStyle142(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[141]);
}

void CUIWinSewing::sewStyle143(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[142]);
}

void CUIWinSewing::sewStyle144(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[143]);
}

void CUIWinSewing::sewStyle145(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[144]);
}

void CUIWinSewing::sewStyle146(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[145]);
}

void CUIWinSewing::sewStyle147(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[146]);
}

void CUIWinSewing::sewStyle148(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[147]);
}

void CUIWinSewing::sewStyle149(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[148]);
}

void CUIWinSewing::sewStyle150(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[149]);
}

void CUIWinSewing::sewStyle151(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[150]);
}

void CUIWinSewing::sewStyle152(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[151]);
}

void CUIWinSewing::sewStyle153(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[152]);
}

void CUIWinSewing::sewStyle154(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[153]);
}

void CUIWinSewing::sewStyle155(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[154]);
}

void CUIWinSewing::sewStyle156(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[155]);
}

void CUIWinSewing::sewStyle157(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[156]);
}

void CUIWinSewing::sewStyle158(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[157]);
}

void CUIWinSewing::sewStyle159(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[158]);
}

void CUIWinSewing::sewStyle160(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[159]);
}

// The definitions stand in number order for the reader's benefit; the compiler does not need it.
// Each body names its own row, so nothing is counted or registered while the program runs, and 161
// maps to 160 wherever the definition stands.
void CUIWinSewing::sewStyle161(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[160]);
}

void CUIWinSewing::sewStyle162(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[161]);
}

void CUIWinSewing::sewStyle163(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[162]);
}

void CUIWinSewing::sewStyle164(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[163]);
}

void CUIWinSewing::sewStyle165(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[164]);
}

void CUIWinSewing::sewStyle166(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[165]);
}

void CUIWinSewing::sewStyle167(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[166]);
}

void CUIWinSewing::sewStyle168(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[167]);
}

void CUIWinSewing::sewStyle169(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[168]);
}

void CUIWinSewing::sewStyle170(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[169]);
}

void CUIWinSewing::sewStyle171(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[170]);
}

void CUIWinSewing::sewStyle172(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[171]);
}

void CUIWinSewing::sewStyle173(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[172]);
}

void CUIWinSewing::sewStyle174(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[173]);
}

void CUIWinSewing::sewStyle175(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[174]);
}

void CUIWinSewing::sewStyle176(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[175]);
}

void CUIWinSewing::sewStyle177(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[176]);
}

void CUIWinSewing::sewStyle178(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[177]);
}

void CUIWinSewing::sewStyle179(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[178]);
}

void CUIWinSewing::sewStyle180(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[179]);
}

void CUIWinSewing::sewStyle181(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[180]);
}

void CUIWinSewing::sewStyle182(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[181]);
}

// Holds place 183 as a free function with external linkage. The names in the first column of
// VXK_SEWING_LOOK_NAMES also become free functions in UIM43 with this same signature, so that
// column can't contain styleGreyPanel: the program would then have two definitions of one
// function. The second column, which names the function to call, may contain it.
void styleGreyPanel(UIF::CUIFWidget* widget)
{
    // Place 183 gives index 182, the row between those of sewStyle182 and sewStyle184.
    applyLook(widget, sewinglooks::kLooks[182]);
}

// A single member between free functions: places 183, 185 and 186 belong to the namespace, and
// just 184 to the window. Its index is still its number less one, 183.
void CUIWinSewing::sewStyle184(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[183]);
}

// Holds place 185. Code inside the window can call it by its bare name like a member, while code
// that writes CUIWinSewing:: in front of it would look in the class and its bases and not find
// this function.
void styleWhiteSelected(UIF::CUIFWidget* widget)
{
    // Index 184 comes from place 185. The words in the function's name play no part in choosing
    // the row, so renaming the function leaves the look as it is.
    applyLook(widget, sewinglooks::kLooks[184]);
}

// Holds place 186 and follows another free function, so the member numbers skip two here, from 184
// to 187. Whatever the name suggests about the look, the contents of the row decide it; after an
// edit to the row, the name may need another look.
void styleNormalFrame7Grey(UIF::CUIFWidget* widget)
{
    // Place 186 gives index 185, directly after the row used by styleWhiteSelected.
    applyLook(widget, sewinglooks::kLooks[185]);
}

// Numbering picks up after the two free functions with 187 - 1 = 186. Taking the index from the
// last member, sewStyle184 with row 183, and adding one would give 184, which is the row of
// styleWhiteSelected.
void CUIWinSewing::sewStyle187(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[186]);
}

void CUIWinSewing::sewStyle188(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[187]);
}

void CUIWinSewing::sewStyle189(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[188]);
}

void CUIWinSewing::sewStyle190(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[189]);
}

void CUIWinSewing::sewStyle191(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[190]);
}

void CUIWinSewing::sewStyle192(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[191]);
}

void CUIWinSewing::sewStyle193(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[192]);
}

void CUIWinSewing::sewStyle194(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[193]);
}

void CUIWinSewing::sewStyle195(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[194]);
}

void CUIWinSewing::sewStyle196(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[195]);
}

void CUIWinSewing::sewStyle197(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[196]);
}

void CUIWinSewing::sewStyle198(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[197]);
}

void CUIWinSewing::sewStyle199(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[198]);
}

void CUIWinSewing::sewStyle200(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[199]);
}

void CUIWinSewing::sewStyle201(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[200]);
}

// Holds place 202 as a free function, which is why there is no member between sewStyle201 and
// sewStyle203. To make it a member would take more than a prefix here: the class would have to
// declare it, and callers outside the class would have to qualify the name.
void stylePressedTextFont5(UIF::CUIFWidget* widget)
{
    // Place 202 gives index 201. The number in the function's name is not its place and has no
    // bearing on the index.
    applyLook(widget, sewinglooks::kLooks[201]);
}

// Row 202, since 203 - 1 = 202 and row 201 went to the free function above.
void CUIWinSewing::sewStyle203(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[202]);
}

void CUIWinSewing::sewStyle204(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[203]);
}

void CUIWinSewing::sewStyle205(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[204]);
}

void CUIWinSewing::sewStyle206(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[205]);
}

void CUIWinSewing::sewStyle207(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[206]);
}

void CUIWinSewing::sewStyle208(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[207]);
}

void CUIWinSewing::sewStyle209(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[208]);
}

void CUIWinSewing::sewStyle210(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[209]);
}

void CUIWinSewing::sewStyle211(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[210]);
}

void CUIWinSewing::sewStyle212(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[211]);
}

void CUIWinSewing::sewStyle213(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[212]);
}

void CUIWinSewing::sewStyle214(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[213]);
}

void CUIWinSewing::sewStyle215(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[214]);
}

void CUIWinSewing::sewStyle216(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[215]);
}

void CUIWinSewing::sewStyle217(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[216]);
}

void CUIWinSewing::sewStyle218(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[217]);
}

void CUIWinSewing::sewStyle219(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[218]);
}

void CUIWinSewing::sewStyle220(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[219]);
}

void CUIWinSewing::sewStyle221(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[220]);
}

void CUIWinSewing::sewStyle222(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[221]);
}

void CUIWinSewing::sewStyle223(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[222]);
}

void CUIWinSewing::sewStyle224(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[223]);
}

// The second free function that keeps a numbered name, after sewStyle036. Its number does give its
// row, but the name alone doesn't tell that it lies outside the window class; the definition
// without a prefix does.
void sewStyle225(UIF::CUIFWidget* widget)
{
    // Place 225 gives index 224, by the same rule as the members on both sides.
    applyLook(widget, sewinglooks::kLooks[224]);
}

// From here to the end the functions are members again, with no more free ones in between: 226
// uses row 225, and so on to 279 with row 278.
void CUIWinSewing::sewStyle226(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[225]);
}

void CUIWinSewing::sewStyle227(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[226]);
}

void CUIWinSewing::sewStyle228(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[227]);
}

void CUIWinSewing::sewStyle229(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[228]);
}

void CUIWinSewing::sewStyle230(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[229]);
}

void CUIWinSewing::sewStyle231(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[230]);
}

void CUIWinSewing::sewStyle232(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[231]);
}

void CUIWinSewing::sewStyle233(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[232]);
}

void CUIWinSewing::sewStyle234(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[233]);
}

void CUIWinSewing::sewStyle235(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[234]);
}

void CUIWinSewing::sewStyle236(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[235]);
}

void CUIWinSewing::sewStyle237(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[236]);
}

void CUIWinSewing::sewStyle238(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[237]);
}

void CUIWinSewing::sewStyle239(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[238]);
}

void CUIWinSewing::sewStyle240(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[239]);
}

void CUIWinSewing::sewStyle241(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[240]);
}

void CUIWinSewing::sewStyle242(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[241]);
}

void CUIWinSewing::sewStyle243(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[242]);
}

void CUIWinSewing::sewStyle244(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[243]);
}

void CUIWinSewing::sewStyle245(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[244]);
}

void CUIWinSewing::sewStyle246(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[245]);
}

void CUIWinSewing::sewStyle247(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[246]);
}

void CUIWinSewing::sewStyle248(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[247]);
}

void CUIWinSewing::sewStyle249(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[248]);
}

void CUIWinSewing::sewStyle250(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[249]);
}

void CUIWinSewing::sewStyle251(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[250]);
}

void CUIWinSewing::sewStyle252(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[251]);
}

// Two rows that happen to have equal contents still need to stay two rows. Merging them would
// shorten the table and shift the rows behind them, so that a function such as this one, fixed to
// row 252, would pick up its neighbour's look.
void CUIWinSewing::sewStyle253(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[252]);
}

void CUIWinSewing::sewStyle254(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[253]);
}

void CUIWinSewing::sewStyle255(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[254]);
}

void CUIWinSewing::sewStyle256(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[255]);
}

void CUIWinSewing::sewStyle257(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[256]);
}

void CUIWinSewing::sewStyle258(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[257]);
}

void CUIWinSewing::sewStyle259(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[258]);
}

void CUIWinSewing::sewStyle260(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[259]);
}

void CUIWinSewing::sewStyle261(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[260]);
}

void CUIWinSewing::sewStyle262(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[261]);
}

void CUIWinSewing::sewStyle263(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[262]);
}

void CUIWinSewing::sewStyle264(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[263]);
}

void CUIWinSewing::sewStyle265(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[264]);
}

void CUIWinSewing::sewStyle266(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[265]);
}

void CUIWinSewing::sewStyle267(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[266]);
}

void CUIWinSewing::sewStyle268(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[267]);
}

void CUIWinSewing::sewStyle269(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[268]);
}

void CUIWinSewing::sewStyle270(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[269]);
}

void CUIWinSewing::sewStyle271(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[270]);
}

void CUIWinSewing::sewStyle272(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[271]);
}

void CUIWinSewing::sewStyle273(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[272]);
}

void CUIWinSewing::sewStyle274(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[273]);
}

void CUIWinSewing::sewStyle275(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[274]);
}

void CUIWinSewing::sewStyle276(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[275]);
}

void CUIWinSewing::sewStyle277(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[276]);
}

void CUIWinSewing::sewStyle278(UIF::CUIFWidget* widget)
{
    applyLook(widget, sewinglooks::kLooks[277]);
}

// Last place in the sequence. A further look needs a row after the current ones, a function here
// with index 279 for place 280, and a declaration in the window class or, for a free function, in
// the namespace. A readable alias also takes an entry in VXK_SEWING_LOOK_NAMES, from which the
// wrapper and its row of names are generated.
void CUIWinSewing::sewStyle279(UIF::CUIFWidget* widget)
{
    // The highest index in use, so the table must have at least 279 rows. Nothing in this function
    // compares the index with the table's size, which makes this the first place to look after the
    // table has been shortened.
    applyLook(widget, sewinglooks::kLooks[278]);
}

}  // namespace UIM43
