// The states of the platform emulator: running, with idle until the first item announcement and initialized while the ticker runs.
#pragma once

#include "oxf/OMState.h"

namespace PFE {

// Takes evPFEStartup whatever its child: the startup work, no transition.
class CPlatformEmulator_running : public OMState {
public:
    explicit CPlatformEmulator_running(OMState& parent);
    bool handle(const OMEvent& event) override;
};

// evPFEDoInitialize goes to initialized.
class CPlatformEmulator_idle : public OMState {
public:
    CPlatformEmulator_idle(OMState& parent, OMState& initialized);
    bool handle(const OMEvent& event) override;

private:
    OMState& m_initialized;
};

// The ticker runs while the state is active.
class CPlatformEmulator_initialized : public OMState {
public:
    explicit CPlatformEmulator_initialized(OMState& parent);
    void enter() override;
    void exit() override;
    // evPFEResumeTicks starts the resting ticker.
    bool handle(const OMEvent& event) override;
};

}  // namespace PFE
