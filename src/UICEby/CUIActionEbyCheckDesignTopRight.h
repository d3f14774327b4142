// The embroidery screen's action of moving to the design's top right corner.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignTopRight : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignTopRight(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
