#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"

namespace UICEby {

CUIActionEbyMoveHoopToDefinedPosition::CUIActionEbyMoveHoopToDefinedPosition(CUICEbyControl* control,
                                                                             std::int32_t positionId)
    : CUIActionEbyControl(control), m_positionId(positionId)
{
}

void CUIActionEbyMoveHoopToDefinedPosition::run(float /*context*/)
{
}

}  // namespace UICEby
