// The embroidery screen's action of positioning the design.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyPositionDesign : public CUIActionEbyControl {
public:
    explicit CUIActionEbyPositionDesign(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
