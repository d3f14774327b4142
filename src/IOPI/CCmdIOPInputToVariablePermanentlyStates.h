// The one state of the interrupt receiver of a permanent input binding: Running, where every interrupt becomes a reading.
#pragma once

#include "oxf/OMState.h"

namespace IOPI {

// evIOPIOnInterrupt: leaves and enters Running again, reading the point.
class CInterruptReceiver_Running : public OMState {
public:
    explicit CInterruptReceiver_Running(OMState& parent);

    bool handle(const OMEvent& event) override;
};

}  // namespace IOPI
