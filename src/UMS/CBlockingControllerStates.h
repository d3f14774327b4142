// The states of the blocking controller: not measuring, measuring the shaft, and the wait before the motor counts as blocked.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UMS {

class CBlockingController;

// Both are taken inside the call that makes them.
enum EBlockingEventId : OMEventId {
    toStartMeasureId = OMFirstTriggeredOperationId + 2,
    toStopMeasureId = OMFirstTriggeredOperationId + 3,
};

// ROOT: start (default), measure, blocking (blockMeasure (default)).
// Each state keeps only the handle of the time-out it scheduled.
class CBlockingControllerState final : public OMOwnedState<CBlockingController> {
public:
    enum EId { kStart, kMeasure, kBlocking, kBlockMeasure };

    CBlockingControllerState(CBlockingController& owner, OMState& parent, const char* name, EId id,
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
