/*
 * Runs a list of retained actions in order. Adding takes one reference per action, and dropping
 * the list gives them back. Separately, the container holds one reference to itself between
 * isReady and terminate.
 */
#include "UICI/CUIActionContainer.h"

#include "OSSI/Assert.h"

#include <algorithm>

namespace UICI {

namespace {

constexpr const char* kCUIActionContainerSource = "CUIActionContainer";
constexpr std::int32_t kAssertNullAction = 1;

}  // namespace

CUIActionContainer::~CUIActionContainer()
{
    dropActions();
}

void CUIActionContainer::add(IUIAction* action)
{
    if (!VXK_CHECK(action != nullptr, kCUIActionContainerSource, kAssertNullAction)) {
        return;
    }
    // Adding A, B, A leaves A, B, so a run reaches A once and dropping releases it once.
    if (std::find(m_actions.begin(), m_actions.end(), action) != m_actions.end()) {
        return;
    }
    action->retain();
    m_actions.push_back(action);
}

void CUIActionContainer::run(float context)
{
    // Runs a copy with its own references, so an action may change or empty the list without
    // upsetting the loop or freeing one still to run.
    const std::vector<IUIAction*> actions = m_actions;
    for (IUIAction* action : actions) {
        action->retain();
    }
    for (IUIAction* action : actions) {
        action->run(context);
    }
    for (IUIAction* action : actions) {
        action->release();
    }
}

void CUIActionContainer::destroySelf()
{
    dropActions();
}

void CUIActionContainer::dropActions()
{
    // The member list is emptied before the releases, so a nested call finds nothing to release
    // twice.
    std::vector<IUIAction*> held;
    held.swap(m_actions);
    for (IUIAction* action : held) {
        action->release();
    }
}

bool CUIActionContainer::isReady()
{
    // The flag keeps repeated calls to one self-reference, which terminate gives back once.
    if (!m_holdsItself) {
        m_holdsItself = true;
        retain();
    }
    return true;
}

void CUIActionContainer::terminate()
{
    if (m_holdsItself) {
        m_holdsItself = false;
        release();
    }
}

}  // namespace UICI
