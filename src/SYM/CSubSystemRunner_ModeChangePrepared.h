// Runner state: ready to enter a run mode.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_ModeChangePrepared : public OMState {
public:
    CSubSystemRunner_ModeChangePrepared(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
