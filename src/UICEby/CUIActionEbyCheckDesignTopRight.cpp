/*
 * Forwards a run to the controller's top right check without testing its regions; a null
 * controller makes it do nothing.
 */
#include "UICEby/CUIActionEbyCheckDesignTopRight.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignTopRight::CUIActionEbyCheckDesignTopRight(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignTopRight::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genCheckDesignTopRight();
    }
}

}  // namespace UICEby
