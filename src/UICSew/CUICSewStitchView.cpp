#include "UICSew/CUICSewStitchView.h"

#include "UIF/CUIFWidget.h"

#include <map>
#include <memory>
#include <string>

namespace UICSew {

namespace {

// Views and their names live for the whole program.
std::map<std::string, std::unique_ptr<CUICSewStitchView>, std::less<>>& registry()
{
    static auto* const views = new std::map<std::string, std::unique_ptr<CUICSewStitchView>, std::less<>>();
    return *views;
}

}  // namespace

CUICSewStitchView::CModelZoom::CModelZoom(CUICSewStitchView& view) : m_view(view)
{
    setMinimum(kMinimum);
}

float CUICSewStitchView::CModelZoom::value()
{
    return m_view.zoom;
}

void CUICSewStitchView::CModelZoom::setValue(float value)
{
    if (m_view.setZoom(value)) {
        notifyObservers();
    }
}

void CUICSewStitchView::CActionFocus::execute(UIF::CUIFWidget* widget)
{
    if (m_capture) {
        m_view.setFocusedWidget(widget);
    } else if (m_view.focusedWidget() == widget) {
        m_view.setFocusedWidget(nullptr);
    }
}

CUICSewStitchView::CUICSewStitchView(const char* name) : m_name(name)
{
}

CUICSewStitchView::~CUICSewStitchView()
{
    if (m_zoomModel != nullptr) {
        m_zoomModel->release();
    }
}

CUICSewStitchView* CUICSewStitchView::getView(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    auto& views = registry();
    const auto found = views.find(std::string_view(name));
    if (found != views.end()) {
        return found->second.get();
    }
    auto [placed, inserted] = views.emplace(std::string(name), nullptr);
    placed->second.reset(new CUICSewStitchView(placed->first.c_str()));
    return placed->second.get();
}

CUICSewStitchView* CUICSewStitchView::findView(const char* name)
{
    if (name == nullptr) {
        return nullptr;
    }
    auto& views = registry();
    const auto found = views.find(std::string_view(name));
    return found != views.end() ? found->second.get() : nullptr;
}

CUICSewStitchView::CModelZoom* CUICSewStitchView::getZoomModel(const char* name)
{
    CUICSewStitchView* const view = findView(name);
    if (view == nullptr) {
        return nullptr;
    }
    if (view->m_zoomModel == nullptr) {
        view->m_zoomModel = new CModelZoom(*view);
        view->m_zoomModel->retain();
    }
    return view->m_zoomModel;
}

bool CUICSewStitchView::setZoom(float factor)
{
    const float bounded = factor < CModelZoom::kMinimum ? CModelZoom::kMinimum : factor;
    if (bounded == zoom) {
        return false;
    }
    zoom = bounded;
    if (m_focused != nullptr) {
        m_focused->refresh(false);
    }
    return true;
}

}  // namespace UICSew
