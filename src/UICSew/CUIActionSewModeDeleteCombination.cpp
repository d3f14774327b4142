/*
 * A run ends in the controller's `modeDeleteCombination`; the context value plays no part, and
 * without a controller nothing happens.
 */
#include "UICSew/CUIActionSewModeDeleteCombination.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewModeDeleteCombination::CUIActionSewModeDeleteCombination(CUICSewControl* control)
    : CUIActionSewControl(control)
{
}

void CUIActionSewModeDeleteCombination::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->modeDeleteCombination();
    }
}

}  // namespace UICSew
