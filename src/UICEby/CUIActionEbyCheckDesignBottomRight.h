// The embroidery screen's action of moving to the design's bottom right corner.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignBottomRight : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignBottomRight(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
