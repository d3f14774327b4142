#include "UICEby/CUIActionEbySkipStitches.h"

#include "UICEby/CUICEbyControl.h"

#include <cmath>

namespace UICEby {

namespace {
// Beyond it a step does not fit the event.
constexpr float kLargestStep = 1.0e9f;
// Values up to it either way move one stitch.
constexpr float kSingleStep = 10.0f;
}  // namespace

CUIActionEbySkipStitches::CUIActionEbySkipStitches(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

std::int32_t CUIActionEbySkipStitches::stepOf(float value)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargestStep) {
        return 0;
    }
    if (value > 0.0f && value <= kSingleStep) {
        return 1;
    }
    if (value < 0.0f && value >= -kSingleStep) {
        return -1;
    }
    return static_cast<std::int32_t>(std::trunc(value));
}

void CUIActionEbySkipStitches::run(float context)
{
    if (control() != nullptr) {
        control()->genSkipStitches(stepOf(context));
    }
}

}  // namespace UICEby
