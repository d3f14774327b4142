#include "UICEby/CUIActionEbyInitStitchData.h"

namespace UICEby {

CUIActionEbyInitStitchData::CUIActionEbyInitStitchData(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyInitStitchData::run(float /*context*/)
{
}

}  // namespace UICEby
