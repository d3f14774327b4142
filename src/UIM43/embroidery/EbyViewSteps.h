// Steps of the embroidery window's message and file views: plain and model-bound panels and buttons, drawings of the designs, and the controller's events the views' buttons send.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UICEby {
class CUICEbyCombinedDesign;
}  // namespace UICEby
namespace UICI {
class IUIAction;
}  // namespace UICI

namespace UIF {
class CUIFActionButton;
class CUIFPanel;
class CUIFPresentationModel;
class CUIFValueModel;
class CUIFWidget;
}  // namespace UIF

namespace UIM43 {

class CUIWinEmbroidery;

namespace EbyView {

using Look = CTreeBuilder::Look;

// A panel; `help` null: none.
UIF::CUIFPanel* panel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, Look look,
                      bool container = false, const char* help = nullptr);
// A panel on `model` (null: its own plain model) with the kit style word
// `style` (the drawer's view options for a drawing).
UIF::CUIFPanel* modelPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                           UIF::CUIFPresentationModel* model, Look look, bool container = false,
                           std::uint16_t style = 0, const char* help = nullptr);
// An action button on `model` (null: its own plain model).
UIF::CUIFActionButton* button(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                              UIF::CUIFPresentationModel* model, Look look, const char* help = nullptr,
                              std::uint16_t style = 0, bool container = false);

// The widget frees its own looks' bitmaps (not its children's) when hidden.
void freeOwnLooksOnHide(UIF::CUIFWidget* widget);

// The controller's events the views' buttons send.
enum class EEvent : std::uint8_t {
    kOK,
    kEscape,
    kEditDesign,
    kStitchOut,
    kWait,
    kSaveDesign,
    kUndoSkipStitches,
    kEndlessFillHoop
};

// The sub-application's action that queues `event` to the controller
// (`getActionEbyOK` and its siblings); null when the window has none.
UICI::IUIAction* controlEvent(const CUIWinEmbroidery& window, EEvent event);

// Appends the action of `event` to the widget's clicks (nothing without a
// controller).
void clickEvent(UIF::CUIFWidget* widget, const CUIWinEmbroidery& window, EEvent event);

// A new model (count 0) of one transformation value of the selected design,
// live or deferred (the combined design's); without a combined design a
// plain model that holds 0.
UIF::CUIFValueModel* transformation(UICEby::CUICEbyCombinedDesign* design, std::int32_t kind, bool live);

}  // namespace EbyView

}  // namespace UIM43
