// Steps of the embroidery window's tree beside the shared tree builder: clicks that run on release, selections of a fixed value made while building and optional actions.
#pragma once

#include "UIM43/shared/CTreeBuilder.h"

#include <cstdint>

namespace UICEby {
class CUICEbyModelDesignStackAdd;
}
namespace UICI {
class IUIAction;
}
namespace UICUtil {
class CUIModelText;
}
namespace UIF {
class CUIFPresentationModel;
class CUIFValueModel;
class CUIFWidget;
class IUIFActionCB;
}  // namespace UIF

namespace UIM43::EbyTree {

// The widget's clicks run when the pointer is released (kit style word 0).
void clickOnRelease(UIF::CUIFWidget* widget);

// Appends `action` to the widget's clicks; nothing without one.
void click(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action);

// Appends a click that sets `model` to the fixed `value` (made now, so a
// later change of the model's limits does not move it); nothing without a
// model.
void clickSelect(UIF::CUIFWidget* widget, UIF::CUIFValueModel* model, float value);

// The design stack's step keys: the model that enables the step of `code`
// (0 next, 1 previous) and the action that takes it, both new; no model
// and no action without a stack.
UIF::CUIFPresentationModel* stackStepModel(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code);
UIF::IUIFActionCB* stackStepAction(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code);
// Each show of `list` makes `add` the action of the stack's add entry; nothing without a stack or an action.
void installAddOnShow(UIF::CUIFWidget* list, UICEby::CUICEbyModelDesignStackAdd* stack, UICI::IUIAction* add);

// A key of a number keypad: the digit it types, its place in the keypad and its look.
struct SDigitKey {
    const char* digit;
    std::int16_t x;
    std::int16_t y;
    CTreeBuilder::Look look;
};
// The keys of a number keypad, attached to `keypad` in this order: the
// backspace key (56 x 51, repeating while held) at `backspaceX, backspaceY`,
// the ten `digits` (56 x 40) and the typed number's field (113 x 40) at
// `fieldX, fieldY`, which a touch clears, as does every show and hide.
// Without a number the keys do nothing.
void addNumberKeys(UIF::CUIFWidget* keypad, UICUtil::CUIModelText* number, const SDigitKey (&digits)[10],
                   std::int16_t backspaceX, std::int16_t backspaceY, std::int16_t fieldX, std::int16_t fieldY);

}  // namespace UIM43::EbyTree
