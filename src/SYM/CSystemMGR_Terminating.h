// System manager state: every subsystem terminates, from the last to the first.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_Terminating : public OMState {
public:
    CSystemMGR_Terminating(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
