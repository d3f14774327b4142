// The embroidery screen's action of starting the shaper.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyStartShaper : public CUIActionEbyControl {
public:
    explicit CUIActionEbyStartShaper(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
