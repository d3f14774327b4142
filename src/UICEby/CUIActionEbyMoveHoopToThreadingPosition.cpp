#include "UICEby/CUIActionEbyMoveHoopToThreadingPosition.h"

namespace UICEby {

CUIActionEbyMoveHoopToThreadingPosition::CUIActionEbyMoveHoopToThreadingPosition(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyMoveHoopToThreadingPosition::run(float /*context*/)
{
}

}  // namespace UICEby
