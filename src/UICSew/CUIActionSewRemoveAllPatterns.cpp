/*
 * Leaves the whole removal to the controller's `removeAllPatterns`, asking nothing itself; a null
 * controller turns the run into nothing.
 */
#include "UICSew/CUIActionSewRemoveAllPatterns.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewRemoveAllPatterns::CUIActionSewRemoveAllPatterns(CUICSewControl* control) : CUIActionSewControl(control)
{
}

void CUIActionSewRemoveAllPatterns::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->removeAllPatterns();
    }
}

}  // namespace UICSew
