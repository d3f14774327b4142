// The setup window's style functions of two setup menu buttons and of the sewing settings, programmable buttons and back kick pages.
#include "UIM43/setup/SetupStyleTemplates.h"
#include "UIM43/setup/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Holds further setup looks as compile-time constants, with a style function for each and a table
// that lists them. A style function only forwards its widget, its name as text and its constant to
// setupstyle::apply. menuAndSewingStyles exposes the same constants beside their functions, so the
// direct call and the table entry cannot drift apart in look. Several looks are near copies that
// differ in a frame, a slot or a plate offset, and those small differences are the reason they
// have separate constants.
constexpr SSetupLook kIcon12_002_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)), bitmap("ICON_12_002_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)), bitmap("ICON_12_002_01NORMAL"));
// A white frame colour at rest, which the flat frame never draws.
constexpr SSetupLook kIcon12_001_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .line = rgb(255, 255, 255),
     .background = bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 1, 2, 1, 0)),
     .foreground = bitmap("ICON_12_001_01NORMAL")},
    {.state = 2, .frame = 1},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 1, 2, 1, 0)),
     .foreground = bitmap("ICON_12_001_01NORMAL")},
});
// Both plates sit at offsets 0 and 0, so the plate keeps its place when touched. kIcon12_006_01 of
// the menu styles has the same bitmaps but moves the pressed plate to 3 and 2.
constexpr SSetupLook kIcon12_006_01_3 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_006_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 0, 0)), bitmap("ICON_12_006_01NORMAL"));
// The pressed plate uses offsets 3 and 2 against 0 and 0 at rest, so the placement changes along
// with the bitmap on a touch.
constexpr SSetupLook kIcon12_009_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_009_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_009_01NORMAL"));
// Selected, the switch panel shows no background.
constexpr SSetupLook kIcon12_007_01_3 = toldInFull({
    {.state = 0, .frame = 1, .background = bitmap("ICON_12_007_01NORMAL")},
    {.state = 2, .frame = 1},
});
// Shares all four bitmaps and their placements with kIcon12_008_01 below, and differs only in the
// frame at rest. A change to an icon or a plate here is normally needed there too.
constexpr SSetupLook kIcon12_008_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_008_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_008_01NORMAL"));
// Drawn frame lines at rest, where the button of the other layout is flat.
constexpr SSetupLook kIcon12_008_01 = withFrame(
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_008_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 3, 2, 2, 0)), bitmap("ICON_12_008_01NORMAL")),
    0, kFrameLines);
constexpr SSetupLook kIcon12_060_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 0, 0)), bitmap("ICON_12_060_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 0, 0)), bitmap("ICON_12_060_01NORMAL"));
// Foreground slot version of the bitmap that kPanelMainMenuSetupMatrixAlternate11 of the menu
// styles shows without inForegroundSlot; colour and frame are equal.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate11_2 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE11", kTransparentBlack)), kFrameThin);
// Built like the quick reverse group of the menu styles: offsets 0 and 1 for both plates, and
// kTransparentBlack on the icon in each pair.
constexpr SSetupLook kSecuring_2 = touchIconStyle(
    bitmap("BUTTONPANELMORESMALLNORMAL", place(2, 0, 2, 1, 0)), bitmap("SECURINGNORMAL", kTransparentBlack),
    bitmap("BUTTONPANELMORESMALLPRESSED", place(2, 0, 2, 1, 0)), bitmap("SECURINGNORMAL", kTransparentBlack));
constexpr SSetupLook kSetupExterneButtonsCorvel1 =
    plainBitmapStyle(inForegroundSlot(bitmap("SETUP-EXTERNE-BUTTONS-CORVEL_1", kTransparentBlack)), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate20 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE20", kTransparentBlack)), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate19 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE19", kTransparentBlack)), kFrameThin);
// Made with iconBitmapStyle, which takes one plate and one icon, so unlike the touch looks it
// names no pressed pair. No frame is passed either, which leaves the choice to iconBitmapStyle.
constexpr SSetupLook kIcon12_015_01Disabled =
    iconBitmapStyle(bitmap("BUTTONSETUPDISABLED"), bitmap("ICON_12_015_01DISABLED"));

}  // namespace
}  // namespace setupstyle

void styleSetupIcon12_002_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_002_01_2", setupstyle::kIcon12_002_01_2);
}

