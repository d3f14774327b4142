// The setup window's style functions of the service page, the update pages, the buttonhole calibration page and the reset area.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Describes, as compile-time constants, how the widgets of these pages look, and puts a look on a
// widget when its style function is called. A look comes from a template helper or, where the
// states need their own wording, row by row from toldInFull. Each style function hands its widget,
// its own name as text and one look to setupstyle::apply, and keeps no state.
// serviceAndResetStyles returns a table that ties the same name, function and look together, so
// adding a style means adding a constant, a function and a table row.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate07_2 =
    plainBitmapStyle(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE07"), kFrameThin);
// Plate and icon come in pairs, first normal and then pressed. The icon argument is the same
// bitmap both times, so only the plate changes under the finger. A plate and an icon swapped by
// mistake would still compile, as both are built by bitmap(), and the mix-up would show only on
// the screen.
constexpr SSetupLook kIcon12_022_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_022_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_022_01NORMAL"));
constexpr SSetupLook kIcon12_018_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_018_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_018_01NORMAL"));
// Has the same values as kIcon12_018_01 but belongs to a different style function. The two are
// separate constants, so an edit to one leaves the other as it was; change both if the two buttons
// are to stay alike.
constexpr SSetupLook kIcon12_018_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_018_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_018_01NORMAL"));
constexpr SSetupLook kIcon12_039_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_039_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_039_01NORMAL"));
constexpr SSetupLook kIcon12_040_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_040_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_040_01NORMAL"));
constexpr SSetupLook kIcon12_041_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_041_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_041_01NORMAL"));
// Only the caption is fixed here; the version itself is not part of this look. The three version
// captions share the same place, colour and size number, so they line up as long as these
// arguments are changed together.
constexpr SSetupLook kSoftwareVersion = labelTextStyle(fixedText("Software Version", place(0, 6, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kDataVersion = labelTextStyle(fixedText("Data Version", place(0, 6, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kBootloaderVersion =
    labelTextStyle(fixedText("Bootloader Version", place(0, 6, 1, 0, 1), kWhite, 3));
// One bitmap serves three looks that differ only in place: this one has an offset of 9,
// kIcon07_017_01_2 an offset of 0, and kIcon07_017_01_3 gives no place and takes the default of
// bitmap().
constexpr SSetupLook kIcon07_017_01 = plainBitmapStyle(bitmap("ICON_07_017_01NORMAL", place(2, 9, 1, 0, 0)));
// With 0 as the first place number the offset counts from the left edge, so -5 starts the picture
// five pixels to the left of that edge. The alert picture below uses the same -5, but its fourth
// number is 2 where this one has 3, so the two do not sit at quite the same spot.
constexpr SSetupLook kIconBanderoleRightConfirm =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTCONFIRM", place(0, -5, 0, 3, 0)));
constexpr SSetupLook kIconBanderoleRightAlert =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTALERT", place(0, -5, 0, 2, 0)));
// Written out by state because the text colour changes: white in state 0, black in state 2. The
// place is the same in both rows, so the word does not move when the state changes. There is no
// row for state 1.
constexpr SSetupLook kFailed_2 = toldInFull({
    {.state = 0, .frame = 1, .primary = fixedText("Failed!", place(2, 7, 1, 0, 0), kWhite, 5)},
    {.state = 2, .frame = 1, .primary = fixedText("Failed!", place(2, 7, 1, 0, 0), kBlack, 5)},
});
constexpr SSetupLook kIcon07_017_01_2 = plainBitmapStyle(bitmap("ICON_07_017_01NORMAL", place(2, 0, 1, 0, 0)));
// Unlike the first pair of banderole looks, this one and kIconBanderoleRightAlert_2 have exactly
// the same place, so changing from confirm to alert swaps the picture without shifting it. Keep
// the two places equal when moving them.
constexpr SSetupLook kIconBanderoleRightConfirm_2 =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTCONFIRM", place(0, 8, 0, 2, 0)));
constexpr SSetupLook kIconBanderoleRightAlert_2 =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTALERT", place(0, 8, 0, 2, 0)));
// Differs from kFailed_2 in place, and here the place also depends on the state: its first number
// is 2 in state 0 and 1 in state 2. A change of position therefore has to be thought through for
// each row.
constexpr SSetupLook kFailed_3 = toldInFull({
    {.state = 0, .frame = 1, .primary = fixedText("Failed!", place(2, 0, 1, 0, 0), kWhite, 5)},
    {.state = 2, .frame = 1, .primary = fixedText("Failed!", place(1, 0, 1, 0, 0), kBlack, 5)},
});
// The blank after the equals sign is part of the label; without it, a value drawn directly behind
// the label would touch the sign. The B label uses the same offset of 3, so both lines begin at
// the same distance from the left edge.
constexpr SSetupLook kAEquals = labelValueTextStyle("A = ", place(0, 3, 1, 0, 0));
constexpr SSetupLook kBEquals = labelValueTextStyle("B = ", place(0, 3, 1, 0, 0));
constexpr SSetupLook kIcon07_017_01_3 = plainBitmapStyle(bitmap("ICON_07_017_01NORMAL"));
// The result cards: a fill whose alpha byte is 76 inside drawn frame lines.
constexpr SSetupLook kOk = toldInFull({
    {.state = 0,
     .frame = kFrameLines,
     .fill = rgb(0, 174, 0, 76),
     .primary = fixedText("ok", place(1, 0, 1, 0, 1), kWhite, 8)},
});
// Shares its place, text colour and size number with the ok card, so the two results differ only
// in word and fill. An alpha of 76 out of 255 is about 30 percent, which lets what lies behind the
// card show through the red. Only state 0 is described.
constexpr SSetupLook kFailed = toldInFull({
    {.state = 0,
     .frame = kFrameLines,
     .fill = rgb(215, 0, 0, 76),
     .primary = fixedText("Failed!", place(1, 0, 1, 0, 1), kWhite, 8)},
});
// The disk-space gauge: the widget (state 0) and the part the value covers
// (state 2).
constexpr SSetupLook kPercent = toldInFull({
    {.state = 0,
     .frame = 1,
     .primary = fixedText("%", place(2, 50, 1, 0, 1), kBlack, 1),
     .secondary = modelText(place(2, 5, 1, 0, 0), kBlack, 1)},
    {.state = 2,
     .frame = 1,
     .foreground = bitmap("PROGRESSBARDISKSPACE", place(0, 0, 1, 0, 0)),
     .primary = fixedText("%", place(1, 0, 1, 0, 0), kBlack, 5),
     .secondary = modelText(place(0, 10, 1, 0, 0), kWhite, 3)},
});
// Lays a second picture over the common setup panel, with 42 as the fourth place number, and adds
// the thin frame. kPanelMainMenuSetupMatrixAlternate07_2 works differently: it has a single
// picture and no separate panel beneath it.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate14_2 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"),
    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE14", place(1, 0, 0, 42, 0), kTransparentBlack), kFrameThin);
// Three pairs of plate and icon in the order normal, disabled, pressed. The touch icon looks above
// take only normal and pressed, so the second pair means something else there. All six bitmaps are
// distinct, and kTransparentBlack is given to the disabled plate alone. Exchanging the last two
// pairs would compile but show the disabled picture on a press.
constexpr SSetupLook kIcon12_042_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_042_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_042_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_042_01PRESSED"));
// The normal icon cut off the room after it.
constexpr SSetupLook kIcon12_043_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_043_01NORMAL", place(1, 0, 1, 0, 1)),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_043_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_043_01PRESSED"));
// The same bitmaps as kIcon12_043_01, but the normal icon keeps the default place, whereas the
// other look gives it a place ending in 1. The disabled and pressed icons are alike in both.
constexpr SSetupLook kIcon12_043_01_2 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_043_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_043_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_043_01PRESSED"));
constexpr SSetupLook kIcon12_044_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_044_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_044_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_044_01PRESSED"));
// Equal in every value to kIcon12_044_01, yet a constant of its own with its own table row, so the
// two dials can be given different looks later without affecting each other.
constexpr SSetupLook kIcon12_044_01_2 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_044_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_044_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_044_01PRESSED"));
constexpr SSetupLook kIcon12_024_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_024_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_024_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_024_01PRESSED"));
constexpr SSetupLook kIcon12_025_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_025_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_025_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_025_01PRESSED"));
// Repeats the values of kIcon12_025_01 for a second style function. A new icon for this dial has
// to be entered in both constants if both are to show it.
constexpr SSetupLook kIcon12_025_01_2 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_025_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_025_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_025_01PRESSED"));
constexpr SSetupLook kIcon12_026_01 = valueEditIconStyle(
    bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_026_01NORMAL"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALDISABLEDNOICON", kTransparentBlack), bitmap("ICON_12_026_01DISABLED"),
    bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_026_01PRESSED"));

}  // namespace
}  // namespace setupstyle

// The text passed to apply repeats the function's identifier and also stands in the first field of
// its table row. The compiler does not compare these texts, so a rename has to change the
// identifier, the text here and the text in the row by hand.
void styleSetupPanelMainMenuSetupMatrixAlternate07_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate07_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate07_2);
}

void styleSetupIcon12_022_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_022_01", setupstyle::kIcon12_022_01);
}

