// Runner state: the manager terminated; the runner reports after a short pause and ends.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace SYM {

class CSubSystemRunner;

class CSubSystemRunner_Terminating : public OMState {
public:
    // The runner reports its termination this long after the terminate step.
    static constexpr std::uint32_t kTerminatePauseMs = 5;

    CSubSystemRunner_Terminating(CSubSystemRunner& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSubSystemRunner& m_owner;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace SYM
