/*
 * Sends the reset message with fixed arguments on each run, needing no controller, and holds a
 * self-reference between `isReady` and `terminate`.
 */
#include "UICSew/CUIActionSewResetStitchSettings.h"

namespace UICSew {

bool CUIActionSewResetStitchSettings::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewResetStitchSettings::terminate()
{
    m_reference.give(*this);
}

void CUIActionSewResetStitchSettings::run(float /*context*/)
{
    sendMsgSWCResetStitchSettings(1, 1);
}

}  // namespace UICSew
