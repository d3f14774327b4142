/*
 * Exposes the embroidery look table and its name table as read-only spans, and applies single
 * looks to widgets by fixed table position. A numbered function passes its widget and one element
 * of embroiderylooks::kLooks to applyLook, using an index one below the number in its name. One
 * slot, index 258, is reached through a descriptive name instead of a number. Because the
 * positions are written as literals, the order of the rows in kLooks is part of the contract:
 * moving a row changes what existing functions apply. No state is kept between calls, and the
 * functions can be called in any order.
 */
#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UIM43/embroidery/EmbroideryLookTable.h"
#include "UIM43/shared/LookRecords.h"

#include <stdexcept>
#include <string_view>

namespace UIM43 {

// Returns a view, not a copy: the span refers to the storage of kLooks and owns nothing. Positions
// in it are the same ones the functions below use, so element 0 is the look applied by ebyStyle001
// and element 277 the one applied by ebyStyle278.
std::span<const SLook> embroideryLooks()
{
    // The table converts implicitly to a span that carries its length. Adding rows to kLooks
    // therefore changes the size callers see without an edit here, and callers should loop over
    // the span's size instead of a fixed count.
    return embroiderylooks::kLooks;
}

// View of the alias records, which are kept in a table separate from the looks. Nothing here links
// a position in this span to the same position in embroideryLooks(), so an index from one must not
// be used in the other.
std::span<const SLookAlias> embroideryLookNames()
{
    // The element type is const, so callers can read the aliases through the span but cannot
    // change them.
    return embroiderylooks::kNames;
}

// Start of the numbered series. Names count from 1 and the table from 0, so the index is the
// number minus one: 001 gives 1 - 1 = 0.
void ebyStyle001(UIF::CUIFWidget* widget)
{
    // The element is picked directly by position, with no string lookup on the way. The widget
    // pointer goes on to applyLook as it came in, without a null test at this point.
    applyLook(widget, embroiderylooks::kLooks[0]);
}

void ebyStyle002(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[1]);
}

void ebyStyle003(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[2]);
}

void ebyStyle004(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[3]);
}

void ebyStyle005(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[4]);
}

void ebyStyle006(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[5]);
}

void ebyStyle007(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[6]);
}

void ebyStyle008(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[7]);
}

void ebyStyle009(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[8]);
}

// The zero padding belongs to the function name only. The index must stay an unpadded decimal,
// because a leading zero makes a C++ literal octal: 010 would mean 8, not 10.
void ebyStyle010(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[9]);
}

void ebyStyle011(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[10]);
}

void ebyStyle012(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[11]);
}

void ebyStyle013(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[12]);
}

void ebyStyle014(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[13]);
}

void ebyStyle015(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[14]);
}

void ebyStyle016(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[15]);
}

void ebyStyle017(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[16]);
}

void ebyStyle018(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[17]);
}

void ebyStyle019(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[18]);
}

// The position is the identity of a look here. Even if two rows had equal contents, merging them
// would remove a slot and shift the rows behind it.
void ebyStyle020(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[19]);
}

void ebyStyle021(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[20]);
}

void ebyStyle022(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[21]);
}

void ebyStyle023(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[22]);
}

void ebyStyle024(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[23]);
}

void ebyStyle025(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[24]);
}

void ebyStyle026(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[25]);
}

void ebyStyle027(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[26]);
}

void ebyStyle028(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[27]);
}

void ebyStyle029(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[28]);
}

// To go from a row back to its function, add one: the row at index 29 is applied by ebyStyle030.
void ebyStyle030(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[29]);
}

void ebyStyle031(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[30]);
}

void ebyStyle032(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[31]);
}

void ebyStyle033(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[32]);
}

void ebyStyle034(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[33]);
}

void ebyStyle035(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[34]);
}

void ebyStyle036(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[35]);
}

void ebyStyle037(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[36]);
}

void ebyStyle038(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[37]);
}

void ebyStyle039(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[38]);
}

// The choice of look rests entirely on which function is called. There is no parameter or stored
// setting that could redirect it, so repeated calls pass the same table slot.
void ebyStyle040(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[39]);
}

void ebyStyle041(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[40]);
}

void ebyStyle042(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[41]);
}

void ebyStyle043(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[42]);
}

void ebyStyle044(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[43]);
}

void ebyStyle045(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[44]);
}

void ebyStyle046(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[45]);
}

