// The embroidery screen's action of deleting a design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyDeleteDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbyDeleteDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
