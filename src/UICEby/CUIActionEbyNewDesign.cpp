/*
 * Hands a run to the controller as a new design request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyNewDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyNewDesign::CUIActionEbyNewDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyNewDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genNewDesign();
    }
}

}  // namespace UICEby
