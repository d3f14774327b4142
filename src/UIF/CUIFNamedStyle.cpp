/*
 * Keeps one retained visual aspect per state number and lays it over a widget's own aspect on
 * request. Only the settings that are in use are copied, so an aspect that sets just a fill colour
 * leaves the widget's frame and pictures alone.
 */
#include "UIF/CUIFNamedStyle.h"

#include "UIF/CUIFWidget.h"

namespace UIF {

namespace {

bool isSet(const CUIFColor& color)
{
    return color.isDefined() || color.isUsed() || color.blendMode() != 0;
}

// The draw mode is copied even when the stored descriptor has no provider; the target then keeps
// its own picture.
void copyBitmap(CUIFBitmapDescriptor* target, const CUIFBitmapDescriptor* stored)
{
    if (target == nullptr || stored == nullptr) {
        return;
    }
    target->setDrawMode(stored->drawMode());
    if (stored->provider() != nullptr) {
        target->setProviderOnly(stored->provider());
    }
}

}  // namespace

CUIFNamedStyle::CUIFNamedStyle(std::string name) : m_name(std::move(name))
{
}

CUIFNamedStyle::~CUIFNamedStyle()
{
    for (auto& entry : m_aspects) {
        entry.second->release();
    }
}

bool CUIFNamedStyle::addAspect(CUIFVisualAspect* aspect)
{
    if (aspect == nullptr) {
        return false;
    }
    const auto key = static_cast<std::int32_t>(aspect->stateNumber());
    if (m_aspects.count(key) != 0) {
        return false;
    }
    // Retained only once the state is known to be free, so a refused aspect keeps its count; the
    // destructor releases it.
    aspect->retain();
    m_aspects.emplace(key, aspect);
    return true;
}

void CUIFNamedStyle::applyTo(CUIFWidget* widget) const
{
    // Only the widget's current state is styled, so a widget that changes state needs another
    // call.
    const std::int32_t state = widget->stateNumber();
    CUIFVisualAspect* const target = widget->findVisualAspect(state);
    const auto stored = m_aspects.find(state);
    if (target == nullptr || stored == m_aspects.end()) {
        return;
    }
    CUIFVisualAspect* const source = stored->second;
    if (isSet(source->fillColor())) {
        target->fillColor() = source->fillColor();
    }
    if (isSet(source->frameColor())) {
        target->frameColor() = source->frameColor();
    }
    if (source->frameStyle() != 0) {
        target->setFrameStyle(source->frameStyle());
    }
    copyBitmap(target->findBackgroundBitmap(), source->findBackgroundBitmap());
    copyBitmap(target->findForegroundBitmap(), source->findForegroundBitmap());
}

}  // namespace UIF
