// The setup window's style functions of the machine settings page and of the monitoring, sound, customization, language and sewing light pages.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Touched, the plate one pixel further from the right edge.
constexpr SSetupLook kIcon12_021_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_021_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 2, 2, 1, 0)), bitmap("ICON_12_021_01NORMAL"));
// Same plates and shift as the 021 look: 1 from the right edge at rest and 2 when touched, so the
// plate moves one pixel inwards. The plates of the information page go the other way, from 2 to 1,
// so the two sets of placements cannot be merged. The icon is given twice because touchIconStyle
// wants one for each of its two cases; here they are equal.
constexpr SSetupLook kIcon12_028_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_028_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 2, 2, 1, 0)), bitmap("ICON_12_028_01NORMAL"));
constexpr SSetupLook kIcon12_029_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_029_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 2, 2, 1, 0)), bitmap("ICON_12_029_01NORMAL"));
constexpr SSetupLook kIcon12_023_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_023_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 2, 2, 1, 0)), bitmap("ICON_12_023_01NORMAL"));
constexpr SSetupLook kIcon12_020_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_020_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 2, 2, 1, 0)), bitmap("ICON_12_020_01NORMAL"));
// The only one of these small button looks whose placement is (2, 1, 2, 1, 0) in both cases. The
// plate changes its picture when touched but stays where it is.
constexpr SSetupLook kIcon12_011_01 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_011_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_011_01NORMAL"));
// States 0 and 6 only: selected, the button keeps its look at rest.
constexpr SSetupLook kIcon15_005_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .background = bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)),
     .foreground = bitmap("ICON_15_005_01NORMAL")},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 0, 0)),
     .foreground = bitmap("ICON_15_005_01NORMAL")},
});
// The picture lies on the normal setup panel, with 42 as its vertical offset. It asks for kOpaque
// and the thin frame explicitly, which the otherwise similar looks for 15, 05 and the unnumbered
// matrix leave to the helpers.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate13_2 =
    iconBitmapStyle(bitmap("PANELMAINMENUSETUPNORMAL"),
                    bitmap("PANELMAINMENUSETUPMATRIXALTERNATE13", place(1, 0, 0, 42, 0), kOpaque), kFrameThin);
// Panel and picture are stacked with the same 42 offset as in
// kPanelMainMenuSetupMatrixAlternate13_2. The offset is written out in each matrix look, so when
// the panel's upper part changes height, every 42 here has to follow.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate15 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE15", place(1, 0, 0, 42, 0)));
// The two positions take different icons, 12_004_02 first and 12_004_01 second, and both bitmaps
// are named NORMAL. The state is shown by changing the icon, not by a pressed version of the same
// one.
constexpr SSetupLook kIcon12_004_02 =
    twoStateBitmapStyle(bitmap("ICON_12_004_02NORMAL"), bitmap("ICON_12_004_01NORMAL"));
constexpr SSetupLook kIconBreadcrumbFolderEmbroidery = plainBitmapStyle(bitmap("ICONBREADCRUMBFOLDEREMBROIDERYNORMAL"));
constexpr SSetupLook kIcon12_052_01 = plainBitmapStyle(bitmap("ICON_12_052_01NORMAL"));
// Same panel, offset and defaults as the looks for 15 and 05; only the picture laid on it differs.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE", place(1, 0, 0, 42, 0)));
// The check marks differ only in where they stand.
constexpr SSetupLook kIconBanderoleRightConfirm_3 =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTCONFIRM", place(2, 0, 0, 0, 0)));
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate05 = iconBitmapStyle(
    bitmap("PANELMAINMENUSETUPNORMAL"), bitmap("PANELMAINMENUSETUPMATRIXALTERNATE05", place(1, 0, 0, 42, 0)));
// The first placement argument is 0, where kIconBanderoleRightConfirm_3 has 2, the value that ties
// a bitmap to the right edge. The remaining arguments are equal, so the horizontal position is the
// whole difference.
constexpr SSetupLook kIconBanderoleRightConfirm_4 =
    plainBitmapStyle(bitmap("ICONBANDEROLERIGHTCONFIRM", place(0, 0, 0, 0, 0)));
