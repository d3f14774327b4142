// The answers of the storage-device manager, called on its thread "SDD".
#pragma once

#include "SDDI/CDeviceEnumerator.h"

#include <memory>

namespace SDDI {

class ILogicDevice;

// The device pointers stay valid for the life of the manager: devices are
// never removed, only made passive. A callback must not block waiting for
// another answer of the storage devices.
class IDeviceNotificationCB {
public:
    // The devices active now, in registration order.
    virtual void deviceNotificationCurrentDevices(std::unique_ptr<CDeviceEnumerator> devices) = 0;
    // A provider was registered for the device (also one that is not available).
    virtual void deviceNotificationOnActivated(ILogicDevice* device) = 0;
    // The device's provider was unregistered.
    virtual void deviceNotificationOnPassivated(ILogicDevice* device) = 0;
    // The answer to `getDeviceByName`; null when no device has the name.
    virtual void deviceNotificationReceiveDevice(ILogicDevice* device) = 0;
    // True for a callback of work that outside input asks for (a host's
    // command): its requests pass the storage's door and may be refused,
    // which is answered at once like a failed request.
    virtual bool servesOutsideInput() const { return false; }

protected:
    // Receivers are not deleted through this interface; virtual so that theirs is.
    virtual ~IDeviceNotificationCB() = default;
};

}  // namespace SDDI
