#include "UICEby/CUIActionEbySelectDesignByNumber.h"

namespace UICEby {

CUIActionEbySelectDesignByNumber::CUIActionEbySelectDesignByNumber(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbySelectDesignByNumber::run(float /*context*/)
{
}

}  // namespace UICEby
