// Runner state: the system failed; only termination is left.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_FatalErrorOccured : public OMState {
public:
    CSubSystemRunner_FatalErrorOccured(CSubSystemRunner& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
