/*
 * Turns the callback requests of one storage device into blocking calls. Requests go to the device
 * with a fresh answer slot, and the calling thread waits on that slot for the result or the
 * deadline. Searches, counts and the collecting of entries send no request: they walk the folder
 * tree in the calling thread. The named constructor must have got both device and root folder
 * before requests go out; otherwise the operations return null, zero or nothing. Deletions first
 * collect names and parent folders, then send one request per entry.
 */
#include "SDDI/CSynchronousStorageDeviceCatalog.h"

#include "SDDI/CAnswerSlot.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CCatalogWalker.h"
#include "PCC/CChildrenCounter.h"
#include "PCC/IConstCatalogVisitor.h"
#include "PARI/IParameterSet.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <utility>
#include <vector>

namespace SDDI {

namespace {

constexpr const char* kCSynchronousStorageDeviceCatalogSource = "CSynchronousStorageDeviceCatalog";

void traceError(const std::string& text)
{
    TCSI::trace(TCSI::Channel::SDDI, TCSI::kError, TCSI::kDefault, text);
}

// The entries of a folder, or of its whole subtree, with their folders.
class CEntryCollector : public PCC::IConstCatalogVisitor {
public:
    explicit CEntryCollector(bool recursive) : m_recursive(recursive) {}

    // The parent is kept beside the name because a deletion needs both, and in a recursive walk
    // the entries come from different folders.
    void visitEntry(const CEntryRef& entry) override
    {
        m_entries.emplace_back(entry->getNodeName(), entry->getParent());
    }
    void visitFolder(const CFolderRef& folder) override
    {
        // The flag starts true, so the start folder is always opened, and then takes the value of
        // `recursive`. For a folder holding entry x and sub-folder B with entry y, a flat walk
        // returns here at B and yields x; a recursive one yields x and y.
        if (!m_descend) {
            return;
        }
        // Without `recursive` only the first folder's own children count.
        m_descend = m_recursive;
        PCC::CCatalogFolder::CCatalogConstIterator children;
        folder->getChildren(children);
        while (folder->hasNextChild(children)) {
            const PCC::CCatalogNodeRef child = folder->nextChild(children);
            // The casts choose the `accept` for const visitors; it calls back into `visitEntry` or
            // `visitFolder`, which makes the walk recursive.
            static_cast<const PCC::CCatalogNode&>(*child).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
        }
    }

    std::vector<std::pair<std::string, PCC::CCatalogFolderRef>> m_entries;

private:
    bool m_descend{true};
    bool m_recursive{false};
};

// Depth first, the start folder first; stops descending at the first match.
class CFolderFinder : public PCC::IConstCatalogVisitor {
public:
    explicit CFolderFinder(const PARI::CParameter& wanted) : m_wanted(wanted) {}

    void visitEntry(const CEntryRef& /*entry*/) override {}
    void visitFolder(const CFolderRef& folder) override
    {
        // A folder without the property is no match, but its children are still searched.
        const PARI::CParameterRef property = folder->getProperty(m_wanted.getId());
        if (!property.isNull() && property->isEqualValue(m_wanted)) {
            // The walk shows folders as const while the result holder takes a mutable one, hence
            // the cast.
            m_result.reset(const_cast<PCC::CCatalogFolder*>(folder.get()));
        }
        PCC::CCatalogFolder::CCatalogConstIterator children;
        folder->getChildren(children);
        // The result is tested before each child, so a match deep in the tree also ends the loops
        // of all the folders above it.
        while (m_result.isNull() && folder->hasNextChild(children)) {
            const PCC::CCatalogNodeRef child = folder->nextChild(children);
            static_cast<const PCC::CCatalogNode&>(*child).accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
        }
    }

