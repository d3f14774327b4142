// The states of the main drive's motor stage and the events it takes synchronously.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UMS {

class CDrive;

// The drive's events, each taken inside the call that makes it.
enum EDriveEventId : OMEventId {
    toStartAccId = OMFirstTriggeredOperationId + 1,
    toStartBrakeId,
    toStartChangeDirId,
    toStartDriveId,
    toStartHammerId,
    toStopDriveId,
    toStopHammerId,
    toTimerId,
};

// One of the events above, built on the caller's stack.
class CDriveEvent final : public OMEvent {
public:
    explicit CDriveEvent(EDriveEventId id) : OMEvent(id) {}
    const char* getClassName() const override;
};

// ROOT: stopped (default),
//       running (idle (noHammer (default), Hammer, postHammer), braking),
//       changeDirection (preChangeDir (default), changeDir, postChangeDir, endChangeDir).
// What a state does is its own `enter`, `exit` and `handle` in the source;
// the actions are the drive's. A state keeps only its time-out handle.
class CDriveState final : public OMOwnedState<CDrive> {
public:
    enum EId {
        kStopped,
        kRunning,
        kIdle,
        kNoHammer,
        kHammer,
        kPostHammer,
        kBraking,
        kChangeDirection,
        kPreChangeDir,
        kChangeDir,
        kPostChangeDir,
        kEndChangeDir,
    };

    CDriveState(CDrive& owner, OMState& parent, const char* name, EId id, OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    bool handleTimeout(const OMEvent& event, CDriveState& next);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

}  // namespace UMS
