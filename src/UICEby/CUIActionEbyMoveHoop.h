// The embroidery screen's action of moving the hoop.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyMoveHoop : public CUIActionEbyControl {
public:
    explicit CUIActionEbyMoveHoop(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
