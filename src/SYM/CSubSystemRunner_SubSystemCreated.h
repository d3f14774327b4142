// Runner state: the create step is done; the resolve step comes next.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_SubSystemCreated : public OMState {
public:
    CSubSystemRunner_SubSystemCreated(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
