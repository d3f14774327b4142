// The one state of the message forwarder's receiver.
#pragma once

#include "oxf/OMState.h"

namespace MGC {

// Serves subscription requests; sent reports are taken without effect.
class CMessageReceiver_initialized : public OMState {
public:
    explicit CMessageReceiver_initialized(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace MGC
