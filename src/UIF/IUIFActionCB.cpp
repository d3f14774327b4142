#include "UIF/IUIFActionCB.h"

#include "UIF/CUIFValueModel.h"

namespace UIF {

namespace {
constexpr std::int32_t kFirstGestureMessage = 41;
constexpr std::int32_t kGestureKinds = 10;
}  // namespace

std::int32_t gestureKindOfMessage(std::int32_t messageType)
{
    const std::int64_t kind = static_cast<std::int64_t>(messageType) - kFirstGestureMessage;
    return kind >= 1 && kind <= kGestureKinds ? static_cast<std::int32_t>(kind) : 0;
}

void IUIFActionPosCB::execute(CUIFWidget* widget, const SUIFPointerRecord& record)
{
    run(widget, static_cast<std::uint16_t>(record.x & 0xFFFF), static_cast<std::uint16_t>(record.y & 0xFFFF));
}

CUIFActionPosToActionCB::CUIFActionPosToActionCB(IUIFActionCB* action)
{
    replaceHeld(m_action, action);
}

CUIFActionPosToActionCB::~CUIFActionPosToActionCB()
{
    replaceHeld(m_action, static_cast<IUIFActionCB*>(nullptr));
}

void CUIFActionPosToActionCB::run(CUIFWidget* widget, std::uint16_t /*x*/, std::uint16_t /*y*/)
{
    if (m_action != nullptr) {
        m_action->execute(widget);
    }
}

CUIFMultipleAction::CUIFMultipleAction(IUIFActionCB* first, IUIFActionCB* second)
{
    replaceHeld(m_first, first);
    replaceHeld(m_second, second);
}

CUIFMultipleAction::~CUIFMultipleAction()
{
    replaceHeld(m_first, static_cast<IUIFActionCB*>(nullptr));
    replaceHeld(m_second, static_cast<IUIFActionCB*>(nullptr));
}

void CUIFMultipleAction::execute(CUIFWidget* widget)
{
    if (m_first != nullptr) {
        m_first->execute(widget);
    }
    if (m_second != nullptr) {
        m_second->execute(widget);
    }
}

CUIFActionSelectValueFromModel::CUIFActionSelectValueFromModel(CUIFValueModel* target, CUIFValueModel* source)
{
    replaceHeld(m_target, target);
    replaceHeld(m_source, source);
}

CUIFActionSelectValueFromModel::~CUIFActionSelectValueFromModel()
{
    replaceHeld(m_target, static_cast<CUIFValueModel*>(nullptr));
    replaceHeld(m_source, static_cast<CUIFValueModel*>(nullptr));
}

void CUIFActionSelectValueFromModel::execute(CUIFWidget* /*widget*/)
{
    if (m_target != nullptr && m_source != nullptr) {
        m_target->setValue(m_source->value());
    }
}

}  // namespace UIF
