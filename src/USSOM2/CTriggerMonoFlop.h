// The safety circuit's clock driver: arms the flip-flop and pulses the monoflop while the clock runs, and checks the thread watchdog at each pulse.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "SYMI/CTokenRef.h"
#include "TWD/CThreadWatchDog.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IDigitalOutput;
}

namespace USSOM2 {

class CTriggerMonoFlop;
class CUpperShaftSecurity;

enum ETriggerMonoFlopEventId : OMEventId {
    toStartTriggerId = OMFirstTriggeredOperationId,
    toStopTriggerId,
};

// idle (default), waitFFStart1, waitFFStart2, triggerMF.
class CTriggerMonoFlopState final : public OMOwnedState<CTriggerMonoFlop> {
public:
    enum EId { kIdle, kWaitFFStart1, kWaitFFStart2, kTriggerMF };

    CTriggerMonoFlopState(CTriggerMonoFlop& owner, OMState& parent, const char* name, EId id);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    EId m_id;
    OMTimeoutHandle m_timeout{};
};

// Made on the safety object's thread. A pulse is ten writes of 1 and one of 0.
class CTriggerMonoFlop final : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kPulseWrites = 10;
    // The two short waits before the clock runs: one framework tick each.
    static constexpr std::uint32_t kFlipFlopWaitMs = 5;
    // The watched threads run at the computer's normal scheduling, beside
    // whatever else it does: a thread ready to run can wait a tenth of a
    // second and more for a processor (beside a parallel build: up to 150 ms,
    // many threads at once). A thread that takes no event for a second is
    // blocked, not waiting for its turn.
    static constexpr std::uint32_t kWatchdogDeadlineMs = 1000;
    // Threads at least as urgent as the main drive are watched.
    static constexpr std::uint32_t kWatchedOwnerPriority = 13;

    explicit CTriggerMonoFlop(OMThread* thread);
    ~CTriggerMonoFlop() override;

    const char* getReactiveName() const override { return "CTriggerMonoFlop"; }

    // Told when a missed deadline stopped the clock.
    void setSecurity(CUpperShaftSecurity* security) { m_security = security; }
    // Takes both clock outputs; false (with an Error line) when one is missing.
    bool bindOutputs();
    // The period, the watchdog, the outputs; then the behaviour. Outputs
    // that exist but are not available or do not open fail the token.
    void initialize(SYMI::CTokenRef token, std::uint32_t periodMs);
    void startTrigger();
    void stopTrigger();
    void onTimer(const MSGI::CMsgTimer& message) override;

    TWD::CThreadWatchDog& getWatchDog() { return m_watchDog; }
    bool isRunning() const;

private:
    friend class CTriggerMonoFlopState;

    void take(ETriggerMonoFlopEventId id);
    void pulse(IOPI::IDigitalOutput* output);
    void pulseMonoFlop() { pulse(m_monoFlop); }
    void pulseFlipFlop() { pulse(m_flipFlop); }
    void startClock();

    std::uint32_t m_periodMs{20};
    CUpperShaftSecurity* m_security{nullptr};
    TWD::CThreadWatchDog m_watchDog;
    IOPI::IDigitalOutput* m_flipFlop{nullptr};
    IOPI::IDigitalOutput* m_monoFlop{nullptr};

    CTriggerMonoFlopState m_idle;
    CTriggerMonoFlopState m_waitFFStart1;
    CTriggerMonoFlopState m_waitFFStart2;
    CTriggerMonoFlopState m_triggerMF;
};

}  // namespace USSOM2
