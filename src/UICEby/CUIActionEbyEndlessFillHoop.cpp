/*
 * Hands a run to the controller's endless embroidery hoop fill, ignoring the context value;
 * without a controller nothing happens.
 */
#include "UICEby/CUIActionEbyEndlessFillHoop.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyEndlessFillHoop::CUIActionEbyEndlessFillHoop(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEndlessFillHoop::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genEndlessEbyFillHoop();
    }
}

}  // namespace UICEby
