// The embroidery screen's action of going to a stitch the user types: the stitch-out holds while the number is
// asked (counted from 1, the current stitch offered) and skips by the difference.
#pragma once

#include "UICEby/CUIActionEbyControl.h"

#include "EBYI/CMsgEBYRunningIsAllowed.h"

#include <cstdint>

namespace UICEby {

class CUIActionEbyGoToUserStitch : public CUIActionEbyControl,
                                   public EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender {
public:
    // The number box and the parameter it edits ("VXK_FEATURE_LONG_VALUE").
    static constexpr std::int32_t kNumberParameter = 236;
    static constexpr const char* kNumberText = "#";

    explicit CUIActionEbyGoToUserStitch(CUICEbyControl* control);

    void run(float context) override;
};

}  // namespace UICEby
