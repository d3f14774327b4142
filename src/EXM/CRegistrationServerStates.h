// The states of the exception manager's registration server.
#pragma once

#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace EXM {

class CRegistrationServer;

// ROOT
//   Working: noDrainTrace (initial), drainingTrace
//   ended (final)

// Registrations, delivery of exceptions, low memory; ends on evEXMTerminate.
class CRegistrationServer_Working final : public OMOwnedState<CRegistrationServer> {
public:
    CRegistrationServer_Working(CRegistrationServer& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CRegistrationServer_noDrainTrace final : public OMOwnedState<CRegistrationServer> {
public:
    CRegistrationServer_noDrainTrace(CRegistrationServer& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// Drains the trace log on entry; further drain requests within 500 ms are dropped.
class CRegistrationServer_drainingTrace final : public OMOwnedState<CRegistrationServer> {
public:
    CRegistrationServer_drainingTrace(CRegistrationServer& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace EXM
