#include "UICEby/CUIActionEbyChangeThreadBrand.h"

namespace UICEby {

CUIActionEbyChangeThreadBrand::CUIActionEbyChangeThreadBrand(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyChangeThreadBrand::run(float /*context*/)
{
}

}  // namespace UICEby
