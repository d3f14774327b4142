#include "PLA/CArchiveBasedDevice.h"

#include "PLA/CArchiveBasedDeviceNodeFactory.h"
#include "PLA/CArchiveBasedDeviceReader.h"
#include "PLA/CStorageHandler.h"
#include "PLA/UniqueNames.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "TCSI/Assert.h"

#include <utility>

namespace PLA {

namespace {

constexpr const char* kCArchiveBasedDeviceSource = "CArchiveBasedDevice";

}  // namespace

CArchiveBasedDevice::CArchiveBasedDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                                         CStorageHandler* storageHandler, std::string devicePath,
                                         std::int32_t maxEntries)
    : CInternalStorage(std::move(className), std::move(deviceName), rootListId, storageHandler, std::move(devicePath))
{
    m_maxEntries = maxEntries;
    m_rootNodeFactory = std::make_unique<CArchiveBasedDeviceNodeFactory>(SDDI::CCountedParamSetRef(), this);
}

void CArchiveBasedDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder,
                                      SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCArchiveBasedDeviceSource, 35)) {
        return;
    }
    PCC::IChildNodeFactory* factory = folder.isNull() ? nullptr : folder->getNodeFactory();
    if (name == nullptr || factory == nullptr || !acceptName(name, "deleteEntry") || !factory->removeEntry(name)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceSuccess();
}

void CArchiveBasedDevice::deleteFolder(const char* /*name*/, const PCC::CCatalogFolderRef& /*parent*/,
                                       SDDI::ILogicDeviceClientCB* cb)
{
    if (cb != nullptr) {
        cb->logicDeviceError();
    }
}

double CArchiveBasedDevice::getFreeUserSpace()
{
    return freeUserSpaceWithin(m_maxEntries, true);
}

void CArchiveBasedDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCArchiveBasedDeviceSource, 70)) {
        return;
    }
    PCC::IChildNodeFactory* factory = node.isNull() ? nullptr : node->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCArchiveBasedDeviceSource, 74)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntryName(UniqueNames::nextName("", UniqueNames::largestLeadingNumber(*factory), ""));
}

void CArchiveBasedDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCArchiveBasedDeviceSource, 83)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    const SDDI::CDeviceCatalogReaderRef reader(
        new CArchiveBasedDeviceReader(getStorageHandler(), entry, getDevicePath()));
    cb->logicDeviceReceiveReader(reader);
}

void CArchiveBasedDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCArchiveBasedDeviceSource, 96)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    const SDDI::CDeviceCatalogWriterRef writer(new CArchiveBasedDeviceWriter(getStorageHandler(), entry));
    cb->logicDeviceReceiveWriter(writer);
}

bool CArchiveBasedDevice::deleteEntryContent(const PCC::CCatalogEntryRef& entry)
{
    if (!VXK_CHECK(!entry.isNull() && getStorageHandler() != nullptr, kCArchiveBasedDeviceSource, 107)) {
        return false;
    }
    const CArchiveEntryAddress address = CArchiveEntryAddress::of(entry);
    return address.objectId != 0 && getStorageHandler()->deleteObjectSync(address.className, address.objectId);
}

}  // namespace PLA
