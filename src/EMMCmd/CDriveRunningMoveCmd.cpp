/*
 * Ties a move during a running drive to a script variable and ends the move when the variable
 * takes a value that does not fit its progress. Attaching creates a receiver for mode changes and
 * applies the present mode; from then on the mode decides whether the command is registered at the
 * variable context. Execution asks the module for the move and either ends at once or stays
 * pending, and while it runs, variable changes are checked against the command's status.
 */
#include "EMMCmd/CDriveRunningMoveCmd.h"

#include "CMDI/CCmdSession.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <limits>

namespace EMMCmd {

namespace {

// Run mode 1 counts with whatever sub-mode; run mode 2 needs one of the two user embroidery
// sub-modes.
bool isWatchedMode(std::int32_t runMode, std::int32_t subMode)
{
    if (runMode == CDriveRunningMoveCmd::kEmbroideryRunMode) {
        return true;
    }
    return runMode == CDriveRunningMoveCmd::kServiceRunMode &&
           (subMode == CDriveRunningMoveCmd::kUserEbyTestPatternSubMode ||
            subMode == CDriveRunningMoveCmd::kUserEmbroiderySubMode);
}

// The value as a decimal integer, truncated and kept within 32 bits.
std::string asInteger(double value)
{
    // NaN and infinity have no integer form, and casting them is undefined.
    if (!std::isfinite(value)) {
        return "0";
    }
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    return std::to_string(static_cast<std::int32_t>(std::fmax(kMin, std::fmin(kMax, value))));
}

}  // namespace

// Hands every mode announcement to its command, on the session's thread.
class CDriveRunningMoveCmd::CModeReceiver : public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    explicit CModeReceiver(CDriveRunningMoveCmd& command) : m_command(command) {}
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override
    {
        m_command.onSystemModeChanged(message.getRunMode(), message.getSubMode());
    }

private:
    CDriveRunningMoveCmd& m_command;
};

CDriveRunningMoveCmd::CDriveRunningMoveCmd() = default;

CDriveRunningMoveCmd::~CDriveRunningMoveCmd()
{
    // The receiver goes first: it refers to this command and could otherwise add the watch again
    // while the command is being destroyed.
    m_modeReceiver.reset();
    // Commands are destroyed before their session and its contexts.
    if (m_watchRegistered && m_watchedContext != nullptr) {
        m_watchedContext->removeCallback(this);
    }
}

void CDriveRunningMoveCmd::onAttached()
{
    // A repeated attach keeps the existing receiver and its watch.
    if (m_modeReceiver != nullptr) {
        return;
    }
    m_modeReceiver = std::make_unique<CModeReceiver>(*this);
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // The receiver hears of changes, not of the mode already in force, so that mode is fetched and
    // applied by hand.
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    onSystemModeChanged(runMode, subMode);
}

void CDriveRunningMoveCmd::onSystemModeChanged(std::int32_t runMode, std::int32_t subMode)
{
    if (isWatchedMode(runMode, subMode)) {
        // The flag keeps one registration however many watched modes follow each other. Without a
        // session nothing is registered, and a later announcement tries again.
        if (m_watchRegistered || getSession() == nullptr) {
            return;
        }
        m_watchedContext = getSession()->getVariableContext(true);
        m_watchedContext->addCallback(this);
        m_watchRegistered = true;
    } else if (m_watchRegistered) {
        m_watchedContext->removeCallback(this);
        m_watchRegistered = false;
    }
}

void CDriveRunningMoveCmd::doExecute()
{
    if (!checkInterface()) {
        return;
    }
    setStatus(requestMove(*getInterface()));
    // A finished or refused move ends here. With other statuses the command stays open, and
    // onVariableChanged can still fail it.
    switch (getStatus()) {
    case eDone:
        endMove(true);
        break;
    case eRefused:
        endMove(false);
        break;
    default:
        onPendingStatus(getStatus());
        break;
    }
}

void CDriveRunningMoveCmd::onVariableChanged(const std::string& name, double value)
{
    if (!isRunning() || name != m_variable) {
        return;
    }
    // Before the acknowledgement the variable has to be 0 or less, afterwards at least 1. A value
    // of 0.5 therefore fails the move in both states.
    if (value > 0.0 && getStatus() == ePending) {
        failByVariable(name, value, "myState == EMMCmd::ePending");
    } else if (value < 1.0 && getStatus() == eAcknowledged) {
        failByVariable(name, value, "myState == EMMCmd::eAcknowledged");
    }
}

void CDriveRunningMoveCmd::failByVariable(const std::string& name, double value, const char* state)
{
    traceText(name + " has value " + asInteger(value) + " ", TCSI::kError);
    traceText(state, TCSI::kError);
    // The error code goes out before the move is ended as failed.
    sendMsgEBYErrorCode(kVariableErrorCode);
    endMove(false);
}

}  // namespace EMMCmd
