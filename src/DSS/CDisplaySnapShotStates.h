// The one state of the display snapshot service.
#pragma once

#include "oxf/OMState.h"

namespace DSS {

// Serves every request waiting at the channel's port.
class CDisplaySnapShot_initialized : public OMState {
public:
    explicit CDisplaySnapShot_initialized(OMState& parent);
    bool handle(const OMEvent& event) override;
};

}  // namespace DSS
