// The process-wide storage-device manager: the registry of the named logical devices.
#pragma once

#include "THMI/IThreadOwner.h"

#include <cstdint>

namespace SDDI {

class IDeviceNotificationCB;
class ILogicDeviceProvider;

// Every request only queues an event to the manager's thread "SDD" and
// returns at once; answers come through the callback on that thread.
class IDeviceMGR : public THMI::IThreadOwner {
public:
    const char* getName() const override { return "SDD"; }

    // `deviceNotificationReceiveDevice` with the device whose name has the
    // same bytes, active or passive; null when none has.
    virtual void getDeviceByName(const char* name, IDeviceNotificationCB* cb) = 0;
    // `deviceNotificationCurrentDevices` with the active devices.
    virtual void getKnownDevices(IDeviceNotificationCB* cb) = 0;
    // The device of the provider's name becomes active (made on first
    // registration); every subscriber hears `deviceNotificationOnActivated`.
    virtual void registerDevice(ILogicDeviceProvider* provider) = 0;
    // Subscribes once and answers `deviceNotificationCurrentDevices` at once.
    virtual void registerNotificationCB(IDeviceNotificationCB* cb) = 0;
    // The device of the provider's name becomes passive; every subscriber
    // hears `deviceNotificationOnPassivated`.
    virtual void unregisterDevice(ILogicDeviceProvider* provider) = 0;
    virtual void unregisterNotificationCB(IDeviceNotificationCB* cb) = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IDeviceMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IDeviceMGR* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace SDDI