void ebyStyle047(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[46]);
}

void ebyStyle048(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[47]);
}

void ebyStyle049(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[48]);
}

// Shows what inserting a row does. With a new row placed at index 49, this function would apply
// the new row, and the look it applied before would move to index 50 and be applied by
// ebyStyle051. The functions after it would shift in the same way, while those up to ebyStyle049
// would keep their looks.
void ebyStyle050(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[49]);
}

void ebyStyle051(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[50]);
}

void ebyStyle052(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[51]);
}

void ebyStyle053(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[52]);
}

void ebyStyle054(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[53]);
}

void ebyStyle055(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[54]);
}

void ebyStyle056(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[55]);
}

void ebyStyle057(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[56]);
}

void ebyStyle058(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[57]);
}

void ebyStyle059(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[58]);
}

void ebyStyle060(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[59]);
}

void ebyStyle061(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[60]);
}

void ebyStyle062(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[61]);
}

void ebyStyle063(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[62]);
}

void ebyStyle064(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[63]);
}

void ebyStyle065(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[64]);
}

void ebyStyle066(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[65]);
}

void ebyStyle067(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[66]);
}

void ebyStyle068(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[67]);
}

void ebyStyle069(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[68]);
}

// Swapping the rows at 69 and 70 would exchange the looks of this function and ebyStyle071. Both
// would still compile, since the compiler sees only valid indexes.
void ebyStyle070(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[69]);
}

void ebyStyle071(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[70]);
}

void ebyStyle072(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[71]);
}

void ebyStyle073(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[72]);
}

void ebyStyle074(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[73]);
}

void ebyStyle075(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[74]);
}

void ebyStyle076(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[75]);
}

void ebyStyle077(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[76]);
}

void ebyStyle078(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[77]);
}

void ebyStyle079(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[78]);
}

void ebyStyle080(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[79]);
}

void ebyStyle081(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[80]);
}

void ebyStyle082(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[81]);
}

void ebyStyle083(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[82]);
}

void ebyStyle084(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[83]);
}

void ebyStyle085(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[84]);
}

void ebyStyle086(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[85]);
}

void ebyStyle087(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[86]);
}

void ebyStyle088(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[87]);
}

void ebyStyle089(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[88]);
}

// Editing the row at index 89 reaches beyond this function: code that reads element 89 of
// embroideryLooks() sees the same change.
void ebyStyle090(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[89]);
}

void ebyStyle091(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[90]);
}

void ebyStyle092(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[91]);
}

void ebyStyle093(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[92]);
}

void ebyStyle094(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[93]);
}

void ebyStyle095(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[94]);
}

void ebyStyle096(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[95]);
}

void ebyStyle097(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[96]);
}

void ebyStyle098(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[97]);
}

void ebyStyle099(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[98]);
}

// The number has three digits but the index still has two: 100 - 1 = 99.
void ebyStyle100(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[99]);
}

// First three-digit index. Here the index, 100, equals the number in the previous function's name,
// so comparing an index with the wrong neighbour can make a correct pair look wrong.
void ebyStyle101(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[100]);
}

void ebyStyle102(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[101]);
}

void ebyStyle103(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[102]);
}

void ebyStyle104(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[103]);
}

void ebyStyle105(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[104]);
}

void ebyStyle106(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[105]);
}

void ebyStyle107(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[106]);
}

void ebyStyle108(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[107]);
}

void ebyStyle109(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[108]);
}

void ebyStyle110(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[109]);
}

void ebyStyle111(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[110]);
}

void ebyStyle112(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[111]);
}

void ebyStyle113(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[112]);
}

void ebyStyle114(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[113]);
}

void ebyStyle115(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[114]);
}

void ebyStyle116(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[115]);
}

void ebyStyle117(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[116]);
}

void ebyStyle118(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[117]);
}

void ebyStyle119(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[118]);
}

// Shows what removing a row does. With the row at index 119 deleted, this function would apply the
// look that ebyStyle121 had before, and the later functions would move up by one as well. The
// highest index used below would then need a row that the shortened table may no longer have.
void ebyStyle120(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[119]);
}

void ebyStyle121(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[120]);
}

void ebyStyle122(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[121]);
}

void ebyStyle123(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[122]);
}

void ebyStyle124(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[123]);
}

void ebyStyle125(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[124]);
}

void ebyStyle126(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[125]);
}

