/*
 * Keeps the children of one catalog folder in step with a list held by the device's storage
 * handler. The loader fills and saves m_children under the id from getListId, and the list owns
 * one reference per node. For viewing, getChildren loads, filters and numbers the nodes when
 * m_reload is set. Changes go through loadForChange, which works on the unfiltered list, and end
 * in store, which sets m_reload again. Public operations call one another with the factory's lock
 * held, so that lock must allow the same thread to enter it again.
 */
#include "PLA/CInternalCatalogNodeFactory.h"

#include "PLA/CChildNodeLoader.h"
#include "PLA/CInternalStorage.h"
#include "PLA/CStorageHandler.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <utility>

namespace PLA {

namespace {

constexpr const char* kCInternalCatalogNodeFactorySource = "CInternalCatalogNodeFactory";

// Guards g_reporter, which is shared by all factories; the lock of a single factory would not be
// enough.
std::mutex g_reporterLock;
CInternalCatalogNodeFactory::DataErrorReporter g_reporter;

void traceErrorInternalCatalogNodeFactory(const std::string& text)
{
    TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, text);
}

// The class name of the device's child lists; empty without a device.
const std::string& classNameOf(const CInternalStorage* device)
{
    static const std::string none;
    return device != nullptr ? device->getClassName() : none;
}

}  // namespace

// m_device is initialized after m_loader, so the class name is taken from the parameter and not
// from the member. The loader works on m_children, which is declared before it and so outlives it.
// A null device is asserted, but the object is still built; loads and stores then fail for want of
// a handler.
CInternalCatalogNodeFactory::CInternalCatalogNodeFactory(SDDI::CCountedParamSetRef propertyFilter,
                                                         CInternalStorage* device)
    : m_propertyFilter(std::move(propertyFilter)),
      m_loader(std::make_unique<CChildNodeLoader>(m_children, this, classNameOf(device))),
      m_device(device)
{
    VXK_CHECK(device != nullptr, kCInternalCatalogNodeFactorySource, 60);
}

CInternalCatalogNodeFactory::~CInternalCatalogNodeFactory()
{
    releaseChildren();
}

void CInternalCatalogNodeFactory::setDataErrorReporter(DataErrorReporter reporter)
{
    std::lock_guard<std::mutex> guard(g_reporterLock);
    g_reporter = std::move(reporter);
}

void CInternalCatalogNodeFactory::releaseChildren()
{
    // The member list is emptied before the first release, so code that runs while a node is
    // destroyed does not find released nodes in it.
    Children released;
    released.swap(m_children);
    for (PCC::CCatalogNode* node : released) {
        node->release();
    }
}

// Without a folder this is the device's top list. 0 means there is neither folder nor device, and
// loadChildren refuses it.
std::uint16_t CInternalCatalogNodeFactory::getListId() const
{
    if (m_folder != nullptr) {
        return m_folder->getObjectId();
    }
    return m_device != nullptr ? static_cast<std::uint16_t>(m_device->getRootListId()) : 0;
}

const std::string& CInternalCatalogNodeFactory::getFolderName() const
{
    static const std::string none;
    if (!VXK_CHECK(m_folder != nullptr, kCInternalCatalogNodeFactorySource, 120)) {
        return none;
    }
    return m_folder->getNodeName();
}

CStorageHandler* CInternalCatalogNodeFactory::getStorageHandler() const
{
    if (!VXK_CHECK(m_device != nullptr, kCInternalCatalogNodeFactorySource, 127)) {
        return nullptr;
    }
    return m_device->getStorageHandler();
}

bool CInternalCatalogNodeFactory::loadChildren()
{
    bool answered = false;
    return loadChildren(answered);
}

