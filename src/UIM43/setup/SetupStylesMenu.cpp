// The setup window's style functions of the setup menu and the pages that lead on to further pages: the matrix backgrounds and the buttons that open the pages.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Builds the looks of the setup menu's backgrounds and page buttons as compile-time constants and
// puts them on widgets. Each style function passes its widget, its own name as text and one
// constant to setupstyle::apply, which does the styling. menuStyles hands out a table that joins
// the same name, function and constant, so a caller can reach a style by walking the entries as
// well as by a direct call. Function and table row share one constant, so a change to a look
// reaches both. A new style needs all three parts: constant, function and row.
constexpr SSetupLook kPanelMainMenuSetupMatrix =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIX", kTransparentBlack)), kFrameThin);
// The bitmap is passed without inForegroundSlot, unlike in the look above. The menu and sewing
// styles have kPanelMainMenuSetupMatrixAlternate11_2, which shows the same bitmap from the
// foreground slot, so the two looks are not interchangeable.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate11 =
    plainBitmapStyle(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE11", kTransparentBlack), kFrameThin);
// This look and the one ending in _2 share bitmap, colour and frame and differ only in the slot
// that holds the bitmap. Merging them would move the bitmap to the other slot for the widgets of
// one of the two style functions.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate06 =
    plainBitmapStyle(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE06", kTransparentBlack), kFrameThin);
// inForegroundSlot wraps the finished bitmap value, so name and colour are settled first and the
// slot is chosen last. plainBitmapStyle then takes the result like any other bitmap.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate06_2 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE06", kTransparentBlack)), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate14 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE14", kTransparentBlack)), kFrameThin);
// The placement goes between the bitmap name and the colour. Its fourth argument is 42, where the
// button plates further down use 0 to 5. The matrices above pass no placement and take what bitmap
// gives without one.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate12 = plainBitmapStyle(
    inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE12", place(1, 0, 0, 42, 0), kTransparentBlack)),
    kFrameThin);
// Same placement as Alternate12, but the bitmap is not moved to the foreground slot. 17B and 17A
// differ from each other only in the bitmap name, so a change of placement or frame normally
// concerns both.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate17B = plainBitmapStyle(
    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE17B", place(1, 0, 0, 42, 0), kTransparentBlack), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate17A = plainBitmapStyle(
    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE17A", place(1, 0, 0, 42, 0), kTransparentBlack), kFrameThin);
// Two bitmaps make up this look: the plain panel comes first and the matrix second. Only the
// matrix carries the placement and kTransparentBlack; the panel is named alone. The order of the
// arguments matters, as both have the same type and a swap would still compile.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate02 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"),
    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE02", place(1, 0, 0, 42, 0), kTransparentBlack), kFrameThin);
// Differs from Alternate02 only in the matrix bitmap.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate18 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"),
    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE18", place(1, 0, 0, 42, 0), kTransparentBlack), kFrameThin);
// Here, and in Alternate09 and Alternate16, neither kTransparentBlack nor a frame is passed. The
// matrix keeps the colour handling bitmap gives by itself, and the frame is the one
// iconBitmapStyle uses when none is named, so these three do not follow a change made to the
// kFrameThin looks.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate07 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE07", place(1, 0, 0, 42, 0)));
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate09 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE09", place(1, 0, 0, 42, 0)));
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate16 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE16", place(1, 0, 0, 42, 0)));
// touchIconStyle takes four bitmaps in a fixed order: plate and icon at rest, then plate and icon
// when touched. The icon is the same in both pairs, so a touch changes only the plate. Both plates
// use place(2, 1, 2, 1, 0), which keeps the plate at the same offsets in both states.
constexpr SSetupLook kIcon12_048_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_048_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_048_01NORMAL"));
// withFrame takes the finished touch look and sets the frame of state 0, the state at rest, to
// kFrameThin. The bitmaps are the same as in kIcon12_002_01_2 of the menu and sewing styles, which
// leaves the frame as touchIconStyle made it.
constexpr SSetupLook kIcon12_002_01 = withFrame(
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_002_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_002_01NORMAL")),
    0, kFrameThin);
constexpr SSetupLook kIcon12_004_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_004_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_004_01NORMAL"));
constexpr SSetupLook kIcon12_005_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_005_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_005_01NORMAL"));
// The pressed plate has 0 as its fourth argument where the plate at rest has 1, so the two plates
// do not share the same offsets. The looks above use 1 and 1 for both.
constexpr SSetupLook kIcon12_003_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_003_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 0, 0)), bitmap("ICON_12_003_01NORMAL"));
// From here on the plate offsets depend on the state: 0 and 0 at rest, 3 and 2 when touched. The
// pressed bitmap is therefore placed differently from the normal one, and copying one placement
// over the other would shift the plate.
constexpr SSetupLook kIcon12_006_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_006_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_006_01NORMAL"));
constexpr SSetupLook kIcon12_030_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_030_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_030_01NORMAL"));
constexpr SSetupLook kIcon12_031_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_031_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_031_01NORMAL"));
// Touched, the large pressed plate 5 pixels in from both edges.
constexpr SSetupLook kIcon06_031_03 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_06_031_03"),
                   bitmap("BUTTONPANELMOREPRESSED", place(2, 5, 2, 5, 0)), bitmap("ICON_06_031_03"));
