// The states of a command's settling time: the motion runs, the axis settles, the end is reported.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace UHD {

class CStepperCmdSettling;

enum EStepperCmdSettlingOperation : OMEventId {
    toSettle_CStepperCmdSettling_Event = OMFirstTriggeredOperationId,
};

// The event of the triggered operation.
class CStepperCmdSettlingTrigger final : public OMEvent {
public:
    explicit CStepperCmdSettlingTrigger(bool failed) : OMEvent(toSettle_CStepperCmdSettling_Event), m_failed(failed) {}
    const char* getClassName() const override { return "toSettle_CStepperCmdSettling_Event"; }
    bool hasFailed() const { return m_failed; }

private:
    bool m_failed;
};

using CStepperCmdSettling_State = OMOwnedState<CStepperCmdSettling>;

// The motion runs; its end starts the settling time.
class CStepperCmdSettling_moving : public CStepperCmdSettling_State {
public:
    CStepperCmdSettling_moving(CStepperCmdSettling& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The settling time runs; a second end report changes nothing.
class CStepperCmdSettling_settling : public CStepperCmdSettling_State {
public:
    CStepperCmdSettling_settling(CStepperCmdSettling& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{};
};

// The end was reported on.
class CStepperCmdSettling_reported : public CStepperCmdSettling_State {
public:
    CStepperCmdSettling_reported(CStepperCmdSettling& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UHD
