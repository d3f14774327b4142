// The bus's working state: ends the bus on termination, whichever sub-state is active.
#pragma once

#include "oxf/OMState.h"

namespace MSB {

class CMsgBus;

class CMsgBus_MSB : public OMState {
public:
    explicit CMsgBus_MSB(CMsgBus& bus);

    bool handle(const OMEvent& event) override;

private:
    CMsgBus& m_bus;
};

}  // namespace MSB
