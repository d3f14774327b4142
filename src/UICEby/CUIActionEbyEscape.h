// The embroidery screen's action of leaving the shown step; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyEscape : public CUIActionEbyControl {
public:
    explicit CUIActionEbyEscape(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
