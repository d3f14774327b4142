/*
 * Opens the advisor's window when run, through the static showWindow of the window's interface.
 * The advisor pointer is checked at construction and tested again at each run, so a null one is
 * reported but leads to no call.
 */
#include "UICSew/CUIActionSewShowStitchAdvisor.h"

#include "UICSew/IUICSewWinStitchAdvisor.h"

#include "USSI/CMsgUSSSet.h"
#include "OSSI/Assert.h"

namespace UICSew {

CUIActionSewShowStitchAdvisor::CUIActionSewShowStitchAdvisor(CUICSewStitchAdvisor* advisor) : m_advisor(advisor)
{
    VXK_CHECK(advisor != nullptr, kSource, kAssertNoAdvisor);
}

bool CUIActionSewShowStitchAdvisor::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewShowStitchAdvisor::terminate()
{
    m_reference.give(*this);
}

void CUIActionSewShowStitchAdvisor::run(float /*context*/)
{
    // Not while the upper-shaft security was last asked to be active.
    if (m_advisor == nullptr || USSI::CMsgUSSSet::lastActivate()) {
        return;
    }
    IUICSewWinStitchAdvisor::showWindow(m_advisor);
}

}  // namespace UICSew
