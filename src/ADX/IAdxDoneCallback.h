// Told once that a host command has completed.
#pragma once

#include <cstdint>

namespace ADX {

class IAdxDoneCallback {
public:
    virtual ~IAdxDoneCallback() = default;

    // Called on whichever thread completes the command; posts and returns.
    // `serial` is the one the command was given with the callback.
    virtual void commandDone(std::uint64_t serial, bool success) = 0;
};

}  // namespace ADX
