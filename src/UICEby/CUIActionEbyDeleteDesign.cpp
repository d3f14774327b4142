/*
 * Hands a run to the controller as a delete request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyDeleteDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyDeleteDesign::CUIActionEbyDeleteDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyDeleteDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genDeleteDesign();
    }
}

}  // namespace UICEby
