// The setup window's style functions of the embroidery-settings and monitoring pages: one row per function, built by its template.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

constexpr SSetupLook k4Mm =
    textButtonStyle(fixedText("4 mm", place(1, 0, 1, 0, 1), kBlack, 5), bitmap("BUTTONSETUPNORMAL"),
                    fixedText("4 mm", place(1, 0, 1, 0, 1), kWhite, 5), bitmap("BUTTONSETUPPRESSED"));

}  // namespace
}  // namespace setupstyle

void styleSetup4Mm(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetup4Mm", setupstyle::k4Mm);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> embroiderySettingsStyles()
{
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetup4Mm", &styleSetup4Mm, &k4Mm},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