bool CInternalCatalogNodeFactory::loadChildren(bool& answered)
{
    BTI::CMutexGuard guard(getLock());
    // `answered` stays false on the early return below, so the callers do not take a missing
    // handler for a lost list and rebuild it.
    answered = false;
    releaseChildren();
    CStorageHandler* handler = getStorageHandler();
    const std::uint16_t listId = getListId();
    if (!VXK_CHECK(listId != 0, kCInternalCatalogNodeFactorySource, 140) || handler == nullptr) {
        return false;
    }
    m_loader->setObjectId(listId);
    const bool loaded = handler->loadObjectAnswered(m_loader.get(), m_device->getClassName(), answered);
    // The loader appends the nodes it read without references.
    for (PCC::CCatalogNode* node : m_children) {
        // This also happens after a failed load: nodes read before the failure need their
        // reference too, because releaseChildren drops one from each.
        node->addRef();
    }
    if (!loaded) {
        releaseChildren();
    }
    return loaded;
}

// Folders always stay, and entries stay if they match or if there is no filter. For a folder, an
// entry that does not match and one that does, the folder gets index 1 and the second entry index
// 2. Kept nodes carry their reference over to the new list; dropped ones lose it here.
void CInternalCatalogNodeFactory::filterLoadedChildren()
{
    Children loaded;
    loaded.swap(m_children);
    std::int32_t index = 1;
    for (PCC::CCatalogNode* node : loaded) {
        if (!m_propertyFilter.isNull() && node->isEntry() && !node->matchesProperties(*m_propertyFilter)) {
            node->release();
            continue;
        }
        node->setProperty(PARI::CParameterRef(new PARI::CParameter(PCC::kPropertyIndex, new PARI::CVariant(index))));
        ++index;
        m_children.push_back(node);
    }
}

// The result refers to the member list itself, so a later load, clear or change alters what the
// caller sees.
const PCC::IChildNodeFactory::Children& CInternalCatalogNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (m_reload) {
        // Cleared before the load, so a list that cannot be loaded is not tried and reported again
        // at every call. A failed store of a rebuilt list sets it again, and the next call then
        // makes a new attempt.
        m_reload = false;
        bool answered = false;
        // The rebuild replaces the stored list, so it runs only when the handler answered that the
        // load failed. Without an answer the stored list may still be intact.
        if (loadChildren(answered) || (answered && rebuildLostList())) {
            filterLoadedChildren();
            sizeLoadedChildren();
        } else {
            const std::string text = m_folder != nullptr ? "Catalog " + m_folder->getNodeName() + " was not loaded"
                                                         : "Catalog was not loaded";
            traceErrorInternalCatalogNodeFactory(text);
            DataErrorReporter reporter;
            {
                std::lock_guard<std::mutex> lock(g_reporterLock);
                reporter = g_reporter;
            }
            // Called on a copy, outside g_reporterLock, so the reporter may itself install another
            // one without a deadlock. The factory's lock is still held.
            if (reporter) {
                reporter(text);
            }
        }
    }
    return m_children;
}

void CInternalCatalogNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    releaseChildren();
    m_reload = true;
}

// Does not filter: the change stores the whole list afterwards, and entries hidden by the property
// filter would otherwise be lost from storage.
bool CInternalCatalogNodeFactory::loadForChange(const char* change, const std::string& name)
{
    bool answered = false;
    if (loadChildren(answered) || (answered && rebuildLostList())) {
        return true;
    }
    traceErrorInternalCatalogNodeFactory(
        std::string(kCInternalCatalogNodeFactorySource) + ": " + change + " of " + name + " refused, the catalog " +
        (m_folder != nullptr ? m_folder->getNodeName() + " " : std::string()) + "was not loaded");
    // The next listing tries the stored list again.
    m_reload = true;
    return false;
}

std::string CInternalCatalogNodeFactory::getListName() const
{
    if (m_folder != nullptr) {
        return m_folder->getNodeName();
    }
    return m_device != nullptr ? "of " + m_device->getName() + " (its top list)" : std::string();
}

