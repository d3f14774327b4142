/*
 * Turns the manager's callback answer into a return value by waiting on a slot.
 */
#include "SDDI/CSynchronizedGetDevice.h"

#include "SDDI/CAnswerSlot.h"
#include "SDDI/IDeviceMGR.h"

namespace SDDI {

ILogicDevice* CSynchronizedGetDevice::getDevice(const std::string& name)
{
    IDeviceMGR* manager = IDeviceMGR::getInstance();
    if (manager == nullptr || isRefusedOnDeviceThread("getDeviceByName " + name)) {
        return nullptr;
    }
    const CAnswerSlotRef slot = CAnswerSlot::make();
    // Set before sending, since the answer may arrive before the wait starts.
    slot->expect();
    manager->getDeviceByName(name.c_str(), slot.get());
    return slot->waitFor("getDeviceByName " + name) ? slot->getDevice() : nullptr;
}

}  // namespace SDDI
