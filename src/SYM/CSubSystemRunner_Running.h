// Runner state: the working life, from the initialise step on.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_Running : public OMState {
public:
    CSubSystemRunner_Running(CSubSystemRunner& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