std::string CInternalCatalogNodeFactory::rebuildChildren()
{
    const CInternalLayout* layout = m_device != nullptr ? m_device->getLayout() : nullptr;
    if (layout == nullptr) {
        return {};
    }
    bool found = false;
    for (const CInternalLayoutRow& row : *layout) {
        // A row belongs here when its device's root list is this list. In the sewing class, list 1
        // gets the folder INTERN_SEW_STITCHES with id 2, and list 2 gets SewAlphabets with id 3
        // and its neighbours. Rows with folder id 0 have no folder of their own.
        if (row.rootListId == getListId() && row.folderListId != 0 && !hasListedFolder(row.deviceName)) {
            // The call stands before `|| found`; the other way round, the first success would keep
            // the remaining folders from being added.
            found = addRebuiltFolder(row.deviceName, row.folderListId) != nullptr || found;
        }
    }
    return found ? "the table of the internal devices" : std::string();
}

// Writes no child list, unlike createFolder: with a known id, the folder is tied again to the list
// stored under that id.
PCC::CCatalogFolder* CInternalCatalogNodeFactory::addRebuiltFolder(const std::string& name, std::uint16_t listId)
{
    const std::uint16_t id = listId != 0 ? listId : m_device->assignEntryObjectId();
    if (id == 0) {
        traceErrorInternalCatalogNodeFactory(std::string(kCInternalCatalogNodeFactorySource) + ": the folder " + name +
                                             " is not rebuilt, no new object id of " + m_device->getClassName());
        return nullptr;
    }
    CInternalCatalogNodeFactory* childFactory = createChildFactory(m_propertyFilter, m_device);
    if (!VXK_CHECK(childFactory != nullptr, kCInternalCatalogNodeFactorySource, 251)) {
        return nullptr;
    }
    auto* folder = new PCC::CCatalogFolder(name, m_folder, childFactory);
    folder->setObjectId(id);
    addChild(folder);
    return folder;
}

bool CInternalCatalogNodeFactory::rebuildLostList()
{
    releaseChildren();
    const std::string source = rebuildChildren();
    if (source.empty()) {
        releaseChildren();
        return false;
    }
    std::size_t folders = 0;
    for (const PCC::CCatalogNode* node : m_children) {
        folders += node->isEntry() ? 0U : 1U;
    }
    const std::size_t entries = m_children.size() - folders;
    const std::string name = getListName();
    if (!store()) {
        // A list that is not in storage must not be shown, so the rebuilt nodes are dropped.
        releaseChildren();
        traceErrorInternalCatalogNodeFactory("Catalog " + name +
                                             " could not be read, and its rebuilt list could not be stored");
        return false;
    }
    TCSI::trace(TCSI::Channel::PLA, TCSI::kWarning, TCSI::kDefault,
                "Catalog " + name + " could not be read; it is rebuilt from " + source + ": " +
                    std::to_string(entries) + " entries, " + std::to_string(folders) + " folders");
    // store has just set the flag. The list is read back right here, so the next getChildren need
    // not load it again.
    m_reload = false;
    return loadChildren();
}

// Finds entries and folders alike. A failed load leaves the list empty, so the answer is then
// false; no rebuild is tried.
bool CInternalCatalogNodeFactory::hasChild(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    loadChildren();
    return std::any_of(m_children.begin(), m_children.end(),
                       [&name](const PCC::CCatalogNode* node) { return node->getNodeName() == name; });
}

// Searches the list as it stands, without loading or locking, so the caller does both first. The
// pointer is borrowed from the list.
PCC::CCatalogNode* CInternalCatalogNodeFactory::findListed(const std::string& name, bool entries) const
{
    for (PCC::CCatalogNode* node : m_children) {
        if (node->isEntry() == entries && node->getNodeName() == name) {
            return node;
        }
    }
    return nullptr;
}

void CInternalCatalogNodeFactory::addChild(PCC::CCatalogNode* node)
{
    BTI::CMutexGuard guard(getLock());
    if (node == nullptr) {
        return;
    }
    node->addRef();
    m_children.push_back(node);
}

