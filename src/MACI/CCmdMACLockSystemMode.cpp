#include "MACI/CCmdMACLockSystemMode.h"

#include "CMDI/ICmdFactory.h"
#include "MACI/CChangeModeReceiver.h"
#include "MSGI/COutsideSendScope.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CSimpleOptionalAttribute.h"
#include "SERI/ISerContext.h"

namespace MACI {

namespace {

constexpr std::int32_t kNoRunModeCmdMACLockSystemMode = 10;
constexpr std::int32_t kNoSubModeCmdMACLockSystemMode = 207;

}  // namespace

CCmdMACLockSystemMode::CCmdMACLockSystemMode() = default;

CCmdMACLockSystemMode::~CCmdMACLockSystemMode()
{
    releaseLock();
    delete m_command;
}

void CCmdMACLockSystemMode::releaseLock()
{
    if (m_holdingLock) {
        m_holdingLock = false;
        // Giving the lock back is never refused at the door.
        const MSGI::COutsideSendScope::CPause givingBack;
        sendMsgMACLockSystemMode(false);
    }
}

void CCmdMACLockSystemMode::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(
        SERI::CSimpleOptionalAttribute<bool>("BackToPreviousMode", m_backToPreviousMode, false));
    context.streamComplexAttribute(
        SERI::CComplexAttribute("NestedCommands", m_command, &CMDI::ICmdFactory::getInstance()));
}

void CCmdMACLockSystemMode::doExecute()
{
    m_returning = false;
    if (m_command == nullptr) {
        notifyFailed();
        return;
    }
    // A run again takes the lock once more only after giving back its own.
    releaseLock();
    // Held only when the request went: a refused one fails the command.
    m_holdingLock = sendMsgMACLockSystemMode(true) != 0;
    if (!m_holdingLock) {
        notifyFailed();
        return;
    }
    executeChild(m_command);
}

void CCmdMACLockSystemMode::nestedEnded(bool successful)
{
    if (!m_backToPreviousMode) {
        releaseLock();
        if (successful) {
            notifySuccessful();
        } else {
            notifyFailed();
        }
        return;
    }
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CChangeModeReceiver>(*this, kClassName);
    }
    m_returning = true;
    // The request gives the lock back as it returns.
    m_holdingLock = false;
    sendMsgMACUnlockAndChangeToPreviousSystemMode();
}

void CCmdMACLockSystemMode::onModeChanged(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
    if (isRunning() && m_returning) {
        m_returning = false;
        notifySuccessful();
    }
}

void CCmdMACLockSystemMode::onModeRefused(std::int32_t runMode, std::int32_t subMode)
{
    if (isRunning() && m_returning && runMode == kNoRunModeCmdMACLockSystemMode &&
        subMode == kNoSubModeCmdMACLockSystemMode) {
        m_returning = false;
        notifyFailed();
    }
}

void CCmdMACLockSystemMode::onCancel()
{
    m_returning = false;
    cancelChild(m_command);
    // The lock belongs to the script: a script that was aborted (or whose
    // host left) must not leave the run mode locked until a restart.
    releaseLock();
}

}  // namespace MACI