void styleSetupIcon12_018_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_018_01", setupstyle::kIcon12_018_01);
}

void styleSetupIcon12_018_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_018_01_2", setupstyle::kIcon12_018_01_2);
}

void styleSetupIcon12_039_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_039_01", setupstyle::kIcon12_039_01);
}

void styleSetupIcon12_040_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_040_01", setupstyle::kIcon12_040_01);
}

void styleSetupIcon12_041_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_041_01", setupstyle::kIcon12_041_01);
}

void styleSetupSoftwareVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSoftwareVersion", setupstyle::kSoftwareVersion);
}

void styleSetupDataVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupDataVersion", setupstyle::kDataVersion);
}

void styleSetupBootloaderVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupBootloaderVersion", setupstyle::kBootloaderVersion);
}

void styleSetupIcon07_017_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon07_017_01", setupstyle::kIcon07_017_01);
}

void styleSetupIconBanderoleRightConfirm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightConfirm", setupstyle::kIconBanderoleRightConfirm);
}

void styleSetupIconBanderoleRightAlert(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightAlert", setupstyle::kIconBanderoleRightAlert);
}

// The suffix selects the look: kFailed is the result card with a fill, while kFailed_2 and
// kFailed_3 are bare words that change colour with the state. Passing the wrong one compiles,
// since all three have the same type.
void styleSetupFailed_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupFailed_2", setupstyle::kFailed_2);
}

