// A stepper motor point: a motion of a number of steps in a time budget, shaped by a ramp strategy.
#pragma once

#include "IOPI/INumericIOPoint.h"
#include "MMU/CGenericRcPtr.h"

#include <cstdint>

namespace IOPI {

class IDigitalInput;
class IInterruptCB;
class IStepperRampStrategy;

// Steps are signed 32-bit with the direction in the sign; times are µs.
// Order of use: `setMotionStrategy`, `prepareMove`, then one `executeMotion`
// or `executeMove`; the next preparation only after the motion ended or was
// abandoned.
class IStepper : public INumericIOPoint {
public:
    // Edge types of a stop condition (`setStopCondition`, `executeMove`).
    enum EEdgeType : std::int32_t { kEdgeNone = 0, kEdgeRising = 1, kEdgeFalling = 2, kEdgeEither = 3 };

    // The end of a motion started by `executeMove`.
    class IStepperMotionDoneCB {
    public:
        virtual ~IStepperMotionDoneCB() = default;
        // The simulated stepper passes 1 and the distance in steps from the
        // end position back to where the end condition was met.
        virtual void onMotionDone(std::int32_t result, std::int32_t stepsAfterCondition) = 0;
    };

    // Starts the prepared motion with an end condition on `input` (or none),
    // after which the motion decelerates; `callback` hears the end.
    // Default: false.
    virtual bool executeMove(std::int32_t endCondition, IDigitalInput* input, IStepperMotionDoneCB* callback);
    // Starts the prepared motion; at its end `onInterrupt` of `callback` is
    // called once. Default: false.
    virtual bool executeMotion(IInterruptCB* callback);
    // Prepares a motion of `steps` steps that must fit into `maxTimeUs`,
    // with the current strategy; false without a strategy or when the point
    // cannot prepare. Default: false.
    virtual bool prepareMove(std::int32_t steps, std::int32_t maxTimeUs);
    // The strategy of the next preparation (the point keeps its own
    // reference). Default: keeps nothing.
    virtual void setMotionStrategy(const MMU::CRcPtr<IStepperRampStrategy>& strategy);
    // Asked after the end of a motion: whether it failed. Default: false.
    virtual bool isMotionFailed();
    // Binds a stop input to the following moves. Default: accepts only
    // `kEdgeNone` and asserts for any other edge type.
    virtual void setStopCondition(std::int32_t edgeType, IDigitalInput* input);
};

}  // namespace IOPI
