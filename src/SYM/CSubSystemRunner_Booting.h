// Runner state: the steps before the working life (create, resolve relations, read configuration).
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_Booting : public OMState {
public:
    CSubSystemRunner_Booting(CSubSystemRunner& owner, OMState& parent);

    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
