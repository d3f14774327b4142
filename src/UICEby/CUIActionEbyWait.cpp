/*
 * Passes a wait request to the controller, ignoring the context value; without a controller
 * nothing happens.
 */
#include "UICEby/CUIActionEbyWait.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyWait::CUIActionEbyWait(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyWait::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genWait();
    }
}

}  // namespace UICEby
