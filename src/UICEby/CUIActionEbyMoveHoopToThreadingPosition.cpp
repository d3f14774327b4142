/*
 * Hands a run to the controller, which is asked to move the hoop for threading; the context value
 * is ignored and a null controller means no move.
 */
#include "UICEby/CUIActionEbyMoveHoopToThreadingPosition.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyMoveHoopToThreadingPosition::CUIActionEbyMoveHoopToThreadingPosition(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyMoveHoopToThreadingPosition::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genMoveHoopToThreadingPosition();
    }
}

}  // namespace UICEby
