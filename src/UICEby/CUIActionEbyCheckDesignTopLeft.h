// The embroidery screen's action of moving to the design's top left corner.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyCheckDesignTopLeft : public CUIActionEbyControl {
public:
    explicit CUIActionEbyCheckDesignTopLeft(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
