// "GetDeviceList": the registered storage devices with their availability and space.
#pragma once

#include "ADX/CStorageCommand.h"

#include <string>
#include <vector>

namespace ADX {

// "EmbroideryUserDesigns" reports the free space of "MyDesign"; a device
// that cannot tell its space (negative values) is not available and reports 0.
class CCmdGetDeviceList final : public CStorageCommand {
public:
    CCmdGetDeviceList(const MMU::CRcPtr<CADXInputStream>& input, std::int64_t payloadLength);

    bool execute() override;
    std::string getName() const override { return "GetDeviceList"; }
    std::string getReply() override;

protected:
    void onCatalog(const PCC::CCatalogFolderRef& /*root*/) override {}
    void onOwnAnswer(std::int32_t request, SStorageAnswer& answer) override;

private:
    static constexpr std::int32_t kRequestDevices = kFirstOwnRequest;

    struct SDeviceRecord {
        std::string name;
        bool available{true};
        std::string freeSpace;
        std::string totalSpace;
    };

    std::vector<SDeviceRecord> m_devices;
    bool m_listed{false};
};

}  // namespace ADX
