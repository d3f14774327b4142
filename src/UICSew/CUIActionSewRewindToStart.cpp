/*
 * Sends the rewind message on each run without a controller, and holds a self-reference from
 * `isReady` to `terminate`.
 */
#include "UICSew/CUIActionSewRewindToStart.h"

namespace UICSew {

bool CUIActionSewRewindToStart::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewRewindToStart::terminate()
{
    m_reference.give(*this);
}

void CUIActionSewRewindToStart::run(float /*context*/)
{
    sendMsgSWCRewindToStart();
}

}  // namespace UICSew
