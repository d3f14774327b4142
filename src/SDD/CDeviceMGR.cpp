#include "SDD/CDeviceMGR.h"

#include "THMI/IThreadMGR.h"

#include <algorithm>

namespace SDD {

CDeviceMGR::CDeviceMGR()
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::getInstance()) {
        threads->registerOwner(this);
    }
}

CDeviceMGR::~CDeviceMGR()
{
    if (THMI::IThreadMGR* threads = THMI::IThreadMGR::findInstance()) {
        threads->unregisterOwner(this);
    }
}

void CDeviceMGR::registerDevice(SDDI::ILogicDevice* device)
{
    BTI::CMutexGuard guard(m_lock);
    if (device != nullptr) {
        m_devices.push_back(device);
    }
}

void CDeviceMGR::unregisterDevice(SDDI::ILogicDevice* device)
{
    BTI::CMutexGuard guard(m_lock);
    const auto found = std::find(m_devices.begin(), m_devices.end(), device);
    if (found != m_devices.end()) {
        m_devices.erase(found);
    }
}

std::vector<SDDI::ILogicDevice*> CDeviceMGR::getDevices() const
{
    BTI::CMutexGuard guard(m_lock);
    return m_devices;
}

}  // namespace SDD
