// A storage device's catalog for code on threads other than "SDD": every request is sent and its answer waited for.
#pragma once

#include "SDDI/CAnswerSlot.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/CDeviceCatalogReader.h"
#include "SDDI/CDeviceCatalogWriter.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CParameter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace PARI {
class IParameterSet;
}

namespace SDDI {

class CAnswerSlot;
class ILogicDevice;

// Keeps its device and the root folder of the device's catalog for its life.
// Each request waits at most `kAnswerDeadlineMs` of the framework's clock
// (then an Error line and a null answer); a request made on the thread "SDD"
// is refused with an Error line. Operations on a null node, or while the
// catalog is not open, do nothing. One thread at a time.
class CSynchronousStorageDeviceCatalog {
public:
    // The entries below a folder, collected at construction (with their
    // folders), deleted one request at a time: each step blocks its thread
    // until the device answers or the deadline of the framework's clock
    // passes. Not for the thread "SDD".
    class CDeleteEntries {
    public:
        CDeleteEntries(ILogicDevice* device, const PCC::CCatalogFolderRef& folder, bool recursive,
                       int deadlineMs = kAnswerDeadlineMs);
        ~CDeleteEntries();
        CDeleteEntries(const CDeleteEntries&) = delete;
        CDeleteEntries& operator=(const CDeleteEntries&) = delete;

        // Deletes the next entry and waits for the answer (an error answer
        // counts as one); answers whether entries remain. False at once when
        // an answer did not come in time (`hasFailed`).
        bool deleteNext();
        bool hasFailed() const { return m_failed; }
        std::size_t remaining() const { return m_entries.size() - m_next; }

    private:
        ILogicDevice* m_device{nullptr};
        std::vector<std::pair<std::string, PCC::CCatalogFolderRef>> m_entries;
        std::size_t m_next{0};
        int m_deadlineMs{kAnswerDeadlineMs};
        bool m_failed{false};
    };

    // Looks the device up and opens its catalog. Without a manager: "CUIStorageDevice: no SDDI::IDeviceMGR
    // available!"; a device that gives no catalog: "StorageDevice: <name> not available" (both Error lines on
    // "SDDI"); an unknown name: empty, without a line. Each of the two waits
    // at most `deadlineMs`.
    explicit CSynchronousStorageDeviceCatalog(const std::string& deviceName, int deadlineMs = kAnswerDeadlineMs);
    // Keeps both; a null device asserts.
    CSynchronousStorageDeviceCatalog(ILogicDevice* device, const PCC::CCatalogFolderRef& catalog);
    ~CSynchronousStorageDeviceCatalog();
    CSynchronousStorageDeviceCatalog(const CSynchronousStorageDeviceCatalog&) = delete;
    CSynchronousStorageDeviceCatalog& operator=(const CSynchronousStorageDeviceCatalog&) = delete;

    // Deletes the entries of the folder (and of all sub-folders when
    // `recursive`) one request at a time; folders stay, a failed deletion
    // does not stop the others.
    void deleteEntries(const PCC::CCatalogFolderRef& folder, bool recursive);
    // The first entry below the folder matching every parameter of a set that is not empty.
    PCC::CCatalogEntryRef findEntryByProperties(const PCC::CCatalogFolderRef& start,
                                                const PARI::IParameterSet& properties);
    PCC::CCatalogEntryRef findEntryByProperty(const PCC::CCatalogFolderRef& start,
                                              const PARI::CParameterRef& parameter);
    // Depth first from the start folder itself: the first folder whose
    // property of the parameter's id equals it; null for a parameter without value.
    PCC::CCatalogFolderRef findFolder(const PCC::CCatalogFolderRef& start, const PARI::CParameterRef& parameter);
    CDeviceCatalogReaderRef openReader(const PCC::CCatalogEntryRef& entry);
    CDeviceCatalogWriterRef openWriter(const PCC::CCatalogEntryRef& entry);
    // Entries only, of the folder or of the whole subtree.
    std::int32_t countEntries(const PCC::CCatalogFolderRef& folder, bool recursive);
    PCC::CCatalogEntryRef createEntry(const PCC::CCatalogFolderRef& folder, const std::string& name,
                                      const CCountedParamSetRef& properties);
    // Asks the entry's deletion and waits for it; false only for a null entry.
    bool deleteNode(const PCC::CCatalogEntryRef& entry);

    const PCC::CCatalogFolderRef& getCatalog() const { return m_catalog; }
    ILogicDevice* getDevice() const { return m_device; }

private:
    // A slot for one request, or null when none may be sent now.
    PARI::CCountedRef<CAnswerSlot> startRequest(const std::string& request) const;

    ILogicDevice* m_device{nullptr};
    PCC::CCatalogFolderRef m_catalog;
};

}  // namespace SDDI