    PCC::CCatalogFolderRef m_result;

private:
    // Only a reference: the parameter must outlive the finder.
    const PARI::CParameter& m_wanted;
};

}  // namespace

// Runs two requests in turn, each with its own full deadline, so 500 ms can mean up to 1000 ms of
// blocking. An early return leaves device and catalog null, which later makes `startRequest`
// refuse.
CSynchronousStorageDeviceCatalog::CSynchronousStorageDeviceCatalog(const std::string& deviceName, int deadlineMs)
{
    IDeviceMGR* manager = IDeviceMGR::getInstance();
    if (manager == nullptr) {
        traceError("CUIStorageDevice: no SDDI::IDeviceMGR available!");
        return;
    }
    if (isRefusedOnDeviceThread("the catalog of " + deviceName)) {
        return;
    }
    const CAnswerSlotRef lookup = CAnswerSlot::make();
    lookup->expect();
    manager->getDeviceByName(deviceName.c_str(), lookup.get());
    if (!lookup->waitFor("getDeviceByName " + deviceName, deadlineMs) || lookup->getDevice() == nullptr) {
        return;
    }
    // Set before the catalog is opened and kept when that fails, so `getDevice` can be non-null
    // while `getCatalog` is null.
    m_device = lookup->getDevice();
    const CAnswerSlotRef catalog = CAnswerSlot::make();
    catalog->expect();
    m_device->openCatalog(catalog.get());
    if (catalog->waitFor("openCatalog of " + deviceName, deadlineMs)) {
        m_catalog = catalog->getFolder();
    }
    // Covers both a wait that ran out and an answer that brought no folder.
    if (m_catalog.isNull()) {
        traceError("StorageDevice: " + deviceName + " not available");
    }
}

CSynchronousStorageDeviceCatalog::CSynchronousStorageDeviceCatalog(ILogicDevice* device,
                                                                   const PCC::CCatalogFolderRef& catalog)
    : m_device(device), m_catalog(catalog)
{
    VXK_CHECK(m_device != nullptr, kCSynchronousStorageDeviceCatalogSource, 271);
}

CSynchronousStorageDeviceCatalog::~CSynchronousStorageDeviceCatalog() = default;

CSynchronousStorageDeviceCatalog::CDeleteEntries::CDeleteEntries(ILogicDevice* device,
                                                                 const PCC::CCatalogFolderRef& folder, bool recursive,
                                                                 int deadlineMs)
    : m_device(device), m_deadlineMs(deadlineMs)
{
    if (m_device == nullptr || folder.isNull()) {
        return;
    }
    // Collected in full before the first deletion, so no child iterator is open while the device
    // changes the folders. Entries added later are not included.
    CEntryCollector collector(recursive);
    static_cast<const PCC::CCatalogNode&>(*folder).accept(static_cast<PCC::IConstCatalogVisitor&>(collector));
    m_entries = std::move(collector.m_entries);
}

CSynchronousStorageDeviceCatalog::CDeleteEntries::~CDeleteEntries() = default;

// The result tells whether more is left, not whether this deletion worked. With three entries the
// calls give true, true, false, and the third call still deletes its entry. After a failure no
// further request is sent.
bool CSynchronousStorageDeviceCatalog::CDeleteEntries::deleteNext()
{
    if (m_failed || m_next >= m_entries.size()) {
        return false;
    }
    // The position moves on before the request, so an entry whose answer never came no longer
    // counts as remaining: with three entries and a timeout on the second, `remaining` gives 1.
    const auto& [name, parent] = m_entries[m_next++];
    const std::string request = "deleteEntry " + name;
    if (isRefusedOnDeviceThread(request)) {
        m_failed = true;
        return false;
    }
    const CAnswerSlotRef slot = CAnswerSlot::make();
    slot->expect();
    m_device->deleteEntry(name.c_str(), parent, slot.get());
    if (!slot->waitFor(request, m_deadlineMs)) {
        m_failed = true;
        return false;
    }
    return m_next < m_entries.size();
}

// The returned slot already expects an answer, so the caller must send exactly one request with it
// and then wait. The thread check is last, so a missing device or catalog gives null without its
// Error line.
CAnswerSlotRef CSynchronousStorageDeviceCatalog::startRequest(const std::string& request) const
{
    if (m_device == nullptr || m_catalog.isNull() || isRefusedOnDeviceThread(request)) {
        return {};
    }
    CAnswerSlotRef slot = CAnswerSlot::make();
    slot->expect();
    return slot;
}

void CSynchronousStorageDeviceCatalog::deleteEntries(const PCC::CCatalogFolderRef& folder, bool recursive)
{
    if (folder.isNull() || m_catalog.isNull()) {
        return;
    }
    CEntryCollector collector(recursive);
    static_cast<const PCC::CCatalogNode&>(*folder).accept(static_cast<PCC::IConstCatalogVisitor&>(collector));
    for (const auto& [name, parent] : collector.m_entries) {
        const CAnswerSlotRef slot = startRequest("deleteEntry " + name);
        // What refuses one request, a missing device or the wrong thread, holds for the rest too,
        // so the loop ends.
        if (slot.isNull()) {
            return;
        }
        m_device->deleteEntry(name.c_str(), parent, slot.get());
        // The result is ignored so that the next entry still gets its turn. Each wait uses the
        // default deadline, not the one given to the constructor, so many silent requests add up.
        slot->waitFor("deleteEntry " + name);
    }
}

// Searches the tree already held, without a request to the device, so it may be called on any
// thread the class allows and needs no slot.
PCC::CCatalogEntryRef CSynchronousStorageDeviceCatalog::findEntryByProperties(const PCC::CCatalogFolderRef& start,
                                                                              const PARI::IParameterSet& properties)
{
    if (start.isNull() || m_catalog.isNull()) {
        return {};
    }
    PCC::CCatalogWalker walker;
    const PCC::CCatalogNodeRef found = walker.findByProperties(PCC::CCatalogNodeRef(start.get()), properties);
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(found.get()));
}