// Back to the small pressed plate with offsets 3 and 2, after the look above with the large plate
// and offsets 5 and 5. Bitmap and offsets belong together, so change them as a pair.
constexpr SSetupLook kIcon12_007_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_007_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_007_01NORMAL"));
constexpr SSetupLook kIcon12_013_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_013_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_013_01NORMAL"));
// This look and the four after it form a group: both plates use offsets 0 and 1, and the icon is
// loaded with kTransparentBlack in both pairs. The numbered icons above pass no colour. The colour
// has to be given twice, because each pair holds its own bitmap value.
constexpr SSetupLook kQuickReverse = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("QUICKREVERSENORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("QUICKREVERSENORMAL", kTransparentBlack));
constexpr SSetupLook kNeedleStop_2 = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("NEEDLESTOPNORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("NEEDLESTOPNORMAL", kTransparentBlack));
constexpr SSetupLook kPresserFoot_2 = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("PRESSERFOOTNORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("PRESSERFOOTNORMAL", kTransparentBlack));
constexpr SSetupLook kPatternEnd_2 = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("PATTERNENDNORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("PATTERNENDNORMAL", kTransparentBlack));
// Only the icon name separates this look from the other four of the group, so a change to plate or
// offsets has to be repeated in each of them to keep the row of buttons alike.
constexpr SSetupLook kThreadCutter_2 = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("THREADCUTTERNORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("THREADCUTTERNORMAL", kTransparentBlack));

}  // namespace
}  // namespace setupstyle

// The name is passed as plain text, and the compiler does not compare it with the function's name.
// After a rename, the text here and the text in the row of menuStyles have to be changed by hand.
void styleSetupPanelMainMenuSetupMatrix(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrix", setupstyle::kPanelMainMenuSetupMatrix);
}

void styleSetupPanelMainMenuSetupMatrixAlternate11(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate11",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate11);
}

// Puts the bitmap on the widget from its ordinary slot; the function ending in _2 uses the
// foreground slot for the same bitmap. Which one a widget needs depends on the slot its drawing
// relies on.
void styleSetupPanelMainMenuSetupMatrixAlternate06(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate06",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate06);
}

void styleSetupPanelMainMenuSetupMatrixAlternate06_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate06_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate06_2);
}

void styleSetupPanelMainMenuSetupMatrixAlternate14(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate14",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate14);
}

void styleSetupPanelMainMenuSetupMatrixAlternate12(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate12",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate12);
}

// The function stands in UIM43 and not in setupstyle, so it must qualify both apply and the
// constant. The constant is still reachable although it lies in an unnamed namespace, because that
// namespace belongs to the same source file.
void styleSetupPanelMainMenuSetupMatrixAlternate17B(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate17B",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate17B);
}

void styleSetupPanelMainMenuSetupMatrixAlternate17A(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate17A",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate17A);
}

void styleSetupPanelMainMenuSetupMatrixAlternate02(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate02",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate02);
}

void styleSetupPanelMainMenuSetupMatrixAlternate18(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate18",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate18);
}

void styleSetupPanelMainMenuSetupMatrixAlternate07(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate07",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate07);
}

void styleSetupPanelMainMenuSetupMatrixAlternate09(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate09",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate09);
}

void styleSetupPanelMainMenuSetupMatrixAlternate16(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate16",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate16);
}

// One call hands over the looks at rest and when touched together, since the constant holds both
// pairs of bitmaps. This function has no separate step for the touched state.
void styleSetupIcon12_048_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_048_01", setupstyle::kIcon12_048_01);
}

