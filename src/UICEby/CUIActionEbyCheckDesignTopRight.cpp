#include "UICEby/CUIActionEbyCheckDesignTopRight.h"

namespace UICEby {

CUIActionEbyCheckDesignTopRight::CUIActionEbyCheckDesignTopRight(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignTopRight::run(float /*context*/)
{
}

}  // namespace UICEby
