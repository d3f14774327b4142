// System manager state: every subsystem enters the run mode, one after the other; then all start.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_SettingRunMode : public OMState {
public:
    CSystemMGR_SettingRunMode(CSystemMGR& owner, OMState& parent);

    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
