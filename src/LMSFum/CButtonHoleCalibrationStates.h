// The states of the buttonhole sensor calibration.
#pragma once

#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMTimeout.h"

namespace LMSFum {

class CButtonHoleCalibration;

using CButtonHoleCalibration_State = OMOwnedState<CButtonHoleCalibration>;

// Waits for the start command; a terminate request ends the routine.
class CButtonHoleCalibration_idle : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_idle(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The condition set "LMS_ButtonHoleCalibration" is being checked.
class CButtonHoleCalibration_started : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_started(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Waits for the feed's step range.
class CButtonHoleCalibration_ConditionsValid : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_ConditionsValid(CButtonHoleCalibration& owner, OMState& parent);
    bool handle(const OMEvent& event) override;
};

// A run: the sweeps of the feed and the search of both sensitivities. It
// completes as soon as a sub-state is entered with the success or the
// failure flag set.
class CButtonHoleCalibration_running : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_running(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// The sub-states of a run pass the completion check to `running`.
class CButtonHoleCalibration_RunStep : public CButtonHoleCalibration_State {
protected:
    CButtonHoleCalibration_RunStep(CButtonHoleCalibration& owner, OMState& parent, const char* name);
    bool handle(const OMEvent& event) override;
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// The feed finds its reference.
class CButtonHoleCalibration_waitForFFYInitialization : public CButtonHoleCalibration_RunStep {
public:
    CButtonHoleCalibration_waitForFFYInitialization(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// One sweep of the feed with the sensitivities of this step.
class CButtonHoleCalibration_calibrating : public CButtonHoleCalibration_RunStep {
public:
    CButtonHoleCalibration_calibrating(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

// Settles for "CalibrationDelayMs", then evaluates the sweep.
class CButtonHoleCalibration_delay : public CButtonHoleCalibration_RunStep {
public:
    CButtonHoleCalibration_delay(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

class CButtonHoleCalibration_done : public CButtonHoleCalibration_RunStep {
public:
    CButtonHoleCalibration_done(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
};

class CButtonHoleCalibration_failed : public CButtonHoleCalibration_RunStep {
public:
    CButtonHoleCalibration_failed(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
};

// The wait of 1000 ms after a failed run before "Failed" is answered.
class CButtonHoleCalibration_ROOT_calibrating : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_ROOT_calibrating(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;

private:
    OMTimeoutHandle m_timeout{OMNoTimeout};
};

// The manager has let the routine go: it ends itself.
class CButtonHoleCalibration_waitForTerminate : public CButtonHoleCalibration_State {
public:
    CButtonHoleCalibration_waitForTerminate(CButtonHoleCalibration& owner, OMState& parent);
    void enter() override;
    bool handle(const OMEvent& event) override;
};

}  // namespace LMSFum
