// Runner state: the run mode is being entered; the start step comes next.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_EnteringRunMode : public OMState {
public:
    CSubSystemRunner_EnteringRunMode(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
