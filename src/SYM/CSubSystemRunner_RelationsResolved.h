// Runner state: relations are resolved; the read-configuration step comes next.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_RelationsResolved : public OMState {
public:
    CSubSystemRunner_RelationsResolved(CSubSystemRunner& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
};

}  // namespace SYM
