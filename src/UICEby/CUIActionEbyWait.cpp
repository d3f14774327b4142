#include "UICEby/CUIActionEbyWait.h"

namespace UICEby {

CUIActionEbyWait::CUIActionEbyWait(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyWait::run(float /*context*/)
{
}

}  // namespace UICEby
