/*
 * Reads one folder of a device and turns its items into catalog nodes, on demand and under the
 * factory's lock. A listing passes the items through the name, link and file filters, collects the
 * nodes in `m_newNodes` and moves those that match the property filter to `m_children`. Both lists
 * own one reference to each of their nodes. Clearing or deleting sets `m_reload`, and the next
 * `getChildren` reads the folder again. Each subfolder gets a factory of its own.
 */
#include "SDDWin32/CWin32FsNodeFactory.h"

#include "SDDI/SystemFileGuard.h"
#include "SDD/CFolderListing.h"
#include "SDD/ReadWholeFile.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "FSAI/IAbstractFactory.h"
#include "PARI/CVariant.h"
#include "BTI/CByteArray.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>
#include <vector>

namespace SDDWin32 {

namespace {

void traceWin32FsNodeFactory(std::int32_t level, const std::string& text)
{
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::SDDWin32, level)) {
        TCSI::trace(TCSI::Channel::SDDWin32, level, TCSI::kDefault, text);
    }
}

// ".exp" and ".dst" designs carry their colours in a side file.
bool hasColourSideFile(const std::string& name)
{
    return SDD::CFSFileFilter::endsWithNoCase(name, ".exp") || SDD::CFSFileFilter::endsWithNoCase(name, ".dst");
}

}  // namespace

// The base class gets a bare pointer to the filter, and `m_filter` keeps that filter alive. The
// base is initialised first, so `filter.get()` runs before `filter` is moved from.
CWin32FsNodeFactory::CWin32FsNodeFactory(std::string folderPath, std::string deviceFolder,
                                         SDDI::CCountedParamSetRef propertyFilter,
                                         std::shared_ptr<const SDD::CFSFileFilter> filter)
    : PCC::IChildNodeFactory(const_cast<SDD::CFSFileFilter*>(filter.get())),
      m_folderPath(std::move(folderPath)),
      m_deviceFolder(std::move(deviceFolder)),
      m_propertyFilter(std::move(propertyFilter)),
      m_filter(std::move(filter))
{
}

CWin32FsNodeFactory::~CWin32FsNodeFactory()
{
    releaseAll();
}

// Both lists are emptied before the first `release`, so a node's destruction never meets a list
// that still names it. Nodes a client also holds live on.
void CWin32FsNodeFactory::releaseAll()
{
    Children released;
    released.swap(m_children);
    released.insert(released.end(), m_newNodes.begin(), m_newNodes.end());
    m_newNodes.clear();
    for (PCC::CCatalogNode* node : released) {
        node->release();
    }
}

// The node is returned with one reference, which belongs to the list the caller puts it in. The
// new factory works on the longer path but keeps the device folder and both filters.
PCC::CCatalogFolder* CWin32FsNodeFactory::makeFolderNode(const std::string& name)
{
    auto* folder = new PCC::CCatalogFolder(
        name, m_folder, new CWin32FsNodeFactory(pathOf(name), m_deviceFolder, m_propertyFilter, m_filter));
    folder->addRef();
    return folder;
}

