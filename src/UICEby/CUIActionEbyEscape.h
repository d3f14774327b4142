// The embroidery screen's action of leaving the shown step.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyEscape : public CUIActionEbyControl {
public:
    explicit CUIActionEbyEscape(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
