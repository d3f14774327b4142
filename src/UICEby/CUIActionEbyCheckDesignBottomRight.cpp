/*
 * Passes each run on to the control's genCheckDesignBottomRight; the context is ignored, and a
 * null control makes it do nothing.
 */
#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignBottomRight::CUIActionEbyCheckDesignBottomRight(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignBottomRight::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genCheckDesignBottomRight();
    }
}

}  // namespace UICEby
