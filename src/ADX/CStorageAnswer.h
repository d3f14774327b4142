// The callback of one storage request of a host command: holds the command until the answer and hands it over.
#pragma once

#include "SDDI/IDeviceNotificationCB.h"
#include "SDDI/ILogicDeviceClientCB.h"

#include <cstdint>
#include <memory>

namespace ADX {

class CStorageCommand;
struct SStorageAnswer;

// Made with new for one request; the request's one answer is handed to the
// command and the callback deletes itself. Notices of devices coming and
// going are not answers and are ignored.
class CStorageAnswer final : public SDDI::IDeviceNotificationCB, public SDDI::ILogicDeviceClientCB {
public:
    CStorageAnswer(std::shared_ptr<CStorageCommand> command, std::int32_t request)
        : m_command(std::move(command)), m_request(request)
    {
    }
    ~CStorageAnswer() override = default;

    void deviceNotificationCurrentDevices(std::unique_ptr<SDDI::CDeviceEnumerator> devices) override;
    void deviceNotificationOnActivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationOnPassivated(SDDI::ILogicDevice* /*device*/) override {}
    void deviceNotificationReceiveDevice(SDDI::ILogicDevice* device) override;

    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceError() override;
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& entry) override;
    void logicDeviceReceiveEntryName(const std::string& name) override;
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& folder) override;
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& reader) override;
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& writer) override;
    void logicDeviceSuccess() override;
    // A host's command: the storage admits the request only with room.
    bool servesOutsideInput() const override { return true; }

private:
    // Hands the answer over and deletes the callback.
    void deliver(SStorageAnswer& answer);

    std::shared_ptr<CStorageCommand> m_command;
    std::int32_t m_request{0};
};

}  // namespace ADX
