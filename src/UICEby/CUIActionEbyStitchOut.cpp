/*
 * Hands a run to the controller as a stitch-out request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyStitchOut.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyStitchOut::CUIActionEbyStitchOut(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyStitchOut::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genStitchOut();
    }
}

}  // namespace UICEby
