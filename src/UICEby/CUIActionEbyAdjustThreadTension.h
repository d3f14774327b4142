// The embroidery screen's action of adjusting the thread tension; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyAdjustThreadTension : public CUIActionEbyControl {
public:
    explicit CUIActionEbyAdjustThreadTension(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
