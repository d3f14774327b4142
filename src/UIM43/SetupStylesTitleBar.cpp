// The setup window's style functions of the title bar: the close button every page carries at its top right.
#include "UIM43/SetupStyleTemplates.h"
#include "UIM43/SetupStyles.h"

namespace UIM43 {

namespace setupstyle {
namespace {

// Pressed (state 4, the model says so): "BACK" along the top edge, cut, and
// the alert icon in the room left below it.
constexpr SSetupLook kButtonPanelClose = toldInFull({
    {.state = 0, .frame = 1, .background = bitmap("BUTTONPANELCLOSENORMAL")},
    {.state = 2, .frame = 1},
    {.state = 4, .frame = 1, .background = bitmap("BACK", place(1, 0, 0, 0, 1)), .foreground = bitmap("I_SMALL_ALERT")},
    {.state = 6, .frame = 1, .background = bitmap("BUTTONPANELCLOSEPRESSED")},
});

}  // namespace
}  // namespace setupstyle

void styleSetupButtonPanelClose(UIF::CUIFWidget* widget)
{
    setupstyle::apply(widget, "styleSetupButtonPanelClose", setupstyle::kButtonPanelClose);
}

namespace setupstyle {

std::span<const SSetupStyleEntry> titleBarStyles()
{
    static constexpr SSetupStyleEntry kEntries[] = {
        {"styleSetupButtonPanelClose", &styleSetupButtonPanelClose, &kButtonPanelClose},
    };
    return kEntries;
}

}  // namespace setupstyle

}  // namespace UIM43