void CInternalCatalogNodeFactory::dropChild(PCC::CCatalogNode* node)
{
    const auto at = std::find(m_children.begin(), m_children.end(), node);
    if (at != m_children.end()) {
        // Erased before the release, which may destroy the node; the caller must not use the
        // pointer afterwards without a reference of its own.
        m_children.erase(at);
        node->release();
    }
}

bool CInternalCatalogNodeFactory::store()
{
    BTI::CMutexGuard guard(getLock());
    CStorageHandler* handler = getStorageHandler();
    if (handler == nullptr) {
        return false;
    }
    // A factory that has not loaded yet has no id in its loader; this is the case for the new
    // child factory in createFolder.
    if (m_loader->getObjectId() == 0) {
        m_loader->setObjectId(getListId());
    }
    const bool stored = handler->storeObjectSync(m_loader.get(), m_device->getClassName());
    // Set even when the store failed, so the next getChildren shows what is really stored and not
    // the changed list in memory.
    m_reload = true;
    return stored;
}

bool CInternalCatalogNodeFactory::deleteChildList(std::uint16_t objectId)
{
    BTI::CMutexGuard guard(getLock());
    CStorageHandler* handler = getStorageHandler();
    const bool deleted = handler != nullptr && handler->deleteObjectSync(m_device->getClassName(), objectId);
    m_reload = true;
    return deleted;
}

PCC::CCatalogFolderRef CInternalCatalogNodeFactory::createFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    // A name may be used once in a folder, by an entry or by a sub-folder; a taken name gives a
    // null reference.
    if (!loadForChange("createFolder", name) || findListed(name, false) != nullptr ||
        findListed(name, true) != nullptr) {
        return {};
    }
    const std::uint16_t objectId = m_device->assignEntryObjectId();
    if (objectId == 0) {
        traceErrorInternalCatalogNodeFactory(std::string(kCInternalCatalogNodeFactorySource) + ": createFolder of " +
                                             name + " refused, no new object id of " + m_device->getClassName());
        return {};
    }
    CInternalCatalogNodeFactory* childFactory = createChildFactory(m_propertyFilter, m_device);
    if (!VXK_CHECK(childFactory != nullptr, kCInternalCatalogNodeFactorySource, 250)) {
        return {};
    }
    auto* folder = new PCC::CCatalogFolder(name, m_folder, childFactory);
    folder->setObjectId(objectId);
    const PCC::CCatalogFolderRef held(folder);
    // The empty child list is stored before the parent list that names its id. In the other order,
    // a break between the two would leave a folder whose list is missing.
    childFactory->store();
    addChild(folder);
    store();
    return held;
}

// A name that is not listed is no error: the list is stored unchanged and that result returned. If
// the child list cannot be deleted, the folder stays listed.
bool CInternalCatalogNodeFactory::removeFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    if (!loadForChange("removeFolder", name)) {
        return false;
    }
    if (PCC::CCatalogNode* folder = findListed(name, false)) {
        // The id is read before dropChild, which may destroy the folder.
        if (!deleteChildList(folder->getObjectId())) {
            return false;
        }
        dropChild(folder);
    }
    return store();
}

// Used while a list is read: the class name found there selects the node. An unknown or null name
// gives null and an Error line.
SERI::IComplexType* CInternalCatalogNodeFactory::create(const char* className)
{
    if (className != nullptr && std::strcmp(className, "CatalogFolder") == 0) {
        CInternalCatalogNodeFactory* childFactory = createChildFactory(m_propertyFilter, m_device);
        if (!VXK_CHECK(childFactory != nullptr, kCInternalCatalogNodeFactorySource, 280)) {
            return nullptr;
        }
        return new PCC::CCatalogFolder(m_folder, childFactory);
    }
    if (className != nullptr && std::strcmp(className, "CatalogEntry") == 0) {
        return new PCC::CCatalogEntry(m_folder);
    }
    traceErrorInternalCatalogNodeFactory("CInternalCatalogNodeFactory failed to create Instance. Unknown calssName");
    return nullptr;
}

}  // namespace PLA
