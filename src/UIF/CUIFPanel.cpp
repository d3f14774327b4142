/*
 * Shows one presentation model and scrolls in two independent ways: the whole panel inside a
 * smaller parent, or only its background picture. The three models sit in slots that are swapped
 * through one routine, which keeps the panel registered as observer of what it holds. A change in
 * any of them arrives in modelChanged(), which works out the panel's place from the scroll value
 * and moves the widgets inside along. The scroll range follows from the panel's and the parent's
 * heights and is set anew on each updateRect().
 */
#include "UIF/CUIFPanel.h"

#include "UIF/CUIFHTMLPanel.h"
#include "UIF/CUIFWidgetPool.h"

#include "kit/L32Screen.h"

#include <cmath>

namespace UIF {

CUIFPanel::CUIFPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height, std::uint16_t id,
                     std::uint16_t style)
    : CUIFPanel(x, y, width, height, new CUIFDefaultPresentationModel, id, style)
{
}

CUIFPanel::CUIFPanel(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height,
                     CUIFPresentationModel* model, std::uint16_t id, std::uint16_t style)
    : CUIFWidget(x, y, width, height, id, style)
{
    setModel(model);
}

CUIFPanel::CUIFPanel(const CUIFPanel& other) : CUIFWidget(other), IUIFModelRegistrar()
{
    // The copy shares the presentation model but starts without scroll models, so it scrolls apart
    // from the original.
    setModel(other.m_model);
}

CUIFPanel::~CUIFPanel()
{
    // Models keep plain pointers to their observers, so the panel must leave all three before it
    // goes.
    replaceObserved(m_model, nullptr);
    replaceObserved(m_bitmapScrollModel, nullptr);
    replaceObserved(m_scrollModel, nullptr);
}

void* CUIFPanel::operator new(std::size_t size)
{
    // Both sizes are passed because a derived class that inherits this operator asks for its own,
    // possibly larger, size.
    return CUIFWidgetPool::allocate(size, sizeof(CUIFPanel), "CUIFPanel");
}

void CUIFPanel::operator delete(void* block, std::size_t size) noexcept
{
    CUIFWidgetPool::release(block, size, sizeof(CUIFPanel));
}

CUIFWidget* CUIFPanel::clone()
{
    return new CUIFPanel(*this);
}

void CUIFPanel::replaceObserved(CUIFPresentationModel*& held, CUIFPresentationModel* next)
{
    if (held == next) {
        return;
    }
    // The panel leaves the old model while `held` still points to it; after the swap that pointer
    // is gone.
    if (held != nullptr) {
        held->removeObserver(this);
    }
    replaceHeld(held, next);
    if (held != nullptr) {
        held->addObserver(this);
    }
}

void CUIFPanel::registerModel(CUIFPresentationModel* model)
{
    // Null is ignored here, so a registrar cannot clear the model; setModel() can.
    if (model != nullptr) {
        setModel(model);
    }
}

void CUIFPanel::setModel(CUIFPresentationModel* model)
{
    if (model == m_model) {
        return;
    }
    replaceObserved(m_model, model);
    if (isShown()) {
        modelChanged();
    }
}

void CUIFPanel::setValueModel(CUIFValueModel* model)
{
    if (model == m_scrollModel) {
        return;
    }
    replaceObserved(m_scrollModel, model);
    if (isShown()) {
        modelChanged();
    }
}

void CUIFPanel::setBitmapScrollModel(CUIFValueModel* model)
{
    if (model == m_bitmapScrollModel) {
        return;
    }
    replaceObserved(m_bitmapScrollModel, model);
    if (isShown()) {
        modelChanged();
    }
}

CUIFValueModel* CUIFPanel::bitmapScrollModel()
{
    if (m_bitmapScrollModel == nullptr) {
        replaceObserved(m_bitmapScrollModel, new CUIFDefaultValueModel);
    }
    // The slot has the base type so that replaceObserved() can take it by reference. Only value
    // models are ever put in it, which makes the cast valid.
    return static_cast<CUIFValueModel*>(m_bitmapScrollModel);
}

