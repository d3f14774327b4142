// Brings a stepper's end-of-motion callback to a stepper script command's thread.
#pragma once

#include "IOPI/IInterruptCB.h"
#include "IOPI/IStepper.h"
#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

#include <atomic>
#include <cstdint>

namespace IOPI {

// The stepper calls back on any thread; the companion only posts
// evIOPIOnStepperMotorInterrupt and tells its client on its own thread. A
// stepper keeps the callback until its motion reports, so the command never
// deletes its companion: it `release`s it, and a companion whose motion is
// still out lives on until that motion reports (then ends itself).
class CStepperMotionCompanion : public OMReactive, public IInterruptCB, public IStepper::IStepperMotionDoneCB {
public:
    class IClient {
    public:
        virtual ~IClient() = default;
        // On the companion's thread. `stepsAfterCondition` is the second value
        // of the last motion-done notification (0 for an interrupt).
        virtual void onStepperMotionEnded(std::int32_t stepsAfterCondition) = 0;
    };

    // Bound to `thread` and started; `source` names the client in assertions.
    CStepperMotionCompanion(OMThread* thread, IClient* client, const char* source);

    void onInterrupt() override;
    void onMotionDone(std::int32_t result, std::int32_t stepsAfterCondition) override;

    // On the companion's thread: a motion that will report to it was started.
    void motionStarted() { m_motionOut = true; }
    // On the companion's thread: the client lets go. Deletes the companion
    // now when no motion is out, otherwise once the motion has reported.
    void release();

    // The action of state working.
    void onMotionEvent();

protected:
    const char* getReactiveName() const override { return "CStepperMotionCompanion"; }

private:
    class CWorking : public OMState {
    public:
        explicit CWorking(OMState& parent) : OMState(parent, "working") {}
        bool handle(const OMEvent& event) override;
    };

    void post();

    const char* m_source;
    IClient* m_client;
    std::atomic<std::int32_t> m_stepsAfterCondition{0};
    bool m_motionOut{false};
    CWorking m_working;
};

}  // namespace IOPI
