// Runner state: the prepare-termination step was started; the terminate step comes next.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_TerminationPrepared : public OMState {
public:
    CSubSystemRunner_TerminationPrepared(CSubSystemRunner& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
