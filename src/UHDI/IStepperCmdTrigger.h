// Decides when an armed stepper command may start.
#pragma once

#include <cstdint>

namespace UHDI {

class IStepperCmd;
class IStepperCmdTriggerCB;

// Lives on the owner's thread; shared by the commands of one axis.
class IStepperCmdTrigger {
public:
    virtual ~IStepperCmdTrigger() = default;

    // Forgets the waiting command.
    virtual void disarm() = 0;
    // The command's motion has ended.
    virtual void finished(IStepperCmd* cmd) = 0;
    // The time the current window leaves for a motion (µs).
    virtual std::int32_t getWindowTimeUs() = 0;
    virtual bool canStartNow() = 0;
    // `callback` hears `triggered` once the command may start (at once when
    // it may start now).
    virtual void arm(IStepperCmd* cmd, IStepperCmdTriggerCB* callback) = 0;

protected:
    IStepperCmdTrigger() = default;
    IStepperCmdTrigger(const IStepperCmdTrigger&) = default;
    IStepperCmdTrigger& operator=(const IStepperCmdTrigger&) = default;
};

}  // namespace UHDI