PCC::CCatalogEntryRef CSynchronousStorageDeviceCatalog::findEntryByProperty(const PCC::CCatalogFolderRef& start,
                                                                            const PARI::CParameterRef& parameter)
{
    if (start.isNull() || parameter.isNull() || m_catalog.isNull()) {
        return {};
    }
    PCC::CCatalogWalker walker;
    const PCC::CCatalogNodeRef found = walker.findByProperty(PCC::CCatalogNodeRef(start.get()), parameter);
    return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(found.get()));
}

PCC::CCatalogFolderRef CSynchronousStorageDeviceCatalog::findFolder(const PCC::CCatalogFolderRef& start,
                                                                    const PARI::CParameterRef& parameter)
{
    // A parameter without a value is turned away here, before the finder takes a reference to it
    // and compares folders with it.
    if (start.isNull() || m_catalog.isNull() || !PARI::isParameterValueSet(parameter)) {
        return {};
    }
    CFolderFinder finder(*parameter);
    static_cast<const PCC::CCatalogNode&>(*start).accept(static_cast<PCC::IConstCatalogVisitor&>(finder));
    return finder.m_result;
}

CDeviceCatalogReaderRef CSynchronousStorageDeviceCatalog::openReader(const PCC::CCatalogEntryRef& entry)
{
    if (entry.isNull()) {
        return {};
    }
    // The null test above must come first, as the request text reads the entry's name.
    const CAnswerSlotRef slot = startRequest("openReader " + entry->getNodeName());
    if (slot.isNull()) {
        return {};
    }
    m_device->openReader(entry, slot.get());
    // A null reader can mean a timeout or an error answer; the caller cannot tell them apart.
    return slot->waitFor("openReader " + entry->getNodeName()) ? slot->getReader() : CDeviceCatalogReaderRef();
}

CDeviceCatalogWriterRef CSynchronousStorageDeviceCatalog::openWriter(const PCC::CCatalogEntryRef& entry)
{
    if (entry.isNull()) {
        return {};
    }
    const CAnswerSlotRef slot = startRequest("openWriter " + entry->getNodeName());
    if (slot.isNull()) {
        return {};
    }
    m_device->openWriter(entry, slot.get());
    return slot->waitFor("openWriter " + entry->getNodeName()) ? slot->getWriter() : CDeviceCatalogWriterRef();
}

// Zero is the answer for an empty folder as well as for a null folder or a catalog that is not
// open.
std::int32_t CSynchronousStorageDeviceCatalog::countEntries(const PCC::CCatalogFolderRef& folder, bool recursive)
{
    if (folder.isNull() || m_catalog.isNull()) {
        return 0;
    }
    return PCC::CChildrenCounter().count(*folder, recursive, false);
}

PCC::CCatalogEntryRef CSynchronousStorageDeviceCatalog::createEntry(const PCC::CCatalogFolderRef& folder,
                                                                    const std::string& name,
                                                                    const CCountedParamSetRef& properties)
{
    if (folder.isNull()) {
        return {};
    }
    // Only the folder is checked here; device, catalog and thread are checked in `startRequest`,
    // and the properties go to the device as they are.
    const CAnswerSlotRef slot = startRequest("createEntry " + name);
    if (slot.isNull()) {
        return {};
    }
    m_device->createEntry(name.c_str(), properties, folder, slot.get());
    return slot->waitFor("createEntry " + name) ? slot->getEntry() : PCC::CCatalogEntryRef();
}

bool CSynchronousStorageDeviceCatalog::deleteNode(const PCC::CCatalogEntryRef& entry)
{
    if (entry.isNull()) {
        return false;
    }
    const PCC::CCatalogFolderRef parent = entry->getParent();
    // The device finds an entry by folder and name, so one without a parent gets no slot and no
    // request is sent.
    const CAnswerSlotRef slot =
        parent.isNull() ? CAnswerSlotRef() : startRequest("deleteEntry " + entry->getNodeName());
    if (!slot.isNull()) {
        m_device->deleteEntry(entry->getNodeName().c_str(), parent, slot.get());
        slot->waitFor("deleteEntry " + entry->getNodeName());
    }
    // Also reached when no request was sent, the device answered with an error or the wait ran
    // out, so true does not prove that the entry is gone.
    return true;
}

}  // namespace SDDI
