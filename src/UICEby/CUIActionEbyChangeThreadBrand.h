// The embroidery screen's action of changing the thread brand.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyChangeThreadBrand : public CUIActionEbyControl {
public:
    explicit CUIActionEbyChangeThreadBrand(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
