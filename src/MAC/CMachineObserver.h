// The machine observer: stitch and operating-time counters, kept in the EEPROM's counter record and published as parameters.
#pragma once

#include "FSAI/IEepromDevice.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PDOI/IPowerDownCB.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

class OMThread;

namespace MAC {

class CMachineObserver;

class CMachineObserverState final : public OMOwnedState<CMachineObserver> {
public:
    enum EId { kWorking, kStopped, kRunning, kStoreCounters, kPowerdown, kDeinitialized };

    CMachineObserverState(CMachineObserver& owner, OMState& parent, const char* name, EId id,
                          OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
    bool goTo(OMState& target) { return transitionTo(target); }
    OMTimeoutHandle startTimeout(std::uint32_t ms) { return scheduleTimeout(ms); }
    void stopTimeout(OMTimeoutHandle& handle) { cancelTimeout(handle); }
    static bool isTimeoutOf(const OMEvent& event, OMTimeoutHandle handle) { return isTimeout(event, handle); }
    EId getId() const { return m_id; }

private:
    EId m_id;
};

// ROOT: Working (stopped (default), running, storeCounters, powerdown),
// Deinitialized. Counts minutes on the framework clock and stores the
// counters every seventh idle minute and after the motor stopped. The
// stitches come from the main drive's position window "MAC_Stitchcounter"
// (registered while the machine works: each entry is `countStitch`), the
// motor state from the main drive's `CMsgUMSDriveState` (`onMotorStart`,
// `onMotorStop`; another State, which only a script or a host can send, is
// an Error line) and the power-down from the power-down observer
// (`onPowerDown`). Configuration "MAC_CMachineObserver":
// "StoreCountersAtPowerdown". A store that fails leaves the counters
// marked unsaved; every minute then stores them again until one succeeds.
// The end of the work (`deinitialize`, the orderly end of the program)
// stores what was counted since the last store, so a seam sewn just before
// the machine is switched off in order is kept.
class CMachineObserver final : public TCSI::CObservableReactive,
                               public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                               public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
                               public SERI::IComplexType,
                               public PDOI::IPowerDownCB,
                               public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                               public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver {
public:
    static constexpr const char* kClassName = "MAC_CMachineObserver";
    static constexpr const char* kStitchWindowName = "MAC_Stitchcounter";
    static constexpr std::uint32_t kMinuteMs = 60000;
    static constexpr std::uint32_t kStoreMs = 50;

    enum EKind { kNone, kSewing, kEmbroidery, kStitchRegulator };

    // Asserts on a null thread. Construct it on `thread`.
    explicit CMachineObserver(OMThread* thread);
    ~CMachineObserver() override;

    const char* getReactiveName() const override { return "CMachineObserver"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // The configuration, then the counter record; always true.
    bool readConfiguration();
    void initialize(SYMI::CTokenRef token);
    void deinitialize(SYMI::CTokenRef token);
    void setRunMode(std::int32_t runMode);

    // On the observer's thread.
    void countStitch();
    // From any thread: they only post.
    void onMotorStart();
    void onMotorStop();
    void onPowerDown() override;
    std::uint32_t getPriority() const override { return 5; }
    OMThread* getThread() const override { return TCSI::CObservableReactive::getThread(); }

    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;

    std::int32_t getWeightedStitches() const;
    std::int32_t getSewingStitches() const { return m_sewingStitches; }
    std::int32_t getTotalStitches() const { return m_totalStitches; }

    void enterState(CMachineObserverState& state);
    void exitState(CMachineObserverState& state);
    bool handleIn(CMachineObserverState& state, const OMEvent& event);

private:
    void post(OMEvent* event, std::int32_t line);
    void minuteTick();
    void publish();
    void sendLong(std::int32_t id, std::int32_t value);
    void store(bool atPowerDown);
    FSAI::IEepromDevice::CounterRecord makeRecord() const;
    void unregisterPowerDown();

    std::int32_t m_totalStitches{0};
    std::int32_t m_powerOnMinutes{0};
    std::int32_t m_workingMinutes{0};
    std::int32_t m_sewingStitches{0};
    std::int32_t m_sewingMinutes{0};
    std::int32_t m_embroideryStitches{0};
    std::int32_t m_embroideryMinutes{0};
    std::int32_t m_zrgStitches{0};
    std::int32_t m_zrgMinutes{0};
    EKind m_kind{kNone};
    bool m_motorRunning{false};
    std::int32_t m_minuteCount{0};
    std::int32_t m_lubricationReference{0};
    std::int32_t m_maintenanceReference{0};
    bool m_storeCountersAtPowerdown{true};
    // The last store of the counter record failed: it is retried at every
    // minute until it succeeds.
    bool m_countersUnsaved{false};
    // The record as it was last read or stored.
    FSAI::IEepromDevice::CounterRecord m_storedRecord{};
    OMTimeoutHandle m_timeout{};

    CMachineObserverState m_working;
    CMachineObserverState m_stopped;
    CMachineObserverState m_running;
    CMachineObserverState m_storeCounters;
    CMachineObserverState m_powerdown;
    CMachineObserverState m_deinitialized;
};

}  // namespace MAC
