// The states of the thread-tension calibration regulation and its triggered operations.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"

namespace TTANG1 {

class CRegulation;

enum ERegulationOperation : OMEventId {
    toBurnIn_CRegulation_Event = OMFirstTriggeredOperationId,
    toCommunicationTimeout_CRegulation_Event,
    toControl_CRegulation_Event,
    toControlTimeout_CRegulation_Event,
    toEnd_CRegulation_Event,
    toLoadNextCalibrationPoint_CRegulation_Event,
    toMeasureFinished_CRegulation_Event,
    toSrcThreadTensionSubmodeLeft_CRegulation_Event,
    toStart_CRegulation_Event,
    toTerminate_CRegulation_Event,
    toUserInterrupted_CRegulation_Event = OMFirstTriggeredOperationId + 11,
};
static_assert(toTerminate_CRegulation_Event == 31009);
static_assert(toUserInterrupted_CRegulation_Event == 31011);

using CRegulation_State = OMOwnedState<CRegulation>;

// Waits for the service's start command; the supervision events only leave a line.
class CRegulation_inactive : public CRegulation_State {
public:
    CRegulation_inactive(CRegulation& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// A calibration run from the burn-in move to its end; every failure ends here.
class CRegulation_running : public CRegulation_State {
public:
    CRegulation_running(CRegulation& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The stepper drives to the last point's start position until the service starts.
class CRegulation_burn_in : public CRegulation_State {
public:
    CRegulation_burn_in(CRegulation& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CRegulation_WaitTTAAnswer : public CRegulation_State {
public:
    CRegulation_WaitTTAAnswer(CRegulation& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Measurements are averaged; a full filter makes one control step.
class CRegulation_ReadCurrentValues : public CRegulation_State {
public:
    CRegulation_ReadCurrentValues(CRegulation& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// The run has ended; leaving the sub-mode makes the regulation wait again.
class CRegulation_ended : public CRegulation_State {
public:
    CRegulation_ended(CRegulation& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CRegulation_final : public CRegulation_State {
public:
    CRegulation_final(CRegulation& owner, OMState& parent);
};

}  // namespace TTANG1
