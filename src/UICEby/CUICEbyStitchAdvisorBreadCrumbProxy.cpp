/*
 * Forwards the value of a replaceable target; `setTarget` swaps the held reference before
 * notifying, so observers that read the value back get the new target's.
 */
#include "UICEby/CUICEbyStitchAdvisorBreadCrumbProxy.h"

namespace UICEby {

CUICEbyStitchAdvisorBreadCrumbProxy::~CUICEbyStitchAdvisorBreadCrumbProxy()
{
    UIF::replaceHeld(m_target, static_cast<CUICEbyStitchAdvisorBreadCrumb*>(nullptr));
}

float CUICEbyStitchAdvisorBreadCrumbProxy::value()
{
    return m_target != nullptr ? m_target->value() : 0.0f;
}

void CUICEbyStitchAdvisorBreadCrumbProxy::setTarget(CUICEbyStitchAdvisorBreadCrumb* target)
{
    UIF::replaceHeld(m_target, target);
    notifyObservers();
}

}  // namespace UICEby
