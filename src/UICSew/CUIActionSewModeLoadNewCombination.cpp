/*
 * A run ends in the controller's `modeLoadNewCombination`; the context value is ignored, and a
 * null controller is passed over silently.
 */
#include "UICSew/CUIActionSewModeLoadNewCombination.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewModeLoadNewCombination::CUIActionSewModeLoadNewCombination(CUICSewControl* control)
    : CUIActionSewControl(control)
{
}

void CUIActionSewModeLoadNewCombination::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->modeLoadNewCombination();
    }
}

}  // namespace UICSew
