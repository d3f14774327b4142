// The 24 devices of the machine's internal storage: made in their fixed order at start-up, registered with the device manager and unregistered at the end.
#pragma once

#include "SDDI/ILogicDeviceProvider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace PCC {
class IChildNodeValidator;
}

namespace SDDI {
class IDeviceMGR;
}

namespace PLA {

class CStorageHandler;

// The sewing data are archive-based devices of the class
// "INTERN_SEW_STITCHES", the embroidery designs file-based devices of
// "INTERN_EBY_DESIGNS", the personal folder two folder-based devices (XML
// and binary) and "OverlockStitchesFlat" the flat view of
// "OverlockStitches". "Practical" is XML-file-based when the class catalog
// holds a class "Practical" kept in a ZIP archive, else archive-based.
class CInternalDevices {
public:
    static constexpr std::int32_t kNoLimit = -1;
    static constexpr std::int32_t kCombinationFoldersParameter = 860;
    static constexpr const char* kSewingRoot = "SEW_DATA\\INTERN_SEW_STITCHES";
    static constexpr const char* kDesignRoot = "EBY_DATA\\INTERN_EBY_DESIGNS";
    static constexpr const char* kUserDesigns = "EBY_DATA\\INTERN_EBY_DESIGNS\\EmbroideryUserDesigns";

    CInternalDevices();
    ~CInternalDevices();
    CInternalDevices(const CInternalDevices&) = delete;
    CInternalDevices& operator=(const CInternalDevices&) = delete;

    // Makes the devices in the table's order over `handler` (which outlives them).
    void mount(CStorageHandler& handler);
    // Registers every device with `manager`.
    void registerAll(SDDI::IDeviceMGR& manager);
    // Unregisters every device from `manager` (when there is one) and lets
    // go of them, the flat view before its source.
    void unregisterAll(SDDI::IDeviceMGR* manager);

    const std::vector<SDDI::ILogicDeviceProviderRef>& getDevices() const { return m_devices; }
    // Whether `handler`'s catalog keeps a class "Practical" in a ZIP archive.
    static bool isPracticalXmlFile(const CStorageHandler& handler);

private:
    void add(SDDI::ILogicDeviceProvider* device);
    // Gives every archive- and file-based device the layout of its class.
    void shareLayouts();

    std::vector<SDDI::ILogicDeviceProviderRef> m_devices;
    // The folder-based devices' filters; they live as long as this object.
    std::unique_ptr<PCC::IChildNodeValidator> m_personalFilter;
    std::unique_ptr<PCC::IChildNodeValidator> m_personalBinaryFilter;
};

}  // namespace PLA
