// The embroidery screen's action of tracing the design's outline; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignOutline : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignOutline(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
