#include "UICEby/CUIActionEbyCheckDesignCenter.h"

namespace UICEby {

CUIActionEbyCheckDesignCenter::CUIActionEbyCheckDesignCenter(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyCheckDesignCenter::run(float /*context*/)
{
}

}  // namespace UICEby
