// The setup window's style functions of the setup menu: its matrix backgrounds and the buttons that open the settings areas.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// The menu buttons: the plate in the bottom-right corner, one pixel in from
// both edges, the area's icon centred.
constexpr SLookPlace kMenuPlate = place(2, 1, 2, 1, 0);

// Only the touched plate can be moved by the caller; the plate at rest stays at `kMenuPlate`.
// Being `consteval`, the whole look is built at compile time.
consteval SSetupLook menuButton(const char* icon, SLookPlace touchedPlate = kMenuPlate)
{
    // Plate and icon at rest come first, then plate and icon when touched. The icon is the same in
    // both, so only the plate shows the touch.
    return touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", kMenuPlate), bitmap(icon),
                          bitmap("BUTTONPANELMORESMALLPRESSED", touchedPlate), bitmap(icon));
}

// The row's [frame 2] on the state-0 aspect of a template that makes it flat.
consteval SSetupLook thinAtRest(SSetupLook look)
{
    // `look` is a copy, so the caller's look is untouched. This relies on the template putting its
    // state-0 clause first.
    look.clauses[0].frame = kFrameThin;
    return look;
}

// The matrix goes into the foreground slot and leaves the background slot free; its black is keyed
// out.
constexpr SSetupLook kPanelMainMenuSetupMatrix =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIX", kTransparentBlack)), kFrameThin);
// The same picture and key as the `_2` look below, but in the background slot.
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate06 =
    plainBitmapStyle(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE06", kTransparentBlack), kFrameThin);
constexpr SSetupLook kPanelMainMenuSetupMatrixAlternate06_2 =
    plainBitmapStyle(inForegroundSlot(bitmap("PANELMAINMENUSETUPMATRIXALTERNATE06", kTransparentBlack)), kFrameThin);
constexpr SSetupLook kIcon12_048_01 = menuButton("ICON_12_048_01NORMAL");
// The one button here with a thin frame at rest. `kIcon12_002_01_2` has the same plates and icon
// but keeps the template's frame, so the two are not interchangeable.
constexpr SSetupLook kIcon12_002_01 = thinAtRest(menuButton("ICON_12_002_01NORMAL"));
constexpr SSetupLook kIcon12_004_01 = menuButton("ICON_12_004_01NORMAL");
constexpr SSetupLook kIcon12_005_01 = menuButton("ICON_12_005_01NORMAL");
// At rest the plate is one pixel in from the right and one up from the bottom; touched, it is one
// in and zero up. It drops by one pixel while the icon stays centred.
constexpr SSetupLook kIcon12_003_01 = menuButton("ICON_12_003_01NORMAL", place(2, 1, 2, 0, 0));

}  // namespace
}  // namespace setupstyle

// The looks are shared constants that `apply` takes by const reference, so one look can serve many
// widgets.
void styleSetupPanelMainMenuSetupMatrix(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupPanelMainMenuSetupMatrix", setupstyle::kPanelMainMenuSetupMatrix);
}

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

void styleSetupIcon12_048_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_048_01", setupstyle::kIcon12_048_01);
}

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

namespace setupstyle {

// Each row ties together a name, its function and the look that the function applies. The look
// inspector gets its looks from the register, so a row pointing at another look would show
// something the widget does not wear.
std::span<const SSetupStyleEntry> menuStyles()
{
    // Static, because the returned span does not own the rows.
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupPanelMainMenuSetupMatrix", &styleSetupPanelMainMenuSetupMatrix, &kPanelMainMenuSetupMatrix},
        {"styleSetupPanelMainMenuSetupMatrixAlternate06", &styleSetupPanelMainMenuSetupMatrixAlternate06,
         &kPanelMainMenuSetupMatrixAlternate06},
        {"styleSetupPanelMainMenuSetupMatrixAlternate06_2", &styleSetupPanelMainMenuSetupMatrixAlternate06_2,
         &kPanelMainMenuSetupMatrixAlternate06_2},
        {"styleSetupIcon12_048_01", &styleSetupIcon12_048_01, &kIcon12_048_01},
        {"styleSetupIcon12_002_01", &styleSetupIcon12_002_01, &kIcon12_002_01},
        {"styleSetupIcon12_004_01", &styleSetupIcon12_004_01, &kIcon12_004_01},
        {"styleSetupIcon12_005_01", &styleSetupIcon12_005_01, &kIcon12_005_01},
        {"styleSetupIcon12_003_01", &styleSetupIcon12_003_01, &kIcon12_003_01},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
