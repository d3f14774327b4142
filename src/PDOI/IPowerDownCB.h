// A component's callback at the power-down: told once, lowest priority first, on the observer's thread.
#pragma once

#include <cstdint>

class OMThread;

namespace PDOI {

class IPowerDownCB {
public:
    virtual ~IPowerDownCB() = default;

    // Default: 4.
    virtual std::uint32_t getPriority() const { return 4; }
    // The framework thread that does the callback's work, or null (default).
    // Its priority is set to the callback's before the call.
    virtual OMThread* getThread() const { return nullptr; }
    // On the observer's thread: a callback with work of its own posts it and
    // returns at once.
    virtual void onPowerDown() = 0;

protected:
    IPowerDownCB() = default;
    IPowerDownCB(const IPowerDownCB&) = default;
    IPowerDownCB& operator=(const IPowerDownCB&) = default;
};

}  // namespace PDOI
