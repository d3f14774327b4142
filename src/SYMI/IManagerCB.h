// The waiter of a confirmation token: told when an asynchronous step is done or failed.
#pragma once

namespace SYMI {

// Both may be called on any thread (wherever the last token reference goes);
// implementations only note the result and generate an event.
class IManagerCB {
public:
    virtual ~IManagerCB() = default;
    virtual void stepDone() = 0;
    virtual void stepFailed() = 0;
};

}  // namespace SYMI
