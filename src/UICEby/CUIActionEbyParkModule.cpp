/*
 * Sends the park message directly, with no controller involved, and so manages its own
 * self-reference in isReady and terminate.
 */
#include "UICEby/CUIActionEbyParkModule.h"

namespace UICEby {

void CUIActionEbyParkModule::run(float /*context*/)
{
    sendMsgEBYMoveModuleToParkPosition();
}

bool CUIActionEbyParkModule::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionEbyParkModule::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICEby
