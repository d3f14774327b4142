/*
 * Finds one design file on a storage device through a chain of callbacks and passes on a reader
 * for it. `loadDesign` splits the path and asks for the device; the device's catalog then arrives
 * as a folder, `visitFolder` walks down to the wanted one and visits its children, and
 * `visitEntry` picks the file and requests its reader. The arrival of the reader hands the design
 * over. A started load finishes in `end`, which makes the catalog idle again and tells the client.
 */
#include "EBYI/CEBYStitchCatalog.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "SDDI/IDeviceMGR.h"
#include "SDDI/ILogicDevice.h"

#include <cctype>
#include <vector>

namespace EBYI {

namespace {

std::string toUpper(std::string text)
{
    for (char& c : text) {
        // The cast to unsigned char is needed because `toupper` is undefined for negative values
        // other than EOF, which a plain char can hold.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

std::shared_ptr<CEBYStitchCatalog> CEBYStitchCatalog::make()
{
    return std::shared_ptr<CEBYStitchCatalog>(new CEBYStitchCatalog());
}

bool CEBYStitchCatalog::loadDesign(const std::string& path, IEBYStitchCatalog* client, bool publish)
{
    bool expected = false;
    // Claims the catalog in one atomic step, so a refused second call leaves the running load's
    // fields untouched. The early returns below have to give the claim back.
    if (!m_busy.compare_exchange_strong(expected, true)) {
        return false;
    }
    std::lock_guard<std::recursive_mutex> guard(m_clientMutex);
    m_client = client;
    m_cancelled = false;
    m_publish = publish;
    const std::size_t deviceEnd = path.find('/');
    if (deviceEnd == std::string::npos) {
        m_busy.store(false);
        return false;
    }
    // "DEV/a/b/rose.x" splits into device "DEV", folder "a/b" and file "ROSE.X"; "DEV/rose.x"
    // leaves the folder empty and so sets `m_root`.
    m_deviceName = path.substr(0, deviceEnd);
    const std::string rest = path.substr(deviceEnd + 1);
    const std::size_t folderEnd = rest.rfind('/');
    if (folderEnd == std::string::npos) {
        m_folderPath.clear();
        m_fileName = rest;
    } else {
        m_folderPath = rest.substr(0, folderEnd);
        m_fileName = rest.substr(folderEnd + 1);
    }
    m_root = m_folderPath.empty();
    m_fileName = toUpper(m_fileName);
    m_found = false;
    m_foundEntry.reset();
    m_device = nullptr;
    m_deviceMgr = SDDI::IDeviceMGR::getInstance();
    if (m_deviceMgr == nullptr) {
        m_busy.store(false);
        return false;
    }
    // The hold has to exist before the request goes out, since the answer may lead to `end`, which
    // gives it up.
    m_self = shared_from_this();
    m_deviceMgr->getDeviceByName(m_deviceName.c_str(), this);
    return true;
}

void CEBYStitchCatalog::cancel()
{
    std::lock_guard<std::recursive_mutex> guard(m_clientMutex);
    m_cancelled = true;
    m_client = nullptr;
}

void CEBYStitchCatalog::deviceNotificationReceiveDevice(SDDI::ILogicDevice* device)
{
    if (endIfCancelled()) {
        return;
    }
    if (device == nullptr) {
        fail(kNoSuchDevice);
        return;
    }
    m_device = device;
    device->openCatalog(this);
}

void CEBYStitchCatalog::logicDeviceError()
{
    if (endIfCancelled()) {
        return;
    }
    fail(kDeviceError);
}

void CEBYStitchCatalog::logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry)
{
    visitEntry(CEntryRef(entry.get()));
}

void CEBYStitchCatalog::logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder)
{
    if (endIfCancelled()) {
        return;
    }
    visitFolder(CFolderRef(folder.get()));
}

void CEBYStitchCatalog::logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader)
{
    if (endIfCancelled()) {
        return;
    }
    if (m_publish) {
        sendMsgEBYLoadStitchData(reader, m_foundEntry);
    } else {
        // The client is looked up again under the mutex, as it may have cancelled since the check
        // above.
        std::lock_guard<std::recursive_mutex> guard(m_clientMutex);
        if (m_client != nullptr && !m_cancelled) {
            m_client->onDesignReader(reader, m_foundEntry);
        }
    }
    end(true, 0);
}

// Entries are ignored until `visitFolder` has emptied the folder path, which marks the wanted
// folder as reached.
void CEBYStitchCatalog::visitEntry(const CEntryRef& entry)
{
    // Linux folders may hold several names that differ only in case: the
    // first match is the design, so the screens never load it twice.
    if (!m_folderPath.empty() || m_found || entry.isNull()) {
        return;
    }
    if (toUpper(entry->getNodeName()) != m_fileName) {
        return;
    }
    m_found = true;
    m_foundEntry.reset(const_cast<PCC::CCatalogEntry*>(entry.get()));
    if (m_device != nullptr) {
        m_device->openReader(m_foundEntry, this);
    }
}

void CEBYStitchCatalog::visitFolder(const CFolderRef& folder)
{
    // Subfolders met while the children are visited come back here; by then the path is empty and
    // `m_root` is false, so they are not searched.
    if (m_folderPath.empty() && !m_root) {
        return;
    }
    if (folder.isNull()) {
        fail(kNoSuchFolder);
        return;
    }
    // The folder path is walked in one loop, however many names (or empty
    // names between doubled slashes) it has.
    const std::string path = std::move(m_folderPath);
    // Must happen before the children are visited, or `visitEntry` would skip them all. The
    // explicit clear is needed because a moved-from string has no specified content.
    m_folderPath.clear();
    m_root = false;
    CFolderRef current = folder;
    std::size_t begin = 0;
    while (begin < path.size()) {
        std::size_t end = path.find('/', begin);
        if (end == std::string::npos) {
            end = path.size();
        }
        // For "a//b" the passes cover 0 to 1 ("a"), 2 to 2 (empty, skipped) and 3 to 4 ("b").
        if (end > begin) {
            const PCC::CCatalogNodeRef child = current->findChild(path.substr(begin, end - begin));
            if (child.isNull() || child->isEntry()) {
                fail(kNoSuchFolder);
                return;
            }
            // The static cast relies on the check above having ruled out an entry.
            current = CFolderRef(static_cast<const PCC::CCatalogFolder*>(child.get()));
        }
        begin = end + 1;
    }
    std::vector<PCC::CCatalogNodeRef> children;
    current->getSortedChildren(PCC::kPropertyName, false, children);
    for (const PCC::CCatalogNodeRef& child : children) {
        child->accept(static_cast<PCC::IConstCatalogVisitor&>(*this));
    }
    if (!m_found) {
        fail(kNoSuchEntry);
    }
}

bool CEBYStitchCatalog::endIfCancelled()
{
    {
        // The inner block releases the mutex before `end` runs, because `end` may drop the last
        // reference and destroy the catalog together with its mutex.
        std::lock_guard<std::recursive_mutex> guard(m_clientMutex);
        if (!m_cancelled) {
            return false;
        }
    }
    end(false, 0);
    return true;
}

void CEBYStitchCatalog::end(bool loaded, std::int32_t code)
{
    // Declared before the guard, so the last reference (and with it the
    // catalog) goes only after the guard let go of the mutex.
    std::shared_ptr<CEBYStitchCatalog> self;
    std::lock_guard<std::recursive_mutex> guard(m_clientMutex);
    self = std::move(m_self);
    IEBYStitchCatalog* const client = m_cancelled ? nullptr : m_client;
    m_client = nullptr;
    // The catalog is idle and its client pointer cleared before the callback, so the client can
    // start the next load from inside it. That load sets a new `m_self`, while the local `self`
    // keeps the catalog alive until this call returns.
    m_busy.store(false);
    // Called under the mutex, so a client's `cancel` waits for this call.
    if (client == nullptr) {
        return;
    }
    if (loaded) {
        client->onDesignLoaded();
    } else {
        client->onDesignLoadFailed(code);
    }
}

}  // namespace EBYI
