// System manager state: the whole working life, from creating the subsystems to run-mode changes.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_BootingSubSystems : public OMState {
public:
    CSystemMGR_BootingSubSystems(CSystemMGR& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
