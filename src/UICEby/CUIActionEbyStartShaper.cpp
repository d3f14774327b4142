/*
 * Hands a run to the controller as a request to start the shaper, ignoring the context value;
 * without a controller nothing happens.
 */
#include "UICEby/CUIActionEbyStartShaper.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyStartShaper::CUIActionEbyStartShaper(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyStartShaper::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genStartShaper();
    }
}

}  // namespace UICEby