// The look behind this function is written state by state. States 0 and 6 each name a plate and an
// icon, while state 2 gives only frame 1 and no bitmap.
void styleSetupIcon12_001_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_001_01", setupstyle::kIcon12_001_01);
}

void styleSetupIcon12_006_01_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_006_01_3", setupstyle::kIcon12_006_01_3);
}

void styleSetupIcon12_009_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_009_01_2", setupstyle::kIcon12_009_01_2);
}

// This look lists only states 0 and 2. The icon bitmap fills the background at rest, with no plate
// and no foreground, and there is no entry for state 6, so no pressed plate is named for a touch.
void styleSetupIcon12_007_01_3(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_007_01_3", setupstyle::kIcon12_007_01_3);
}

void styleSetupIcon12_008_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_008_01_2", setupstyle::kIcon12_008_01_2);
}

// Draws frame lines at rest, which styleSetupIcon12_008_01_2 does not ask for. The two names
// differ only by the suffix, so check which layout the widget belongs to before using one.
void styleSetupIcon12_008_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_008_01", setupstyle::kIcon12_008_01);
}

void styleSetupIcon12_060_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_060_01_2", setupstyle::kIcon12_060_01_2);
}

void styleSetupPanelMainMenuSetupMatrixAlternate11_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate11_2",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate11_2);
}

void styleSetupSecuring_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSecuring_2", setupstyle::kSecuring_2);
}

void styleSetupSetupExterneButtonsCorvel1(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupSetupExterneButtonsCorvel1", setupstyle::kSetupExterneButtonsCorvel1);
}

void styleSetupPanelMainMenuSetupMatrixAlternate20(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate20",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate20);
}

void styleSetupPanelMainMenuSetupMatrixAlternate19(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrixAlternate19",
                      setupstyle::kPanelMainMenuSetupMatrixAlternate19);
}

// Puts on the disabled plate and icon as a look of its own. Nothing in this function checks
// whether the widget is disabled, so that choice lies with the caller.
void styleSetupIcon12_015_01Disabled(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_015_01Disabled", setupstyle::kIcon12_015_01Disabled);
}

namespace setupstyle {

// Works like menuStyles for this second set of styles. The two tables are separate, so a caller
// that needs both sets has to walk both spans.
std::span<const SSetupStyleEntry> menuAndSewingStyles()
{
    // The array must stay static, since the span returned below refers to it after the call ends.
    // The name text in each row repeats the text passed to apply in the matching function, and
    // nothing at compile time compares them.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_002_01_2", &styleSetupIcon12_002_01_2, &kIcon12_002_01_2},
        {"styleSetupIcon12_001_01", &styleSetupIcon12_001_01, &kIcon12_001_01},
        {"styleSetupIcon12_006_01_3", &styleSetupIcon12_006_01_3, &kIcon12_006_01_3},
        {"styleSetupIcon12_009_01_2", &styleSetupIcon12_009_01_2, &kIcon12_009_01_2},
        {"styleSetupIcon12_007_01_3", &styleSetupIcon12_007_01_3, &kIcon12_007_01_3},
        {"styleSetupIcon12_008_01_2", &styleSetupIcon12_008_01_2, &kIcon12_008_01_2},
        {"styleSetupIcon12_008_01", &styleSetupIcon12_008_01, &kIcon12_008_01},
        {"styleSetupIcon12_060_01_2", &styleSetupIcon12_060_01_2, &kIcon12_060_01_2},
        {"styleSetupPanelMainMenuSetupMatrixAlternate11_2", &styleSetupPanelMainMenuSetupMatrixAlternate11_2,
         &kPanelMainMenuSetupMatrixAlternate11_2},
        {"styleSetupSecuring_2", &styleSetupSecuring_2, &kSecuring_2},
        {"styleSetupSetupExterneButtonsCorvel1", &styleSetupSetupExterneButtonsCorvel1, &kSetupExterneButtonsCorvel1},
        {"styleSetupPanelMainMenuSetupMatrixAlternate20", &styleSetupPanelMainMenuSetupMatrixAlternate20,
         &kPanelMainMenuSetupMatrixAlternate20},
        {"styleSetupPanelMainMenuSetupMatrixAlternate19", &styleSetupPanelMainMenuSetupMatrixAlternate19,
         &kPanelMainMenuSetupMatrixAlternate19},
        {"styleSetupIcon12_015_01Disabled", &styleSetupIcon12_015_01Disabled, &kIcon12_015_01Disabled},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
