// The embroidery screen's action of choosing a new design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyNewDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbyNewDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
