// The service window's style functions of its pictures and its skin-bitmap buttons: one row table per function, read by `servicestyle::apply`.
#include "UIM43/service/ServiceStyles.h"

#include "UIM43/service/ServiceStyleRows.h"

namespace UIM43 {

namespace servicestyle {
namespace {

// Gives a widget one fixed look: each style function picks a single SMember and passes it, with
// the widget, to apply. An SMember either refers through its last field to a flat table of rows,
// or leaves that field empty and carries a bitmap name beside the number 14. In a table, a clause
// row opens a group, and the rows after it, up to the next clause row, belong to that group. All
// of this data is constant, so nothing here is remembered between calls. skinStyles pairs the same
// functions with their names as strings.
constexpr SRow kStylePictureKnobStitchWidthRows[] = {
    clause(0), frame(1), back("KNOBSTITCHWIDTH", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(255, 0, 0))};
// The row array has to stand above this constant, because the last initialiser names it. Both are
// constexpr, so every row builder used in a table must be usable at compile time. The picture row
// here passes red, 255, 0, 0, to transparent(), while the other transparent() rows in these skins
// pass black, 0, 0, 0; a row copied from one to the other needs that colour checked against its
// bitmap.
constexpr SMember kStylePictureKnobStitchWidth{0, nullptr, nullptr, nullptr, kStylePictureKnobStitchWidthRows};
// Same shape as the knob picture above, but the vertical anchor differs: the knob sits at kMiddle,
// this one at kTop and the feed dog picture below at kBottom. Keep the anchor when copying one of
// these tables for a new picture.
constexpr SRow kStylePictureBalanceLightRows[] = {clause(0), frame(1),
                                                  back("BALANCELIGHT", at(kCentre, 0, kTop, 0, kNoCut), white())};
constexpr SMember kStylePictureBalanceLight{0, nullptr, nullptr, nullptr, kStylePictureBalanceLightRows};
constexpr SRow kStylePictureFeedDogUpRows[] = {clause(0), frame(1),
                                               back("FEEDDOGUP", at(kCentre, 0, kBottom, 0, kNoCut), white())};
constexpr SMember kStylePictureFeedDogUp{0, nullptr, nullptr, nullptr, kStylePictureFeedDogUpRows};
// No row table here: the number 14 and the bitmap name in the third field take its place, and the
// last field is an empty list. There are therefore no clause, frame or placement rows to edit;
// changing the picture means changing the name. The digits in the constant's name run together
// what the bitmap name separates, 12_055_01.
constexpr SMember kStylePictureIcon1205501{14, nullptr, "ICON_12_055_01NORMAL", nullptr, {}};
// The hoop pictures come in two kinds. Medor, Largon, Medium and Grandor use frame(2) with
// opaque(), while Kolos, Small and Oval use frame(1) with transparent(0, 0, 0). This bitmap name
// ends in MEDORSELECTION where the other six end in SELECTED, so the names cannot be built from
// the hoop name by one pattern.
constexpr SRow kStylePictureHoopMedorSelectionRows[] = {
    clause(0), frame(2), back("BUTTONPANELHOOPSELECTIONMEDORSELECTION", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureHoopMedorSelection{0, nullptr, nullptr, nullptr, kStylePictureHoopMedorSelectionRows};
constexpr SRow kStylePictureHoopLargonSelectedRows[] = {
    clause(0), frame(2), back("BUTTONPANELHOOPSELECTIONLARGONSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureHoopLargonSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopLargonSelectedRows};
constexpr SRow kStylePictureHoopMediumSelectedRows[] = {
    clause(0), frame(2), back("BUTTONPANELHOOPSELECTIONMEDIUMSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureHoopMediumSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopMediumSelectedRows};
constexpr SRow kStylePictureHoopGrandorSelectedRows[] = {
    clause(0), frame(2), back("BUTTONPANELHOOPSELECTIONGRANDORSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), opaque())};
constexpr SMember kStylePictureHoopGrandorSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopGrandorSelectedRows};
// First of the three hoop pictures with frame(1) and a black transparent() argument. Frame number
// and colour treatment change together between the two kinds, so a hoop moved to the other kind
// needs both rows changed.
constexpr SRow kStylePictureHoopKolosSelectedRows[] = {
    clause(0), frame(1),
    back("BUTTONPANELHOOPSELECTIONKOLOSSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0))};
constexpr SMember kStylePictureHoopKolosSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopKolosSelectedRows};
constexpr SRow kStylePictureHoopSmallSelectedRows[] = {
    clause(0), frame(1),
    back("BUTTONPANELHOOPSELECTIONSMALLSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0))};
constexpr SMember kStylePictureHoopSmallSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopSmallSelectedRows};
constexpr SRow kStylePictureHoopOvalSelectedRows[] = {
    clause(0), frame(1),
    back("BUTTONPANELHOOPSELECTIONOVALSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0))};
constexpr SMember kStylePictureHoopOvalSelected{0, nullptr, nullptr, nullptr, kStylePictureHoopOvalSelectedRows};
// The two thread breakage pictures use the form without rows, like the 12_055_01 icon. They differ
// only in the final digit of the bitmap name.
constexpr SMember kStylePictureThreadBreakage1{14, nullptr, "THREAD_BREAKAGE_1", nullptr, {}};
constexpr SMember kStylePictureThreadBreakage2{14, nullptr, "THREAD_BREAKAGE_2", nullptr, {}};
// Pattern for all eight setup icons: two groups, each with a shared button bitmap behind and the
// icon's own bitmap in front, both centred at offset 0. For icon 01, clause(0) pairs
// BUTTONSETUPNORMAL with ICON_06_054_01NORMAL, and clause(2) pairs BUTTONSETUPPRESSED with
// ICON_06_054_01ALTERNATE. The front and back bitmaps must change together, or a pressed button
// would carry the normal icon.
constexpr SRow kStyleSkinSetupIcon01Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_01NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_01ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon01{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon01Rows};
// From here to icon 08 only the two digits before NORMAL and ALTERNATE change. Each table spells
// out both names in full, so a new icon needs its number in two fore rows; icon 02, for example,
// has ICON_06_054_02NORMAL and ICON_06_054_02ALTERNATE.
constexpr SRow kStyleSkinSetupIcon02Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_02NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_02ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon02{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon02Rows};
constexpr SRow kStyleSkinSetupIcon03Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_03NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_03ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon03{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon03Rows};
constexpr SRow kStyleSkinSetupIcon04Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_04NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_04ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon04{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon04Rows};
constexpr SRow kStyleSkinSetupIcon05Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_05NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_05ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon05{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon05Rows};
constexpr SRow kStyleSkinSetupIcon06Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_06NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_06ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon06{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon06Rows};
constexpr SRow kStyleSkinSetupIcon07Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_07NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_07ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon07{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon07Rows};
// Last of the eight. The button bitmaps are repeated in each table and not shared through a
// constant, so a change to the common button look has to be made in all eight, twice in each.
constexpr SRow kStyleSkinSetupIcon08Rows[] = {
    clause(0),
    frame(1),
    back("BUTTONSETUPNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_08NORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2),
    frame(1),
    back("BUTTONSETUPPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    fore("ICON_06_054_08ALTERNATE", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinSetupIcon08{0, nullptr, nullptr, nullptr, kStyleSkinSetupIcon08Rows};
// The pressed bitmap sits under clause(6) here, not under clause(2) as in the setup icons;
// clause(2) repeats the normal bitmap. A table copied between the two families would therefore
// show the pressed look in a different group.
constexpr SRow kStyleSkinConfirmationBigRows[] = {
    clause(0), frame(1), back("BUTTONPANELCONFIRMATIONBIGNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(1), back("BUTTONPANELCONFIRMATIONBIGNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(6), frame(1), back("BUTTONPANELCONFIRMATIONBIGPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinConfirmationBig{0, nullptr, nullptr, nullptr, kStyleSkinConfirmationBigRows};
// Row for row the same as the confirmation button, with only the bitmap names changed. CANCELATION
// is spelled with one L in the bitmap names as well as in the function, so a spelling change on
// one side would leave the two out of step.
constexpr SRow kStyleSkinCancelationBigRows[] = {
    clause(0), frame(1), back("BUTTONPANELCANCELATIONBIGNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(2), frame(1), back("BUTTONPANELCANCELATIONBIGNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(6), frame(1), back("BUTTONPANELCANCELATIONBIGPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinCancelationBig{0, nullptr, nullptr, nullptr, kStyleSkinCancelationBigRows};
// The clause(4) group uses bitmaps of its own, BACK behind and I_SMALL_ALERT in front, in place of
// the close button's. BACK is anchored at kTop with kCut, whereas the close bitmaps in clause(0)
// and clause(6) are centred with kNoCut.
constexpr SRow kStyleSkinCloseRows[] = {clause(0),
                                        frame(1),
                                        back("BUTTONPANELCLOSENORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                        clause(2),
                                        frame(1),
                                        clause(4),
                                        frame(1),
                                        back("BACK", at(kCentre, 0, kTop, 0, kCut), white()),
                                        fore("I_SMALL_ALERT", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
                                        clause(6),
                                        frame(1),
                                        back("BUTTONPANELCLOSEPRESSED", at(kCentre, 0, kMiddle, 0, kNoCut), white())};
constexpr SMember kStyleSkinClose{0, nullptr, nullptr, nullptr, kStyleSkinCloseRows};
constexpr SRow kStylePictureOffOnRows[] = {
    clause(0), frame(7), line(98, 98, 98), back("OFF", at(kLeft, 9, kMiddle, 0, kNoCut), white()),
    clause(2), frame(7), line(98, 98, 98), back("ON", at(kLeft, 9, kMiddle, 0, kNoCut), white())};
constexpr SMember kStylePictureOffOn{0, nullptr, nullptr, nullptr, kStylePictureOffOnRows};
// The longest table here, with four groups of five rows. The button bitmap goes from DIMMED in
// clause(0) to NORMAL in clause(2) and clause(4), then SELECTED in clause(6), the only one drawn
// with transparent(). The foreFromModel rows name no bitmap, which lets one table serve different
// hoops; clause(4) has no such row and adds a green fill instead. The text sits 65 from the top in
// every group, so an edit to that offset has to be made four times.
constexpr SRow kStyleSkinHoopSelectionRows[] = {
    clause(0),
    frame(1),
    text2(at(kCentre, 0, kTop, 65, kCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONDIMMED", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    foreFromModel(at(kCentre, 0, kMiddle, 0, kNoCut)),
    clause(2),
    frame(1),
    text2(at(kCentre, 0, kTop, 65, kCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    foreFromModel(at(kCentre, 0, kTop, 65, kNoCut)),
    clause(4),
    frame(1),
    fill(0, 255, 0),
    text2(at(kCentre, 0, kTop, 65, kNoCut), 0, 0, 0, 5),
    back("BUTTONPANELHOOPSELECTIONNORMAL", at(kCentre, 0, kMiddle, 0, kNoCut), white()),
    clause(6),
    frame(1),
    text2(at(kCentre, 0, kTop, 65, kNoCut), 0, 0, 0, 1),
    back("BUTTONPANELHOOPSELECTIONSELECTED", at(kCentre, 0, kMiddle, 0, kNoCut), transparent(0, 0, 0)),
    foreFromModel(at(kCentre, 0, kMiddle, 0, kNoCut))};
constexpr SMember kStyleSkinHoopSelection{0, nullptr, nullptr, nullptr, kStyleSkinHoopSelectionRows};

}  // namespace
}  // namespace servicestyle

// The widget pointer is handed on unchecked, so whatever apply requires of it is required of the
// caller here too. The constant lives in an unnamed namespace inside servicestyle; it can still be
// reached as servicestyle::name in this source file, but not from any other.
void stylePictureKnobStitchWidth(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureKnobStitchWidth);
}

void stylePictureBalanceLight(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureBalanceLight);
}

void stylePictureFeedDogUp(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureFeedDogUp);
}

// The call looks the same for a constant without rows: apply gets the whole SMember and so has
// both the name field and the row field to work from.
void stylePictureIcon1205501(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureIcon1205501);
}

void stylePictureHoopMedorSelection(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopMedorSelection);
}

void stylePictureHoopLargonSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopLargonSelected);
}

void stylePictureHoopMediumSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopMediumSelected);
}

void stylePictureHoopGrandorSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopGrandorSelected);
}

void stylePictureHoopKolosSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopKolosSelected);
}

void stylePictureHoopSmallSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopSmallSelected);
}

void stylePictureHoopOvalSelected(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureHoopOvalSelected);
}

void stylePictureThreadBreakage1(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureThreadBreakage1);
}

void stylePictureThreadBreakage2(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureThreadBreakage2);
}

// The eight setup functions differ only in the constant they pass. The number is in both the
// function name and the constant name, so a copied function that keeps the old constant still
// compiles and shows the wrong icon.
void styleSkinSetupIcon01(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon01);
}

void styleSkinSetupIcon02(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon02);
}

void styleSkinSetupIcon03(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon03);
}

void styleSkinSetupIcon04(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon04);
}

void styleSkinSetupIcon05(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon05);
}

void styleSkinSetupIcon06(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon06);
}

void styleSkinSetupIcon07(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon07);
}

void styleSkinSetupIcon08(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinSetupIcon08);
}

void styleSkinConfirmationBig(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinConfirmationBig);
}

