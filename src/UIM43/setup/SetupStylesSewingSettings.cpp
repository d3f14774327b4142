// The setup window's style functions of the pages below the sewing settings: their pictures and page-specific controls.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Holds the looks of the pictures and buttons on the sewing settings pages and applies them to
// widgets. Most looks are a single bitmap that stays the same in use; the buttons give a separate
// bitmap for the normal and the pressed state. A style function passes its widget, its name and
// its constant to setupstyle::apply, and sewingSettingsStyles returns the same three things as
// table rows. The data is fixed at compile time, so no set-up has to run before a style is used.
constexpr SSetupLook kIcon12_006_01_2 = plainBitmapStyle(bitmap("ICON_12_006_01NORMAL"));
constexpr SSetupLook kIcon12_009_01 = plainBitmapStyle(bitmap("ICON_12_009_01NORMAL"));
// The pictures of the presser foot, thread cutter, quick reverse, pattern end, needle stop and
// securing pass kTransparentBlack explicitly. The other plain pictures of this file leave that
// argument at its default, so keep it when exchanging one of these six bitmaps.
constexpr SSetupLook kPresserFoot = plainBitmapStyle(bitmap("PRESSERFOOTNORMAL", kTransparentBlack));
// The look names one bitmap and no timing or sequence, so any movement would have to come from
// outside this constant.
constexpr SSetupLook kAnimation500 = plainBitmapStyle(bitmap("ANIMATION_500"));
constexpr SSetupLook kThreadCutter = plainBitmapStyle(bitmap("THREADCUTTERNORMAL", kTransparentBlack));
constexpr SSetupLook kQuickReverse_2 = plainBitmapStyle(bitmap("QUICKREVERSENORMAL", kTransparentBlack));
// Plate and icon both have a pressed version here, so a press changes the two together. A new icon
// for this button therefore needs two bitmaps, one ending in NORMAL and one in PRESSED.
constexpr SSetupLook kIcon06_022_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_022_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_06_022_01PRESSED"));
constexpr SSetupLook kIcon06_015_01 = twoStateIconStyle(bitmap("BUTTONSETUPNORMAL"), bitmap("ICON_06_015_01NORMAL"),
                                                        bitmap("BUTTONSETUPPRESSED"), bitmap("ICON_06_015_01PRESSED"));
constexpr SSetupLook kPatternEnd = plainBitmapStyle(bitmap("PATTERNENDNORMAL", kTransparentBlack));
constexpr SSetupLook kNeedleStop = plainBitmapStyle(bitmap("NEEDLESTOPNORMAL", kTransparentBlack));
constexpr SSetupLook kB2763 = plainBitmapStyle(bitmap("B2763"));
constexpr SSetupLook kB2764 = plainBitmapStyle(bitmap("B2764"));
constexpr SSetupLook kB2765 = plainBitmapStyle(bitmap("B2765"));
// The button face is one bitmap for each state, with no separate icon layer; a change to its
// symbol means changing both bitmaps.
constexpr SSetupLook kButtonPanelFootPosition =
    twoStateBitmapStyle(bitmap("BUTTONPANELFOOTPOSITIONNORMAL"), bitmap("BUTTONPANELFOOTPOSITIONPRESSED"));
constexpr SSetupLook kIcon12_060_01 = plainBitmapStyle(bitmap("ICON_12_060_01NORMAL"));
// Uses the left plate of the toggle bar, while kIconToggleBarCustom uses the right one. The plates
// are made for their side, so exchanging the order of the two buttons on a page also means
// exchanging their plates.
constexpr SSetupLook kIconToggleBarNeedlePosition =
    twoStateIconStyle(bitmap("BUTTONPANELTOGGLEBARLEFTNORMAL"), bitmap("ICONTOGGLEBARNEEDLEPOSITIONNORMAL"),
                      bitmap("BUTTONPANELTOGGLEBARLEFTPRESSED"), bitmap("ICONTOGGLEBARNEEDLEPOSITIONPRESSED"));
constexpr SSetupLook kIconToggleBarCustom =
    twoStateIconStyle(bitmap("BUTTONPANELTOGGLEBARRIGHTNORMAL"), bitmap("ICONTOGGLEBARCUSTOMNORMAL"),
                      bitmap("BUTTONPANELTOGGLEBARRIGHTPRESSED"), bitmap("ICONTOGGLEBARCUSTOMPRESSED"));
