// The states of the storage handler: waiting, then final once it is shut down.
#pragma once

#include "oxf/OMState.h"

namespace PLA {

class CStorageHandler;

// Waits for requests and processes each as it comes; the shut-down leaves
// for the final state, where later requests are dropped unanswered.
class CStorageHandler_waiting : public OMState {
public:
    CStorageHandler_waiting(CStorageHandler& owner, OMState& parent) : OMState(parent, "waiting"), m_owner(owner) {}
    bool handle(const OMEvent& event) override;

private:
    CStorageHandler& m_owner;
};

}  // namespace PLA
