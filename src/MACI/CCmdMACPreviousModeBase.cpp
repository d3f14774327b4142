#include "MACI/CCmdMACPreviousModeBase.h"

#include "MACI/CChangeModeReceiver.h"

namespace MACI {

namespace {

// The pair of a refusal that names no particular mode.
constexpr std::int32_t kNoRunModeCmdMACPreviousModeBase = 10;
constexpr std::int32_t kNoSubModeCmdMACPreviousModeBase = 207;

}  // namespace

CCmdMACPreviousModeBase::CCmdMACPreviousModeBase() = default;

CCmdMACPreviousModeBase::~CCmdMACPreviousModeBase() = default;

void CCmdMACPreviousModeBase::doExecute()
{
    requestPreviousMode();
}

void CCmdMACPreviousModeBase::requestPreviousMode()
{
    if (m_receiver == nullptr) {
        m_receiver = std::make_unique<CChangeModeReceiver>(*this, getClassName());
    }
    sendRequest();
}

void CCmdMACPreviousModeBase::onModeChanged(std::int32_t /*runMode*/, std::int32_t /*subMode*/)
{
    if (isRunning()) {
        notifySuccessful();
    }
}

void CCmdMACPreviousModeBase::onModeRefused(std::int32_t runMode, std::int32_t subMode)
{
    if (isRunning() && runMode == kNoRunModeCmdMACPreviousModeBase && subMode == kNoSubModeCmdMACPreviousModeBase) {
        notifyFailed();
    }
}

}  // namespace MACI
