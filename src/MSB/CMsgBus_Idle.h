// The initialised bus: dispatches every message it is sent.
#pragma once

#include "oxf/OMState.h"

namespace MSB {

class CMsgBus;

class CMsgBus_Idle : public OMState {
public:
    CMsgBus_Idle(OMState& parent, CMsgBus& bus);

    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_bus;
};

}  // namespace MSB
