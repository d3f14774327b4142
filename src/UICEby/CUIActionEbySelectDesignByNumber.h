// The embroidery screen's action of choosing a design by its number.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbySelectDesignByNumber : public CUIActionEbyControl {
public:
    explicit CUIActionEbySelectDesignByNumber(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
