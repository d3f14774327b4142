// System manager state: the orderly shut-down.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_Terminate : public OMState {
public:
    CSystemMGR_Terminate(CSystemMGR& owner, OMState& parent);

    void enter() override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
