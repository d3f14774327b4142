/*
 * Makes the number provider of a value model on demand and lets the plain model's setters notify
 * observers only when a stored figure or flag really changes.
 */
#include "UIF/CUIFValueModel.h"

namespace UIF {

CUIFValueModel::~CUIFValueModel()
{
    if (m_provider != nullptr) {
        m_provider->release();
    }
}

IUIFNumericValueProvider* CUIFValueModel::numericValueProvider()
{
    if (m_provider == nullptr) {
        m_provider = new CUIFNumericValueProvider(this);
        // This reference belongs to the model and is given back in the destructor; the caller gets
        // none.
        m_provider->retain();
    }
    return m_provider;
}

void CUIFDefaultValueModel::store(float& field, float value)
{
    if (field == value) {
        return;
    }
    field = value;
    notifyObservers();
}

void CUIFDefaultValueModel::setEnabled(bool enabled)
{
    const std::uint8_t next = enabled ? 1 : 0;
    if (m_enabled != next) {
        m_enabled = next;
        notifyObservers();
    }
}

void CUIFDefaultValueModel::setVisible(bool visible)
{
    const std::uint8_t next = visible ? 1 : 0;
    if (m_visible != next) {
        m_visible = next;
        notifyObservers();
    }
}

}  // namespace UIF
