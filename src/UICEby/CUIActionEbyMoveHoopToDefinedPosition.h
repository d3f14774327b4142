// The embroidery screen's action that moves the hoop to one of its defined positions; not while stitches run.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"

#include <cstdint>

namespace UICEby {

class CUIActionEbyMoveHoopToDefinedPosition
    : public CUIActionEbyControl,
      public EBYI::CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender {
public:
    CUIActionEbyMoveHoopToDefinedPosition(CUICEbyControl* control, std::int32_t positionId);

    void run(float context) override;

    std::int32_t positionId() const { return m_positionId; }

private:
    std::int32_t m_positionId;
};

}  // namespace UICEby
