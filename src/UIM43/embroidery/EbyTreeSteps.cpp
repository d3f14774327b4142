/*
 * Wires actions and models into widgets for the embroidery window's tree, and skips the wiring
 * when its target is absent. The click helpers append to a widget's click list, so several calls
 * on one widget add up. addNumberKeys builds its keys through the tree builder and hands the text
 * model's actions to click, while the stack helpers return new objects for the caller to attach.
 * Because a null action is accepted by click, the result of stackStepAction can be passed to it
 * without a check.
 */
#include "UIM43/embroidery/EbyTreeSteps.h"

#include "UIM43/embroidery/EmbroideryLooks.h"

#include "UICEby/CUICEbyModelDesignStackAdd.h"
#include "UICUtil/CUIModelText.h"
#include "UIF/CUIFActionButton.h"
#include "UIF/CUIFClickable.h"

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
        widget->addClickAction(new UIF::CUIFActionSelectValue(model, value));
    }
}

void addNumberKeys(UIF::CUIFWidget* keypad, UICUtil::CUIModelText* number, const SDigitKey (&digits)[10],
                   std::int16_t backspaceX, std::int16_t backspaceY, std::int16_t fieldX, std::int16_t fieldY)
{
    // The key is built even without a number, so the keypad keeps its layout and merely loses its
    // function.
    auto* backspace =
        CTreeBuilder::shape(new UIF::CUIFActionButton(backspaceX, backspaceY, 56, 51), ebyStyle220, false, "w4606");
    if (number != nullptr) {
        click(backspace, UICUtil::CUIModelText::createActionBackSpace(number));
    }
    backspace->setPressMode(UIF::CUIFClickable::kModeRepeat);
    CTreeBuilder::attach(keypad, backspace);
    // The parameter type admits only an array of exactly ten keys, and the loop attaches them in
    // array order whatever digits they type.
    for (const SDigitKey& key : digits) {
        auto* digit = CTreeBuilder::shape(new UIF::CUIFActionButton(key.x, key.y, 56, 40), key.look, false);
        if (number != nullptr) {
            click(digit, UICUtil::CUIModelText::createActionAddText(number, key.digit));
        }
        CTreeBuilder::attach(keypad, digit);
    }
    auto* field = number != nullptr ? new UIF::CUIFActionButton(fieldX, fieldY, 113, 40, number)
                                    : new UIF::CUIFActionButton(fieldX, fieldY, 113, 40);
    CTreeBuilder::shape(field, ebyStyle231, false, "w4651");
    if (number != nullptr) {
        click(field, UICUtil::CUIModelText::createActionClear(number));
        // Each list gets its own new clear action instead of sharing one object between click,
        // show and hide.
        field->addShowAction(UICUtil::CUIModelText::createActionClear(number));
        field->addHideAction(UICUtil::CUIModelText::createActionClear(number));
    }
    CTreeBuilder::attach(keypad, field);
}

UIF::CUIFPresentationModel* stackStepModel(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code)
{
    if (stack == nullptr) {
        return nullptr;
    }
    return stack->createModelCanSelectDesign(code);
}

UIF::IUIFActionCB* stackStepAction(UICEby::CUICEbyModelDesignStackAdd* stack, std::int32_t code)
{
    return stack != nullptr ? stack->createActionSelectDesign(code) : nullptr;
}

void installAddOnShow(UIF::CUIFWidget* list, UICEby::CUICEbyModelDesignStackAdd* stack, UICI::IUIAction* add)
{
    // Both are needed: the stack makes the show action, and that action carries the one to
    // install.
    if (stack != nullptr && add != nullptr) {
        list->addShowAction(stack->createActionAddDesign(add));
    }
}

}  // namespace UIM43::EbyTree
