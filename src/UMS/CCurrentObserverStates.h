// The states of the current observer: current ok, the warm-up above the threshold, and the blocked drive with its cool-down.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UMS {

class CCurrentObserver;

// Taken inside the call that makes them (each sample, each drive start).
enum ECurrentObserverEventId : OMEventId {
    toCurrentOkId = OMFirstTriggeredOperationId,
    toOverCurrentId = OMFirstTriggeredOperationId + 1,
    toCurrentStartDriveId = OMFirstTriggeredOperationId + 2,
};

// ROOT: idle (default), warmUp, overCurrentException (overCurrent (default), coolDown).
class CCurrentObserverState final : public OMOwnedState<CCurrentObserver> {
public:
    enum EId { kIdle, kWarmUp, kOverCurrentException, kOverCurrent, kCoolDown };

    CCurrentObserverState(CCurrentObserver& owner, OMState& parent, const char* name, EId id,
                          OMStateKind kind = OMStateKind::Leaf)
        : OMOwnedState(owner, parent, name, kind), m_id(id)
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    EId m_id;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace UMS
