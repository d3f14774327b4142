/*
 * Keeps a button tied to one presentation model: construction, copying and registerModel go
 * through setModel, which moves the observer registration from the old model to the new one. The
 * destructor undoes the registration, and the class operators take memory from a widget pool sized
 * for this exact class.
 */
#include "UIF/CUIFActionButton.h"

#include "UIF/CUIFWidgetPool.h"

namespace UIF {

CUIFActionButton::CUIFActionButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   std::uint16_t id, std::uint16_t style)
    : CUIFActionButton(x, y, width, height, new CUIFDefaultPresentationModel, id, style)
{
}

CUIFActionButton::CUIFActionButton(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                                   CUIFPresentationModel* model, std::uint16_t id, std::uint16_t style)
    : CUIFButton(x, y, width, height, id, style)
{
    setModel(model);
}

CUIFActionButton::CUIFActionButton(const CUIFActionButton& other) : CUIFButton(other), IUIFModelRegistrar()
{
    // The copy shares the other button's model and registers as a further observer of it.
    setModel(other.m_model);
}

CUIFActionButton::~CUIFActionButton()
{
    if (m_model != nullptr) {
        m_model->removeObserver(this);
        replaceHeld(m_model, static_cast<CUIFPresentationModel*>(nullptr));
    }
}

void* CUIFActionButton::operator new(std::size_t size)
{
    return CUIFWidgetPool::allocate(size, sizeof(CUIFActionButton), "CUIFActionButton");
}

void CUIFActionButton::operator delete(void* block, std::size_t size) noexcept
{
    CUIFWidgetPool::release(block, size, sizeof(CUIFActionButton));
}

CUIFWidget* CUIFActionButton::clone()
{
    return new CUIFActionButton(*this);
}

void CUIFActionButton::registerModel(CUIFPresentationModel* model)
{
    // Null is ignored here, while setModel accepts it and detaches the button.
    if (model != nullptr) {
        setModel(model);
    }
}

void CUIFActionButton::setModel(CUIFPresentationModel* model)
{
    if (model == m_model) {
        return;
    }
    if (m_model != nullptr) {
        // This must come before the swap, after which m_model no longer names the old model.
        m_model->removeObserver(this);
    }
    replaceHeld(m_model, model);
    if (m_model != nullptr) {
        m_model->addObserver(this);
    }
    if (isShown()) {
        modelChanged();
    }
}

}  // namespace UIF
