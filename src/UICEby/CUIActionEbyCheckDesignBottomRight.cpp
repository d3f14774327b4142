#include "UICEby/CUIActionEbyCheckDesignBottomRight.h"

namespace UICEby {

CUIActionEbyCheckDesignBottomRight::CUIActionEbyCheckDesignBottomRight(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignBottomRight::run(float /*context*/)
{
}

}  // namespace UICEby
