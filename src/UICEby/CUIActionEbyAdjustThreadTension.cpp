/*
 * Passes each run on to the control's genAdjustThreadTension; the context is ignored, and a null
 * control makes it do nothing.
 */
#include "UICEby/CUIActionEbyAdjustThreadTension.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyAdjustThreadTension::CUIActionEbyAdjustThreadTension(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyAdjustThreadTension::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genAdjustThreadTension();
    }
}

}  // namespace UICEby
