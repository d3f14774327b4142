/*
 * Hands a run to the controller as a save request, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbySaveDesign.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbySaveDesign::CUIActionEbySaveDesign(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbySaveDesign::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genSaveDesign();
    }
}

}  // namespace UICEby
