// Adds up how long the main motor's brake was on over a sliding window of seconds and blocks the main drive when the brake overheats.
#pragma once

#include "UMSI/CMsgUMSDriveState.h"
#include "MSGI/CMsgTimer.h"
#include "SERI/IComplexType.h"
#include "TCSI/CObservableValue.h"

#include <cstdint>
#include <vector>

namespace UMS {

// Configuration "UMS_CBrakeObserver", the drive's attribute "BrakeObserver".
// Lives on the main drive's thread; its one-second timer runs for its whole
// life. Each second closes a slot of the ring; when the sum of the ring
// exceeds MaxBrakeTimeMs the drive is blocked once per excursion
// (`CVXK_MainDriveBlocked` "Brake OverHeat") and again on every
// `CMsgUMSDriveState` while it lasts.
class CBrakeObserver final : public MSGI::CMsgTimer::CMsgTimerReceiver,
                             public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                             public SERI::IComplexType {
public:
    static constexpr const char* kClassName = "UMS_CBrakeObserver";
    static constexpr std::int32_t kDefaultObservingTimeS = 1000;
    // A day: more slots than that is no configuration of this machine.
    static constexpr std::int32_t kMaxObservingTimeS = 86400;
    static constexpr std::uint32_t kSlotMs = 1000;

    // Starts the one-second timer; when it cannot start, an Error line.
    CBrakeObserver();
    ~CBrakeObserver() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // After the configuration was read: the ring gets one slot per second of
    // "ObservingTimeS"; a value below 1 or above a day is an Error line and
    // the default stays.
    void takeConfiguration();
    // Adds to the slot of the current second.
    void addBrakeTime(std::int32_t ms);

    void onTimer(const MSGI::CMsgTimer& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;

    // One second has passed (the timer's work).
    void closeSlot();

    std::int32_t getMaxBrakeTimeMs() const { return m_maxBrakeTimeMs; }
    std::int32_t getObservingTimeS() const { return m_observingTimeS; }
    std::size_t getSlotCount() const { return m_slots.size(); }
    std::int32_t getCurrentSlot() const { return m_currentSlot; }
    std::int32_t getLastSum() const { return m_sumObservable.getValue(); }
    bool isOverheated() const { return m_overheated; }

private:
    void raiseOverheat();

    std::int32_t m_maxBrakeTimeMs{30000};
    std::int32_t m_observingTimeS{kDefaultObservingTimeS};
    bool m_log{false};
    std::vector<std::int32_t> m_slots;
    std::int32_t m_currentSlot{0};
    bool m_overheated{false};
    TCSI::CObservableLong m_sumObservable;
};

}  // namespace UMS
