#include "UICEby/CUIActionEbySkipStitches.h"

namespace UICEby {

CUIActionEbySkipStitches::CUIActionEbySkipStitches(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbySkipStitches::run(float /*context*/)
{
}

}  // namespace UICEby
