/*
 * Leaves the choice of pattern to the controller's `removePattern`, passing no argument; a null
 * controller means no removal.
 */
#include "UICSew/CUIActionSewRemovePattern.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewRemovePattern::CUIActionSewRemovePattern(CUICSewControl* control) : CUIActionSewControl(control)
{
}

void CUIActionSewRemovePattern::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->removePattern();
    }
}

}  // namespace UICSew
