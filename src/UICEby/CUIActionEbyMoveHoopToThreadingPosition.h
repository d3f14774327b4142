// The embroidery screen's action of moving the hoop to the threading position.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyMoveHoopToThreadingPosition : public CUIActionEbyControl {
public:
    explicit CUIActionEbyMoveHoopToThreadingPosition(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