void styleSetupIcon07_017_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon07_017_01_2", setupstyle::kIcon07_017_01_2);
}

void styleSetupIconBanderoleRightConfirm_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightConfirm_2", setupstyle::kIconBanderoleRightConfirm_2);
}

void styleSetupIconBanderoleRightAlert_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightAlert_2", setupstyle::kIconBanderoleRightAlert_2);
}

void styleSetupFailed_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupFailed_3", setupstyle::kFailed_3);
}

void styleSetupAEquals(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupAEquals", setupstyle::kAEquals);
}

void styleSetupBEquals(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupBEquals", setupstyle::kBEquals);
}

void styleSetupIcon07_017_01_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon07_017_01_3", setupstyle::kIcon07_017_01_3);
}

void styleSetupOk(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupOk", setupstyle::kOk);
}

void styleSetupFailed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupFailed", setupstyle::kFailed);
}

// The look covers two parts of one gauge. In state 0 the percent sign and the number are both
// black and have first place number 2, with offsets 50 and 5; in state 2 the bar picture is added
// and the number turns white at an offset of 10 from the left. Text and bar places have to be kept
// in tune across both rows.
void styleSetupPercent(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPercent", setupstyle::kPercent);
}

void styleSetupPanelMainMenuSetupMatrixAlternate14_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate14_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate14_2);
}

void styleSetupIcon12_042_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_042_01", setupstyle::kIcon12_042_01);
}

void styleSetupIcon12_043_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_043_01", setupstyle::kIcon12_043_01);
}

void styleSetupIcon12_043_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_043_01_2", setupstyle::kIcon12_043_01_2);
}

void styleSetupIcon12_044_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_044_01", setupstyle::kIcon12_044_01);
}

void styleSetupIcon12_044_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_044_01_2", setupstyle::kIcon12_044_01_2);
}

void styleSetupIcon12_024_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_024_01", setupstyle::kIcon12_024_01);
}

void styleSetupIcon12_025_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_025_01", setupstyle::kIcon12_025_01);
}

void styleSetupIcon12_025_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_025_01_2", setupstyle::kIcon12_025_01_2);
}

void styleSetupIcon12_026_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_026_01", setupstyle::kIcon12_026_01);
}

