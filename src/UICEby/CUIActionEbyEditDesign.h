// The embroidery screen's action of editing the design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyEditDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbyEditDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
