#include "UICEby/CUIActionEbyAdjustThreadTension.h"

namespace UICEby {

CUIActionEbyAdjustThreadTension::CUIActionEbyAdjustThreadTension(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyAdjustThreadTension::run(float /*context*/)
{
}

}  // namespace UICEby
