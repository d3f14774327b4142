// The embroidery screen's action of moving to the design's centre; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignCenter : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignCenter(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
