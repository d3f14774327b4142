/*
 * Writes the result of a mode comparison into a session variable and succeeds whether or not the
 * mode matches. In the permanent case the receiver stays alive after the command has ended and
 * feeds later announcements into the same storing step.
 */
#include "MACI/CCmdMACCheckSystemModeToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "MACI/CCheckModeReceiver.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/ModeSelection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace MACI {

CCmdMACCheckSystemModeToVariable::CCmdMACCheckSystemModeToVariable() = default;

CCmdMACCheckSystemModeToVariable::~CCmdMACCheckSystemModeToVariable() = default;

void CCmdMACCheckSystemModeToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SubMode", m_subMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Permanent", m_permanent));
}

void CCmdMACCheckSystemModeToVariable::onAttached()
{
    parseModeSelection(m_selection, m_runMode, m_subMode);
}

void CCmdMACCheckSystemModeToVariable::doExecute()
{
    // Listening before the mode is read: a change in between is read or heard.
    if (m_permanent && m_receiver == nullptr) {
        m_receiver = std::make_unique<CCheckModeReceiver>(*this, kClassName);
    }
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    // Stored before success is reported, so the variable is already set when the command ends.
    storeMatch(runMode, subMode);
    notifySuccessful();
}

void CCmdMACCheckSystemModeToVariable::storeMatch(std::int32_t runMode, std::int32_t subMode)
{
    CMDI::CCmdSession* session = getSession();
    if (session == nullptr) {
        return;
    }
    // The variable is written on a mismatch too: an announcement outside the selection turns an
    // earlier 1.0 back into 0.0.
    session->getVariableContext(true)->setVariable(m_variable,
                                                   matchesModeSelection(m_selection, runMode, subMode) ? 1.0 : 0.0);
}

void CCmdMACCheckSystemModeToVariable::onCancel()
{
    // Dropping the receiver ends the permanent updates; the empty pointer also lets a later
    // execution make a new one.
    m_receiver.reset();
}

}  // namespace MACI
