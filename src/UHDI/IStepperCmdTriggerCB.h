// What a stepper command trigger asks of and tells the command it holds.
#pragma once

namespace UHDI {

class IStepperCmdTriggerCB {
public:
    virtual ~IStepperCmdTriggerCB() = 0;

    // Whether the motion of the command has ended.
    virtual bool isMotionFinished() = 0;
    // The command may start now.
    virtual void triggered() = 0;

protected:
    IStepperCmdTriggerCB() = default;
    IStepperCmdTriggerCB(const IStepperCmdTriggerCB&) = default;
    IStepperCmdTriggerCB& operator=(const IStepperCmdTriggerCB&) = default;
};

inline IStepperCmdTriggerCB::~IStepperCmdTriggerCB() = default;

}  // namespace UHDI
