#include "UICEby/CUIActionEbyStitchOut.h"

namespace UICEby {

CUIActionEbyStitchOut::CUIActionEbyStitchOut(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyStitchOut::run(float /*context*/)
{
}

}  // namespace UICEby
