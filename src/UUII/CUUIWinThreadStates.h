// The one state of the window thread's behaviour.
#pragma once

#include "oxf/OMState.h"

namespace UUII {

// Takes the window adapter, hands prepare-termination to it, ends the kit's
// loop and, on `evUUITerminateWinThread`, ends the behaviour. Kit messages
// are served by the loop itself.
class CUUIWinThread_running : public OMState {
public:
    explicit CUUIWinThread_running(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace UUII
