/*
 * Turns a typed stitch number into a relative skip: only a confirmed numeric answer that differs
 * from the offered number reaches the controller.
 */
#include "UICEby/CUIActionEbyGoToUserStitch.h"

#include "UICEby/CUICEbyControl.h"
#include "UICUtil/IUIWinMsgBox.h"

#include "MACI/CMsgMACLockSystemMode.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <algorithm>
#include <limits>

namespace UICEby {

CUIActionEbyGoToUserStitch::CUIActionEbyGoToUserStitch(CUICEbyControl* control) : CUIActionEbyControl(control)
{
}

void CUIActionEbyGoToUserStitch::run(float /*context*/)
{
    if (control() == nullptr) {
        return;
    }
    const MACI::CMsgMACLockSystemMode::CLockSystemMode lock;
    // Widened to 64 bits before 1 is added, so the addition cannot overflow; index 41 is offered
    // as 42.
    const std::int64_t offered = static_cast<std::int64_t>(control()->getCurrentStitchIndex()) + 1;
    // Withdrawn before the box opens and granted again at the end, whatever the answer; an early
    // return in between would leave running disallowed.
    sendMsgEBYRunningIsAllowed(false);
    const PARI::CParameterRef number(new PARI::CParameter(static_cast<std::uint16_t>(kNumberParameter),
                                                          new PARI::CVariant(static_cast<std::int32_t>(offered))));
    // Without the message-box window nobody can answer.
    if (UICUtil::IUIWinMsgBox::factory() != nullptr &&
        UICUtil::IUIWinMsgBox::show(UICUtil::IUIWinMsgBox::kTypeNumberEntry, kNumberText, number, nullptr, nullptr) ==
            UICUtil::IUIWinMsgBox::kConfirmed &&
        PARI::isParameterValueSet(number) && number->hasNumericValue()) {
        // With 42 offered, typing 50 skips by 8 and typing 40 by -2; the clamp keeps the 64-bit
        // difference within the 32-bit argument.
        const std::int64_t difference = static_cast<std::int64_t>(number->getValue()->getLong()) - offered;
        if (difference != 0) {
            control()->genSkipStitches(static_cast<std::int32_t>(std::clamp<std::int64_t>(
                difference, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max())));
        }
    }
    sendMsgEBYRunningIsAllowed(true);
}

}  // namespace UICEby
