/*
 * Passes the outline request on only while the controller's editDesign region is active;
 * otherwise, or with no controller, a run does nothing.
 */
#include "UICEby/CUIActionEbyCheckDesignOutline.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignOutline::CUIActionEbyCheckDesignOutline(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignOutline::run(float /*context*/)
{
    if (control() != nullptr && control()->isActive(CUICEbyControl::ERegion::editDesign)) {
        control()->genCheckDesignOutline();
    }
}

}  // namespace UICEby
