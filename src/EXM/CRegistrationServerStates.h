// The states of the exception manager's registration server.
#pragma once

#include "oxf/OMState.h"
#include "oxf/OMTimeout.h"

namespace EXM {

class CRegistrationServer;

// ROOT
//   Working: noDrainTrace (initial), drainingTrace
//   ended (final)

// Registrations, delivery of exceptions, low memory; ends on evEXMTerminate.
class CRegistrationServer_Working final : public OMState {
public:
    CRegistrationServer_Working(CRegistrationServer& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CRegistrationServer& m_owner;
};

class CRegistrationServer_noDrainTrace final : public OMState {
public:
    CRegistrationServer_noDrainTrace(CRegistrationServer& owner, OMState& parent);
    bool handle(const OMEvent& event) override;

private:
    CRegistrationServer& m_owner;
};

// Drains the trace log on entry; further drain requests within 500 ms are dropped.
class CRegistrationServer_drainingTrace final : public OMState {
public:
    CRegistrationServer_drainingTrace(CRegistrationServer& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    CRegistrationServer& m_owner;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

}  // namespace EXM
