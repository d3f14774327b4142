// The object that restyles every widget just before it draws (one installed at a time, or none).
#pragma once

namespace UIF {

class CUIFWidget;

class IUIFWidgetStyler {
public:
    virtual ~IUIFWidgetStyler() = default;
    // Copies the settings that match `widget` into its current visual aspect.
    virtual void styleWidget(CUIFWidget* widget) = 0;
};

}  // namespace UIF
