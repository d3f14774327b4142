// The one state of the message forwarder's sender.
#pragma once

#include "oxf/OMState.h"

namespace MGC {

// Serves injection requests; sent reports are taken without effect.
class CMessageSender_initialized : public OMState {
public:
    explicit CMessageSender_initialized(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace MGC
