/*
 * Hands a run to the controller as an edit request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyEditDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyEditDesign::CUIActionEbyEditDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEditDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genEditDesign();
    }
}

}  // namespace UICEby
