#include "UICEby/CUIActionEbySaveDesign.h"

namespace UICEby {

CUIActionEbySaveDesign::CUIActionEbySaveDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbySaveDesign::run(float /*context*/)
{
}

}  // namespace UICEby
