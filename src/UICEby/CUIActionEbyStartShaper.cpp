#include "UICEby/CUIActionEbyStartShaper.h"

namespace UICEby {

CUIActionEbyStartShaper::CUIActionEbyStartShaper(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyStartShaper::run(float /*context*/)
{
}

}  // namespace UICEby