// Same picture as kPanelMainMenuSetupMatrixAlternate13_2, but without the panel beneath it and
// with a vertical offset of 0 instead of 42. inForegroundSlot keeps it in the foreground, the slot
// it also has in the look with the panel, although it is the only bitmap here.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate13 = plainBitmapStyle(
    inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE13", place(1, 0, 0, 0, 0), kOpaque)), kFrameThin);
constexpr SSetupLook kIcon12_033_01 = plainBitmapStyle(bitmap("ICON_12_033_01NORMAL"));
// State 1 gets the normal plate anew; the disabled plate only in 3.
constexpr SSetupLook kButtonSetupValueEditDialNormalTop = valueEditStyle(
    bitmap("BUTTONSETUPVALUEEDITDIALNORMALTOP"), bitmap("BUTTONSETUPVALUEEDITDIALNORMALTOP"),
    bitmap("BUTTONSETUPVALUEEDITDIALSELECTEDTOP"), bitmap("BUTTONSETUPVALUEEDITDIALDISABLEDTOP", kTransparentBlack),
    bitmap("BUTTONSETUPVALUEEDITDIALPRESSEDTOP"));
// Told in full because its states do not fit the dial looks: the disabled plate already comes in
// state 1, and state 3 has no entry. State 2 repeats the normal plate, so a selected button looks
// as it does at rest, and only state 6 shows the pressed one. State 1 names no frame and so takes
// the default of that field.
constexpr SSetupLook kButtonSetupValueEditToggleNormalPlus_2 = toldInFull({
    {.state = 0, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDPLUS", kTransparentBlack)},
    {.state = 2, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALPLUS")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDPLUS")},
});
// Set up like kPanelMainMenuSetupMatrixAlternate13, with the picture in the foreground slot and a
// thin frame, but with kTransparentBlack where that look has kOpaque. Keep the colour when copying
// between the two.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate02_2 = plainBitmapStyle(
    inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE02", place(1, 0, 0, 0, 0), kTransparentBlack)),
    kFrameThin);
// The bare icon of kIcon12_028_01, without its plate and without a touched case. It suits a place
// where the icon only marks something and is not a button.
constexpr SSetupLook kIcon12_028_01_2 = plainBitmapStyle(bitmap("ICON_12_028_01NORMAL"));
// Both states use the same background, and the slider alone moves: its first placement argument
// goes from 0 at rest to 2 when selected, which puts it at the right edge. The third argument
// stays 1, so it does not move vertically. withFrame sets the thin frame on the finished look, as
// twoStateIconStyle is given none.
constexpr SSetupLook kButtonPanelSwitchSlider_3 = withFrame(
    twoStateIconStyle(bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(0, 0, 1, 0, 0)),
                      bitmap("BUTTONPANELSWITCHBACKGROUND"), bitmap("BUTTONPANELSWITCHSLIDER", place(2, 0, 1, 0, 0))),
    0, kFrameThin);
// Shows the disabled plate as its only picture, whatever the state.
// kButtonSetupValueEditDialNormalBottom has the same bitmap, but only as one of its five cases.
constexpr SSetupLook kButtonSetupValueEditDialDisabledBottom =
    plainBitmapStyle(bitmap("BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM"));
// Lower half of the dial, with the arguments in the order of the upper half: normal, normal again
// for state 1, selected, disabled for state 3, pressed. The repeated normal plate is intended and
// must stay, since dropping it would move the later bitmaps up by one. Unlike the upper half, the
// disabled bitmap is given without a colour.
constexpr SSetupLook kButtonSetupValueEditDialNormalBottom =
    valueEditStyle(bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTTOM"), bitmap("BUTTONSETUPVALUEEDITDIALNORMALBOTTOM"),
                   bitmap("BUTTONSETUPVALUEEDITDIALSELECTEDBOTTOM"), bitmap("BUTTONSETUPVALUEEDITDIALDISABLEDBOTTOM"),
                   bitmap("BUTTONSETUPVALUEEDITDIALPRESSEDBOTTOM"));

}  // namespace
}  // namespace setupstyle

