// The one state of the UART loop-back test's companion: waiting for the answer.
#pragma once

#include "oxf/OMState.h"

namespace IOPI {

// evIOPIUARTReceived: leaves and enters stateWaitResponse again, judging the answer.
class CUARTContext_stateWaitResponse : public OMState {
public:
    explicit CUARTContext_stateWaitResponse(OMState& parent);

    bool handle(const OMEvent& event) override;
};

}  // namespace IOPI
