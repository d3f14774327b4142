/*
 * Passes each run on to the control's genChangeStitchSettings; the context is ignored, and a null
 * control makes it do nothing.
 */
#include "UICEby/CUIActionEbyChangeStitchSettings.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyChangeStitchSettings::CUIActionEbyChangeStitchSettings(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyChangeStitchSettings::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genChangeStitchSettings();
    }
}

}  // namespace UICEby
