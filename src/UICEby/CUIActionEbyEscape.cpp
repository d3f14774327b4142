/*
 * Reports an escape to the controller, ignoring the context value; without a controller nothing
 * happens.
 */
#include "UICEby/CUIActionEbyEscape.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyEscape::CUIActionEbyEscape(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEscape::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genEscape();
    }
}

}  // namespace UICEby
