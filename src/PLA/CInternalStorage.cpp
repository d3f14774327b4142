/*
 * Answers a client's requests on a device's catalog: changing an entry, making an entry or a
 * folder, and opening the catalog. A request without a callback stops at once, because there is
 * nobody to answer; later failures are answered with logicDeviceError. Names given by the client
 * pass acceptName before a node is made or renamed. Both ways of opening first settle the device's
 * property set and then meet in answerCatalog, which reads the top list and hands it to
 * CRootNodeSender.
 */
#include "PLA/CInternalStorage.h"

#include "PLA/CRootNodeSender.h"
#include "PLA/CStorageHandler.h"
#include "SDDI/CatalogServices.h"
#include "SDDI/CSynchronizedGetDeviceCatalog.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CChildrenCounter.h"
#include "PCC/IChildNodeFactory.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <utility>

namespace PLA {

namespace {

constexpr const char* kCInternalStorageSource = "CInternalStorage";

}  // namespace

CInternalStorage::CInternalStorage(std::string className, std::string deviceName, std::int32_t rootListId,
                                   CStorageHandler* storageHandler, std::string devicePath)
    : m_className(std::move(className)),
      m_rootListId(rootListId),
      m_devicePath(std::move(devicePath)),
      m_deviceName(std::move(deviceName)),
      m_propertySet(new SDDI::CCountedParamSet()),
      m_storageHandler(storageHandler)
{
    // The check only reports: construction goes on with a null handler, which is why
    // assignEntryObjectId and createFolder test the pointer again.
    VXK_CHECK(storageHandler != nullptr, kCInternalStorageSource, 40);
}

CInternalStorage::~CInternalStorage() = default;

bool CInternalStorage::acceptName(const std::string& name, const char* request) const
{
    if (SDDI::isPlainNodeName(name)) {
        return true;
    }
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault,
                m_deviceName + ": " + request + " refused, not a plain name: \"" + name + "\"");
    return false;
}

std::uint16_t CInternalStorage::assignEntryObjectId()
{
    return m_storageHandler != nullptr ? m_storageHandler->assignNewObjectId(m_className) : 0;
}

void CInternalStorage::changeCatalogEntry(const PCC::CCatalogEntryRef& entry,
                                          const SDDI::CCountedParamSetRef& properties, bool deleteFile,
                                          SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCInternalStorageSource, 70)) {
        return;
    }
    // The name is checked before applyEntryChange runs, so a refused rename leaves the entry as it
    // was. Changes without a name parameter skip the check.
    if (!properties.isNull()) {
        const PARI::CParameter* newName = properties->find(PCC::kPropertyName);
        if (newName != nullptr && newName->getValue() != nullptr &&
            !acceptName(newName->getValue()->getString(), "changeCatalogEntry")) {
            cb->logicDeviceError();
            return;
        }
    }
    const PCC::CCatalogEntryRef changed = SDDI::applyEntryChange(entry, properties);
    if (changed.isNull()) {
        cb->logicDeviceError();
        return;
    }
    if (deleteFile) {
        deleteEntryContent(changed);
    }
    cb->logicDeviceReceiveEntry(changed);
}

void CInternalStorage::createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                                   const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCInternalStorageSource, 95)) {
        return;
    }
    // The null test has to stand first: acceptName takes a std::string, which must not be built
    // from a null pointer.
    if (!VXK_CHECK(name != nullptr && !folder.isNull(), kCInternalStorageSource, 98) ||
        !acceptName(name, "createEntry")) {
        cb->logicDeviceError();
        return;
    }
    PCC::IChildNodeFactory* factory = folder->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCInternalStorageSource, 103)) {
        cb->logicDeviceError();
        return;
    }
    const PCC::CCatalogEntryRef entry =
        properties.isNull() ? factory->createEntry(name) : factory->createEntry(name, properties.get());
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(entry);
}

void CInternalStorage::createFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                    SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCInternalStorageSource, 118)) {
        return;
    }
    if (!VXK_CHECK(name != nullptr && !parent.isNull(), kCInternalStorageSource, 121) ||
        !acceptName(name, "createFolder")) {
        cb->logicDeviceError();
        return;
    }
    PCC::IChildNodeFactory* factory = parent->getNodeFactory();
    if (!VXK_CHECK(factory != nullptr, kCInternalStorageSource, 126)) {
        cb->logicDeviceError();
        return;
    }
    const PCC::CCatalogFolderRef folder = factory->createFolder(name);
    // Evaluated from left to right: the catalog is stored only when a folder was made, so a failed
    // creation causes no write.
    if (folder.isNull() || m_storageHandler == nullptr || !m_storageHandler->storeCatalog()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveFolder(folder);
}

void CInternalStorage::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCInternalStorageSource, 140)) {
        return;
    }
    // Without this, parameters left by an earlier openCatalogPF would still stand in the set.
    m_propertySet->clear();
    answerCatalog(cb);
}

void CInternalStorage::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCInternalStorageSource, 149)) {
        return;
    }
    // A null filter is reported but does not stop the request: the catalog is opened with the set
    // as it was.
    if (VXK_CHECK(filter != nullptr, kCInternalStorageSource, 152)) {
        m_propertySet->assign(*filter);
    }
    answerCatalog(cb);
}

void CInternalStorage::answerCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(m_rootNodeFactory != nullptr, kCInternalStorageSource, 160)) {
        cb->logicDeviceError();
        return;
    }
    // The child list holds plain pointers. These references, taken while the lock is held, keep
    // the nodes alive after its release, through the sending and the clear at the end, so they
    // must live until the method returns.
    std::vector<PCC::CCatalogNodeRef> held;
    PCC::IChildNodeFactory::Children copy;
    {
        BTI::CMutexGuard guard(m_rootNodeFactory->getLock());
        copy = m_rootNodeFactory->getChildren();
        for (PCC::CCatalogNode* node : copy) {
            held.emplace_back(node);
        }
    }
    // The lock is free again here, so the client's callback does not run under it. An empty top
    // list counts as a failure, not as an empty catalog.
    if (copy.empty()) {
        cb->logicDeviceError();
    } else {
        CRootNodeSender(copy, cb, m_deviceName);
    }
    // The top list is read again at the next open; the answered folder lives
    // on through the client's reference.
    m_rootNodeFactory->clear();
}

}  // namespace PLA
