// The one state of a UART device: running, where the point's notifications become completions.
#pragma once

#include "oxf/OMState.h"

namespace IOPI {

// evIOPIUartDataReceived completes the read request and enters running
// again; evIOPIUartDataSent completes the write request.
class CUartDevice_running : public OMState {
public:
    explicit CUartDevice_running(OMState& parent);

    bool handle(const OMEvent& event) override;
};

}  // namespace IOPI
