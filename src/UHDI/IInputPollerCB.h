// The user of an input poller: told the input's value at the start and at every reported change.
#pragma once

#include <cstdint>

namespace UHDI {

// Called on the poller's thread.
class IInputPollerCB {
public:
    virtual ~IInputPollerCB() = default;
    virtual void inputValueChanged(std::int32_t value) = 0;
};

}  // namespace UHDI
