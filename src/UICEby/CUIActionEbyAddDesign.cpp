/*
 * Passes each run on to the control's genAddDesign and does nothing when there is no control.
 */
#include "UICEby/CUIActionEbyAddDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyAddDesign::CUIActionEbyAddDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyAddDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genAddDesign();
    }
}

}  // namespace UICEby
