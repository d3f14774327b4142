/*
 * Sends the reset message on each run, looking up the selection state afresh, so a change of
 * selection needs no notice here.
 */
#include "UICSew/CUIActionSewClearStitchSettings.h"

#include "UICSew/CUICSewControl.h"

namespace UICSew {

bool CUIActionSewClearStitchSettings::isReady()
{
    m_reference.take(*this);
    return true;
}

void CUIActionSewClearStitchSettings::terminate()
{
    m_reference.give(*this);
}

void CUIActionSewClearStitchSettings::run(float /*context*/)
{
    UIF::CUIFValueModel* const all = m_control != nullptr && m_control->getCombinationView() != nullptr
                                         ? m_control->getCombinationView()->getAllPatternsSelectedModel()
                                         : nullptr;
    // A missing controller, combination view or model counts as not everything selected, which
    // sends 1 instead of 0.
    const bool wholeCombination = all != nullptr && all->value() > 0.0f;
    sendMsgSWCResetStitchSettings(2, wholeCombination ? 0 : 1);
}

}  // namespace UICSew
