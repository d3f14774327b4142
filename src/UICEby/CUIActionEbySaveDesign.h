// The embroidery screen's action of saving the design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbySaveDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbySaveDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
