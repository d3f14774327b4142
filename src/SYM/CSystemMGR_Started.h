// System manager state: the system is ready; the mode master chooses the first run mode.
#pragma once

#include "oxf/OMState.h"

namespace SYM {

class CSystemMGR;

class CSystemMGR_Started : public OMState {
public:
    CSystemMGR_Started(CSystemMGR& owner, OMState& parent);

    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
};

}  // namespace SYM
