#include "UICEby/CUIActionEbyAddDesign.h"

namespace UICEby {

CUIActionEbyAddDesign::CUIActionEbyAddDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyAddDesign::run(float /*context*/)
{
}

}  // namespace UICEby
