// System manager state: every subsystem calibrates, one after the other.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_Calibrating : public OMState {
public:
    CSystemMGR_Calibrating(CSystemMGR& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
