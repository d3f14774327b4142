// Runner state: the subsystem works in its run mode.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_RunModeEntered : public OMState {
public:
    CSubSystemRunner_RunModeEntered(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
