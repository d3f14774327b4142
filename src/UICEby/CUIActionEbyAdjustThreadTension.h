// The embroidery screen's action of adjusting the thread tension.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyAdjustThreadTension : public CUIActionEbyControl {
public:
    explicit CUIActionEbyAdjustThreadTension(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
