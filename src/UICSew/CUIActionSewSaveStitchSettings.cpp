/*
 * Sends the request to save the stitch settings when run, and holds itself from isReady until
 * terminate.
 */
#include "UICSew/CUIActionSewSaveStitchSettings.h"

namespace UICSew {

bool CUIActionSewSaveStitchSettings::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewSaveStitchSettings::terminate()
{
    m_reference.give(*this);
}

void CUIActionSewSaveStitchSettings::run(float /*context*/)
{
    sendMsgSWCSaveStitchSettings();
}

}  // namespace UICSew
