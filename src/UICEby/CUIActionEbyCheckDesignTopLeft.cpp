/*
 * Forwards a run to the controller's top left check without testing its regions; a null controller
 * makes it do nothing.
 */
#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyCheckDesignTopLeft::CUIActionEbyCheckDesignTopLeft(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignTopLeft::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genCheckDesignTopLeft();
    }
}

}  // namespace UICEby
