// The embroidery screen's action of tracing the design's outline with the hoop; only while the design is edited.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignOutline : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignOutline(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
