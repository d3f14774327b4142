// The setup window's style functions of the setup menu's customization and embroidery-settings buttons.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

constexpr SLookPlace kMenuPlate = place(2, 1, 2, 1, 0);

constexpr SSetupLook kIcon12_002_01_2 =
    touchIconStyle(bitmap("BUTTONPANELMORESMALLNORMAL", kMenuPlate), bitmap("ICON_12_002_01NORMAL"),
                   bitmap("BUTTONPANELMORESMALLPRESSED", kMenuPlate), bitmap("ICON_12_002_01NORMAL"));
// A white frame colour at rest, which the flat frame never draws.
constexpr SSetupLook kIcon12_001_01 = toldInFull({
    {.state = 0,
     .frame = 1,
     .line = rgb(255, 255, 255),
     .background = bitmap("BUTTONPANELMORESMALLNORMAL", kMenuPlate),
     .foreground = bitmap("ICON_12_001_01NORMAL")},
    {.state = 2, .frame = 1},
    {.state = 6,
     .frame = 1,
     .background = bitmap("BUTTONPANELMORESMALLPRESSED", kMenuPlate),
     .foreground = bitmap("ICON_12_001_01NORMAL")},
});

}  // namespace
}  // namespace setupstyle

void styleSetupIcon12_002_01_2(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_002_01_2", setupstyle::kIcon12_002_01_2);
}

void styleSetupIcon12_001_01(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupIcon12_001_01", setupstyle::kIcon12_001_01);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> menuAndSewingStyles()
{
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupIcon12_002_01_2", &styleSetupIcon12_002_01_2, &kIcon12_002_01_2},
        {"styleSetupIcon12_001_01", &styleSetupIcon12_001_01, &kIcon12_001_01},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
