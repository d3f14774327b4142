// An internal device whose entries are files in folders below the data directory (the user's designs).
#pragma once

#include "PLA/CInternalStorage.h"

#include <cstdint>
#include <string>

namespace PLA {

// Its catalog is a tree of child lists of the class `className`; an entry's
// content is the binary object file at the device path, "\", the entry's
// parent path, "\" and its name. The property filter of `openCatalogPF`
// filters every folder. New names are the folder's name, a number one above
// the largest that follows it in a child's name, and the name suffix.
class CFileBasedDevice : public CInternalStorage {
public:
    CFileBasedDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                     CStorageHandler* storageHandler, std::string devicePath, std::string nameSuffix,
                     std::int32_t maxEntries);

    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    // Removes the folder's catalog node and its own child list, then stores
    // the class catalog; the disk folder goes when it is empty.
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    // Counts the root's direct children, folders included.
    double getFreeUserSpace() override;
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;

    bool deleteEntryContent(const PCC::CCatalogEntryRef& entry) override;

    const std::string& getNameSuffix() const { return m_nameSuffix; }

private:
    std::string m_nameSuffix;
};

}  // namespace PLA
