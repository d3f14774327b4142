#include "UICEby/CUIActionEbyGoToUserStitch.h"

namespace UICEby {

CUIActionEbyGoToUserStitch::CUIActionEbyGoToUserStitch(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyGoToUserStitch::run(float /*context*/)
{
}

}  // namespace UICEby
