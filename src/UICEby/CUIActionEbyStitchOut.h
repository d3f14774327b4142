// The embroidery screen's action of starting the stitch-out.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyStitchOut : public CUIActionEbyControl {
public:
    explicit CUIActionEbyStitchOut(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
