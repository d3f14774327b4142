#include "UICEby/CUIActionEbyCheckDesignTopLeft.h"

namespace UICEby {

CUIActionEbyCheckDesignTopLeft::CUIActionEbyCheckDesignTopLeft(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignTopLeft::run(float /*context*/)
{
}

}  // namespace UICEby
