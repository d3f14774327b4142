#include "SDD/CDeviceMGR.h"

#include "SDD/CDeviceRegistration.h"
#include "THMI/IThreadMGR.h"
#include "TCSI/Assert.h"

namespace SDD {

namespace {

constexpr const char* kCDeviceMGRSource = "CDeviceMGR";

}  // namespace

CDeviceMGR::CDeviceMGR()
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->registerOwner(this);
    }
    m_registration = std::make_unique<CDeviceRegistration>(findThread());
    VXK_CHECK(m_registration->startBehavior(), kCDeviceMGRSource, 33);
}

CDeviceMGR::~CDeviceMGR()
{
    m_registration.reset();
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->unregisterOwner(this);
    }
}

void CDeviceMGR::getDeviceByName(const char* name, SDDI::IDeviceNotificationCB* cb)
{
    if (VXK_CHECK(name != nullptr, kCDeviceMGRSource, 52)) {
        m_registration->getDeviceByName(name, cb);
    }
}

void CDeviceMGR::getKnownDevices(SDDI::IDeviceNotificationCB* cb)
{
    m_registration->getKnownDevices(cb);
}

void CDeviceMGR::registerDevice(SDDI::ILogicDeviceProvider* provider)
{
    m_registration->registerDevice(provider, 1);
}

void CDeviceMGR::registerNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    m_registration->registerNotificationCB(cb);
}

void CDeviceMGR::unregisterDevice(SDDI::ILogicDeviceProvider* provider)
{
    m_registration->registerDevice(provider, 0);
}

void CDeviceMGR::unregisterNotificationCB(SDDI::IDeviceNotificationCB* cb)
{
    m_registration->unregisterNotificationCB(cb);
}

}  // namespace SDD
