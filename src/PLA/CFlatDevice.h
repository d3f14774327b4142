// A read-only device that shows every entry of another device's tree, at any depth, as children of one folder.
#pragma once

#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "PCC/CatalogRefs.h"
#include "PCC/IChildNodeFactory.h"

#include <cstdint>
#include <map>
#include <string>

namespace PLA {

class CFlatDevice;

// The flat folder's factory: the source tree's entries, depth first in
// listing order, numbered 0, 1, 2 ... in their object ids; each remembers
// its source entry. Nothing is created or removed through it.
class CFlatDeviceNodeFactory : public PCC::IChildNodeFactory {
public:
    // Walks stop descending below this depth (an Error line).
    static constexpr std::int32_t kMaxDepth = 32;

    CFlatDeviceNodeFactory(PCC::CCatalogFolderRef sourceRoot, CFlatDevice* device);
    ~CFlatDeviceNodeFactory() override;

    const Children& getChildren() override;
    void clear() override;
    void setFolder(PCC::CCatalogFolder* folder) override { m_folder = folder; }
    // The refused operations (asserted: the device refuses them first).
    PCC::CCatalogEntryRef createEntry(const std::string& name, const PARI::IParameterSet* properties) override;
    PCC::CCatalogEntryRef createEntry(const std::string& name) override;
    PCC::CCatalogFolderRef createFolder(const std::string& name) override;
    bool removeEntry(const std::string& name) override;
    bool removeFolder(const std::string& name) override;
    bool store() override;

    // Asks `source` for a reader of the flat entry's source entry; the
    // answer goes to `cb` (an error for an entry this factory did not list).
    void openSourceReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb,
                          SDDI::ILogicDeviceProvider* source);

private:
    void collectEntries(const PCC::CCatalogFolder& folder, std::int32_t depth);
    void releaseAll();

    Children m_flatList;
    std::map<std::uint16_t, PCC::CCatalogNode*> m_sourceEntries;
    PCC::CCatalogFolderRef m_sourceRoot;
    CFlatDevice* m_device{nullptr};
    PCC::CCatalogFolder* m_folder{nullptr};
};

// Passes the source device's answer to the client and deletes itself with
// the first answer that ends the request.
class CFlatDeviceCallbackWrapper : public SDDI::ILogicDeviceClientCB {
public:
    CFlatDeviceCallbackWrapper(CFlatDevice* device, SDDI::ILogicDeviceClientCB* client)
        : m_device(device), m_client(client)
    {
    }

    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& /*entry*/) override {}
    void logicDeviceReceiveEntryName(const std::string& /*name*/) override {}
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/) override {}
    void logicDeviceSuccess() override {}

private:
    CFlatDevice* m_device{nullptr};
    SDDI::ILogicDeviceClientCB* m_client{nullptr};
};

// Opens and reads only; every other request is answered `logicDeviceError`.
// The space queries are the source device's. The device keeps the last flat
// root it made, so a reader can be opened for its entries.
class CFlatDevice : public SDDI::ILogicDeviceProvider {
public:
    // `source` is not owned.
    CFlatDevice(std::string className, std::string deviceName, std::int32_t rootListId,
                SDDI::ILogicDeviceProvider* source, std::string devicePath);

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void changeCatalogFolder(const PCC::CCatalogFolderRef& folder, const SDDI::CCountedParamSetRef& properties,
                             SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    double getFreeSpace() override;
    double getFreeUserSpace() override;
    const std::string& getName() const override { return m_deviceName; }
    double getTotalSpace() override;
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

    // The source answered its root: makes the flat root and answers `cb`.
    void onSourceRoot(const PCC::CCatalogFolderRef& sourceRoot, SDDI::ILogicDeviceClientCB* cb);

private:
    std::string m_className;
    [[maybe_unused]] std::int32_t m_rootListId{0};
    std::string m_devicePath;
    PCC::CCatalogFolderRef m_sourceRoot;
    std::string m_deviceName;
    SDDI::CCountedParamSetRef m_propertySet;
    SDDI::ILogicDeviceProvider* m_source{nullptr};
    // The last flat root; its factory serves `openReader`.
    PCC::CCatalogFolderRef m_flatRoot;
    CFlatDeviceNodeFactory* m_flatFactory{nullptr};
};

}  // namespace PLA
