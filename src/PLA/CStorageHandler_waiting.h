// Storage handler state: waiting for requests, each processed as it comes.
#pragma once

#include "oxf/OMState.h"

namespace PLA {

class CStorageHandler;

class CStorageHandler_waiting : public OMState {
public:
    CStorageHandler_waiting(CStorageHandler& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CStorageHandler& m_owner;
};

}  // namespace PLA
