#include "UICEby/CUIActionEbyEditDesign.h"

namespace UICEby {

CUIActionEbyEditDesign::CUIActionEbyEditDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEditDesign::run(float /*context*/)
{
}

}  // namespace UICEby
