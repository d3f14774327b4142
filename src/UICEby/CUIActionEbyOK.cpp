#include "UICEby/CUIActionEbyOK.h"

namespace UICEby {

CUIActionEbyOK::CUIActionEbyOK(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyOK::run(float /*context*/)
{
}

}  // namespace UICEby
