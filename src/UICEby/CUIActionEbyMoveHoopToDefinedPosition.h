// The embroidery screen's action that moves the hoop to one of its defined positions; until the hoop moves, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

#include <cstdint>

namespace UICEby {

class CUIActionEbyMoveHoopToDefinedPosition : public CUIActionEbyControl {
public:
    CUIActionEbyMoveHoopToDefinedPosition(CUICEbyControl* control, std::int32_t positionId);

    void run(float context) override;

    std::int32_t positionId() const { return m_positionId; }

private:
    std::int32_t m_positionId;
};

}  // namespace UICEby
