#include "UICEby/CUIActionEbyUndoSkipStitches.h"

namespace UICEby {

CUIActionEbyUndoSkipStitches::CUIActionEbyUndoSkipStitches(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyUndoSkipStitches::run(float /*context*/)
{
}

}  // namespace UICEby
