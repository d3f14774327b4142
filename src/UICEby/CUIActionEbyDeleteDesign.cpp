#include "UICEby/CUIActionEbyDeleteDesign.h"

namespace UICEby {

CUIActionEbyDeleteDesign::CUIActionEbyDeleteDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyDeleteDesign::run(float /*context*/)
{
}

}  // namespace UICEby
