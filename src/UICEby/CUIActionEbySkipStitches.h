// The embroidery screen's action of skipping stitches: a value up to 10 either way steps one stitch, a larger one
// jumps by its whole part (0 from a button).
#pragma once

#include "UICEby/CUIActionEbyControl.h"

#include <cstdint>

namespace UICEby {

class CUIActionEbySkipStitches : public CUIActionEbyControl {
public:
    explicit CUIActionEbySkipStitches(CUICEbyControl* control);

    void run(float context) override;

    // The step of a value (0 for 0 and for a value that is no number or too large for a step).
    static std::int32_t stepOf(float value);
};

}  // namespace UICEby
