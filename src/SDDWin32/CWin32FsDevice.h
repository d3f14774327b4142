// A storage device on a folder of the data directory ("PC_CARD", "EBY_PC_CARD", ...): its catalog, files, readers and writers.
#pragma once

#include "SDD/CFSFileFilter.h"
#include "SDDI/CCountedParamSet.h"
#include "SDDI/ILogicDeviceProvider.h"

#include <memory>
#include <string>

namespace SDDWin32 {

class CWin32FsNodeFactory;

// The device's name is also its folder below the data directory. Every
// operation runs on the thread "SDD" and answers before it returns. Names a
// client gives (new entries and folders, deletions, a new name) are one name
// of the folder: not empty, not "." or "..", without "/", "\", ":" or NUL;
// any other is answered `logicDeviceError` with an Error line, and nothing is
// touched. A folder that is missing when the device is made leaves the
// device unusable (an Error line; every catalog request fails).
class CWin32FsDevice : public SDDI::ILogicDeviceProvider {
public:
    CWin32FsDevice(std::string name, std::unique_ptr<SDD::CFSFileFilter> filter);

    // Renames are refused (the folder's factory answers false); with
    // `deleteFile` the entry's file is deleted after the change.
    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    // An entry node only; the file comes with the first writer.
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    // Only an empty folder is removed.
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    double getFreeSpace() override;
    double getFreeUserSpace() override { return getFreeSpace(); }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override;
    // A short name not used in the node's folder, with the filter's ending.
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    // A root folder named "\" whose children are read when the tree asks.
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    // The one filter of the device takes the given properties: catalogs
    // opened before are filtered by them from their next listing on.
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

    // The folder below the data directory ("PC_CARD\Backup").
    const std::string& getFolder() const { return m_folder; }

    // Whether a client's name names exactly one entry of a folder.
    static bool isPlainName(const std::string& name);

    // The four folder devices, registered with the storage-device manager in
    // the order "PC_CARD", "PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD";
    // destroying unregisters them in the same order and drops the references
    // the list holds.
    static void createStandardDevices();
    static void destroyStandardDevices();

private:
    // `name` is a plain name; otherwise an Error line and false.
    bool acceptName(const char* name, const char* request) const;
    // The factory of a folder of this kind of device, or null.
    static CWin32FsNodeFactory* factoryOf(const PCC::CCatalogFolderRef& folder);
    // The path of the entry's file, or empty when the entry is not one of a folder device.
    static std::string pathOf(const PCC::CCatalogEntryRef& entry);
    void answerCatalog(const SDDI::CCountedParamSetRef& propertyFilter, SDDI::ILogicDeviceClientCB* cb);

    std::string m_name;
    std::string m_folder;
    bool m_folderExists{false};
    SDDI::CCountedParamSetRef m_propertyFilter;
    std::shared_ptr<const SDD::CFSFileFilter> m_filter;
};

}  // namespace SDDWin32
