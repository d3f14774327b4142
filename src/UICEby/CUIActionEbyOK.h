// The embroidery screen's action of confirming the shown step.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyOK : public CUIActionEbyControl {
public:
    explicit CUIActionEbyOK(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
