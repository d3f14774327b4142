/*
 * Hands a run to the controller, which is asked to select by number; no number is passed along,
 * and without a controller nothing happens.
 */
#include "UICEby/CUIActionEbySelectDesignByNumber.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbySelectDesignByNumber::CUIActionEbySelectDesignByNumber(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbySelectDesignByNumber::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genSelectDesignByNumber();
    }
}

}  // namespace UICEby
