/*
 * Calls the controller's `removePatternFromPersonalProgram` without naming a pattern, so the
 * controller must know which one; a null controller is skipped.
 */
#include "UICSew/CUIActionSewRemovePatternFromPersonalProgram.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewRemovePatternFromPersonalProgram::CUIActionSewRemovePatternFromPersonalProgram(CUICSewControl* control)
    : CUIActionSewControl(control)
{
}

void CUIActionSewRemovePatternFromPersonalProgram::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->removePatternFromPersonalProgram();
    }
}

}  // namespace UICSew
