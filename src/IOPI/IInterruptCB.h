// The callback of input edges, finished stepper motions and passed main-shaft positions.
#pragma once

#include <cstdint>

namespace IOPI {

// Called on the thread of the point's producer (the emulator's tick, a
// timer thread): an implementation only records and posts an event to its
// own thread. Nobody deletes a callback through this interface.
class IInterruptCB {
public:
    virtual ~IInterruptCB() = 0;

    // A watched main-shaft position was passed, in the direction `forward`.
    // Default: nothing.
    virtual void onPosition(std::int32_t position, bool forward);
    // An input edge, or the end of a stepper motion.
    virtual void onInterrupt() = 0;

protected:
    IInterruptCB() = default;
    IInterruptCB(const IInterruptCB&) = default;
    IInterruptCB& operator=(const IInterruptCB&) = default;
};

}  // namespace IOPI