constexpr SSetupLook kSecuring = plainBitmapStyle(bitmap("SECURINGNORMAL", kTransparentBlack));

}  // namespace
}  // namespace setupstyle

void styleSetupIcon12_006_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_006_01_2", setupstyle::kIcon12_006_01_2);
}

void styleSetupIcon12_009_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_009_01", setupstyle::kIcon12_009_01);
}

void styleSetupPresserFoot(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPresserFoot", setupstyle::kPresserFoot);
}

void styleSetupAnimation500(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupAnimation500", setupstyle::kAnimation500);
}

void styleSetupThreadCutter(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupThreadCutter", setupstyle::kThreadCutter);
}

void styleSetupQuickReverse_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupQuickReverse_2", setupstyle::kQuickReverse_2);
}

void styleSetupIcon06_022_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_022_01", setupstyle::kIcon06_022_01);
}

void styleSetupIcon06_015_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon06_015_01", setupstyle::kIcon06_015_01);
}

void styleSetupPatternEnd(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPatternEnd", setupstyle::kPatternEnd);
}

void styleSetupNeedleStop(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupNeedleStop", setupstyle::kNeedleStop);
}

void styleSetupB2763(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2763", setupstyle::kB2763);
}

void styleSetupB2764(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2764", setupstyle::kB2764);
}

void styleSetupB2765(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupB2765", setupstyle::kB2765);
}

void styleSetupButtonPanelFootPosition(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelFootPosition", setupstyle::kButtonPanelFootPosition);
}

void styleSetupIcon12_060_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_060_01", setupstyle::kIcon12_060_01);
}

// Passes both states in one look, so choosing between normal and pressed is not done here and the
// function need not be told which state the widget is in.
void styleSetupIconToggleBarNeedlePosition(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconToggleBarNeedlePosition", setupstyle::kIconToggleBarNeedlePosition);
}

void styleSetupIconToggleBarCustom(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIconToggleBarCustom", setupstyle::kIconToggleBarCustom);
}

void styleSetupSecuring(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSecuring", setupstyle::kSecuring);
}

namespace setupstyle {

// Offers the rows as a read-only view; calling it styles no widget. To use a row, its function has
// to be called with a widget.
std::span<const SSetupStyleEntry> sewingSettingsStyles()
{
    // The array is static so that the span stays valid for the caller. Each of the 18 style
    // functions above has one row, in the order of the looks; a new function without a row would
    // still compile but be missing from the view.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_006_01_2", &styleSetupIcon12_006_01_2, &kIcon12_006_01_2},
        {"styleSetupIcon12_009_01", &styleSetupIcon12_009_01, &kIcon12_009_01},
        {"styleSetupPresserFoot", &styleSetupPresserFoot, &kPresserFoot},
        {"styleSetupAnimation500", &styleSetupAnimation500, &kAnimation500},
        {"styleSetupThreadCutter", &styleSetupThreadCutter, &kThreadCutter},
        {"styleSetupQuickReverse_2", &styleSetupQuickReverse_2, &kQuickReverse_2},
        {"styleSetupIcon06_022_01", &styleSetupIcon06_022_01, &kIcon06_022_01},
        {"styleSetupIcon06_015_01", &styleSetupIcon06_015_01, &kIcon06_015_01},
        {"styleSetupPatternEnd", &styleSetupPatternEnd, &kPatternEnd},
        {"styleSetupNeedleStop", &styleSetupNeedleStop, &kNeedleStop},
        {"styleSetupB2763", &styleSetupB2763, &kB2763},
        {"styleSetupB2764", &styleSetupB2764, &kB2764},
        {"styleSetupB2765", &styleSetupB2765, &kB2765},
        {"styleSetupButtonPanelFootPosition", &styleSetupButtonPanelFootPosition, &kButtonPanelFootPosition},
        {"styleSetupIcon12_060_01", &styleSetupIcon12_060_01, &kIcon12_060_01},
        {"styleSetupIconToggleBarNeedlePosition", &styleSetupIconToggleBarNeedlePosition,
         &kIconToggleBarNeedlePosition},
        {"styleSetupIconToggleBarCustom", &styleSetupIconToggleBarCustom, &kIconToggleBarCustom},
        {"styleSetupSecuring", &styleSetupSecuring, &kSecuring},
    };
    // Returns pointer and length only, so repeated calls hand out the same rows and cost no
    // copying.
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
