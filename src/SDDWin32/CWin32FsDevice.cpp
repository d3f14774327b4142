#include "SDDWin32/CWin32FsDevice.h"

#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDeviceClientCB.h"

#include <utility>
#include <vector>

namespace SDDWin32 {

namespace {

std::vector<SDDI::ILogicDeviceProviderRef> g_standardDevices;

}  // namespace

CWin32FsDevice::CWin32FsDevice(std::string name, EFileKind fileKind) : m_name(std::move(name)), m_fileKind(fileKind)
{
}

void CWin32FsDevice::answerError(SDDI::ILogicDeviceClientCB* cb)
{
    if (cb != nullptr) {
        cb->logicDeviceError();
    }
}

void CWin32FsDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& /*entry*/,
                                        const SDDI::CCountedParamSetRef& /*properties*/, bool /*deleteFile*/,
                                        SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::createEntry(const char* /*name*/, const SDDI::CCountedParamSetRef& /*properties*/,
                                 const PCC::CCatalogFolderRef& /*folder*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::createFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::deleteEntry(const char* /*name*/, const PCC::CCatalogFolderRef& /*folder*/,
                                 SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::deleteFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::makeUniqueName(const PCC::CCatalogNodeRef& /*node*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::openCatalogPF(PARI::IParameterSet* /*filter*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::openReader(const PCC::CCatalogEntryRef& /*entry*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
}

void CWin32FsDevice::openWriter(const PCC::CCatalogEntryRef& /*entry*/, SDDI::ILogicDeviceClientCB* cb)
{
    answerError(cb);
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
        g_standardDevices.emplace_back(new CWin32FsDevice(name, kind));
        if (manager != nullptr) {
            manager->registerDevice(g_standardDevices.back().get());
        }
    }
}

void CWin32FsDevice::destroyStandardDevices()
{
    SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance();
    for (const SDDI::ILogicDeviceProviderRef& device : g_standardDevices) {
        if (manager != nullptr) {
            manager->unregisterDevice(device.get());
        }
    }
    // The manager's requests and devices hold references of their own.
    g_standardDevices.clear();
}

}  // namespace SDDWin32
