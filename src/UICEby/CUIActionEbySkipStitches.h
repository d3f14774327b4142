// The embroidery screen's action of skipping stitches: queues the controller's skip event with the number it is run with as the step (0 from a button).
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbySkipStitches : public CUIActionEbyControl {
public:
    explicit CUIActionEbySkipStitches(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
