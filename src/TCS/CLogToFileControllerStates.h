// The one state of the log-to-file controller.
#pragma once

#include "oxf/OMOwnedState.h"

namespace TCS {

class CLogToFileController;

// ROOT
//   running: keeps every finished line in the pending list
class CLogToFileController_running final : public OMOwnedState<CLogToFileController> {
public:
    CLogToFileController_running(CLogToFileController& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace TCS
