// Told once that a host command has completed.
#pragma once

namespace ADX {

class IAdxDoneCallback {
public:
    virtual ~IAdxDoneCallback() = default;

    // Called on whichever thread completes the command; posts and returns.
    virtual void commandDone(bool success) = 0;
};

}  // namespace ADX
