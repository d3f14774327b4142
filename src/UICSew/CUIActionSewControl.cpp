/*
 * Pairs `take` in `isReady` with `give` in `terminate`, so the self-reference lasts exactly
 * between those two calls.
 */
#include "UICSew/CUIActionSewControl.h"

#include "OSSI/Assert.h"

namespace UICSew {

CUIActionSewControl::CUIActionSewControl(CUICSewControl* control) : m_control(control)
{
    VXK_CHECK(control != nullptr, kSource, kAssertNoControl);
}

bool CUIActionSewControl::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewControl::terminate()
{
    m_reference.give(*this);
}

}  // namespace UICSew
