// System manager state: the system works in its run mode.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_RunModeSet : public OMState {
public:
    CSystemMGR_RunModeSet(CSystemMGR& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
