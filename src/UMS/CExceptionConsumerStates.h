// The states of the main drive's exception consumer: inactive, and active with its wait for the exception-stop window.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace UMS {

class CExceptionConsumer;

// Taken inside the call that makes them.
enum EExceptionConsumerEventId : OMEventId {
    toActivateId = OMFirstTriggeredOperationId,
    toDeactivateId = OMFirstTriggeredOperationId + 1,
    toStartExceptionId = OMFirstTriggeredOperationId + 3,
};

// ROOT: inActive (default), active (init (default), waitPosition).
class CExceptionConsumerState final : public OMOwnedState<CExceptionConsumer> {
public:
    enum EId { kInActive, kActive, kInit, kWaitPosition };

    CExceptionConsumerState(CExceptionConsumer& owner, OMState& parent, const char* name, EId id,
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
