// The states of the thread-tension adjustment: Idle and IncreaseThreadTension, and its triggered operations.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace EMMStrategiesNG {

class CAdjustThreadTension;

enum EAdjustThreadTensionOperation : OMEventId {
    toEMMDriveStopped_CAdjustThreadTension_Event = OMFirstTriggeredOperationId,
    toEMMIncreaseTension_CAdjustThreadTension_Event,
    toEMMRestoreTension_CAdjustThreadTension_Event,
    toEMMSetTension_CAdjustThreadTension_Event,
};

// `toEMMSetTension` with the requested tension.
class CAdjustThreadTensionSetEvent : public OMEvent {
public:
    explicit CAdjustThreadTensionSetEvent(double tension)
        : OMEvent(toEMMSetTension_CAdjustThreadTension_Event), m_tension(tension)
    {
    }
    const char* getClassName() const override { return "CAdjustThreadTensionSetEvent"; }
    double getTension() const { return m_tension; }

private:
    double m_tension;
};

// Neither listener attached: a raise leads to IncreaseThreadTension, other requests are passed on.
class CAdjustThreadTension_Idle : public OMOwnedState<CAdjustThreadTension> {
public:
    CAdjustThreadTension_Idle(CAdjustThreadTension& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The raised tension holds until a drive stop or enough hoop movements.
class CAdjustThreadTension_IncreaseThreadTension : public OMOwnedState<CAdjustThreadTension> {
public:
    CAdjustThreadTension_IncreaseThreadTension(CAdjustThreadTension& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace EMMStrategiesNG