CUIFValueModel* CUIFPanel::scrollModel()
{
    // A panel that shows a page scrolls with it.
    if (auto* page = dynamic_cast<CUIFHTMLPanel*>(getFirstChild()); page != nullptr && page != this) {
        return page->scrollModel();
    }
    if (m_scrollModel == nullptr) {
        replaceObserved(m_scrollModel, new CUIFDefaultValueModel);
        // An updateRect() that ran before the model existed had nothing to limit, so the range is
        // set here.
        limitScrollModel();
    }
    return static_cast<CUIFValueModel*>(m_scrollModel);
}

int CUIFPanel::parentClientHeight() const
{
    const PegThing* const parent = getParent();
    return parent != nullptr ? parent->getClientRect().height() : 0;
}

void CUIFPanel::limitScrollModel()
{
    auto* const scroll = static_cast<CUIFValueModel*>(m_scrollModel);
    const int parentHeight = parentClientHeight();
    // A panel that fits its parent leaves the model's range and value as they are.
    if (scroll == nullptr || getParent() == nullptr || height() <= parentHeight) {
        return;
    }
    scroll->setMinimum(0.0f);
    // A panel 300 high in a client area of 200 scrolls from 0 to 100, and starts again at the top.
    scroll->setMaximum(static_cast<float>(height() - parentHeight));
    scroll->setValue(0.0f);
}

void CUIFPanel::updateRect()
{
    CUIFWidget::updateRect();
    limitScrollModel();
}

void CUIFPanel::modelChanged()
{
    auto* const scroll = static_cast<CUIFValueModel*>(m_scrollModel);
    PegThing* const parent = getParent();
    if (scroll != nullptr && parent != nullptr && isShown() && isVisible() && height() > parentClientHeight()) {
        const PegRect client = parent->getClientRect();
        const int left = client.left + position().x;
        // Counted from the panel's set position, not its present rectangle, so repeated calls do
        // not add up. With a client top of 10, a position of 5 and a value of 20.7 the top is 10 +
        // 5 - 20 = -5.
        const int top = client.top + position().y - static_cast<int>(std::trunc(scroll->value()));
        const PegRect moved(left, top, left + width() - 1, top + height() - 1);
        // Changes that do not move the panel, such as those of the presentation model, skip the
        // resize and the walk over the children.
        if (!(moved == getRect())) {
            resize(moved);
            // The widgets inside follow their panel.
            for (PegThing* child = getFirstChild(); child != nullptr; child = child->getNext()) {
                if (CUIFWidget* widget = asWidget(child)) {
                    widget->updateRects();
                }
            }
        }
    }
    CUIFWidget::modelChanged();
}

void CUIFPanel::drawBitmap(PegThing* target, CUIFBitmapDescriptor* descriptor, IUIFBitmapProvider* fallback,
                           const PegRect& rect, const PegRect& clip)
{
    auto* const scroll = static_cast<CUIFValueModel*>(m_bitmapScrollModel);
    if (scroll == nullptr) {
        CUIFWidget::drawBitmap(target, descriptor, fallback, rect, clip);
        return;
    }
    if (descriptor == nullptr) {
        return;
    }
    // The descriptor's own picture goes before the fallback.
    IUIFBitmapProvider* const provider = descriptor->provider() != nullptr ? descriptor->provider() : fallback;
    if (provider == nullptr) {
        return;
    }
    const PegBitmap* const picture = provider->bitmap();
    if (picture == nullptr) {
        provider->drawWithoutBitmap(this);
        return;
    }
    scroll->setMinimum(0.0f);
    // Set on each draw, as the picture and the rectangle may differ from the last one: a picture
    // 500 high in a rectangle of 200 scrolls up to 300.
    scroll->setMaximum(static_cast<float>(picture->height - rect.height()));
    const PegRect placed = descriptor->placement().place(rect, picture->width, picture->height);
    if (L32Screen* shownOn = screen()) {
        const int top = placed.top - static_cast<int>(std::trunc(scroll->value()));
        shownOn->bitmap(PegPoint{placed.left, static_cast<std::int16_t>(top)}, *picture);
    }
}

}  // namespace UIF
