// The helper's only state: every event is one blocking socket call.
#pragma once

#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "oxf/OMOwnedState.h"

namespace UCSWin32 {

class CHelper_running : public OMOwnedState<CCommunicationChannelTcpIp::CHelper> {
public:
    CHelper_running(CCommunicationChannelTcpIp::CHelper& owner, OMState& parent);

    bool handle(const OMEvent& event) override;
};

}  // namespace UCSWin32
