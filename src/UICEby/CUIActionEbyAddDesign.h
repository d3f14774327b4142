// The embroidery screen's action of adding a design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyAddDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbyAddDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
