/*
 * Finds the styles of the widget's kind, then climbs from the widget through its parents and
 * applies the first usable match to the widget that started the climb.
 */
#include "UIF/CUIFStyleSheet.h"

#include "UIF/CUIFWidget.h"

#include <cstring>

namespace UIF {

bool CUIFStyleSheet::addKindStyles(CUIFKindStyles* styles)
{
    std::unique_ptr<CUIFKindStyles> owned(styles);
    if (owned == nullptr) {
        return false;
    }
    // Read before the call, since std::move(owned) in the same argument list could empty the
    // pointer first.
    const std::int32_t kind = owned->kind();
    return m_kinds.emplace(kind, std::move(owned)).second;
}

void CUIFStyleSheet::styleWidget(CUIFWidget* widget)
{
    if (widget == nullptr) {
        return;
    }
    const auto kind = m_kinds.find(widget->widgetKind());
    if (kind == m_kinds.end()) {
        return;
    }
    if (widget->name() != nullptr && std::strcmp(widget->name(), "self") == 0) {
        return;
    }
    for (CUIFWidget* current = widget; current != nullptr; current = current->parentWidget()) {
        if (current->name() == nullptr) {
            continue;
        }
        const CUIFNamedStyle* const style = kind->second->find(current->name());
        if (style == nullptr) {
            continue;
        }
        // The climb goes on past such a parent, so one further out can still match.
        if (current->name()[0] == '_' && current != widget) {
            continue;
        }
        style->applyTo(widget);
        return;
    }
}

}  // namespace UIF
