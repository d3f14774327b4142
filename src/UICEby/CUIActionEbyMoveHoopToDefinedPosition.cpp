/*
 * Sends the stored position id as a message of its own; the controller is consulted only to block
 * the move while stitches run, so without a controller the message still goes out.
 */
#include "UICEby/CUIActionEbyMoveHoopToDefinedPosition.h"

#include "UICEby/CUICEbyControl.h"

namespace UICEby {

CUIActionEbyMoveHoopToDefinedPosition::CUIActionEbyMoveHoopToDefinedPosition(CUICEbyControl* control,
                                                                             std::int32_t positionId)
    : CUIActionEbyControl(control), m_positionId(positionId)
{
}

void CUIActionEbyMoveHoopToDefinedPosition::run(float /*context*/)
{
    if (control() != nullptr && control()->isActive(CUICEbyControl::ERegion::stitchRunning)) {
        return;
    }
    sendMsgEBYMoveHoopToDefinedPosition(m_positionId);
}

}  // namespace UICEby
