/*
 * Asks the controller to move to the design's centre; without a controller, or while its
 * stitchRunning or skippingStitches region is active, the request is dropped.
 */
#include "UICEby/CUIActionEbyCheckDesignCenter.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignCenter::CUIActionEbyCheckDesignCenter(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignCenter::run(float /*context*/)
{
    if (control() == nullptr || control()->isActive(CUICEbyControl::ERegion::stitchRunning) ||
        control()->isActive(CUICEbyControl::ERegion::skippingStitches)) {
        return;
    }
    control()->genCheckDesignCenter();
}

}  // namespace UICEby
