// The helper's only state: every event is one blocking socket call.
#pragma once

#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "oxf/OMState.h"

namespace UCSWin32 {

class CHelper_running : public OMState {
public:
    CHelper_running(CCommunicationChannelTcpIp::CHelper& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CCommunicationChannelTcpIp::CHelper& m_owner;
};

}  // namespace UCSWin32
