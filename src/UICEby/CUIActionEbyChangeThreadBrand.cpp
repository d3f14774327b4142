/*
 * Passes each run on to the control's genChangeThreadBrand; the context is ignored, and a null
 * control makes it do nothing.
 */
#include "UICEby/CUIActionEbyChangeThreadBrand.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyChangeThreadBrand::CUIActionEbyChangeThreadBrand(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyChangeThreadBrand::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genChangeThreadBrand();
    }
}

}  // namespace UICEby
