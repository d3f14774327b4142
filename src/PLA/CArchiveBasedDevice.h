// An internal device whose entries are objects of the object archives (combinations, stitch settings, ...).
#pragma once

#include "PLA/CInternalStorage.h"

#include <cstdint>
#include <string>

namespace PLA {

// Its catalog is a tree of child lists of the class `className`; an entry's
// content is the object of its folder's class with the entry's object id.
// New names are numbers one above the largest number a child's name begins
// with ("1", "2", ...).
class CArchiveBasedDevice : public CInternalStorage {
public:
    CArchiveBasedDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                        CStorageHandler* storageHandler, std::string devicePath, std::int32_t maxEntries);

    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    // Folders are not removed on this device: `logicDeviceError`.
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    // The smaller of the shared user space and the budget's share of the
    // entries still free below `maxEntries` (entries at any depth).
    double getFreeUserSpace() override;
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;

    bool deleteEntryContent(const PCC::CCatalogEntryRef& entry) override;
};

}  // namespace PLA
