/*
 * Compares the current mode pair with a selection parsed when the command is attached, and ends at
 * once if it fits. Otherwise the time-out decides between failing directly and waiting for
 * announcements, which arrive through the receiver and are tested in the same way.
 */
#include "MACI/CCmdMACCheckSystemMode.h"

#include "MACI/CCheckModeReceiver.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/ModeSelection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace MACI {

CCmdMACCheckSystemMode::CCmdMACCheckSystemMode() = default;

CCmdMACCheckSystemMode::CCmdMACCheckSystemMode(bool negated) : m_negated(negated)
{
}

CCmdMACCheckSystemMode::~CCmdMACCheckSystemMode() = default;

void CCmdMACCheckSystemMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("TimeoutMs", m_timeoutMs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SubMode", m_subMode));
}

void CCmdMACCheckSystemMode::onAttached()
{
    parseModeSelection(m_selection, m_runMode, m_subMode);
}

bool CCmdMACCheckSystemMode::isWanted(std::int32_t runMode, std::int32_t subMode) const
{
    // The comparison inverts the result for the negated variant: a selected pair gives true !=
    // true, hence false, and an unselected one false != true, hence true.
    return matchesModeSelection(m_selection, runMode, subMode) != m_negated;
}

void CCmdMACCheckSystemMode::doExecute()
{
    // Listening before the mode is read: a change in between is read or heard.
    if (m_timeoutMs != 0 && m_receiver == nullptr) {
        // getClassName() is virtual, so the receiver of the negated variant carries that variant's
        // name.
        m_receiver = std::make_unique<CCheckModeReceiver>(*this, getClassName());
    }
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (isWanted(runMode, subMode)) {
        notifySuccessful();
        return;
    }
    if (m_timeoutMs == 0) {
        notifyFailed();
        return;
    }
    // A negative value starts no timer, so only a wanted announcement ends the wait from here.
    if (m_timeoutMs > 0) {
        startTimeout(m_timeoutMs);
    }
}

void CCmdMACCheckSystemMode::onModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (isRunning() && isWanted(runMode, subMode)) {
        notifySuccessful();
    }
}

}  // namespace MACI
