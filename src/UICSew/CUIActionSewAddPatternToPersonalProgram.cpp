/*
 * Calls the controller's `addPatternToPersonalProgram` on each run and ignores the context value;
 * with a null controller, a run does nothing.
 */
#include "UICSew/CUIActionSewAddPatternToPersonalProgram.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewAddPatternToPersonalProgram::CUIActionSewAddPatternToPersonalProgram(CUICSewControl* control)
    : CUIActionSewControl(control)
{
}

void CUIActionSewAddPatternToPersonalProgram::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->addPatternToPersonalProgram();
    }
}

}  // namespace UICSew
