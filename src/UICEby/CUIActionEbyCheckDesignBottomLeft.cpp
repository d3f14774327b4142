#include "UICEby/CUIActionEbyCheckDesignBottomLeft.h"

namespace UICEby {

CUIActionEbyCheckDesignBottomLeft::CUIActionEbyCheckDesignBottomLeft(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignBottomLeft::run(float /*context*/)
{
}

}  // namespace UICEby
