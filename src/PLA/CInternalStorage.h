// The common base of the archive- and file-based internal devices: their catalogs are persistent child lists.
#pragma once

#include "PLA/CFreeUserspaceCalculator.h"
#include "SDDI/CCountedParamSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PCC {
class IChildNodeFactory;
}

namespace PLA {

class CStorageHandler;

// What the internal devices of one class know of their shared tree: each
// device's name, the list its catalog folder lies in and the id of that
// folder's own list. A top list that cannot be read is made again from it.
struct CInternalLayoutRow {
    std::string deviceName;
    std::int32_t rootListId{0};
    std::uint16_t folderListId{0};
};
using CInternalLayout = std::vector<CInternalLayoutRow>;

// All devices of one class name share one tree of child lists: the list with
// the root list id (the top list) holds folders named like the devices, and a
// device's catalog is the top list's first folder whose name equals the
// device name in any case. Every operation runs on the thread "SDD" and calls
// the storage handler synchronously. Names a client gives are one plain name
// of a folder; any other is refused with an Error line.
class CInternalStorage : public CFreeUserspaceCalculator::CInternalSpaceProvider {
public:
    CInternalStorage(std::string className, std::string deviceName, std::int32_t rootListId,
                     CStorageHandler* storageHandler, std::string devicePath);
    ~CInternalStorage() override;

    // With `deleteFile` and a changed entry, `deleteEntryContent` follows;
    // its outcome does not change the answer.
    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    // The folder, once the class catalog (the next-id counter) is stored too.
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    const std::string& getName() const override { return m_deviceName; }
    // Empties the device's property set first.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    // The device's property set takes the filter's parameters.
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

    // Deletes the stored content of an entry of this device.
    virtual bool deleteEntryContent(const PCC::CCatalogEntryRef& entry) = 0;

    const std::string& getClassName() const { return m_className; }
    const std::string& getDevicePath() const { return m_devicePath; }
    std::int32_t getRootListId() const { return m_rootListId; }
    CStorageHandler* getStorageHandler() const { return m_storageHandler; }
    const SDDI::CCountedParamSetRef& getPropertySet() const { return m_propertySet; }
    PCC::IChildNodeFactory* getRootNodeFactory() const { return m_rootNodeFactory.get(); }
    // A new object id of the device's class; 0 when none can be given.
    std::uint16_t assignEntryObjectId();
    std::int32_t getMaxEntries() const { return m_maxEntries; }

    // The layout of the devices of this device's class (none: no top list
    // can be rebuilt).
    void setLayout(std::shared_ptr<const CInternalLayout> layout) { m_layout = std::move(layout); }
    const CInternalLayout* getLayout() const { return m_layout.get(); }

    // Whether a client's name names exactly one node of a folder; otherwise
    // an Error line naming the request.
    bool acceptName(const std::string& name, const char* request) const;

protected:
    std::unique_ptr<PCC::IChildNodeFactory> m_rootNodeFactory;
    std::int32_t m_maxEntries{0};

private:
    void answerCatalog(SDDI::ILogicDeviceClientCB* cb);

    std::string m_className;
    std::int32_t m_rootListId{0};
    std::string m_devicePath;
    std::string m_deviceName;
    SDDI::CCountedParamSetRef m_propertySet;
    CStorageHandler* m_storageHandler{nullptr};
    std::shared_ptr<const CInternalLayout> m_layout;
};

}  // namespace PLA
