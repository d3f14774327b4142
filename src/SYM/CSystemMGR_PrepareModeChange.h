// System manager state: every subsystem prepares the mode change, from the last to the first.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_PrepareModeChange : public OMState {
public:
    CSystemMGR_PrepareModeChange(CSystemMGR& owner, OMState& parent);

    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
