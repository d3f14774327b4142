// The drive's speed ramp: moves the reference speed towards a target in steps every 20 ms.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace UMS {

class CDrive;
class CSpeedRamp;

enum ESpeedRampEventId : OMEventId {
    toStartRampId = OMFirstTriggeredOperationId,
    toStopRampId,
    toRampTimerId,
};

// init (default), accelerate.
class CSpeedRampState final : public OMOwnedState<CSpeedRamp> {
public:
    enum EId { kInit, kAccelerate };

    CSpeedRampState(CSpeedRamp& owner, OMState& parent, const char* name, EId id);
    bool handle(const OMEvent& event) override;

private:
    EId m_id;
};

// Made by the drive on its thread. Ramps never run below 100 rpm: a ramp
// between two speeds below it sets the target at once, and a ramp down to a
// target below it stops at 100 and then sets the target.
class CSpeedRamp final : public OMReactive, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kStepMs = 20;
    static constexpr std::uint32_t kFloorRpm = 100;

    CSpeedRamp(CDrive& drive, OMThread* thread);
    ~CSpeedRamp() override;

    const char* getReactiveName() const override { return "CSpeedRamp"; }

    void startRamp(std::uint32_t from, std::uint32_t to, std::uint32_t step);
    void stopRamp();
    // While a ramp runs: its current speed, and true.
    bool getRampSpeed(std::uint32_t& rpm) const;
    void onTimer(const MSGI::CMsgTimer& message) override;

private:
    friend class CSpeedRampState;

    void take(ESpeedRampEventId id);
    // One step; true while the ramp goes on.
    bool step();

    CDrive& m_drive;
    std::uint32_t m_start{0};
    std::uint32_t m_current{0};
    std::uint32_t m_target{0};
    std::uint32_t m_finalTarget{0};
    std::uint32_t m_step{0};

    CSpeedRampState m_init;
    CSpeedRampState m_accelerate;
};

}  // namespace UMS
