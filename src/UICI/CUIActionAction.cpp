/*
 * Wraps one toolkit action, held from construction until the destructor swaps it for null, and
 * executes it on each run.
 */
#include "UICI/CUIActionAction.h"

namespace UICI {

CUIActionAction::CUIActionAction(UIF::IUIFActionCB* action)
{
    UIF::replaceHeld(m_action, action);
}

CUIActionAction::~CUIActionAction()
{
    UIF::replaceHeld(m_action, static_cast<UIF::IUIFActionCB*>(nullptr));
}

void CUIActionAction::run(float /*context*/)
{
    if (m_action != nullptr) {
        m_action->execute(nullptr);
    }
}

}  // namespace UICI
