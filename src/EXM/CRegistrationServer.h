// The exception manager's registration server: delivers thrown exceptions to every registered handler.
#pragma once

#include "EXM/CRegistrationServerStates.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <vector>

namespace EXMI {
class IExmMGR;
class IException;
class IExceptionHandler;
}  // namespace EXMI

namespace EXM {

// Runs on the exception manager's thread.
class CRegistrationServer : public OMReactive {
public:
    static constexpr std::uint32_t kDrainPauseMs = 500;

    // `manager` throws the low-memory exceptions.
    CRegistrationServer(OMThread* thread, EXMI::IExmMGR& manager);

    const char* getReactiveName() const override { return "CRegistrationServer"; }

    const std::vector<EXMI::IExceptionHandler*>& getHandlers() const { return m_handlers; }

    // On the caller's thread, under the server's lock, which every delivery
    // holds: once `removeHandler` returns, no delivery reaches the handler any
    // more, also none that was queued before.
    void addHandler(EXMI::IExceptionHandler* handler);
    void removeHandler(EXMI::IExceptionHandler* handler);

private:
    friend class CRegistrationServer_Working;
    friend class CRegistrationServer_noDrainTrace;
    friend class CRegistrationServer_drainingTrace;

    void propagate(EXMI::IException* exception);
    void reportLowMemory(bool outOfMemory);
    static void drainTrace();

    EXMI::IExmMGR& m_manager;
    std::vector<EXMI::IExceptionHandler*> m_handlers;
    CRegistrationServer_Working m_working;
    CRegistrationServer_noDrainTrace m_noDrainTrace;
    CRegistrationServer_drainingTrace m_drainingTrace;
    OMState m_ended;
};

}  // namespace EXM
