/*
 * Hands a run to the controller as a request to undo skipped stitches, ignoring the context value;
 * without a controller nothing happens.
 */
#include "UICEby/CUIActionEbyUndoSkipStitches.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyUndoSkipStitches::CUIActionEbyUndoSkipStitches(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyUndoSkipStitches::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genUndoSkipStitches();
    }
}

}  // namespace UICEby
