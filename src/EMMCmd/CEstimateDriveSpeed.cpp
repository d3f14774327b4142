/*
 * Times a main-drive position window to derive the shaft speed. Mode changes switch the window
 * registration on and off; while it is on, each entry into the window closes one period and starts
 * the next, and getMeasuredSpeed converts the last period to rpm. The registration flag ties these
 * together and keeps attach and register paired with unregister and detach.
 */
#include "EMMCmd/CEstimateDriveSpeed.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace EMMCmd {

namespace {

constexpr std::int32_t kRunModeEmbroidery = 1;
constexpr std::int32_t kRunModeService = 2;
constexpr std::int32_t kSubModeUserEbyTestPattern = 152;
constexpr std::int32_t kSubModeUserEmbroidery = 153;

}  // namespace

CEstimateDriveSpeed::CEstimateDriveSpeed()
{
    // Nothing reaches the window receiver until the window is registered.
    CWindowReceiver::detach();
}

CEstimateDriveSpeed::~CEstimateDriveSpeed()
{
    if (m_registered) {
        unregisterWindow(kWindowName);
    }
}

bool CEstimateDriveSpeed::isEmbroideryMode(std::int32_t runMode, std::int32_t subMode)
{
    return runMode == kRunModeEmbroidery ||
           (runMode == kRunModeService && (subMode == kSubModeUserEmbroidery || subMode == kSubModeUserEbyTestPattern));
}

void CEstimateDriveSpeed::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& /*message*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // The message serves only as a trigger; the modes are read from the current system state.
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    if (isEmbroideryMode(runMode, subMode)) {
        // A change from one embroidery mode to another must not register the window a second time.
        if (!m_registered) {
            CWindowReceiver::attach();
            registerWindow(kWindowName, 0);
            m_registered = true;
        }
    } else if (m_registered) {
        unregisterWindow(kWindowName);
        CWindowReceiver::detach();
        m_registered = false;
    }
}

void CEstimateDriveSpeed::onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message)
{
    if (message.getWindowName() != kWindowName) {
        return;
    }
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    if (message.getInWindow()) {
        // The period runs from entry to entry, so it must be taken before the stamp is
        // overwritten.
        m_periodUs = OSSI::getElapsedMicros(m_entryStamp, now);
        m_entryStamp = now;
    } else {
        // Leaving keeps the entry stamp, so that the next entry still measures a whole revolution.
        m_inWindowUs = OSSI::getElapsedMicros(m_entryStamp, now);
    }
}

std::int32_t CEstimateDriveSpeed::getMeasuredSpeed() const
{
    if (!m_registered) {
        TCSI::trace(TCSI::Channel::EMMCmd, TCSI::kError, TCSI::kDefault,
                    "myWindowIsRegistered is false: not in SYMI::eEmbroideryMode");
        return 0;
    }
    if (m_periodUs < 1) {
        return 0;
    }
    // Equals 60000000 µs per minute divided by the period: 60000 µs gives 180000000 / 180000 =
    // 1000 rpm. The 64-bit factor keeps three times a long period from overflowing.
    return static_cast<std::int32_t>(180000000LL / (3LL * m_periodUs));
}

}  // namespace EMMCmd
