#include "SDDWin32/CWin32FsDevice.h"

#include "SDDI/IDeviceMGR.h"

#include <memory>
#include <utility>
#include <vector>

namespace SDDWin32 {

namespace {

std::vector<std::unique_ptr<CWin32FsDevice>> g_standardDevices;

}  // namespace

CWin32FsDevice::CWin32FsDevice(std::string name, EFileKind fileKind) : m_name(std::move(name)), m_fileKind(fileKind)
{
}

void CWin32FsDevice::createStandardDevices()
{
    const std::pair<const char*, EFileKind> devices[] = {
        {"PC_CARD", EFileKind::All},
        {"PC_CARD/Backup", EFileKind::All},
        {"EBY_PC_CARD", EFileKind::Embroidery},
        {"SEW_PC_CARD", EFileKind::ExternalSewing},
    };
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    for (const auto& [name, kind] : devices) {
        g_standardDevices.push_back(std::make_unique<CWin32FsDevice>(name, kind));
        if (manager != nullptr) {
            manager->registerDevice(g_standardDevices.back().get());
        }
    }
}

void CWin32FsDevice::destroyStandardDevices()
{
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    for (auto& device : g_standardDevices) {
        if (manager != nullptr) {
            manager->unregisterDevice(device.get());
        }
        device.reset();
    }
    g_standardDevices.clear();
}

}  // namespace SDDWin32
