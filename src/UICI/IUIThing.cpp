/*
 * Provides the default life cycle of a user-interface object by forwarding each call to a
 * container that is created on first use.
 */
#include "UICI/IUIThing.h"

#include "UICI/CUIThingContainer.h"

namespace UICI {

IUIThing::~IUIThing()
{
    // The pointer is tested directly, because going through container() would create one just to
    // end it.
    if (m_container != nullptr) {
        m_container->terminate();
        delete m_container;
        m_container = nullptr;
    }
}

CUIThingContainer& IUIThing::container()
{
    if (m_container == nullptr) {
        m_container = new CUIThingContainer;
    }
    return *m_container;
}

bool IUIThing::isReady()
{
    return container().isReady();
}

void IUIThing::deinitialize(CUIConfirmationToken* token)
{
    container().deinitialize(token);
}

void IUIThing::initialize(CUIConfirmationToken* token)
{
    container().initialize(token);
}

bool IUIThing::prepare()
{
    return container().prepare();
}

bool IUIThing::activate()
{
    return container().activate();
}

void IUIThing::terminate()
{
    container().terminate();
}

}  // namespace UICI