// Expects the caller to hold the lock. The old nodes go first, so without file access the list
// ends up empty.
void CWin32FsNodeFactory::load()
{
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    releaseAll();
    if (access == nullptr) {
        return;
    }
    std::vector<FSAI::CFileEntry> items;
    // All names are gathered before any item is judged, because a side file may be enumerated
    // after its design, as "a.inf" after "a.exp".
    SDD::CFolderListing listing;
    const FSAI::CFileEnumeratorRef enumerator = access->createFileEnumerator(m_folderPath);
    while (enumerator.get() != nullptr && enumerator->hasNext()) {
        FSAI::CFileEntry item = enumerator->next();
        if (item.name == "." || item.name == "..") {
            continue;
        }
        listing.add(item.name);
        items.push_back(std::move(item));
    }
    for (const FSAI::CFileEntry& item : items) {
        if (item.name.find_first_of("\\:") != std::string::npos) {
            traceWin32FsNodeFactory(
                TCSI::kWarning, "CWin32FsNodeFactory: not listed, the name would name another path: " + m_folderPath +
                                    "\\" + item.name);
            continue;
        }
        // Only links are tested for where they lead. One that leaves the device's folder would
        // give clients files outside it.
        if (item.isLink() && !access->liesWithin(pathOf(item.name), m_deviceFolder)) {
            traceWin32FsNodeFactory(TCSI::kWarning, "CWin32FsNodeFactory: not listed, the link leads out of " +
                                                        m_deviceFolder + ": " + pathOf(item.name));
            continue;
        }
        if (item.isFolder()) {
            m_newNodes.push_back(makeFolderNode(item.name));
            continue;
        }
        // The file filter applies to files only; folders have already been added above.
        if (!isValidChild(item.name, m_folder)) {
            continue;
        }
        auto* entry = new PCC::CCatalogEntry(item.name, m_folder);
        entry->addRef();
        entry->setSize(static_cast<std::int32_t>(item.size));
        // The last three characters are replaced: "rose.exp" looks for "rose.inf". A side file
        // that is missing or gives no bytes leaves the entry listed, just without this property.
        if (hasColourSideFile(item.name)) {
            // Only a listed side file is read: a missing one costs no look at the folder.
            const std::string sideFile = listing.find(item.name.substr(0, item.name.size() - 3) + "inf");
            std::uint32_t size = 0;
            const auto bytes = sideFile.empty() ? nullptr : SDD::readWholeFile(pathOf(sideFile), access, size, 0);
            if (bytes) {
                entry->setProperty(PARI::CParameterRef(
                    new PARI::CParameter(79, new PARI::CVariant(BTI::CByteArray(bytes.get(), size)))));
            }
        }
        m_newNodes.push_back(entry);
    }
    // Filtering waits until the entries have their size and properties. Folders stay whatever the
    // filter says, so entries below them remain reachable; an entry that does not match loses the
    // list's reference.
    for (PCC::CCatalogNode* node : m_newNodes) {
        if (!m_propertyFilter.isNull() && node->isEntry() && !node->matchesProperties(*m_propertyFilter)) {
            node->release();
            continue;
        }
        m_children.push_back(node);
    }
    // Cleared without `release`: the references have moved to `m_children` or were given up in the
    // loop.
    m_newNodes.clear();
}

const PCC::IChildNodeFactory::Children& CWin32FsNodeFactory::getChildren()
{
    BTI::CMutexGuard guard(getLock());
    if (m_reload) {
        load();
    }
    return m_children;
}

void CWin32FsNodeFactory::clear()
{
    BTI::CMutexGuard guard(getLock());
    releaseAll();
    // Only a mark: the folder is read when the children are next asked for.
    m_reload = true;
}

PCC::CCatalogEntryRef CWin32FsNodeFactory::createEntry(const std::string& name, const PARI::IParameterSet* properties)
{
    if (properties != nullptr) {
        traceWin32FsNodeFactory(TCSI::kInfo, "CWin32FsNodeFactory: properties are ignored");
    }
    return createEntry(name);
}

PCC::CCatalogEntryRef CWin32FsNodeFactory::createEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    // An entry the listing would not show could never be found again.
    if (!isValidChild(name, m_folder)) {
        traceWin32FsNodeFactory(TCSI::kError,
                                "CWin32FsNodeFactory: createEntry " + name + " refused, the device takes no such file");
        return {};
    }
    auto* entry = new PCC::CCatalogEntry(name, m_folder);
    entry->addRef();
    // The list holds one reference and the returned one is the client's. The next load drops the
    // list's and shows the entry only if its file exists by then.
    m_newNodes.push_back(entry);
    return PCC::CCatalogEntryRef(entry);
}

PCC::CCatalogFolderRef CWin32FsNodeFactory::createFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // The directory comes first, so there is no node for a folder that could not be made.
    if (access == nullptr || !access->createDirectory(pathOf(name))) {
        return {};
    }
    PCC::CCatalogFolder* folder = makeFolderNode(name);
    m_newNodes.push_back(folder);
    return PCC::CCatalogFolderRef(folder);
}

bool CWin32FsNodeFactory::removeEntry(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    // The guard stands before `deleteFile`, so a system file is refused before the disk is
    // touched. After a deletion the next `getChildren` lists the folder anew, which removes the
    // entry's node.
    m_reload = access != nullptr && !SDDI::refuseSystemFile(pathOf(name), "Deleting the file") &&
               access->deleteFile(pathOf(name));
    return m_reload;
}

bool CWin32FsNodeFactory::removeFolder(const std::string& name)
{
    BTI::CMutexGuard guard(getLock());
    FSAI::IAbstractFactory* access = FSAI::getFileAccessFactory();
    m_reload = access != nullptr && access->removeDirectory(pathOf(name));
    return m_reload;
}

}  // namespace SDDWin32