// As in the other style sources, each function passes its widget, its own name and one constant
// look to setupstyle::apply and keeps nothing. Calling one needs no preparation from this code,
// since the looks are constants fixed at compile time.
void styleSetupIcon12_021_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_021_01", setupstyle::kIcon12_021_01);
}

void styleSetupIcon12_028_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_028_01", setupstyle::kIcon12_028_01);
}

void styleSetupIcon12_029_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_029_01", setupstyle::kIcon12_029_01);
}

void styleSetupIcon12_023_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_023_01", setupstyle::kIcon12_023_01);
}

void styleSetupIcon12_020_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_020_01", setupstyle::kIcon12_020_01);
}

void styleSetupIcon12_011_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_011_01", setupstyle::kIcon12_011_01);
}

void styleSetupIcon15_005_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon15_005_01", setupstyle::kIcon15_005_01);
}

// Applies the look with the panel beneath the picture; the style function without the _2 applies
// the same picture alone, at offset 0. The two are easily confused by name and would place the
// picture 42 apart.
void styleSetupPanelMainMenuSetupMatrixAlternate13_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate13_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate13_2);
}

void styleSetupPanelMainMenuSetupMatrixAlternate15(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate15",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate15);
}

void styleSetupIcon12_004_02(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_004_02", setupstyle::kIcon12_004_02);
}

void styleSetupIconBreadcrumbFolderEmbroidery(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBreadcrumbFolderEmbroidery", setupstyle::kIconBreadcrumbFolderEmbroidery);
}

void styleSetupIcon12_052_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_052_01", setupstyle::kIcon12_052_01);
}

void styleSetupPanelMainMenuSetupMatrixAlternate(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate);
}

void styleSetupIconBanderoleRightConfirm_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightConfirm_3", setupstyle::kIconBanderoleRightConfirm_3);
}

void styleSetupPanelMainMenuSetupMatrixAlternate05(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate05",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate05);
}

void styleSetupIconBanderoleRightConfirm_4(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconBanderoleRightConfirm_4", setupstyle::kIconBanderoleRightConfirm_4);
}

void styleSetupPanelMainMenuSetupMatrixAlternate13(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate13",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate13);
}

void styleSetupIcon12_033_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_033_01", setupstyle::kIcon12_033_01);
}

// Upper half of the value dial. It is styled separately from
// styleSetupButtonSetupValueEditDialNormalBottom, so a dial made of both halves needs both
// functions called, each on its own widget.
void styleSetupButtonSetupValueEditDialNormalTop(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditDialNormalTop",
                      setupstyle::kButtonSetupValueEditDialNormalTop);
}

void styleSetupButtonSetupValueEditToggleNormalPlus_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleNormalPlus_2",
                      setupstyle::kButtonSetupValueEditToggleNormalPlus_2);
}

void styleSetupPanelMainMenuSetupMatrixAlternate02_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate02_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate02_2);
}

void styleSetupIcon12_028_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_028_01_2", setupstyle::kIcon12_028_01_2);
}

void styleSetupButtonPanelSwitchSlider_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelSwitchSlider_3", setupstyle::kButtonPanelSwitchSlider_3);
}

void styleSetupButtonSetupValueEditDialDisabledBottom(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditDialDisabledBottom",
                      setupstyle::kButtonSetupValueEditDialDisabledBottom);
}

void styleSetupButtonSetupValueEditDialNormalBottom(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditDialNormalBottom",
                      setupstyle::kButtonSetupValueEditDialNormalBottom);
}

