// The file browser's callback towards the storage-device manager: the device it asked for and the devices that come and go, queued to the browser.
#pragma once

#include "SDDI/IDeviceNotificationCB.h"
#include "BTI/CMutex.h"

#include <memory>

namespace UICUtil {

class CUIStorageDeviceCatalog;

// Called on the manager's thread "SDD"; reads only the browser's device and
// device name, which the browser publishes for other threads. Once detached
// every notification is ignored.
class CUISDNotificationCB : public SDDI::IDeviceNotificationCB {
public:
    explicit CUISDNotificationCB(CUIStorageDeviceCatalog& browser) : m_browser(&browser) {}
    ~CUISDNotificationCB() override = default;

    // The list is dropped unread.
    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices) override;
    void deviceNotificationOnActivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* device) override;
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* device) override;

    void detach();

private:
    BTI::CMutex m_lock;
    CUIStorageDeviceCatalog* m_browser{nullptr};
};

}  // namespace UICUtil
