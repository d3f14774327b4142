#include "SDD/CDeviceRegistration.h"

#include "SDD/CDeviceAutomaton.h"
#include "SDD/SDDEvents.h"
#include "SDDI/CDeviceEnumerator.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <utility>

namespace SDD {

CDeviceRegistration::CDeviceRegistration(OMThread* thread) : OMReactive(thread), m_living(*this, getRootState())
{
    getRootState().setDefault(m_living);
}

CDeviceRegistration::~CDeviceRegistration()
{
    // Deleting a device drops its pending events and waits for its dispatch.
    for (CDeviceAutomaton* device : m_devices) {
        delete device;
    }
    m_devices.clear();
}

template <class Event, class... Args> bool CDeviceRegistration::request(SDDI::IDeviceNotificationCB* cb, Args&&... args)
{
    if (cb != nullptr && cb->servesOutsideInput()) {
        TCSI::COutsideDoor& door = outsideRequestDoor();
        return door.admitQueue(*this) && door.tryPost(*this, door.tryCreate<Event>(std::forward<Args>(args)..., cb));
    }
    return TCSI::postOrTrace(*this, new Event(std::forward<Args>(args)..., cb), TCSI::Channel::SDD);
}

void CDeviceRegistration::getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb)
{
    if (!request<evSDDgetDeviceByName>(cb, name) && cb != nullptr) {
        cb->deviceNotificationReceiveDevice(nullptr);
    }
}

void CDeviceRegistration::getKnownDevices(SDDI::IDeviceNotificationCB* cb)
{
    if (!request<evSDDgetKnownDevices>(cb) && cb != nullptr) {
        cb->deviceNotificationCurrentDevices(
            std::make_unique<SDDI::CDeviceEnumerator>(std::vector<SDDI::ILogicDevice*>()));
    }
}

void CDeviceRegistration::registerDevice(SDDI::ILogicDeviceProvider* provider, std::int32_t flag)
{
    if (provider != nullptr) {
        TCSI::postOrTrace(*this, new evSDDRegisterDevice(provider, flag), TCSI::Channel::SDD);
    }
}

void CDeviceRegistration::registerNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    if (cb != nullptr) {
        TCSI::postOrTrace(*this, new evSDDregisterNotificationCB(cb), TCSI::Channel::SDD);
    }
}

void CDeviceRegistration::unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    TCSI::postOrTrace(*this, new evSDDunregisterNotificationCB(cb), TCSI::Channel::SDD);
}

CDeviceAutomaton* CDeviceRegistration::findDevice(const std::string& name) const
{
    const auto found = std::find_if(m_devices.begin(), m_devices.end(),
                                    [&name](const CDeviceAutomaton* device) { return device->getName() == name; });
    return found != m_devices.end() ? *found : nullptr;
}

std::unique_ptr<SDDI::CDeviceEnumerator> CDeviceRegistration::listActiveDevices() const
{
    std::vector<SDDI::ILogicDevice*> active;
    for (CDeviceAutomaton* device : m_devices) {
        if (device->isActive()) {
            active.push_back(device);
        }
    }
    return std::make_unique<SDDI::CDeviceEnumerator>(std::move(active));
}

void CDeviceRegistration::doRegisterDevice(SDDI::ILogicDeviceProvider* provider, std::int32_t flag)
{
    if (provider == nullptr) {
        return;
    }
    CDeviceAutomaton* device = findDevice(provider->getName());
    if (flag == 0) {
        if (device == nullptr) {
            return;
        }
        device->passivate(provider);
    } else if (device != nullptr) {
        if (provider->isAvailable()) {
            device->activate(provider);
        }
    } else {
        device = new CDeviceAutomaton(provider, getThread());
        m_devices.push_back(device);
    }
    // A copy: a callback may unsubscribe itself from its call.
    const std::vector<SDDI::IDeviceNotificationCB*> callbacks = m_callbacks;
    for (SDDI::IDeviceNotificationCB* cb : callbacks) {
        if (flag == 0) {
            cb->deviceNotificationOnPassivated(device);
        } else {
            cb->deviceNotificationOnActivated(device);
        }
    }
}

void CDeviceRegistration::doGetDeviceByName(const std::string& name, SDDI::IDeviceNotificationCB* cb)
{
    if (cb != nullptr) {
        cb->deviceNotificationReceiveDevice(findDevice(name));
    }
}

void CDeviceRegistration::doGetKnownDevices(SDDI::IDeviceNotificationCB* cb)
{
    if (cb != nullptr) {
        cb->deviceNotificationCurrentDevices(listActiveDevices());
    }
}

void CDeviceRegistration::doRegisterNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    if (std::find(m_callbacks.begin(), m_callbacks.end(), cb) == m_callbacks.end()) {
        m_callbacks.push_back(cb);
    }
    cb->deviceNotificationCurrentDevices(listActiveDevices());
}

void CDeviceRegistration::doUnregisterNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    const auto found = std::find(m_callbacks.begin(), m_callbacks.end(), cb);
    if (found != m_callbacks.end()) {
        m_callbacks.erase(found);
    }
}

}  // namespace SDD
