// Brakes the main motor with a strength in percent: a slow pulse-width modulation of the brake output on 10 ms ticks.
#pragma once

#include "UMS/CBrakePWMStates.h"
#include "MSGI/CMsgTimer.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IDigitalOutput;
}

namespace UMS {

class CBrakeObserver;

// Made and owned by the drive, on the main drive's thread. One cycle is
// duty + 1 ticks on and period - duty + 1 ticks off (duty = percent / 10);
// a duty of the whole period or more keeps the brake on. Every tick of
// braking with the brake on adds a tick to the brake observer, also at
// 100 %, so that a brake held on for long is seen overheating.
class CBrakePWM final : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::int32_t kPeriod = 10;
    static constexpr std::int32_t kTickMs = 10;

    explicit CBrakePWM(OMThread* thread);
    ~CBrakePWM() override;

    const char* getReactiveName() const override { return "CBrakePWM"; }
    // Given by the drive; either may be null (no output driven, no time counted).
    void setBrakeOutput(IOPI::IDigitalOutput* output) { m_output = output; }
    void setObserver(CBrakeObserver* observer) { m_observer = observer; }

    void startBrake(std::int32_t percent);
    void stopBrake();
    void onTimer(const MSGI::CMsgTimer& message) override;

    std::int32_t getDuty() const { return m_duty; }
    bool isInState(CBrakePWMState::EId state) const;

private:
    friend class CBrakePWMState;

    void take(EBrakePWMEventId id);
    void startTick();
    void writeBrake(bool on);
    void countTick();

    std::int32_t m_duty{0};
    std::int32_t m_counter{0};
    IOPI::IDigitalOutput* m_output{nullptr};
    CBrakeObserver* m_observer{nullptr};

    CBrakePWMState m_notBraking;
    CBrakePWMState m_braking;
    CBrakePWMState m_brakeOn;
    CBrakePWMState m_brakeOff;
};

}  // namespace UMS
