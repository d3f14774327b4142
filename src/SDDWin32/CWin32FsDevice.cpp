/*
 * Serves catalog requests on one folder and answers them through the client's callback. A catalog
 * starts as a root folder node with a node factory; the folders and entries a client hands back
 * lead to such a factory again, which knows the paths and does the work on the disk. The device
 * itself checks the callback and the names before it passes a request on. Readers and writers get
 * only a path. The four standard devices are kept in a list shared by the functions that create
 * and destroy them.
 */
#include "SDDWin32/CWin32FsDevice.h"

#include "SDDWin32/CWin32DeviceReader.h"
#include "SDDWin32/CWin32DeviceWriter.h"
#include "SDDWin32/CWin32FsNodeFactory.h"
#include "SDD/CEntryChange.h"
#include "SDD/CFSEbyFileFilter.h"
#include "SDD/CFSExternalSewFileFilter.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "FSAI/IAbstractFactory.h"
#include "FSAI/InterruptedWrites.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <atomic>
#include <cstdio>
#include <utility>
#include <vector>

namespace SDDWin32 {

namespace {

constexpr const char* kCWin32FsDeviceSource = "CWin32FsDevice";
// Tries of `makeUniqueName` before it gives up on a folder full of its names.
constexpr std::int32_t kUniqueNameTries = 1000;

// Holds a reference to each standard device from its creation until `destroyStandardDevices`.
std::vector<SDDI::ILogicDeviceProviderRef> g_standardDevices;
// One counter for all devices, atomic so that two calls never draw the same value at once. It
// starts at 1 in every run, so names left by an earlier run are met again and have to be skipped.
std::atomic<std::uint32_t> g_nextUniqueNumber{1};

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SDDWin32, TCSI::kError, TCSI::kDefault, text);
}

// Turns a device name into its folder path: "PC_CARD/Backup" becomes "PC_CARD\Backup", while
// "PC_CARD" stays as it is.
std::string toFolder(const std::string& name)
{
    std::string folder = name;
    for (char& c : folder) {
        if (c == '/') {
            c = '\\';
        }
    }
    return folder;
}

}  // namespace

// `m_folder` is built from `m_name`, not from `name`, which has been moved from by then. This
// relies on `m_name` being declared before `m_folder`. The property filter starts as an empty set,
// so `openCatalogPF` can assign to it at once.
CWin32FsDevice::CWin32FsDevice(std::string name, std::unique_ptr<SDD::CFSFileFilter> filter)
    : m_name(std::move(name)),
      m_folder(toFolder(m_name)),
      m_propertyFilter(new SDDI::CCountedParamSet()),
      m_filter(std::move(filter))
{
    VXK_CHECK(m_filter != nullptr, kCWin32FsDeviceSource, 54);
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // Decided once, here: a folder that appears later does not make the device usable. No file
    // access counts as a missing folder.
    m_folderExists = access != nullptr && access->exists(m_folder);
    if (!m_folderExists) {
        traceError("CWin32FsDevice: the folder " + m_folder + " of the device " + m_name +
                   " is missing; the device stays unusable");
        return;
    }
    // Made before anything works on the card: what a killed write left is
    // no file of the card's.
    FSAI::removeInterruptedWrites(m_folder, true);
}

bool CWin32FsDevice::isPlainName(const std::string& name)
{
    // The length 4 is needed to get the NUL into the set; without it the string would end after
    // the colon. "a.dst" passes, while "a/b", "C:a" and ".." do not.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string("/\\:\0", 4)) == std::string::npos;
}

// Takes a null name as well and refuses it, so callers may build a `std::string` from `name` once
// this has returned true.
bool CWin32FsDevice::acceptName(const char* name, const char* request) const
{
    if (name != nullptr && isPlainName(name)) {
        return true;
    }
    traceError(std::string("CWin32FsDevice: ") + request + " on " + m_name + " refused, not a plain name: \"" +
               (name != nullptr ? name : "") + "\"");
    return false;
}

// Null for a null folder and for one whose node factory is of another kind; the callers answer
// both with an error.
CWin32FsNodeFactory* CWin32FsDevice::factoryOf(const PCC::CCatalogFolderRef& folder)
{
    return folder.isNull() ? nullptr : dynamic_cast<CWin32FsNodeFactory*>(folder->getNodeFactory());
}

