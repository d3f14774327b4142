// The bus before its initialisation: messages sent now are discarded.
#pragma once

#include "oxf/OMState.h"

namespace MSB {

class CMsgBus;

class CMsgBus_Uninitialized : public OMState {
public:
    CMsgBus_Uninitialized(OMState& parent, CMsgBus& bus);

    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_bus;
};

}  // namespace MSB
