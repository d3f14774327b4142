/*
 * Hands a run to the controller's stitch data preparation, ignoring the context value; without a
 * controller nothing happens.
 */
#include "UICEby/CUIActionEbyInitStitchData.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyInitStitchData::CUIActionEbyInitStitchData(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyInitStitchData::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->genInitStitchData();
    }
}

}  // namespace UICEby
