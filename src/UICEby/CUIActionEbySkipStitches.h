// The embroidery screen's action of skipping stitches; until the controller takes it, running it does nothing.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbySkipStitches : public CUIActionEbyControl {
public:
    explicit CUIActionEbySkipStitches(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
