// System manager state: every subsystem initialises, one after the other.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_Initializing : public OMState {
public:
    CSystemMGR_Initializing(CSystemMGR& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
