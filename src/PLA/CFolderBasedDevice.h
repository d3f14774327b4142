// An internal device whose catalog is a folder of files below the data directory, with the entries' properties in side files.
#pragma once

#include "PLA/CFreeUserspaceCalculator.h"
#include "SDDI/CCountedParamSet.h"

#include <cstdint>
#include <string>

namespace PCC {
class IChildNodeValidator;
}

namespace PLA {

class CFolderBasedNodeFactory;
class CStorageHandler;

// Sub-folders are folders, files the file filter takes are entries, and an
// entry's content is an object file in the device's format (2 XML, 3
// binary). New entries get an object id of the class named like their
// folder and the next node index, kept in their ".meta" side file; a change
// rewrites that side file with the entry's whole property set. New names are
// the entry-name prefix, a number and the filter's ending ("personal4.usd").
// Every open makes a new root; a property filter given once keeps applying.
class CFolderBasedDevice : public CFreeUserspaceCalculator::CInternalSpaceProvider {
public:
    // `fileFilter` (not owned) outlives the device; it may be null.
    CFolderBasedDevice(std::string deviceName, std::string folderPath, std::string entryNamePrefix,
                       const PCC::IChildNodeValidator* fileFilter, std::int32_t format, CStorageHandler* storageHandler,
                       std::int32_t maxEntries);
    ~CFolderBasedDevice() override;

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    // Without a property set the entry still gets its id and index.
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    // Only an empty folder goes; the answer is the parent folder.
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    // The smaller of the shared user space and the budget's share of the
    // entries still free below `maxEntries` (entries at any depth).
    double getFreeUserSpace() override;
    const std::string& getName() const override { return m_deviceName; }
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

    const std::string& getFolderPath() const { return m_folderPath; }
    CStorageHandler* getStorageHandler() const { return m_storageHandler; }
    std::int32_t getFormat() const { return m_format; }

private:
    // Whether a client's name names exactly one node of a folder; otherwise
    // an Error line naming the request.
    bool acceptName(const char* name, const char* request) const;
    static CFolderBasedNodeFactory* factoryOf(const PCC::CCatalogNodeRef& node);

    std::string m_entryNamePrefix;
    std::int32_t m_maxEntries{0};
    std::string m_deviceName;
    std::string m_folderPath;
    std::int32_t m_format{0};
    SDDI::CCountedParamSetRef m_propertySet;
    CStorageHandler* m_storageHandler{nullptr};
    const PCC::IChildNodeValidator* m_fileFilter{nullptr};
};

}  // namespace PLA
