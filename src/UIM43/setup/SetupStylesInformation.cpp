// The setup window's style functions of the information page and its software version, sales and log pages.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// At rest the plate is placed with 2 as its distance from the right edge, touched with 1, so it
// moves one pixel towards that edge; the icon is the same in both. withFrame then takes the
// finished look and sets the thin frame, which the 034 and 035 looks do without.
constexpr SSetupLook kIcon12_027_01 = withFrame(
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 2, 2, 1, 0)), bitmap("ICON_12_027_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_027_01NORMAL")),
    0, kFrameThin);
// Same plates and the same shift from 2 to 1 as the 027 look, but without the withFrame step. Only
// the icon differs from kIcon12_035_01.
constexpr SSetupLook kIcon12_034_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 2, 2, 1, 0)), bitmap("ICON_12_034_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_034_01NORMAL"));
constexpr SSetupLook kIcon12_035_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 2, 2, 1, 0)), bitmap("ICON_12_035_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_035_01NORMAL"));
// The caption is part of the look itself, so the wording changes here and not in a model. The row
// captions share the placement (0, 0, 1, 0, 1), white and text style 3, which keeps them lined up
// from row to row; kTotalNumberOfCutCyclesSinceCleaning is the exception.
constexpr SSetupLook kSoftwareVersion_2 =
    labelTextStyle(fixedText("Software Version", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kDataVersion_2 = labelTextStyle(fixedText("Data Version", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kBootloaderVersion_2 =
    labelTextStyle(fixedText("Bootloader Version", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kRam = labelTextStyle(fixedText("RAM", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kFlash = labelTextStyle(fixedText("Flash", place(0, 0, 1, 0, 1), kWhite, 3));
// Takes the bare string and a placement, with no colour or text style, which are left to
// labelValueTextStyle. The placement (0, 6, 1, 0, 1) is that of kValueText_2, not that of the
// captions, so the slash lines up with the values; change the two together.
constexpr SSetupLook kSlash = labelValueTextStyle("/", place(0, 6, 1, 0, 1));
constexpr SSetupLook kZrgApplicationVersion =
    labelTextStyle(fixedText("ZRG Application Version", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kEmbApplicationVersion =
    labelTextStyle(fixedText("EMB Application Version", place(0, 0, 1, 0, 1), kWhite, 3));
// Departs from the other captions twice: the last placement argument is 0 instead of 1, and
// withFrame adds the thin frame. Copying a neighbouring caption over it would lose both.
constexpr SSetupLook kTotalNumberOfCutCyclesSinceCleaning =
    withFrame(labelTextStyle(fixedText("Total Number of cut cycles since cleaning", place(0, 0, 1, 0, 0), kWhite, 3)),
              0, kFrameThin);
constexpr SSetupLook kTotalNumberOfStitches =
    labelTextStyle(fixedText("Total number of stitches", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kTotalNumberOfStitchesSinceLastMaintenance =
    labelTextStyle(fixedText("Total number of stitches since last maintenance", place(0, 0, 1, 0, 1), kWhite, 3));
constexpr SSetupLook kSerialNumber = labelTextStyle(fixedText("Serial Number", place(0, 0, 1, 0, 1), kWhite, 3));
// The words come from the model, so the same look serves any number of value fields. The 6 in the
// placement is 0 in the captions, which sets the value off from its edge by that much more.
constexpr SSetupLook kValueText_2 = valueTextStyle(modelText(place(0, 6, 1, 0, 1), kWhite, 3));
// Same text as kValueText_2, with the thin frame put on by withFrame. The text settings are
// repeated, not shared, so a change to one look has to be made in the other too.
constexpr SSetupLook kValueText_3 =
    withFrame(valueTextStyle(modelText(place(0, 6, 1, 0, 1), kWhite, 3)), 0, kFrameThin);
// Rest pair first, selected pair second; both plate and icon change. The 036, 037 and 038 looks
// use the same two plates and differ in the icon only.
constexpr SSetupLook kIcon12_036_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_036_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_036_01PRESSED"));
constexpr SSetupLook kIcon12_037_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_037_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_037_01PRESSED"));
constexpr SSetupLook kIcon12_038_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_12_038_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_12_038_01PRESSED"));
// Differs from kValueText_2 in its placement, (1, 0, 1, 0, 0), and in its text style, 5 instead of
// 3. The numbered variants are separate looks, not later states of this one.
constexpr SSetupLook kValueText = valueTextStyle(modelText(place(0, 0, 1, 0, 0), kWhite, 5));
// A log row: white small text; pressed, a red box with a black border and
// the text black.
constexpr SSetupLook kValueText_4 = toldInFull({
    {.state = 0, .frame = 1, .secondary = modelText(place(0, 3, 1, 0, 1), kWhite, 1)},
    {.state = 2, .frame = 1, .secondary = modelText(place(0, 3, 1, 0, 1), kWhite, 1)},
    {.state = 4,
     .frame = 2,
     .fill = rgb(255, 0, 0),
     .line = rgb(0, 0, 0),
     .secondary = modelText(place(0, 3, 1, 0, 1), kBlack, 5)},
});
// Normal, disabled and pressed, in that order, as pagingStyle expects. Each bitmap goes through
// inForegroundSlot, so it is handed over as the foreground and not as the plate. All three need
// the wrapper: with one missing, that state would put its picture in a different slot from the
// others.
constexpr SSetupLook kButtonPanelPagingPrev = pagingStyle(inForegroundSlot(bitmap("BUTTONPANELPAGINGPREVNORMAL")),
                                                          inForegroundSlot(bitmap("BUTTONPANELPAGINGPREVDISABLED")),
                                                          inForegroundSlot(bitmap("BUTTONPANELPAGINGPREVPRESSED")));
// Mirrors the look above, with the same wrapper on each bitmap, so the two paging buttons behave
// alike.
constexpr SSetupLook kButtonPanelPagingNext = pagingStyle(inForegroundSlot(bitmap("BUTTONPANELPAGINGNEXTNORMAL")),
                                                          inForegroundSlot(bitmap("BUTTONPANELPAGINGNEXTDISABLED")),
                                                          inForegroundSlot(bitmap("BUTTONPANELPAGINGNEXTPRESSED")));
// The pressed icon at rest, the normal one when selected.
constexpr SSetupLook kIcon12_035_01Pressed =
    twoStateIconStyle(bitmap("BUTTONIDIALOGVALUEEDITDIALNORMALNOICON"), bitmap("ICON_12_035_01PRESSED"),
                      bitmap("BUTTONIDIALOGVALUEEDITDIALPRESSEDNOICON"), bitmap("ICON_12_035_01NORMAL"));

}  // namespace
}  // namespace setupstyle

// The style functions below only forward the widget, their own name and their look to
// setupstyle::apply. The name string repeats the function name by hand, so renaming a function
// means changing the string here and in the table as well.
void styleSetupIcon12_027_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_027_01", setupstyle::kIcon12_027_01);
}

void styleSetupIcon12_034_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_034_01", setupstyle::kIcon12_034_01);
}

void styleSetupIcon12_035_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_035_01", setupstyle::kIcon12_035_01);
}

void styleSetupSoftwareVersion_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSoftwareVersion_2", setupstyle::kSoftwareVersion_2);
}

void styleSetupDataVersion_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupDataVersion_2", setupstyle::kDataVersion_2);
}

void styleSetupBootloaderVersion_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupBootloaderVersion_2", setupstyle::kBootloaderVersion_2);
}

void styleSetupRam(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupRam", setupstyle::kRam);
}

void styleSetupFlash(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupFlash", setupstyle::kFlash);
}

void styleSetupSlash(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSlash", setupstyle::kSlash);
}

void styleSetupZrgApplicationVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupZrgApplicationVersion", setupstyle::kZrgApplicationVersion);
}

void styleSetupEmbApplicationVersion(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupEmbApplicationVersion", setupstyle::kEmbApplicationVersion);
}

void styleSetupTotalNumberOfCutCyclesSinceCleaning(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupTotalNumberOfCutCyclesSinceCleaning",
                      setupstyle::kTotalNumberOfCutCyclesSinceCleaning);
}

void styleSetupTotalNumberOfStitches(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupTotalNumberOfStitches", setupstyle::kTotalNumberOfStitches);
}

void styleSetupTotalNumberOfStitchesSinceLastMaintenance(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupTotalNumberOfStitchesSinceLastMaintenance",
                      setupstyle::kTotalNumberOfStitchesSinceLastMaintenance);
}

void styleSetupSerialNumber(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSerialNumber", setupstyle::kSerialNumber);
}

void styleSetupValueText_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupValueText_2", setupstyle::kValueText_2);
}