// An empty result means there is no file to work on, so callers test for it before they use the
// path.
std::string CWin32FsDevice::pathOf(const PCC::CCatalogEntryRef& entry)
{
    const CWin32FsNodeFactory* factory =
        entry.isNull() ? nullptr : dynamic_cast<CWin32FsNodeFactory*>(entry->getNodeFactory());
    return factory != nullptr ? factory->pathOf(entry->getNodeName()) : std::string();
}

void CWin32FsDevice::changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                                        bool deleteFile, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 120)) {
        return;
    }
    // The new name is checked before anything is changed. Properties without a name pass; a name
    // whose value is missing or not a string becomes "" and is refused.
    const PARI::CParameter* name = properties.isNull() ? nullptr : properties->find(PCC::kPropertyName);
    if (name != nullptr) {
        const PARI::CVariant* value = name->getValue();
        const std::string newName = value != nullptr && value->isString() ? value->getString() : std::string();
        if (!acceptName(newName.c_str(), "changeCatalogEntry")) {
            cb->logicDeviceError();
            return;
        }
    }
    // An entry without a path is not handed to the change at all; it leaves `changed` null and
    // ends in the error answer below.
    const std::string path = pathOf(entry);
    const PCC::CCatalogEntryRef changed =
        path.empty() ? PCC::CCatalogEntryRef() : SDD::CEntryChange().apply(entry, properties);
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // The order matters: the file is deleted only after the change was accepted, and its path is
    // taken from the changed entry.
    if (changed.isNull() || (deleteFile && (access == nullptr || !access->deleteFile(pathOf(changed))))) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(changed);
}

void CWin32FsDevice::createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                                 const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 153)) {
        return;
    }
    CWin32FsNodeFactory* factory = factoryOf(folder);
    // The name is looked at only when the folder has a factory, and the factory is called only
    // with an accepted name. Either failure leaves `entry` null.
    const PCC::CCatalogEntryRef entry = factory != nullptr && acceptName(name, "createEntry")
                                            ? factory->createEntry(name, properties.get())
                                            : PCC::CCatalogEntryRef();
    if (entry.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveEntry(entry);
}

// Works like `createEntry`, except that the factory makes the directory on the disk right away.
void CWin32FsDevice::createFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 173)) {
        return;
    }
    CWin32FsNodeFactory* factory = factoryOf(parent);
    const PCC::CCatalogFolderRef folder =
        factory != nullptr && acceptName(name, "createFolder") ? factory->createFolder(name) : PCC::CCatalogFolderRef();
    if (folder.isNull()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveFolder(folder);
}

void CWin32FsDevice::deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 193)) {
        return;
    }
    CWin32FsNodeFactory* factory = factoryOf(folder);
    // The three conditions run from left to right, so nothing is deleted unless the folder and the
    // name have both been accepted.
    if (factory != nullptr && acceptName(name, "deleteEntry") && factory->removeEntry(name)) {
        cb->logicDeviceSuccess();
    } else {
        cb->logicDeviceError();
    }
}

void CWin32FsDevice::deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent,
                                  SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 210)) {
        return;
    }
    CWin32FsNodeFactory* factory = factoryOf(parent);
    if (factory != nullptr && acceptName(name, "deleteFolder") && factory->removeFolder(name)) {
        // The answer is the parent, not a bare success. Its factory has been marked to read the
        // folder again, so its next listing is without the removed folder.
        cb->logicDeviceReceiveFolder(parent);
    } else {
        cb->logicDeviceError();
    }
}

double CWin32FsDevice::getFreeSpace()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // Without file access the answer is 0, the same as for a full card.
    return access != nullptr ? static_cast<double>(access->getFreeSpace(m_folder)) : 0.0;
}

double CWin32FsDevice::getTotalSpace()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    return access != nullptr ? static_cast<double>(access->getTotalSpace(m_folder)) : 0.0;
}

