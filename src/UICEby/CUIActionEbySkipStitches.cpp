#include "UICEby/CUIActionEbySkipStitches.h"

#include "UICEby/CUICEbyControl.h"

#include <cmath>

namespace UICEby {

namespace {
// Beyond it a step does not fit the event.
constexpr float kLargestStep = 1.0e9f;
}  // namespace

CUIActionEbySkipStitches::CUIActionEbySkipStitches(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbySkipStitches::run(float context)
{
    // The number is the step: 0 from a button.
    if (control() != nullptr && std::isfinite(context) && std::fabs(context) < kLargestStep) {
        control()->genSkipStitches(static_cast<std::int32_t>(context));
    }
}

}  // namespace UICEby
