/*
 * Passes each run on to the control's genCheckDesignBottomLeft; the context is ignored, and a null
 * control makes it do nothing.
 */
#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignBottomLeft::CUIActionEbyCheckDesignBottomLeft(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignBottomLeft::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genCheckDesignBottomLeft();
    }
}

}  // namespace UICEby