void styleSetupValueText_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupValueText_3", setupstyle::kValueText_3);
}

void styleSetupIcon12_036_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_036_01", setupstyle::kIcon12_036_01);
}

void styleSetupIcon12_037_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_037_01", setupstyle::kIcon12_037_01);
}

void styleSetupIcon12_038_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_038_01", setupstyle::kIcon12_038_01);
}

void styleSetupValueText(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupValueText", setupstyle::kValueText);
}

// Applies the look of a log row, the only value text look here whose pressed state has a filled
// box of its own. The other value text styles are built by valueTextStyle and get a single text.
void styleSetupValueText_4(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupValueText_4", setupstyle::kValueText_4);
}

void styleSetupButtonPanelPagingPrev(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelPagingPrev", setupstyle::kButtonPanelPagingPrev);
}

void styleSetupButtonPanelPagingNext(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelPagingNext", setupstyle::kButtonPanelPagingNext);
}

// Not a variant of styleSetupIcon12_035_01 with one state fixed: it uses other plates, and it
// shows the PRESSED icon at rest and the NORMAL one when selected.
void styleSetupIcon12_035_01Pressed(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_035_01Pressed", setupstyle::kIcon12_035_01Pressed);
}

namespace setupstyle {

// Lists the styles of the information pages by name. The function reopens namespace setupstyle,
// which is why the looks can be named without a prefix, while the style functions are found in the
// enclosing UIM43.
std::span<const SSetupStyleEntry> informationStyles()
{
    // One row for each style function above: name, function, look. The three must belong together,
    // since a row with the function of one style and the look of another still compiles. Static
    // storage keeps both the rows and the looks they point to alive after the return.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_027_01", &styleSetupIcon12_027_01, &kIcon12_027_01},
        {"styleSetupIcon12_034_01", &styleSetupIcon12_034_01, &kIcon12_034_01},
        {"styleSetupIcon12_035_01", &styleSetupIcon12_035_01, &kIcon12_035_01},
        {"styleSetupSoftwareVersion_2", &styleSetupSoftwareVersion_2, &kSoftwareVersion_2},
        {"styleSetupDataVersion_2", &styleSetupDataVersion_2, &kDataVersion_2},
        {"styleSetupBootloaderVersion_2", &styleSetupBootloaderVersion_2, &kBootloaderVersion_2},
        {"styleSetupRam", &styleSetupRam, &kRam},
        {"styleSetupFlash", &styleSetupFlash, &kFlash},
        {"styleSetupSlash", &styleSetupSlash, &kSlash},
        {"styleSetupZrgApplicationVersion", &styleSetupZrgApplicationVersion, &kZrgApplicationVersion},
        {"styleSetupEmbApplicationVersion", &styleSetupEmbApplicationVersion, &kEmbApplicationVersion},
        {"styleSetupTotalNumberOfCutCyclesSinceCleaning", &styleSetupTotalNumberOfCutCyclesSinceCleaning,
         &kTotalNumberOfCutCyclesSinceCleaning},
        {"styleSetupTotalNumberOfStitches", &styleSetupTotalNumberOfStitches, &kTotalNumberOfStitches},
        {"styleSetupTotalNumberOfStitchesSinceLastMaintenance", &styleSetupTotalNumberOfStitchesSinceLastMaintenance,
         &kTotalNumberOfStitchesSinceLastMaintenance},
        {"styleSetupSerialNumber", &styleSetupSerialNumber, &kSerialNumber},
        {"styleSetupValueText_2", &styleSetupValueText_2, &kValueText_2},
        {"styleSetupValueText_3", &styleSetupValueText_3, &kValueText_3},
        {"styleSetupIcon12_036_01", &styleSetupIcon12_036_01, &kIcon12_036_01},
        {"styleSetupIcon12_037_01", &styleSetupIcon12_037_01, &kIcon12_037_01},
        {"styleSetupIcon12_038_01", &styleSetupIcon12_038_01, &kIcon12_038_01},
        {"styleSetupValueText", &styleSetupValueText, &kValueText},
        {"styleSetupValueText_4", &styleSetupValueText_4, &kValueText_4},
        {"styleSetupButtonPanelPagingPrev", &styleSetupButtonPanelPagingPrev, &kButtonPanelPagingPrev},
        {"styleSetupButtonPanelPagingNext", &styleSetupButtonPanelPagingNext, &kButtonPanelPagingNext},
        {"styleSetupIcon12_035_01Pressed", &styleSetupIcon12_035_01Pressed, &kIcon12_035_01Pressed},
    };
    // Returns a view, not a copy; the elements are const, so a caller cannot change a style
    // through it.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
