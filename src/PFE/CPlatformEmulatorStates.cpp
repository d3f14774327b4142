#include "PFE/CPlatformEmulatorStates.h"

#include "PFE/CPlatformEmulator.h"
#include "PFE/PFEEvents.h"

namespace PFE {

namespace {

CPlatformEmulator& emulatorOf(OMState& state)
{
    return static_cast<CPlatformEmulator&>(state.getReactive());
}

}  // namespace

CPlatformEmulator_running::CPlatformEmulator_running(OMState& parent) : OMState(parent, "running")
{
}

bool CPlatformEmulator_running::handle(const OMEvent& event)
{
    if (event.getId() == PFEI::evPFEStartupId) {
        emulatorOf(*this).doStartup();
        return true;
    }
    return OMState::handle(event);
}

CPlatformEmulator_idle::CPlatformEmulator_idle(OMState& parent, OMState& initialized)
    : OMState(parent, "idle"), m_initialized(initialized)
{
}

bool CPlatformEmulator_idle::handle(const OMEvent& event)
{
    if (event.getId() == PFEI::evPFEDoInitializeId) {
        return transitionTo(m_initialized);
    }
    return OMState::handle(event);
}

CPlatformEmulator_initialized::CPlatformEmulator_initialized(OMState& parent) : OMState(parent, "initialized")
{
}

void CPlatformEmulator_initialized::enter()
{
    emulatorOf(*this).startTicker();
}

void CPlatformEmulator_initialized::exit()
{
    emulatorOf(*this).stopTicker();
}

bool CPlatformEmulator_initialized::handle(const OMEvent& event)
{
    if (event.getId() == PFEI::evPFEResumeTicksId) {
        emulatorOf(*this).resumeTicker();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace PFE
