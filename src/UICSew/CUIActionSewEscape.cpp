/*
 * Each run calls the controller's `escape`, whatever the context value; a null controller makes it
 * do nothing.
 */
#include "UICSew/CUIActionSewEscape.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

CUIActionSewEscape::CUIActionSewEscape(CUICSewControl* control) : CUIActionSewControl(control)
{
}

void CUIActionSewEscape::run(float /*context*/)
{
    if (control() != nullptr) {
        control()->escape();
    }
}

}  // namespace UICSew
