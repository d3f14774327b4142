// The states of the hammer observer: deactivated or forbidden, and the observation of the shaft in the hammer window.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace UMS {

class CHammerObserver;

// Taken inside the call that makes them.
enum EHammerEventId : OMEventId {
    toForbidId = OMFirstTriggeredOperationId,
    toPermidId = OMFirstTriggeredOperationId + 1,
    toStartObserveId = OMFirstTriggeredOperationId + 2,
    toStopObserveId = OMFirstTriggeredOperationId + 3,
    toHammerTimerId = OMFirstTriggeredOperationId + 4,
    toWindowEnterId = OMFirstTriggeredOperationId + 5,
    toWindowLeaveId = OMFirstTriggeredOperationId + 6,
};

// ROOT: deactivated (default), forbiddenDeactivated, forbiddenObserve,
// observe (outWindow (default), Idle, Hammer, HammerTimeOut).
class CHammerObserverState final : public OMOwnedState<CHammerObserver> {
public:
    enum EId {
        kDeactivated,
        kForbiddenDeactivated,
        kForbiddenObserve,
        kObserve,
        kOutWindow,
        kIdle,
        kHammer,
        kHammerTimeOut
    };

    CHammerObserverState(CHammerObserver& owner, OMState& parent, const char* name, EId id,
                         OMStateKind kind = OMStateKind::Leaf)
        : OMOwnedState(owner, parent, name, kind), m_id(id)
    {
    }
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    EId m_id;
};

}  // namespace UMS
