// The states of a thread parasite: working (its timer runs) and stopped.
#pragma once

#include "oxf/OMState.h"

namespace TWD {

class CThreadParasite;

class CThreadParasite_Stopped : public OMState {
public:
    explicit CThreadParasite_Stopped(OMState& parent);
};

class CThreadParasite_Working : public OMState {
public:
    CThreadParasite_Working(OMState& parent, CThreadParasite& parasite, CThreadParasite_Stopped& stopped);

    // The stop event stops the timer and enters Stopped.
    bool handle(const OMEvent& event) override;

private:
    CThreadParasite& m_parasite;
    CThreadParasite_Stopped& m_stopped;
};

}  // namespace TWD