void ebyStyle127(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[126]);
}

void ebyStyle128(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[127]);
}

void ebyStyle129(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[128]);
}

void ebyStyle130(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[129]);
}

void ebyStyle131(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[130]);
}

void ebyStyle132(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[131]);
}

void ebyStyle133(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[132]);
}

void ebyStyle134(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[133]);
}

void ebyStyle135(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[134]);
}

void ebyStyle136(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[135]);
}

void ebyStyle137(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[136]);
}

void ebyStyle138(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[137]);
}

void ebyStyle139(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[138]);
}

void ebyStyle140(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[139]);
}

void ebyStyle141(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[140]);
}

void ebyStyle142(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[141]);
}

void ebyStyle143(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[142]);
}

void ebyStyle144(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[143]);
}

void ebyStyle145(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[144]);
}

void ebyStyle146(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[145]);
}

void ebyStyle147(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[146]);
}

void ebyStyle148(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[147]);
}

void ebyStyle149(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[148]);
}

// Returns nothing, and whatever applyLook might return is dropped, so a caller gets no result
// value telling it whether the look took effect.
void ebyStyle150(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[149]);
}

void ebyStyle151(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[150]);
}

void ebyStyle152(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[151]);
}

void ebyStyle153(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[152]);
}

void ebyStyle154(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[153]);
}

void ebyStyle155(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[154]);
}

void ebyStyle156(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[155]);
}

void ebyStyle157(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[156]);
}

void ebyStyle158(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[157]);
}

void ebyStyle159(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[158]);
}

void ebyStyle160(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[159]);
}

void ebyStyle161(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[160]);
}

void ebyStyle162(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[161]);
}

void ebyStyle163(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[162]);
}

void ebyStyle164(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[163]);
}

void ebyStyle165(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[164]);
}

void ebyStyle166(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[165]);
}

void ebyStyle167(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[166]);
}

void ebyStyle168(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[167]);
}

void ebyStyle169(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[168]);
}

void ebyStyle170(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[169]);
}

void ebyStyle171(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[170]);
}

void ebyStyle172(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[171]);
}

void ebyStyle173(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[172]);
}

void ebyStyle174(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[173]);
}

void ebyStyle175(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[174]);
}

void ebyStyle176(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[175]);
}

void ebyStyle177(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[176]);
}

void ebyStyle178(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[177]);
}

void ebyStyle179(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[178]);
}

// Has external linkage within UIM43. A second definition with the same name and parameter in
// another source file would clash with this one, so a new function needs a number or name not yet
// taken.
void ebyStyle180(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[179]);
}

void ebyStyle181(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[180]);
}

void ebyStyle182(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[181]);
}

void ebyStyle183(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[182]);
}

void ebyStyle184(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[183]);
}

void ebyStyle185(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[184]);
}

void ebyStyle186(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[185]);
}

void ebyStyle187(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[186]);
}

void ebyStyle188(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[187]);
}

void ebyStyle189(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[188]);
}

void ebyStyle190(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[189]);
}

void ebyStyle191(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[190]);
}

void ebyStyle192(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[191]);
}

void ebyStyle193(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[192]);
}

void ebyStyle194(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[193]);
}

void ebyStyle195(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[194]);
}

void ebyStyle196(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[195]);
}

void ebyStyle197(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[196]);
}

void ebyStyle198(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[197]);
}

void ebyStyle199(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[198]);
}

// The same rule holds across the hundreds: 200 - 1 = 199, and the next function starts at index
// 200.
void ebyStyle200(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[199]);
}

void ebyStyle201(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[200]);
}

void ebyStyle202(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[201]);
}

void ebyStyle203(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[202]);
}

void ebyStyle204(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[203]);
}

void ebyStyle205(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[204]);
}

void ebyStyle206(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[205]);
}

void ebyStyle207(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[206]);
}

void ebyStyle208(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[207]);
}

void ebyStyle209(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[208]);
}

// These functions share one signature, void taking a UIF::CUIFWidget pointer, so their addresses
// fit a single function pointer type. Adding a parameter to one of them would stop it from being
// used interchangeably with the others.
void ebyStyle210(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[209]);
}

void ebyStyle211(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[210]);
}

void ebyStyle212(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[211]);
}

void ebyStyle213(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[212]);
}

void ebyStyle214(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[213]);
}

void ebyStyle215(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[214]);
}

