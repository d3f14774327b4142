#include "UICUtil/CUIModelResetToFactory.h"

#include "UICUtil/CUIActionParamResetAllToFactory.h"

#include "UICI/CUIActionContainer.h"
#include "UICI/CUIThingContainer.h"

#include "PARI/IAppScope.h"

#include <utility>

namespace UICUtil {

CUIModelResetToFactory::CUIModelResetToFactory(std::uint32_t appScope, UICI::IUIAction* followUp,
                                               PARI::IAppScope* scopeListener)
    : m_appScope(appScope), m_scopeListener(scopeListener)
{
    if (followUp != nullptr) {
        m_followUpList = new UICI::CUIActionContainer();
        m_followUpList->retain();
        m_followUpList->add(followUp);
    }
}

CUIModelResetToFactory::~CUIModelResetToFactory()
{
    if (m_resetAction != nullptr) {
        std::exchange(m_resetAction, nullptr)->release();
    }
    if (m_followUpList != nullptr) {
        // The list is the model's: its last release only empties it.
        UICI::CUIActionContainer* list = std::exchange(m_followUpList, nullptr);
        list->release();
        delete list;
    }
}

bool CUIModelResetToFactory::isReady()
{
    if (m_resetAction == nullptr) {
        m_reference.take(*this);
        m_resetAction = new CUIActionParamResetAllToFactory(m_appScope);
        m_resetAction->retain();
        if (m_scopeListener != nullptr) {
            m_scopeListener->setAppScope(m_appScope);
        }
        if (m_followUpList != nullptr) {
            // The follow-up action runs first, the reset second.
            m_followUpList->add(m_resetAction);
            m_actionToRun = m_followUpList;
        } else {
            m_actionToRun = m_resetAction;
        }
        container().add(m_resetAction);
    }
    return container().isReady();
}

void CUIModelResetToFactory::terminate()
{
    container().terminate();
    m_actionToRun = nullptr;
    if (m_followUpList != nullptr) {
        // Drops the follow-up action and the reset action.
        m_followUpList->destroySelf();
    }
    if (m_resetAction != nullptr) {
        std::exchange(m_resetAction, nullptr)->release();
    }
    // May delete the model: the last step.
    m_reference.give(*this);
}

float CUIModelResetToFactory::value()
{
    if (m_appScope == kScopeEmbroidery) {
        return 1.0f;
    }
    if (m_appScope == kScopeSewing) {
        return 0.0f;
    }
    return 2.0f;
}

void CUIModelResetToFactory::setValue(float value)
{
    // Truncated toward zero; a value far out (or not a number) is "anything else".
    const std::int32_t choice = value > -1.0f && value < 2.0f ? static_cast<std::int32_t>(value) : 2;
    m_appScope = choice == 0 ? kScopeSewing : choice == 1 ? kScopeEmbroidery : kScopeBoth;
    if (m_resetAction != nullptr) {
        m_resetAction->setAppScope(m_appScope);
    }
    if (m_scopeListener != nullptr) {
        m_scopeListener->setAppScope(m_appScope);
    }
    notifyObservers();
}

}  // namespace UICUtil
