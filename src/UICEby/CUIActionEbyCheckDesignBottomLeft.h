// The embroidery screen's action of moving to the design's bottom left corner.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignBottomLeft : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignBottomLeft(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
