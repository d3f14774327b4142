/*
 * A run ends in the controller's `modeOverwriteCombination`, whatever context value it is given;
 * if the controller is null, the run has no effect.
 */
#include "UICSew/CUIActionSewModeOverwriteCombination.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewModeOverwriteCombination::CUIActionSewModeOverwriteCombination(CUICSewControl* control)
    : CUIActionSewControl(control)
{
}

void CUIActionSewModeOverwriteCombination::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->modeOverwriteCombination();
    }
}

}  // namespace UICSew
