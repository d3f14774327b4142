// The embroidery screen's action of moving to the design's centre (the hoop-position mode switched); not while
// stitches run or are skipped.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignCenter : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignCenter(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
