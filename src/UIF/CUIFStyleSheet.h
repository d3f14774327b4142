// A theme's overrides of the widgets' looks: per widget kind and widget name, per state, applied just before a widget draws.
#pragma once

#include "UIF/CUIFKindStyles.h"
#include "UIF/IUIFWidgetStyler.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace UIF {

// Installed for all widgets with `CUIFWidget::setWidgetStyler`; whoever
// installs it installs none before destroying it.
class CUIFStyleSheet : public IUIFWidgetStyler {
public:
    explicit CUIFStyleSheet(std::string name) : m_name(std::move(name)) {}

    // Takes `styles` over; false (and `styles` deleted) when its kind is present.
    bool addKindStyles(CUIFKindStyles* styles);
    // The first named style found for the widget's own name or the name of
    // a widget it lies in; names beginning with '_' count only for the
    // drawing widget itself, "self" is never styled.
    void styleWidget(CUIFWidget* widget) override;

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::map<std::int32_t, std::unique_ptr<CUIFKindStyles>> m_kinds;
};

}  // namespace UIF
