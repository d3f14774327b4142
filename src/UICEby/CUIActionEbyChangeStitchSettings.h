// The embroidery screen's action of changing the stitch settings.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyChangeStitchSettings : public CUIActionEbyControl {
public:
    explicit CUIActionEbyChangeStitchSettings(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
