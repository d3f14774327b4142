// The receiver of a position window inside the main drive: told when the shaft enters or leaves the window.
#pragma once

#include <cstdint>
#include <string>

namespace UMS {

// Called on the main drive's thread, in registration order.
class CWindowCB {
public:
    virtual ~CWindowCB() = default;
    virtual void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction,
                                 std::uint32_t windowTimeUs, const void* clientData) = 0;

protected:
    CWindowCB() = default;
    CWindowCB(const CWindowCB&) = default;
    CWindowCB& operator=(const CWindowCB&) = default;
};

}  // namespace UMS
