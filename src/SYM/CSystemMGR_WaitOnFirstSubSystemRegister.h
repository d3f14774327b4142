// System manager state: waiting for the first subsystem to register.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_WaitOnFirstSubSystemRegister : public OMState {
public:
    CSystemMGR_WaitOnFirstSubSystemRegister(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
