// The states of the log controller.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace TCS {

class CLogController;

// ROOT
//   Working: Idle (initial), Logging

// Opens the log on entry and writes the synchronisation record.
class CLogController_Working final : public OMOwnedState<CLogController> {
public:
    CLogController_Working(CLogController& owner, OMState& parent);
    void enter() override;
};

// No record has come since the start.
class CLogController_Idle final : public OMOwnedState<CLogController> {
public:
    CLogController_Idle(CLogController& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Records come; every 5 minutes a tick record joins them.
class CLogController_Logging final : public OMOwnedState<CLogController> {
public:
    CLogController_Logging(CLogController& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_tick{OMNoTimeout};
};

}  // namespace TCS
