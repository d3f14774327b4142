#include "UIM43/EbyTreeSteps.h"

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

UIF::CUIFValueModel* orPlainModel(UIF::CUIFValueModel* model)
{
    return model != nullptr ? model : new UIF::CUIFDefaultValueModel;
}

}  // namespace UIM43::EbyTree
