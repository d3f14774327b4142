// The file browser's callback towards its storage device: each answer becomes an event queued to the browser.
#pragma once

#include "SDDI/ILogicDeviceClientCB.h"
#include "BTI/CMutex.h"

#include <string>

namespace UICUtil {

class CUIStorageDeviceCatalog;

// Called on the device's thread "SDD"; touches nothing of the browser but its
// queueing operations. Once detached (the browser goes) answers are ignored:
// a device may still answer a request made before.
class CUISDClientCB : public SDDI::ILogicDeviceClientCB {
public:
    explicit CUISDClientCB(CUIStorageDeviceCatalog& browser) : m_browser(&browser) {}
    ~CUISDClientCB() override = default;

    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& name) override;
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer) override;
    void logicDeviceSuccess() override;

    // Waits for an answer being passed on; none reaches the browser afterwards.
    void detach();

private:
    BTI::CMutex m_lock;
    CUIStorageDeviceCatalog* m_browser{nullptr};
};

}  // namespace UICUtil
