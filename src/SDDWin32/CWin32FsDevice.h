// A storage device on a folder of the data directory ("PC_CARD", "EBY_PC_CARD", ...).
#pragma once

#include "SDDI/ILogicDeviceProvider.h"

#include <cstdint>
#include <string>

namespace SDDWin32 {

// The folder devices are registered with the storage-device manager under
// their names. Their catalogs are not served yet: every request is answered
// `logicDeviceError`, and the space queries answer -1.0.
class CWin32FsDevice : public SDDI::ILogicDeviceProvider {
public:
    // The kinds of files a device shows.
    enum class EFileKind : std::uint8_t { All, Embroidery, ExternalSewing };

    CWin32FsDevice(std::string name, EFileKind fileKind);

    EFileKind getFileKind() const { return m_fileKind; }

    void changeCatalogEntry(const PCC::CCatalogEntryRef& entry, const SDDI::CCountedParamSetRef& properties,
                            bool deleteFile, SDDI::ILogicDeviceClientCB* cb) override;
    void createEntry(const char* name, const SDDI::CCountedParamSetRef& properties,
                     const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void createFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteEntry(const char* name, const PCC::CCatalogFolderRef& folder, SDDI::ILogicDeviceClientCB* cb) override;
    void deleteFolder(const char* name, const PCC::CCatalogFolderRef& parent, SDDI::ILogicDeviceClientCB* cb) override;
    double getFreeSpace() override { return -1.0; }
    double getFreeUserSpace() override { return -1.0; }
    const std::string& getName() const override { return m_name; }
    double getTotalSpace() override { return -1.0; }
    void makeUniqueName(const PCC::CCatalogNodeRef& node, SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalog(SDDI::ILogicDeviceClientCB* cb) override;
    void openCatalogPF(PARI::IParameterSet* filter, SDDI::ILogicDeviceClientCB* cb) override;
    void openReader(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    void openWriter(const PCC::CCatalogEntryRef& entry, SDDI::ILogicDeviceClientCB* cb) override;
    bool isAvailable() override { return true; }

    // The four folder devices of the data directory, registered with the
    // storage-device manager in the order "PC_CARD", "PC_CARD/Backup",
    // "EBY_PC_CARD", "SEW_PC_CARD"; destroying unregisters them in the same
    // order and drops the references the list holds.
    static void createStandardDevices();
    static void destroyStandardDevices();

private:
    static void answerError(SDDI::ILogicDeviceClientCB* cb);

    std::string m_name;
    EFileKind m_fileKind{EFileKind::All};
};

}  // namespace SDDWin32
