// The embroidery screen's action of preparing the stitch data.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyInitStitchData : public CUIActionEbyControl {
public:
    explicit CUIActionEbyInitStitchData(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
