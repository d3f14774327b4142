// The one state of a lock item: it hands the grant of its lock to its lock command.
#pragma once

#include "oxf/OMState.h"

namespace CMDI {

class CCmdLock;

class CCmdLockItem_Idle : public OMState {
public:
    CCmdLockItem_Idle(OMState& parent, CCmdLock& command);

    // `evCMDILock`: leaves and re-enters Idle, then tells the command.
    bool handle(const OMEvent& event) override;

private:
    CCmdLock& m_command;
};

}  // namespace CMDI
