// Releases a stepper command only while the main shaft is inside a named position window of the main drive.
#pragma once

#include "UHDI/IStepperCmdTrigger.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <cstdint>
#include <string>

namespace UHD {

// Lives on the owner's thread, where the window reports arrive. A window
// name changed while a motion is armed takes effect at the next disarm; while
// nothing is armed, at the first report of the new window.
class CStepperCmdTriggerUMSRestricted
    : public UHDI::IStepperCmdTrigger,
      public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    // Window times above this are taken as this (µs).
    static constexpr std::int32_t kMaxWindowTimeUs = 200000;
    // The drive state in which no motion is released.
    static constexpr std::int32_t kDriveStateMoving = 1;

    CStepperCmdTriggerUMSRestricted(const std::string& windowName, bool receiverThreadFlag = false);

    void disarm() override;
    void finished(UHDI::IStepperCmd* cmd) override;
    std::int32_t getWindowTimeUs() override { return m_windowTimeUs; }
    // Inside the window and the drive's last state (`CMsgUMSDriveState`) not 1.
    bool canStartNow() override;
    void arm(UHDI::IStepperCmd* cmd, UHDI::IStepperCmdTriggerCB* callback) override;

    void setWindowName(const std::string& name);
    void setMinWindowTime(std::int32_t minTimeUs);
    const std::string& getWindowName() const { return m_windowName; }
    // The main shaft is inside the window (by its last report).
    bool isInside() const { return m_inside; }

    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

protected:
    // µs of the OS-service time base; tests replace it.
    virtual std::uint64_t getTimeStampUs();

private:
    void release(UHDI::IStepperCmdTriggerCB* callback);
    static std::int32_t clampWindowTime(std::int32_t windowTimeUs);

    std::string m_windowName;
    std::int32_t m_minWindowTimeUs{0};
    UHDI::IStepperCmdTriggerCB* m_waiting{nullptr};
    bool m_active{false};
    std::int32_t m_requestedUs{0};
    bool m_inside{false};
    std::int32_t m_windowTimeUs{0};
    std::uint64_t m_releaseTime{0};
    std::string m_pendingName;
    bool m_pendingInside{false};
    std::int32_t m_pendingWindowTimeUs{0};
};

}  // namespace UHD
