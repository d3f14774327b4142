// System manager state: subsystems register until the start-up says all are there.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_WaitOnSubSystemRegister : public OMState {
public:
    CSystemMGR_WaitOnSubSystemRegister(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
