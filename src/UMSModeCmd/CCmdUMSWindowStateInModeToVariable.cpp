/*
 * Keeps a session variable in step with a shaft window while the machine is in the selected modes.
 * The mode texts are parsed into a selection, doExecute then creates two receivers and registers
 * the window, and both receivers forward to the command. Window reports write the variable, and
 * the first one ends the command; mode changes only switch the registration on and off, which goes
 * on after that end until a cancel or the destructor.
 */
#include "UMSModeCmd/CCmdUMSWindowStateInModeToVariable.h"

#include "CMDI/CCmdSession.h"
#include "CMDI/CVariableContext.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/ModeSelection.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

namespace UMSI {

// Holds a plain reference to the command, which is valid because the command owns this receiver
// and destroys it with itself.
class CCmdUMSWindowStateInModeToVariable::CPositionWindowReachedReceiver final
    : public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    explicit CPositionWindowReachedReceiver(CCmdUMSWindowStateInModeToVariable& command) : m_command(command) {}
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) override
    {
        m_command.onWindowReached(message);
    }

private:
    CCmdUMSWindowStateInModeToVariable& m_command;
};

class CCmdUMSWindowStateInModeToVariable::CModeReceiver final
    : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    explicit CModeReceiver(CCmdUMSWindowStateInModeToVariable& command) : m_command(command) {}
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
    {
        m_command.onModeChanged(message.getRunMode(), message.getSubMode());
    }
    const char* getClassName() const override { return CCmdUMSWindowStateInModeToVariable::kClassName; }

private:
    CCmdUMSWindowStateInModeToVariable& m_command;
};

// Defined here because both receiver classes are complete at this point, which unique_ptr needs to
// delete them.
CCmdUMSWindowStateInModeToVariable::CCmdUMSWindowStateInModeToVariable() = default;

// The window receiver's destruction leaves every window it registered.
CCmdUMSWindowStateInModeToVariable::~CCmdUMSWindowStateInModeToVariable() = default;

void CCmdUMSWindowStateInModeToVariable::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WindowName", m_windowName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Variable", m_variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("RunMode", m_runMode));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SubMode", m_subMode));
}

void CCmdUMSWindowStateInModeToVariable::forwardToChildren()
{
    // Later mode checks use the parsed m_selection, so this has to run before doExecute.
    MACI::parseModeSelection(m_selection, m_runMode, m_subMode);
}

void CCmdUMSWindowStateInModeToVariable::doExecute()
{
    if (m_windowReceiver == nullptr) {
        m_windowReceiver = std::make_unique<CPositionWindowReachedReceiver>(*this);
    }
    if (m_modeReceiver == nullptr) {
        m_modeReceiver = std::make_unique<CModeReceiver>(*this);
    }
    // Registered without looking at the mode, so that a first report can end the command even
    // outside the selected modes.
    m_windowReceiver->registerWindow(m_windowName, 0);
    m_registered = true;
}

void CCmdUMSWindowStateInModeToVariable::setRegistered(bool registered)
{
    // A change from one selected mode to another finds the flag already true and does not register
    // the window twice.
    if (registered == m_registered || m_windowReceiver == nullptr) {
        return;
    }
    if (registered) {
        m_windowReceiver->registerWindow(m_windowName, 0);
    } else {
        m_windowReceiver->unregisterWindow(m_windowName);
    }
    m_registered = registered;
}

void CCmdUMSWindowStateInModeToVariable::onModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    setRegistered(MACI::matchesModeSelection(m_selection, runMode, subMode));
}

void CCmdUMSWindowStateInModeToVariable::onWindowReached(const CMsgUMSPositionWindowReached& message)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // The mode is read afresh for each report, so the value does not depend on whether the mode
    // message has already arrived.
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    const bool inModes = MACI::matchesModeSelection(m_selection, runMode, subMode);
    if (CMDI::CCmdSession* session = getSession()) {
        if (CMDI::CCmdSession::CVariableContext* variables = session->getVariableContext(true)) {
            // Inside the window in a selected mode gives 1.0; inside it in another mode gives 0.0.
            variables->setVariable(m_variable, inModes && message.getInWindow() ? 1.0 : 0.0);
        }
    }
    if (isRunning()) {
        // Outside the modes the window was needed for this first report alone, so it is given up
        // before success is reported.
        if (!inModes) {
            setRegistered(false);
        }
        notifySuccessful();
    }
}

void CCmdUMSWindowStateInModeToVariable::onCancel()
{
    // Must come before the resets: with no window receiver setRegistered returns early and would
    // leave m_registered true.
    setRegistered(false);
    m_windowReceiver.reset();
    m_modeReceiver.reset();
}

}  // namespace UMSI