void ebyStyle216(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[215]);
}

void ebyStyle217(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[216]);
}

void ebyStyle218(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[217]);
}

void ebyStyle219(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[218]);
}

void ebyStyle220(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[219]);
}

void ebyStyle221(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[220]);
}

void ebyStyle222(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[221]);
}

void ebyStyle223(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[222]);
}

void ebyStyle224(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[223]);
}

void ebyStyle225(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[224]);
}

void ebyStyle226(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[225]);
}

void ebyStyle227(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[226]);
}

void ebyStyle228(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[227]);
}

void ebyStyle229(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[228]);
}

// A new look is least disruptive as a new last row, because the existing indexes, such as 229
// here, then keep pointing at the same rows.
void ebyStyle230(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[229]);
}

void ebyStyle231(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[230]);
}

void ebyStyle232(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[231]);
}

void ebyStyle233(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[232]);
}

void ebyStyle234(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[233]);
}

void ebyStyle235(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[234]);
}

void ebyStyle236(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[235]);
}

void ebyStyle237(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[236]);
}

void ebyStyle238(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[237]);
}

void ebyStyle239(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[238]);
}

void ebyStyle240(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[239]);
}

void ebyStyle241(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[240]);
}

void ebyStyle242(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[241]);
}

void ebyStyle243(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[242]);
}

void ebyStyle244(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[243]);
}

void ebyStyle245(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[244]);
}

void ebyStyle246(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[245]);
}

void ebyStyle247(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[246]);
}

void ebyStyle248(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[247]);
}

void ebyStyle249(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[248]);
}

// When checking a row against its function, count from zero: this is the 250th row of the table
// although its index reads 249.
void ebyStyle250(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[249]);
}

void ebyStyle251(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[250]);
}

void ebyStyle252(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[251]);
}

void ebyStyle253(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[252]);
}

void ebyStyle254(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[253]);
}

void ebyStyle255(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[254]);
}

void ebyStyle256(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[255]);
}

void ebyStyle257(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[256]);
}

// Last number before the break in the series. The next slot, 258, is taken by a function with a
// descriptive name.
void ebyStyle258(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[257]);
}

// Fills the place that ebyStyle259 would have by the numbering rule: 259 - 1 = 258. There is no
// function with that number in this file, so the gap between ebyStyle258 and ebyStyle260 is
// covered by this name and no table row is skipped.
void styleWhiteFillThreeStates(UIF::CUIFWidget* widget)
{
    // Although the name is descriptive, the look is still fetched by position, unlike the styleEby
    // functions in EmbroideryLookFunctions4.cpp, which go through embroiderylooks::named. Moving
    // the row therefore affects this function just as it does the numbered ones.
    applyLook(widget, embroiderylooks::kLooks[258]);
}

// The numbering continues as if 259 had been used, which keeps the offset at one: 260 - 1 = 259.
// Renumbering from here to close the gap would make names and indexes disagree by a different
// amount than in the rest of the series.
void ebyStyle260(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[259]);
}

void ebyStyle261(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[260]);
}

void ebyStyle262(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[261]);
}

void ebyStyle263(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[262]);
}

void ebyStyle264(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[263]);
}

void ebyStyle265(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[264]);
}

void ebyStyle266(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[265]);
}

void ebyStyle267(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[266]);
}

void ebyStyle268(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[267]);
}

void ebyStyle269(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[268]);
}

// The slot with the descriptive name does not disturb the count: 270 still maps to 269.
void ebyStyle270(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[269]);
}

void ebyStyle271(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[270]);
}

void ebyStyle272(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[271]);
}

void ebyStyle273(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[272]);
}

void ebyStyle274(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[273]);
}

void ebyStyle275(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[274]);
}

void ebyStyle276(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[275]);
}

void ebyStyle277(UIF::CUIFWidget* widget)
{
    applyLook(widget, embroiderylooks::kLooks[276]);
}

// End of the series and the highest position used: 278 - 1 = 277. Following the same pattern, a
// further look would go into a new row at index 278 with a function numbered 279.
void ebyStyle278(UIF::CUIFWidget* widget)
{
    // This index sets the smallest table size the functions can work with: kLooks must hold at
    // least 278 rows. The literals do not follow the table's size, so shortening the table also
    // means removing the functions whose rows are gone.
    applyLook(widget, embroiderylooks::kLooks[277]);
}

}  // namespace UIM43
