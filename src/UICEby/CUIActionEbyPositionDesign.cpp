/*
 * Hands a run to the controller as a positioning request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyPositionDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyPositionDesign::CUIActionEbyPositionDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyPositionDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genPositionDesign();
    }
}

}  // namespace UICEby
