#include "UICEby/CUIActionEbyCheckDesignOutline.h"

namespace UICEby {

CUIActionEbyCheckDesignOutline::CUIActionEbyCheckDesignOutline(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignOutline::run(float /*context*/)
{
}

}  // namespace UICEby