namespace setupstyle {

// Gives read access to the styles of this file without calling any of them. The looks sit in an
// unnamed namespace, so code elsewhere cannot name them and reaches them through the pointers in
// these rows.
std::span<const SSetupStyleEntry> serviceAndResetStyles()
{
    // Static storage is what makes the returned span valid after the function ends; an ordinary
    // local array would leave it pointing at dead memory. The rows follow the order in which the
    // looks are declared above, which makes a forgotten row easy to spot. Each look pointer has to
    // be the one the function in the same row passes to apply, as nothing checks that they agree.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupPanelMainMenuSetupMatrixAlternate07_2", &styleSetupPanelMainMenuSetupMatrixAlternate07_2,
         &kPanelMainMenuSetupMatrixAlternate07_2},
        {"styleSetupIcon12_022_01", &styleSetupIcon12_022_01, &kIcon12_022_01},
        {"styleSetupIcon12_018_01", &styleSetupIcon12_018_01, &kIcon12_018_01},
        {"styleSetupIcon12_018_01_2", &styleSetupIcon12_018_01_2, &kIcon12_018_01_2},
        {"styleSetupIcon12_039_01", &styleSetupIcon12_039_01, &kIcon12_039_01},
        {"styleSetupIcon12_040_01", &styleSetupIcon12_040_01, &kIcon12_040_01},
        {"styleSetupIcon12_041_01", &styleSetupIcon12_041_01, &kIcon12_041_01},
        {"styleSetupSoftwareVersion", &styleSetupSoftwareVersion, &kSoftwareVersion},
        {"styleSetupDataVersion", &styleSetupDataVersion, &kDataVersion},
        {"styleSetupBootloaderVersion", &styleSetupBootloaderVersion, &kBootloaderVersion},
        {"styleSetupIcon07_017_01", &styleSetupIcon07_017_01, &kIcon07_017_01},
        {"styleSetupIconBanderoleRightConfirm", &styleSetupIconBanderoleRightConfirm, &kIconBanderoleRightConfirm},
        {"styleSetupIconBanderoleRightAlert", &styleSetupIconBanderoleRightAlert, &kIconBanderoleRightAlert},
        {"styleSetupFailed_2", &styleSetupFailed_2, &kFailed_2},
        {"styleSetupIcon07_017_01_2", &styleSetupIcon07_017_01_2, &kIcon07_017_01_2},
        {"styleSetupIconBanderoleRightConfirm_2", &styleSetupIconBanderoleRightConfirm_2,
         &kIconBanderoleRightConfirm_2},
        {"styleSetupIconBanderoleRightAlert_2", &styleSetupIconBanderoleRightAlert_2, &kIconBanderoleRightAlert_2},
        {"styleSetupFailed_3", &styleSetupFailed_3, &kFailed_3},
        {"styleSetupAEquals", &styleSetupAEquals, &kAEquals},
        {"styleSetupBEquals", &styleSetupBEquals, &kBEquals},
        {"styleSetupIcon07_017_01_3", &styleSetupIcon07_017_01_3, &kIcon07_017_01_3},
        {"styleSetupOk", &styleSetupOk, &kOk},
        {"styleSetupFailed", &styleSetupFailed, &kFailed},
        {"styleSetupPercent", &styleSetupPercent, &kPercent},
        {"styleSetupPanelMainMenuSetupMatrixAlternate14_2", &styleSetupPanelMainMenuSetupMatrixAlternate14_2,
         &kPanelMainMenuSetupMatrixAlternate14_2},
        {"styleSetupIcon12_042_01", &styleSetupIcon12_042_01, &kIcon12_042_01},
        {"styleSetupIcon12_043_01", &styleSetupIcon12_043_01, &kIcon12_043_01},
        {"styleSetupIcon12_043_01_2", &styleSetupIcon12_043_01_2, &kIcon12_043_01_2},
        {"styleSetupIcon12_044_01", &styleSetupIcon12_044_01, &kIcon12_044_01},
        {"styleSetupIcon12_044_01_2", &styleSetupIcon12_044_01_2, &kIcon12_044_01_2},
        {"styleSetupIcon12_024_01", &styleSetupIcon12_024_01, &kIcon12_024_01},
        {"styleSetupIcon12_025_01", &styleSetupIcon12_025_01, &kIcon12_025_01},
        {"styleSetupIcon12_025_01_2", &styleSetupIcon12_025_01_2, &kIcon12_025_01_2},
        {"styleSetupIcon12_026_01", &styleSetupIcon12_026_01, &kIcon12_026_01},
    };
    // The array turns into a span that carries its length, so a new row is counted without any
    // number to update. The span only refers to the rows and does not copy them.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
