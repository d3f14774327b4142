// The embroidery screen's action of filling the hoop with endless embroidery.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyEndlessFillHoop : public CUIActionEbyControl {
public:
    explicit CUIActionEbyEndlessFillHoop(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
