// The storage-device manager: a thread owner ("SDD") whose registration keeps the named logical devices.
#pragma once

#include "SDDI/IDeviceMGR.h"

#include <cstdint>
#include <memory>

namespace SDD {

class CDeviceRegistration;

// Made by the start-up as a process-wide instance before the folder devices;
// no life-cycle steps. Without a thread manager (tests) the registration
// runs on the framework's main thread.
class CDeviceMGR : public SDDI::IDeviceMGR {
public:
    // Registers as thread owner, then makes and starts the registration on
    // the owner's thread.
    CDeviceMGR();
    // Deletes the registration (and with it every device), then unregisters
    // from the thread manager.
    ~CDeviceMGR() override;

    std::uint32_t getDefaultPriority() const override { return 22; }

    void getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb) override;
    void getKnownDevices(SDDI::IDeviceNotificationCB* cb) override;
    void registerDevice(SDDI::ILogicDeviceProvider* provider) override;
    void registerNotificationCB(SDDI::IDeviceNotificationCB* cb) override;
    void unregisterDevice(SDDI::ILogicDeviceProvider* provider) override;
    void unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb) override;

private:
    std::unique_ptr<CDeviceRegistration> m_registration;
};

}  // namespace SDD
