/*
 * Reports a confirmation to the controller, ignoring the context value; without a controller
 * nothing happens.
 */
#include "UICEby/CUIActionEbyOK.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyOK::CUIActionEbyOK(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyOK::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genOK();
    }
}

}  // namespace UICEby
