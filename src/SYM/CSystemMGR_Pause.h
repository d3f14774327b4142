// System manager state: a last pause before the start-up thread is woken to shut down.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

#include <cstdint>

namespace SYM {

class CSystemMGR;

class CSystemMGR_Pause : public OMState {
public:
    // Between "Bye" and waking the start-up thread.
    static constexpr std::uint32_t kPauseMs = 500;

    CSystemMGR_Pause(CSystemMGR& owner, OMState& parent);

    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CSystemMGR& m_owner;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace SYM
