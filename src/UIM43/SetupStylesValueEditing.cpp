// The setup window's style functions of the value-editing controls: one row per function, built by its template.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

constexpr SSetupLook kButtonSetupValueEditToggleNormalMinus =
    valueEditStyle(bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS"),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLENORMALMINUS"),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEDISABLEDMINUS", kTransparentBlack),
                   bitmap("BUTTONSETUPVALUEEDITTOGGLEPRESSEDMINUS"));

}  // namespace
}  // namespace setupstyle

void styleSetupButtonSetupValueEditToggleNormalMinus(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonSetupValueEditToggleNormalMinus",
                      setupstyle::kButtonSetupValueEditToggleNormalMinus);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> valueEditingStyles()
{
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonSetupValueEditToggleNormalMinus", &styleSetupButtonSetupValueEditToggleNormalMinus,
         &kButtonSetupValueEditToggleNormalMinus},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
