/*
 * Passes the button's run on to the control, and does nothing once `forgetControl` has cleared the
 * pointer.
 */
#include "UICEby/CUICEbyStitchAdvisorAction.h"

#include "UICEby/CUICEbyStitchAdvisorControl.h"

namespace UICEby {

void CUICEbyStitchAdvisorAction::run(float /*context*/)
{
    if (m_control != nullptr) {
        m_control->applySelection();
    }
}

}  // namespace UICEby
