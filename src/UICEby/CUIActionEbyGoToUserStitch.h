// The embroidery screen's action of going to a stitch the user types; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyGoToUserStitch : public CUIActionEbyControl {
public:
    explicit CUIActionEbyGoToUserStitch(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
