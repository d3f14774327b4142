// The one state of the log-to-file controller.
#pragma once

#include "oxf/OMState.h"

namespace TCS {

class CLogToFileController;

// ROOT
//   running: keeps every finished line in the pending list
class CLogToFileController_running final : public OMState {
public:
    CLogToFileController_running(CLogToFileController& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CLogToFileController& m_owner;
};

}  // namespace TCS
