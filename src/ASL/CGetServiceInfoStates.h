// The states of the service-information job.
#pragma once

#include "oxf/OMOwnedState.h"

namespace ASL {

class CGetServiceInfo;

// ROOT: working (initial), terminationPrepared
// working: versionsIdle (initial), gettingVersions, gettingNumbers
// versionsIdle: idle (initial), sendingCommandFailed
// gettingVersions: gettingApplicationVersion (initial), gettingHardwareVersion, V_DONEHelperState, four V_FAILED
//                  completion states
// gettingNumbers: pause (initial), gettingSerialNumber, gettingChassisNumber, gettingProductionDate,
//                 N_DONEHelperState, six N_FAILED completion states

using CGetServiceInfo_State = OMOwnedState<CGetServiceInfo>;

// Takes a termination request in every state.
class CGetServiceInfo_working final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_working(CGetServiceInfo& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

class CGetServiceInfo_versionsIdle final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_versionsIdle(CGetServiceInfo& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CGetServiceInfo_sendingCommandFailed final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_sendingCommandFailed(CGetServiceInfo& owner, OMState& parent);
    void enter() override;
};

// Its entry asks for the application version.
class CGetServiceInfo_gettingVersions final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_gettingVersions(CGetServiceInfo& owner, OMState& parent);
    void enter() override;
};

class CGetServiceInfo_gettingNumbers final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_gettingNumbers(CGetServiceInfo& owner, OMState& parent);
    void enter() override;
};

// Runs the 50 ms timer while active.
class CGetServiceInfo_pause final : public CGetServiceInfo_State {
public:
    CGetServiceInfo_pause(CGetServiceInfo& owner, OMState& parent);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;
};

// A state that waits for one request: its answer sends the next request (if
// any) and goes on; a time-out and a refusal go to their completion states.
class CGetServiceInfo_waiting final : public CGetServiceInfo_State {
public:
    // What the answer does before the state is left.
    enum class EOnDone { Nothing, HardwareVersion, SerialNumber, ProductionDate, ReportDone };
    CGetServiceInfo_waiting(CGetServiceInfo& owner, OMState& parent, const char* name, EOnDone onDone);
    void setTargets(OMState& done, OMState& timedOut, OMState& failed);
    bool handle(const OMEvent& event) override;

private:
    EOnDone m_onDone;
    OMState* m_done{nullptr};
    OMState* m_timedOut{nullptr};
    OMState* m_failed{nullptr};
};

}  // namespace ASL
