// Frees a needle stuck in the fabric: when the shaft stands in the hammer window while the drive runs, a pulser hammers; when that does not free it the drive is blocked.
#pragma once

#include "UMS/CHammerObserverStates.h"
#include "UMS/CHammerPulsers.h"
#include "UMSI/CMsgUMSHammerForbid.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "MSGI/CMsgTimer.h"
#include "SERI/IComplexType.h"
#include "SERI/IComplexTypeFactory.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IMachinePosition;
}

namespace UMS {

// Configuration "UMS_CHammerObserver", the drive's attribute
// "HammerObserver", with its "Pulser" made by class name
// ("UMS_CPulseByFpga", "UMS_CPulseByBrake", "UMS_CPulseByDigitalOut",
// "UMS_CPulseByDigitalOutEnable"; another name is an Error line and no
// pulser). Made and owned by the drive on the main drive's thread.
//
// Not in use (configured so, or no pulser, no machine position or a pulser
// that cannot bind its outputs): it stays `deactivated`. Otherwise, while
// observing, a shaft that stands for TimeoutMs inside "UMS_ObserveHammer"
// starts the pulser; still there after TimeoutHammerMs, the drive is
// blocked (`CVXK_MainDriveBlocked` "Blocked in HammerMode", condition item
// 38 not fulfilled). `CMsgUMSHammerForbid` holds the observation off.
class CHammerObserver final : public OMReactive,
                              public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                              public MSGI::CMsgTimer::CMsgTimerReceiver,
                              public SERI::IComplexType,
                              public SERI::IComplexTypeFactory,
                              public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
                              public UMSI::CMsgUMSHammerForbid::CMsgUMSHammerForbidReceiver {
public:
    static constexpr const char* kClassName = "UMS_CHammerObserver";
    static constexpr const char* kWindowName = "UMS_ObserveHammer";
    static constexpr std::int32_t kUnblockedItem = 38;

    CHammerObserver(IHammerDrive* drive, OMThread* thread);
    ~CHammerObserver() override;

    const char* getReactiveName() const override { return "CHammerObserver"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    // The pulsers by class name; null (with an Error line) for another name.
    SERI::IComplexType* create(const char* className) override;

    // The drive's initialisation: binds the machine position and the
    // pulser's outputs when in use, then starts the behaviour.
    bool bindHammerObserver();
    void startObserve();
    void stopObserve();

    void onMsgUMSHammerForbid(const UMSI::CMsgUMSHammerForbid& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    bool isInUse() const { return m_inUse; }
    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }
    std::uint32_t getTimeoutHammerMs() const { return m_timeoutHammerMs; }
    IPulser* getPulser() const { return m_pulser; }
    bool isInState(CHammerObserverState::EId state) const;

private:
    friend class CHammerObserverState;

    void take(EHammerEventId id);
    // False when there is no machine position or it cannot be read.
    bool readPosition(std::uint32_t& position) const;
    void startPeriodic(std::uint32_t ms);
    void enterObserve();
    void exitObserve();
    void enterIdle();
    void exitIdle();
    bool checkHammer();
    void enterHammer();
    void exitHammer();
    void raiseBlocked();
    void traceInfo(const char* text) const;

    bool m_inUse{false};
    std::uint32_t m_timeoutMs{50};
    std::uint32_t m_timeoutHammerMs{3000};
    IPulser* m_pulser{nullptr};
    std::uint32_t m_currentPosition{0};
    std::uint32_t m_lastPosition{0};
    bool m_lastInWindow{false};
    IHammerDrive* m_drive;
    IOPI::IMachinePosition* m_machinePosition{nullptr};

    CHammerObserverState m_deactivated;
    CHammerObserverState m_forbiddenDeactivated;
    CHammerObserverState m_forbiddenObserve;
    CHammerObserverState m_observe;
    CHammerObserverState m_outWindow;
    CHammerObserverState m_idle;
    CHammerObserverState m_hammer;
    CHammerObserverState m_hammerTimeOut;
};

}  // namespace UMS
