// The states of the length measurement: Working with Idle and OnControl (Measuring, waitEnd), and its triggered operations.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace LMSFum {

class CLengthMeasurementSystem;

enum ELengthMeasurementSystemOperation : OMEventId {
    toLMSOnReadPosition_CLengthMeasurementSystem_Event = OMFirstTriggeredOperationId,
    toLmsDriveStarted_CLengthMeasurementSystem_Event,
    toLmsDriveStopped_CLengthMeasurementSystem_Event,
    toTimer_CLengthMeasurementSystem_Event,
};
static_assert(toTimer_CLengthMeasurementSystem_Event == 31003);

using CLengthMeasurementSystem_State = OMOwnedState<CLengthMeasurementSystem>;

// Its exit sends the movement since the last reading.
class CLengthMeasurementSystem_Working : public CLengthMeasurementSystem_State {
public:
    CLengthMeasurementSystem_Working(CLengthMeasurementSystem& owner, OMState& parent);
    void exit() override;
};

class CLengthMeasurementSystem_Idle : public CLengthMeasurementSystem_State {
public:
    CLengthMeasurementSystem_Idle(CLengthMeasurementSystem& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The drive runs or has just stopped: every window entry sends the movement.
// Entering drops the movement made while the drive stood; leaving sends the
// last one.
class CLengthMeasurementSystem_OnControl : public CLengthMeasurementSystem_State {
public:
    CLengthMeasurementSystem_OnControl(CLengthMeasurementSystem& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

class CLengthMeasurementSystem_Measuring : public CLengthMeasurementSystem_State {
public:
    CLengthMeasurementSystem_Measuring(CLengthMeasurementSystem& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Waits "StopDelayMs" after the drive stopped; a restart goes on measuring.
class CLengthMeasurementSystem_waitEnd : public CLengthMeasurementSystem_State {
public:
    CLengthMeasurementSystem_waitEnd(CLengthMeasurementSystem& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace LMSFum
