// The states the overlock's sewing controller adds for its open front cover and the air threader, and their events.
#pragma once

#include "USC/CUpperShaftControlSWCStates.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace USC {

class CUpperShaftOverlockFrontCoverManager;

// Following the sewing controller's events, in alphabetical order.
enum EOverlockEventId : OMEventId {
    toMSSAirThreaderActiveId = toUMSResultStopId + 1,
    toMSSAirThreaderInactiveId,
    toMSSFrontCoverClosedId,
    toMSSFrontCoverOpenedId,
    toUpperLooperStateChangedId,
};
static_assert(toMSSAirThreaderActiveId == OMFirstTriggeredOperationId + 26);
static_assert(toUpperLooperStateChangedId == OMFirstTriggeredOperationId + 30);

class COverlockEvent final : public OMEvent {
public:
    explicit COverlockEvent(EOverlockEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// active: FrontCoverIsOpen (Idle (default), SlowSpeedIsActive,
//                           AirThreaderIsActive, AirThreaderIsRunning),
// beside the sewing controller's stop, moving, Kickback and controlLost.
// The actions are the controller's; a state keeps only its time-out handle.
class COverlockState final : public OMOwnedState<CUpperShaftOverlockFrontCoverManager> {
public:
    enum EId {
        kFrontCoverIsOpen,
        kIdle,
        kSlowSpeedIsActive,
        kAirThreaderIsActive,
        kAirThreaderIsRunning,
    };

    // The longest the air pump runs for one start.
    static constexpr std::uint32_t kThreadingMs = 60000;
    // One slow rotation for threading.
    static constexpr std::uint32_t kSlowSpeed = 70;

    COverlockState(CUpperShaftOverlockFrontCoverManager& owner, OMState& parent, const char* name, EId id,
                   OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

    EId getStateId() const { return m_id; }

private:
    // The operator's stop or the end of the threading time.
    bool endThreading(const char* line);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace USC
