/*
 * Hands a run to the controller as a hoop move, ignoring the context value; without a controller
 * nothing happens.
 */
#include "UICEby/CUIActionEbyMoveHoop.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyMoveHoop::CUIActionEbyMoveHoop(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyMoveHoop::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genMoveHoop();
    }
}

}  // namespace UICEby
