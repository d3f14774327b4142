// The states of the storage handler: waiting, then final once it is shut down.
#pragma once

#include "oxf/OMOwnedState.h"

namespace PLA {

class CStorageHandler;

// Waits for requests and processes each as it comes; the shut-down leaves
// for the final state, where later requests are dropped unanswered.
class CStorageHandler_waiting : public OMOwnedState<CStorageHandler> {
public:
    CStorageHandler_waiting(CStorageHandler& owner, OMState& parent) : OMOwnedState(owner, parent, "waiting") {}
    bool handle(const OMEvent& event) override;
};

}  // namespace PLA