namespace setupstyle {

// Makes the styles of the machine settings pages available as one table. The looks have internal
// linkage, so outside this source file they can be reached only through these rows or by calling
// the style functions.
std::span<const SSetupStyleEntry> machineSettingsStyles()
{
    // Rows follow the order of the looks and functions above, which makes a forgotten one easy to
    // spot; nothing else would report it, because a style without a row still compiles. Several
    // names differ only in a suffix, such as 13 and 13_2 or 028_01 and 028_01_2, so check that
    // name, function and look in a row carry the same one.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_021_01", &styleSetupIcon12_021_01, &kIcon12_021_01},
        {"styleSetupIcon12_028_01", &styleSetupIcon12_028_01, &kIcon12_028_01},
        {"styleSetupIcon12_029_01", &styleSetupIcon12_029_01, &kIcon12_029_01},
        {"styleSetupIcon12_023_01", &styleSetupIcon12_023_01, &kIcon12_023_01},
        {"styleSetupIcon12_020_01", &styleSetupIcon12_020_01, &kIcon12_020_01},
        {"styleSetupIcon12_011_01", &styleSetupIcon12_011_01, &kIcon12_011_01},
        {"styleSetupIcon15_005_01", &styleSetupIcon15_005_01, &kIcon15_005_01},
        {"styleSetupPanelMainMenuSetupMatrixAlternate13_2", &styleSetupPanelMainMenuSetupMatrixAlternate13_2,
         &kPanelMainMenuSetupMatrixAlternate13_2},
        {"styleSetupPanelMainMenuSetupMatrixAlternate15", &styleSetupPanelMainMenuSetupMatrixAlternate15,
         &kPanelMainMenuSetupMatrixAlternate15},
        {"styleSetupIcon12_004_02", &styleSetupIcon12_004_02, &kIcon12_004_02},
        {"styleSetupIconBreadcrumbFolderEmbroidery", &styleSetupIconBreadcrumbFolderEmbroidery,
         &kIconBreadcrumbFolderEmbroidery},
        {"styleSetupIcon12_052_01", &styleSetupIcon12_052_01, &kIcon12_052_01},
        {"styleSetupPanelMainMenuSetupMatrixAlternate", &styleSetupPanelMainMenuSetupMatrixAlternate,
         &kPanelMainMenuSetupMatrixAlternate},
        {"styleSetupIconBanderoleRightConfirm_3", &styleSetupIconBanderoleRightConfirm_3,
         &kIconBanderoleRightConfirm_3},
        {"styleSetupPanelMainMenuSetupMatrixAlternate05", &styleSetupPanelMainMenuSetupMatrixAlternate05,
         &kPanelMainMenuSetupMatrixAlternate05},
        {"styleSetupIconBanderoleRightConfirm_4", &styleSetupIconBanderoleRightConfirm_4,
         &kIconBanderoleRightConfirm_4},
        {"styleSetupPanelMainMenuSetupMatrixAlternate13", &styleSetupPanelMainMenuSetupMatrixAlternate13,
         &kPanelMainMenuSetupMatrixAlternate13},
        {"styleSetupIcon12_033_01", &styleSetupIcon12_033_01, &kIcon12_033_01},
        {"styleSetupButtonSetupValueEditDialNormalTop", &styleSetupButtonSetupValueEditDialNormalTop,
         &kButtonSetupValueEditDialNormalTop},
        {"styleSetupButtonSetupValueEditToggleNormalPlus_2", &styleSetupButtonSetupValueEditToggleNormalPlus_2,
         &kButtonSetupValueEditToggleNormalPlus_2},
        {"styleSetupPanelMainMenuSetupMatrixAlternate02_2", &styleSetupPanelMainMenuSetupMatrixAlternate02_2,
         &kPanelMainMenuSetupMatrixAlternate02_2},
        {"styleSetupIcon12_028_01_2", &styleSetupIcon12_028_01_2, &kIcon12_028_01_2},
        {"styleSetupButtonPanelSwitchSlider_3", &styleSetupButtonPanelSwitchSlider_3, &kButtonPanelSwitchSlider_3},
        {"styleSetupButtonSetupValueEditDialDisabledBottom", &styleSetupButtonSetupValueEditDialDisabledBottom,
         &kButtonSetupValueEditDialDisabledBottom},
        {"styleSetupButtonSetupValueEditDialNormalBottom", &styleSetupButtonSetupValueEditDialNormalBottom,
         &kButtonSetupValueEditDialNormalBottom},
    };
    // The span takes its length from the array and points into static storage, so the caller may
    // keep it but must not free it.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
