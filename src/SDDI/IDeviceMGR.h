// The process-wide storage-device manager, installed once by the start-up.
#pragma once

#include <vector>

namespace SDDI {

class ILogicDevice;

class IDeviceMGR {
public:
    virtual ~IDeviceMGR() = default;

    // Devices are registered and unregistered by pointer; the caller keeps them.
    virtual void registerDevice(ILogicDevice* device) = 0;
    virtual void unregisterDevice(ILogicDevice* device) = 0;
    virtual std::vector<ILogicDevice*> getDevices() const = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IDeviceMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IDeviceMGR* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace SDDI
