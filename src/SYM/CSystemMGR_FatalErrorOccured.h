// System manager state: a step failed; the system waits for termination.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_FatalErrorOccured : public OMState {
public:
    CSystemMGR_FatalErrorOccured(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
