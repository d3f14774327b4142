#include "UICEby/CUIActionEbyNewDesign.h"

namespace UICEby {

CUIActionEbyNewDesign::CUIActionEbyNewDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyNewDesign::run(float /*context*/)
{
}

}  // namespace UICEby
