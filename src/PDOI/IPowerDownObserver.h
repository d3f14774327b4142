// The power-down observer's registration of callbacks.
#pragma once

namespace PDOI {

class IPowerDownCB;

// Both may be called from any thread; they take effect until the power-down.
// A callback may be registered more than once; unregistering removes one.
class IPowerDownObserver {
public:
    virtual ~IPowerDownObserver() = default;

    virtual void registerPowerDownCB(IPowerDownCB* callback) = 0;
    virtual void unregisterPowerDownCB(IPowerDownCB* callback) = 0;
};

}  // namespace PDOI