// Draws numbers from the shared counter until a name is free in the folder. The file is not
// created, so the name is not reserved on the disk; but the counter has moved on, so the next call
// starts with another number.
void CWin32FsDevice::makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr && !node.isNull(), kCWin32FsDeviceSource, 262)) {
        return;
    }
    // The folder the name is for: the node itself, or an entry's folder.
    const PCC::CCatalogFolderRef folder =
        node->isEntry() ? node->getParent() : PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(node.get()));
    const CWin32FsNodeFactory* factory = factoryOf(folder);
    // A node whose folder has no factory of this kind gets a name for the device's own folder.
    const std::string folderPath = factory != nullptr ? factory->getFolderPath() : m_folder;
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    const std::string ending = m_filter->getFileExtension();
    for (std::int32_t attempt = 0; attempt < kUniqueNameTries; ++attempt) {
        char number[16] = {};
        // The remainder keeps the number at five digits: 42 gives "vxk00042" plus the ending, and
        // 100000 starts again with "vxk00000".
        std::snprintf(number, sizeof(number), "%05u", g_nextUniqueNumber.fetch_add(1) % 100000U);
        const std::string name = std::string("vxk") + number + ending;
        // Without file access nothing can be looked up, and the first name drawn is taken.
        if (access == nullptr || !access->exists(folderPath + "\\" + name)) {
            cb->logicDeviceReceiveEntryName(name);
            return;
        }
    }
    traceError("CWin32FsDevice: no unused name left in " + folderPath);
    cb->logicDeviceError();
}

void CWin32FsDevice::answerCatalog(const SDDI::CCountedParamSetRef& propertyFilter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!m_folderExists) {
        cb->logicDeviceError();
        return;
    }
    // The first folder is the one to list, the second the boundary that links must not leave. They
    // are equal only for the root; subfolders get a longer first path and keep the second. The
    // factory shares `m_filter`, so an open catalog can outlive the device.
    auto* factory = new CWin32FsNodeFactory(m_folder, m_folder, propertyFilter, m_filter);
    cb->logicDeviceReceiveFolder(PCC::CCatalogFolderRef(new PCC::CCatalogFolder("\\", nullptr, factory)));
}

void CWin32FsDevice::openCatalog(SDDI::ILogicDeviceClientCB* cb)
{
    if (VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 314)) {
        // The null filter means no filtering by properties, even after an `openCatalogPF` has set
        // some.
        answerCatalog({}, cb);
    }
}

void CWin32FsDevice::openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 291)) {
        return;
    }
    // A null `filter` leaves the set as it is, so the catalog uses the properties of the call
    // before, or none if there was no such call.
    if (filter != nullptr) {
        m_propertyFilter->assign(*filter);
    }
    answerCatalog(m_propertyFilter, cb);
}

// Does not touch the file: the reader keeps the path and opens it in `read`. An entry whose file
// does not exist yet still gets a reader.
void CWin32FsDevice::openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 336)) {
        return;
    }
    const std::string path = pathOf(entry);
    if (path.empty()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveReader(SDDI::CDeviceCatalogReaderRef(new CWin32DeviceReader(path)));
}

// As with the reader, only the path is handed on; the file is written when the client calls
// `write`.
void CWin32FsDevice::openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb)
{
    if (!VXK_CHECK(cb != nullptr, kCWin32FsDeviceSource, 352)) {
        return;
    }
    const std::string path = pathOf(entry);
    if (path.empty()) {
        cb->logicDeviceError();
        return;
    }
    cb->logicDeviceReceiveWriter(SDDI::CDeviceCatalogWriterRef(new CWin32DeviceWriter(path)));
}

void CWin32FsDevice::createStandardDevices()
{
    g_standardDevices.emplace_back(new CWin32FsDevice("PC_CARD", std::make_unique<SDD::CFSFileFilter>()));
    g_standardDevices.emplace_back(new CWin32FsDevice("PC_CARD/Backup", std::make_unique<SDD::CFSFileFilter>()));
    g_standardDevices.emplace_back(new CWin32FsDevice("EBY_PC_CARD", std::make_unique<SDD::CFSEbyFileFilter>()));
    g_standardDevices.emplace_back(
        new CWin32FsDevice("SEW_PC_CARD", std::make_unique<SDD::CFSExternalSewFileFilter>()));
    // Without a manager the devices are still made and kept, but not registered.
    if (SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance()) {
        for (const SDDI::ILogicDeviceProviderRef& device : g_standardDevices) {
            manager->registerDevice(device.get());
        }
    }
}

void CWin32FsDevice::destroyStandardDevices()
{
    // Unregistering comes before the list is cleared, so the pointers given to the manager still
    // belong to living devices.
    if (SDDI::IDeviceMGR* manager = SDDI::IDeviceMGR::getInstance()) {
        for (const SDDI::ILogicDeviceProviderRef& device : g_standardDevices) {
            manager->unregisterDevice(device.get());
        }
    }
    // The manager's requests and devices hold references of their own.
    g_standardDevices.clear();
}

}  // namespace SDDWin32
