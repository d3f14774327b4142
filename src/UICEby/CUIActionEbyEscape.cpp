#include "UICEby/CUIActionEbyEscape.h"

namespace UICEby {

CUIActionEbyEscape::CUIActionEbyEscape(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEscape::run(float /*context*/)
{
}

}  // namespace UICEby
