// The embroidery screen's action of waiting.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyWait : public CUIActionEbyControl {
public:
    explicit CUIActionEbyWait(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
