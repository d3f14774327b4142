/*
 * Filters the device manager's notifications before they reach the browser, under one lock shared
 * with `detach`. A passivation counts only for the device the browser holds, while an activation
 * can also match by name. A received device is passed on untested, null included.
 */
#include "UICUtil/CUISDNotificationCB.h"

#include "UICUtil/CUIStorageDeviceCatalog.h"

#include "SDDI/ILogicDevice.h"

#include <cstring>

namespace UICUtil {

void CUISDNotificationCB::deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> /*devices*/)
{
}

void CUISDNotificationCB::deviceNotificationOnActivated(SDDI::ILogicDevice* device)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser == nullptr) {
        return;
    }
    SDDI::ILogicDevice* const held = m_browser->getDevice();
    const char* const name = m_browser->getDeviceName();
    // With a device held, only that very object matches; another of the same name is ignored. The
    // name decides only while none is held.
    if (device != nullptr && device == held) {
        m_browser->deviceActivated();
    } else if (held == nullptr && name != nullptr && device != nullptr && device->getName() == name) {
        m_browser->deviceActivated();
    }
}

void CUISDNotificationCB::deviceNotificationOnPassivated(SDDI::ILogicDevice* device)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr && device != nullptr && device == m_browser->getDevice()) {
        m_browser->devicePassivated();
    }
}

void CUISDNotificationCB::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    BTI::CMutexGuard guard(m_lock);
    if (m_browser != nullptr) {
        m_browser->receiveDevice(device);
    }
}

void CUISDNotificationCB::detach()
{
    BTI::CMutexGuard guard(m_lock);
    m_browser = nullptr;
}

}  // namespace UICUtil
