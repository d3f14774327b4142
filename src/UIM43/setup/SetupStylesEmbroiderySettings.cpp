// The setup window's style functions of the embroidery-settings and monitoring pages: pictures, thickness buttons and indicators.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

constexpr SSetupLook kIcon12_030_01_2 = plainBitmapStyle(bitmap("ICON_12_030_01NORMAL"));
// Label and plate come in pairs, first for rest and then for pressed: black text on the normal
// plate, white on the pressed one. The text and its place are repeated unchanged, so the label
// stays put while its colour and the plate change. A new wording has to go in twice.
constexpr SSetupLook k4Mm =
    textButtonStyle(fixedText("4 mm", place(1, 0, 1, 0, 1), kBlack, 5), bitmap("BUTTONSETUPNORMAL"),
                    fixedText("4 mm", place(1, 0, 1, 0, 1), kWhite, 5), bitmap("BUTTONSETUPPRESSED"));
// The label keeps the point that an identifier cannot hold: 7_5 in the names, 7.5 mm on the
// button. It is fixed text, so it does not follow a model value as modelText does.
constexpr SSetupLook k7_5Mm =
    textButtonStyle(fixedText("7.5 mm", place(1, 0, 1, 0, 1), kBlack, 5), bitmap("BUTTONSETUPNORMAL"),
                    fixedText("7.5 mm", place(1, 0, 1, 0, 1), kWhite, 5), bitmap("BUTTONSETUPPRESSED"));
// The same two plates as the 4 mm and 7.5 mm buttons, with no label passed.
constexpr SSetupLook kButtonSetup = twoStateBitmapStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("BUTTONSETUPPRESSED"));
// A label without a picture: black at rest, white while its own panel is
// selected.
constexpr SSetupLook k10Mm = toldInFull({
    {.state = 0, .frame = 2, .primary = fixedText("10 mm", place(1, 0, 1, 0, 0), kBlack, 5)},
    {.state = 2, .frame = 1, .primary = fixedText("10 mm", place(1, 0, 1, 0, 0), kWhite, 5)},
});
constexpr SSetupLook kIcon06_031_03_2 = plainBitmapStyle(bitmap("ICON_06_031_03"));
constexpr SSetupLook kIcon06_031_04 = plainBitmapStyle(bitmap("ICON_06_031_04"));
constexpr SSetupLook kIcon12_078_01 = plainBitmapStyle(bitmap("ICON_12_078_01"));
constexpr SSetupLook kIcon12_045_01 = plainBitmapStyle(bitmap("ICON_12_045_01NORMAL"));
// Same picture as the look above, but placed 33 pixels in from the left edge where that one takes
// the default place.
constexpr SSetupLook kIcon12_045_01_2 = plainBitmapStyle(bitmap("ICON_12_045_01NORMAL", place(0, 33, 0, 9, 0)));
constexpr SSetupLook kIcon12_046_01 = plainBitmapStyle(bitmap("ICON_12_046_01NORMAL", place(0, 34, 0, 9, 0)));
// Changes to a different picture altogether: the second bitmap is ICON_12_003_01NORMAL, not a
// pressed form of ICON_12_047_01, so its name cannot be derived from the first.
constexpr SSetupLook kIcon12_047_01 =
    twoStateBitmapStyle(bitmap("ICON_12_047_01NORMAL"), bitmap("ICON_12_003_01NORMAL"));

}  // namespace
}  // namespace setupstyle

void styleSetupIcon12_030_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_030_01_2", setupstyle::kIcon12_030_01_2);
}

void styleSetup4Mm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup4Mm", setupstyle::k4Mm);
}

void styleSetup7_5Mm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup7_5Mm", setupstyle::k7_5Mm);
}

void styleSetupButtonSetup(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetup", setupstyle::kButtonSetup);
}

// Unlike the 4 mm and 7.5 mm styles this one brings no plate. Between rest and selection its look
// changes the text colour and the frame number, from 2 to 1, so whatever lies behind the label has
// to come from elsewhere.
void styleSetup10Mm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup10Mm", setupstyle::k10Mm);
}

void styleSetupIcon06_031_03_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_031_03_2", setupstyle::kIcon06_031_03_2);
}

void styleSetupIcon06_031_04(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_031_04", setupstyle::kIcon06_031_04);
}

void styleSetupIcon12_078_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_078_01", setupstyle::kIcon12_078_01);
}

void styleSetupIcon12_045_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_045_01", setupstyle::kIcon12_045_01);
}

void styleSetupIcon12_045_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_045_01_2", setupstyle::kIcon12_045_01_2);
}

void styleSetupIcon12_046_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_046_01", setupstyle::kIcon12_046_01);
}

void styleSetupIcon12_047_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_047_01", setupstyle::kIcon12_047_01);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> embroiderySettingsStyles()
{
    // Each row repeats the literal its style function gives to apply and points at the very look
    // that function uses, so editing a look changes both at once. The 7.5 mm row, for instance,
    // joins styleSetup7_5Mm with k7_5Mm; pointing it at k4Mm would compile, and the table would
    // then disagree with what the function applies.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_030_01_2", &styleSetupIcon12_030_01_2, &kIcon12_030_01_2},
        {"styleSetup4Mm", &styleSetup4Mm, &k4Mm},
        {"styleSetup7_5Mm", &styleSetup7_5Mm, &k7_5Mm},
        {"styleSetupButtonSetup", &styleSetupButtonSetup, &kButtonSetup},
        {"styleSetup10Mm", &styleSetup10Mm, &k10Mm},
        {"styleSetupIcon06_031_03_2", &styleSetupIcon06_031_03_2, &kIcon06_031_03_2},
        {"styleSetupIcon06_031_04", &styleSetupIcon06_031_04, &kIcon06_031_04},
        {"styleSetupIcon12_078_01", &styleSetupIcon12_078_01, &kIcon12_078_01},
        {"styleSetupIcon12_045_01", &styleSetupIcon12_045_01, &kIcon12_045_01},
        {"styleSetupIcon12_045_01_2", &styleSetupIcon12_045_01_2, &kIcon12_045_01_2},
        {"styleSetupIcon12_046_01", &styleSetupIcon12_046_01, &kIcon12_046_01},
        {"styleSetupIcon12_047_01", &styleSetupIcon12_047_01, &kIcon12_047_01},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
