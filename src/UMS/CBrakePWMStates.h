// The states of the brake's pulse-width modulation: not braking, and braking with the brake on or off.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace UMS {

class CBrakePWM;

// Taken inside the call that makes them; `toTimer` at each tick.
enum EBrakePWMEventId : OMEventId {
    toPWMStartBrakeId = OMFirstTriggeredOperationId,
    toPWMStopBrakeId = OMFirstTriggeredOperationId + 1,
    toBrakeTickId = OMFirstTriggeredOperationId + 2,
};

// ROOT: NotBraking (default), Braking (BrakeOn (default), BrakeOff).
class CBrakePWMState final : public OMOwnedState<CBrakePWM> {
public:
    enum EId { kNotBraking, kBraking, kBrakeOn, kBrakeOff };

    CBrakePWMState(CBrakePWM& owner, OMState& parent, const char* name, EId id, OMStateKind kind = OMStateKind::Leaf)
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
