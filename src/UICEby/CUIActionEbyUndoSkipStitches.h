// The embroidery screen's action of undoing the skipped stitches.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

namespace UICEby {

class CUIActionEbyUndoSkipStitches : public CUIActionEbyControl {
public:
    explicit CUIActionEbyUndoSkipStitches(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
