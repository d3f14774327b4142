/*
 * Answers a client's requests to delete, name, read and write the entries of a file-backed
 * catalog; their outcome goes back through the callback `cb`, not as a return value. Deletions go
 * to the node factory of the folder concerned, which changes the child list, while reading and
 * writing get a new object bound to the storage handler, the entry and the device path. A null
 * `cb` ends a request before anything is touched, since nobody could be told the outcome.
 */
#include "PLA/CFileBasedDevice.h"

#include "PLA/CFileBasedDeviceNodeFactory.h"
#include "PLA/CFileBasedDeviceReader.h"
#include "PLA/CStorageHandler.h"
#include "PLA/UniqueNames.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "FSAI/IAbstractFactory.h"
#include "TCSI/Assert.h"

#include <utility>

namespace PLA {

namespace {

constexpr const char* kCFileBasedDeviceSource = "CFileBasedDevice";

}  // namespace

CFileBasedDevice::CFileBasedDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                                   CStorageHandler* storageHandler, std::string devicePath, std::string nameSuffix,
                                   std::int32_t maxEntries)
    : CInternalStorage(std::move(className), std::move(deviceName), rootListId, storageHandler, std::move(devicePath)),
      m_nameSuffix(std::move(nameSuffix))
{
    // Both members set here belong to the base class, so the initialiser list cannot name them.
    // The factory gets `this` as its device and asks it for the device path whenever it builds a
    // path.
    m_maxEntries = maxEntries;
    m_rootNodeFactory = std::make_unique<CFileBasedDeviceNodeFactory>(getPropertySet(), this);
}

void CFileBasedDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder,
                                   SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFileBasedDeviceSource, 37)) {
        return;
    }
    PCC::IChildNodeFactory* factory = folder.isNull() ? nullptr : folder->getNodeFactory();
    // The order of the tests matters: `acceptName` and `removeEntry` are reached only with a name
    // and a factory in hand.
    if (name == nullptr || factory == nullptr || !acceptName(name, "deleteEntry") || !factory->removeEntry(name)) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceSuccess();
}

void CFileBasedDevice::deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                    SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFileBasedDeviceSource, 51)) {
        return;
    }
    // The concrete type is needed for `childPath` further down; casting null or another factory
    // type gives null and ends in the error answer.
    auto* factory = parent.isNull() ? nullptr : dynamic_cast<CFileBasedDeviceNodeFactory*>(parent->getNodeFactory());
    if (name == nullptr || factory == nullptr || !acceptName(name, "deleteFolder") || !factory->removeFolder(name) ||
        getStorageHandler() == nullptr || !getStorageHandler()->storeCatalog()) {
        cb->logicDeviceError();
        return;
    }
    // The disk folder goes last, once the catalog without it is stored, so a failed store leaves
    // the directory in place. The result is ignored: a folder that stays on disk does not turn the
    // answer into an error.
    if (FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory()) {
        access->removeDirectory(factory->childPath(name));
    }
    cb->logicDeviceSuccess();
}

double CFileBasedDevice::getFreeUserSpace()
{
    return freeUserSpaceWithin(m_maxEntries, false);
}

void CFileBasedDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFileBasedDeviceSource, 74)) {
        return;
    }
    PCC::IChildNodeFactory* factory = node.isNull() ? nullptr : node->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCFileBasedDeviceSource, 78)) {
        cb->logicDeviceError();
        return;
    }
    // An entry stands for the folder it lies in. In a folder Rose whose children carry 1 and 4
    // after that name, the largest number is 4 and the new name uses 5.
    const std::string prefix = node->isEntry() ? node->getParentFolder()->getNodeName() : node->getNodeName();
    cb->logicDeviceReceiveEntryName(
        UniqueNames::nextName(prefix, UniqueNames::largestNumberAfter(*factory, prefix), m_nameSuffix));
}

void CFileBasedDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFileBasedDeviceSource, 99)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    const SDDI::CDeviceCatalogReaderRef reader(new CFileBasedDeviceReader(getStorageHandler(), entry, getDevicePath()));
    cb->logicDeviceReceiveReader(reader);
}

void CFileBasedDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCFileBasedDeviceSource, 111)) {
        return;
    }
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    const SDDI::CDeviceCatalogWriterRef writer(new CFileBasedDeviceWriter(getStorageHandler(), entry, getDevicePath()));
    cb->logicDeviceReceiveWriter(writer);
}

bool CFileBasedDevice::deleteEntryContent(const PCC::CCatalogEntryRef& entry)
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    if (!VXK_CHECK(!entry.isNull() && access != nullptr, kCFileBasedDeviceSource, 124)) {
        return false;
    }
    // Only the file goes; the catalog node is left as it is.
    return access->deleteFile(CFileBasedDeviceNodeFactory::pathOf(getDevicePath(), *entry));
}

}  // namespace PLA
