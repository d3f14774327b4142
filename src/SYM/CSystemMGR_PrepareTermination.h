// System manager state: every subsystem prepares its termination, from the last to the first.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_PrepareTermination : public OMState {
public:
    CSystemMGR_PrepareTermination(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
