#include "UICEby/CUIActionEbyPositionDesign.h"

namespace UICEby {

CUIActionEbyPositionDesign::CUIActionEbyPositionDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyPositionDesign::run(float /*context*/)
{
}

}  // namespace UICEby