void styleSkinCancelationBig(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinCancelationBig);
}

void styleSkinClose(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinClose);
}

void stylePictureOffOn(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStylePictureOffOn);
}

// One function covers every state of the hoop button, since all four groups travel in the one
// table; nothing in this function picks between them.
void styleSkinHoopSelection(UIF::CUIFWidget* widget)
{
    servicestyle::apply(widget, servicestyle::kStyleSkinHoopSelection);
}

namespace servicestyle {

// Gives access to the style functions by name. The result is a view and not a copy, so the caller
// must not expect to own or change the entries. An entry missing from the list leaves the function
// callable directly but absent from anything that goes through this list.
std::span<const SEntry> skinStyles()
{
    // The array must be static, because the returned span only points at it; an ordinary local
    // would be gone once the function returns. Each name is typed by hand beside the function's
    // address, and the compiler does not compare the two: after a rename the address has to be
    // updated to build, while an old string would go unnoticed.
    static constexpr SEntry kEntries[] = {
        {"stylePictureKnobStitchWidth", &stylePictureKnobStitchWidth},
        {"stylePictureBalanceLight", &stylePictureBalanceLight},
        {"stylePictureFeedDogUp", &stylePictureFeedDogUp},
        {"stylePictureIcon1205501", &stylePictureIcon1205501},
        {"stylePictureHoopMedorSelection", &stylePictureHoopMedorSelection},
        {"stylePictureHoopLargonSelected", &stylePictureHoopLargonSelected},
        {"stylePictureHoopMediumSelected", &stylePictureHoopMediumSelected},
        {"stylePictureHoopGrandorSelected", &stylePictureHoopGrandorSelected},
        {"stylePictureHoopKolosSelected", &stylePictureHoopKolosSelected},
        {"stylePictureHoopSmallSelected", &stylePictureHoopSmallSelected},
        {"stylePictureHoopOvalSelected", &stylePictureHoopOvalSelected},
        {"stylePictureThreadBreakage1", &stylePictureThreadBreakage1},
        {"stylePictureThreadBreakage2", &stylePictureThreadBreakage2},
        {"styleSkinSetupIcon01", &styleSkinSetupIcon01},
        {"styleSkinSetupIcon02", &styleSkinSetupIcon02},
        {"styleSkinSetupIcon03", &styleSkinSetupIcon03},
        {"styleSkinSetupIcon04", &styleSkinSetupIcon04},
        {"styleSkinSetupIcon05", &styleSkinSetupIcon05},
        {"styleSkinSetupIcon06", &styleSkinSetupIcon06},
        {"styleSkinSetupIcon07", &styleSkinSetupIcon07},
        {"styleSkinSetupIcon08", &styleSkinSetupIcon08},
        {"styleSkinConfirmationBig", &styleSkinConfirmationBig},
        {"styleSkinCancelationBig", &styleSkinCancelationBig},
        {"styleSkinClose", &styleSkinClose},
        {"stylePictureOffOn", &stylePictureOffOn},
        {"styleSkinHoopSelection", &styleSkinHoopSelection},
    };
    // The span takes its length from the array, 26 entries at present, so adding or removing an
    // entry needs no count to be changed.
    return kEntries;
}

}  // namespace servicestyle

}  // namespace UIM43
