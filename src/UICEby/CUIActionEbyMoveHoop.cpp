#include "UICEby/CUIActionEbyMoveHoop.h"

namespace UICEby {

CUIActionEbyMoveHoop::CUIActionEbyMoveHoop(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyMoveHoop::run(float /*context*/)
{
}

}  // namespace UICEby
