// Loads an embroidery design file by path ("DEVICE/folder/.../FILE") and publishes its entry with a reader on it.
#pragma once

#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/IEBYStitchCatalog.h"
#include "PCC/CatalogRefs.h"
#include "PCC/IConstCatalogVisitor.h"
#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDeviceClientCB.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace SDDI {
class IDeviceMGR;
class ILogicDevice;
}  // namespace SDDI

namespace EBYI {

// Folders are descended by their exact names; the file name is compared
// without regard to letter case, and only the first matching entry (the
// children are visited by name, descending) is opened. Every step after
// `loadDesign` runs on the storage-device thread, which also calls the
// client. One load at a time: the client starts the next one only after it
// heard the outcome of the last.
//
// The storage-device thread holds the catalog by its callbacks until the
// last answer of a load, so a running load keeps its catalog alive: the
// catalog is shared (`make`) and holds itself from `loadDesign` to the end.
// A client that goes away first calls `cancel`.
class CEBYStitchCatalog : public std::enable_shared_from_this<CEBYStitchCatalog>,
                          public SDDI::IDeviceNotificationCB,
                          public SDDI::ILogicDeviceClientCB,
                          public PCC::IConstCatalogVisitor,
                          public CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataSender {
public:
    static std::shared_ptr<CEBYStitchCatalog> make();
    CEBYStitchCatalog(const CEBYStitchCatalog&) = delete;
    CEBYStitchCatalog& operator=(const CEBYStitchCatalog&) = delete;
    ~CEBYStitchCatalog() override = default;

    // True when the load started: `client` then hears exactly once of its
    // outcome, unless it cancels. False, and no call, while a load is under
    // way, for a path without "/" and without a storage-device manager.
    // With `publish` false the found entry and its reader go to the client
    // (`onDesignReader`) instead of the screens.
    bool loadDesign(const std::string& path, IEBYStitchCatalog* client, bool publish = true);
    // The client of the running load is never called from now on (a call
    // under way on the storage-device thread ends before `cancel` returns),
    // and the load stops at its next answer without publishing a design.
    // Harmless when no load runs.
    void cancel();
    bool isBusy() const { return m_busy.load(); }

    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> /*devices*/) override {}
    void deviceNotificationOnActivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* device) override;

    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& /*name*/) override {}
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& /*writer*/) override {}
    void logicDeviceSuccess() override {}

    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;

private:
    CEBYStitchCatalog() = default;

    // True when the load was cancelled; it then ends quietly.
    bool endIfCancelled();
    // Back to idle, then the client (unless it cancelled) hears the outcome.
    void end(bool loaded, std::int32_t code);
    void fail(std::int32_t code) { end(false, code); }

    PCC::CCatalogEntryRef m_foundEntry;
    std::string m_deviceName;
    bool m_found{false};
    std::string m_fileName;
    bool m_publish{true};
    // Set on the client's thread, cleared on the storage-device thread.
    std::atomic<bool> m_busy{false};
    std::string m_folderPath;
    bool m_root{false};
    SDDI::IDeviceMGR* m_deviceMgr{nullptr};
    SDDI::ILogicDevice* m_device{nullptr};
    // Guard the client's hand-over between its thread and the storage-device
    // thread; recursive, as a client may cancel or load from its callback.
    std::recursive_mutex m_clientMutex;
    IEBYStitchCatalog* m_client{nullptr};
    bool m_cancelled{false};
    // The catalog's hold on itself while a load runs.
    std::shared_ptr<CEBYStitchCatalog> m_self;
};

}  // namespace EBYI
