// Turns the main drive's results into exactly one report per start and per stop of the shaft.
#pragma once

#include "USC/CUpperShaftControl.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"

class OMThread;

namespace USC {

// States stop (initial), softStop, run. Events are taken inside the call
// that makes them, on the controller's thread.
class CUpperShaftControl::CMachineStateObserver final : public OMReactive {
public:
    enum EEventId : OMEventId {
        toRunId = OMFirstTriggeredOperationId,
        toSoftStopId = OMFirstTriggeredOperationId + 1,
        toStopId = OMFirstTriggeredOperationId + 2,
    };

    CMachineStateObserver(CUpperShaftControl& control, OMThread* thread);
    ~CMachineStateObserver() override;

    const char* getReactiveName() const override { return "CMachineStateObserver"; }

    void toRun() { take(toRunId); }
    void toSoftStop() { take(toSoftStopId); }
    void toStop() { take(toStopId); }

    bool isRunning() const { return isIn(m_run); }
    bool isSoftStopped() const { return isIn(m_softStop); }
    bool isStopped() const { return isIn(m_stop); }

private:
    // One class for the three states: each reacts to the events of its row.
    class CState final : public OMOwnedState<CUpperShaftControl> {
    public:
        enum EKind { kStop, kSoftStop, kRun };
        CState(CUpperShaftControl& owner, CMachineStateObserver& observer, const char* name, EKind kind);
        bool handle(const OMEvent& event) override;

    private:
        CMachineStateObserver& m_observer;
        EKind m_kind;
    };

    void take(EEventId id);

    CState m_stop;
    CState m_softStop;
    CState m_run;
};

}  // namespace USC
