// Steps of the embroidery window's tree beside the shared tree builder: clicks that run on release, selections of a fixed value made while building, optional actions, and plain models standing in for those the screen area does not offer.
#pragma once

#include <cstdint>

namespace UIF {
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

// `model`, or a new plain value model (value 0, limits 0 and 1) when there
// is none; the widget that takes it holds it.
UIF::CUIFValueModel* orPlainModel(UIF::CUIFValueModel* model);

}  // namespace UIM43::EbyTree
