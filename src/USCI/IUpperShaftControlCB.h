// What a client of the upper-shaft control learns: the main shaft started, or stopped (softly or not).
#pragma once

namespace USCI {

// Called on the controller's owner thread, inside the controller's handling
// of the main drive's result.
class IUpperShaftControlCB {
public:
    virtual void upperShaftStarted() = 0;
    virtual void upperShaftStopped(bool softStop) = 0;

protected:
    IUpperShaftControlCB() = default;
    IUpperShaftControlCB(const IUpperShaftControlCB&) = default;
    IUpperShaftControlCB& operator=(const IUpperShaftControlCB&) = default;
    ~IUpperShaftControlCB() = default;
};

}  // namespace USCI
