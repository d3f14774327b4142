#include "UICEby/CUIActionEbyChangeStitchSettings.h"

namespace UICEby {

CUIActionEbyChangeStitchSettings::CUIActionEbyChangeStitchSettings(CUICEbyControl* control)
    : CUIActionEbyControl(control)
{
}

void CUIActionEbyChangeStitchSettings::run(float /*context*/)
{
}

}  // namespace UICEby