// Gives the widget the thin frame at rest; styleSetupIcon12_002_01_2 puts on the same bitmaps
// without that override.
void styleSetupIcon12_002_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_002_01", setupstyle::kIcon12_002_01);
}

void styleSetupIcon12_004_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_004_01", setupstyle::kIcon12_004_01);
}

void styleSetupIcon12_005_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_005_01", setupstyle::kIcon12_005_01);
}

void styleSetupIcon12_003_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_003_01", setupstyle::kIcon12_003_01);
}

void styleSetupIcon12_006_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_006_01", setupstyle::kIcon12_006_01);
}

void styleSetupIcon12_030_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_030_01", setupstyle::kIcon12_030_01);
}

void styleSetupIcon12_031_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_031_01", setupstyle::kIcon12_031_01);
}

// The only style in this table whose touched state uses BUTTONPANELMOREPRESSED instead of the
// small pressed plate.
void styleSetupIcon06_031_03(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_031_03", setupstyle::kIcon06_031_03);
}

void styleSetupIcon12_007_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_007_01", setupstyle::kIcon12_007_01);
}

void styleSetupIcon12_013_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_013_01", setupstyle::kIcon12_013_01);
}

void styleSetupQuickReverse(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupQuickReverse", setupstyle::kQuickReverse);
}

void styleSetupNeedleStop_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupNeedleStop_2", setupstyle::kNeedleStop_2);
}

void styleSetupPresserFoot_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPresserFoot_2", setupstyle::kPresserFoot_2);
}

void styleSetupPatternEnd_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPatternEnd_2", setupstyle::kPatternEnd_2);
}

void styleSetupThreadCutter_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupThreadCutter_2", setupstyle::kThreadCutter_2);
}

