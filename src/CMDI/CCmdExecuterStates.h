// The one state of the command executer.
#pragma once

#include "oxf/OMState.h"

namespace CMDI {

// Takes session variables from outside and the terminate request, which
// ends the behaviour and deletes the executer.
class CCmdExecuter_running : public OMState {
public:
    explicit CCmdExecuter_running(OMState& parent);

    bool handle(const OMEvent& event) override;
};

}  // namespace CMDI
