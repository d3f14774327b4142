// System manager state: subsystems resolve their relations; a used subsystem moves in front of its user.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_ResolvingRelations : public OMState {
public:
    CSystemMGR_ResolvingRelations(CSystemMGR& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