namespace setupstyle {

// Returns a view, not a copy: the caller gets pointer and length of the table below and must not
// expect to own or change the entries. The rows follow the order in which the constants and
// functions are defined above, which makes a forgotten row easy to spot.
std::span<const SSetupStyleEntry> menuStyles()
{
    // static is what keeps the returned span valid: a plain local array would end with the call
    // and leave the span pointing at dead storage. constexpr works because functions and
    // namespace-scope constants have addresses fixed before run time. A row whose function and
    // look do not belong together still compiles, so check all three columns when copying one.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupPanelMainMenuSetupMatrix", &styleSetupPanelMainMenuSetupMatrix, &kPanelMainMenuSetupMatrix},
        {"styleSetupPanelMainMenuSetupMatrixAlternate11", &styleSetupPanelMainMenuSetupMatrixAlternate11,
         &kPanelMainMenuSetupMatrixAlternate11},
        {"styleSetupPanelMainMenuSetupMatrixAlternate06", &styleSetupPanelMainMenuSetupMatrixAlternate06,
         &kPanelMainMenuSetupMatrixAlternate06},
        {"styleSetupPanelMainMenuSetupMatrixAlternate06_2", &styleSetupPanelMainMenuSetupMatrixAlternate06_2,
         &kPanelMainMenuSetupMatrixAlternate06_2},
        {"styleSetupPanelMainMenuSetupMatrixAlternate14", &styleSetupPanelMainMenuSetupMatrixAlternate14,
         &kPanelMainMenuSetupMatrixAlternate14},
        {"styleSetupPanelMainMenuSetupMatrixAlternate12", &styleSetupPanelMainMenuSetupMatrixAlternate12,
         &kPanelMainMenuSetupMatrixAlternate12},
        {"styleSetupPanelMainMenuSetupMatrixAlternate17B", &styleSetupPanelMainMenuSetupMatrixAlternate17B,
         &kPanelMainMenuSetupMatrixAlternate17B},
        {"styleSetupPanelMainMenuSetupMatrixAlternate17A", &styleSetupPanelMainMenuSetupMatrixAlternate17A,
         &kPanelMainMenuSetupMatrixAlternate17A},
        {"styleSetupPanelMainMenuSetupMatrixAlternate02", &styleSetupPanelMainMenuSetupMatrixAlternate02,
         &kPanelMainMenuSetupMatrixAlternate02},
        {"styleSetupPanelMainMenuSetupMatrixAlternate18", &styleSetupPanelMainMenuSetupMatrixAlternate18,
         &kPanelMainMenuSetupMatrixAlternate18},
        {"styleSetupPanelMainMenuSetupMatrixAlternate07", &styleSetupPanelMainMenuSetupMatrixAlternate07,
         &kPanelMainMenuSetupMatrixAlternate07},
        {"styleSetupPanelMainMenuSetupMatrixAlternate09", &styleSetupPanelMainMenuSetupMatrixAlternate09,
         &kPanelMainMenuSetupMatrixAlternate09},
        {"styleSetupPanelMainMenuSetupMatrixAlternate16", &styleSetupPanelMainMenuSetupMatrixAlternate16,
         &kPanelMainMenuSetupMatrixAlternate16},
        {"styleSetupIcon12_048_01", &styleSetupIcon12_048_01, &kIcon12_048_01},
        {"styleSetupIcon12_002_01", &styleSetupIcon12_002_01, &kIcon12_002_01},
        {"styleSetupIcon12_004_01", &styleSetupIcon12_004_01, &kIcon12_004_01},
        {"styleSetupIcon12_005_01", &styleSetupIcon12_005_01, &kIcon12_005_01},
        {"styleSetupIcon12_003_01", &styleSetupIcon12_003_01, &kIcon12_003_01},
        {"styleSetupIcon12_006_01", &styleSetupIcon12_006_01, &kIcon12_006_01},
        {"styleSetupIcon12_030_01", &styleSetupIcon12_030_01, &kIcon12_030_01},
        {"styleSetupIcon12_031_01", &styleSetupIcon12_031_01, &kIcon12_031_01},
        {"styleSetupIcon06_031_03", &styleSetupIcon06_031_03, &kIcon06_031_03},
        {"styleSetupIcon12_007_01", &styleSetupIcon12_007_01, &kIcon12_007_01},
        {"styleSetupIcon12_013_01", &styleSetupIcon12_013_01, &kIcon12_013_01},
        {"styleSetupQuickReverse", &styleSetupQuickReverse, &kQuickReverse},
        {"styleSetupNeedleStop_2", &styleSetupNeedleStop_2, &kNeedleStop_2},
        {"styleSetupPresserFoot_2", &styleSetupPresserFoot_2, &kPresserFoot_2},
        {"styleSetupPatternEnd_2", &styleSetupPatternEnd_2, &kPatternEnd_2},
        {"styleSetupThreadCutter_2", &styleSetupThreadCutter_2, &kThreadCutter_2},
    };
    // The array converts to a span that takes its length from the array type, so an added row is
    // counted without a number to update.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
