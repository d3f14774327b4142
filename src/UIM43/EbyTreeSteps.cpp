/*
 * Small building steps for a widget tree that accept a null action, model or stack, so the code
 * that builds the tree need not test for one.
 */
#include "UIM43/EbyTreeSteps.h"

#include "UICEby/CUICEbyModelDesignStackAdd.h"

#include "UIF/CUIFActionSelectValue.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/CUIFWidget.h"

namespace UIM43::EbyTree {

void clickOnRelease(UIF::CUIFWidget* widget)
{
    widget->setStyle(0);
}

void click(UIF::CUIFWidget* widget, UIF::IUIFActionCB* action)
{
    if (action != nullptr) {
        widget->addClickAction(action);
    }
}

void clickSelect(UIF::CUIFWidget* widget, UIF::CUIFValueModel* model, float value)
{
    if (model != nullptr) {
        // Made only after the test, so no action is created that nothing would take.
        widget->addClickAction(new UIF::CUIFActionSelectValue(model, value));
    }
}

UIF::CUIFValueModel* orPlainModel(UIF::CUIFValueModel* model)
{
    // Each call with null makes a model of its own, so two callers never share one.
    return model != nullptr ? model : new UIF::CUIFDefaultValueModel;
}

UIF::CUIFPresentationModel* stackStepModel(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code)
{
    if (stack == nullptr) {
        return orPlainModel(nullptr);
    }
    return stack->createModelCanSelectDesign(code);
}

UIF::IUIFActionCB* stackStepAction(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code)
{
    // Null suits `click`, which then adds nothing; stackStepModel gives a plain model in the same
    // case.
    return stack != nullptr ? stack->createActionSelectDesign(code) : nullptr;
}

void installAddOnShow(UIF::CUIFWidget* list, UICEby::CUICEbyModelDesignStackAdd* stack, UICI::IUIAction* add)
{
    if (stack != nullptr && add != nullptr) {
        list->addShowAction(stack->createActionAddDesign(add));
    }
}

}  // namespace UIM43::EbyTree
