#include "UICEby/CUIActionEbyEndlessFillHoop.h"

namespace UICEby {

CUIActionEbyEndlessFillHoop::CUIActionEbyEndlessFillHoop(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyEndlessFillHoop::run(float /*context*/)
{
}

}  // namespace UICEby
