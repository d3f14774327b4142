// A storage device on a folder of the data directory ("PC_CARD", "EBY_PC_CARD", ...).
#pragma once

#include "SDDI/ILogicDevice.h"

#include <cstdint>
#include <string>

namespace SDDWin32 {

class CWin32FsDevice : public SDDI::ILogicDevice {
public:
    // The kinds of files a device shows.
    enum class EFileKind : std::uint8_t { All, Embroidery, ExternalSewing };

    CWin32FsDevice(std::string name, EFileKind fileKind);

    const std::string& getName() const override { return m_name; }
    EFileKind getFileKind() const { return m_fileKind; }

    // The four folder devices of the data directory, registered with the
    // storage-device manager in the order "PC_CARD", "PC_CARD/Backup",
    // "EBY_PC_CARD", "SEW_PC_CARD"; destroying unregisters and deletes them
    // in the same order.
    static void createStandardDevices();
    static void destroyStandardDevices();

private:
    std::string m_name;
    EFileKind m_fileKind{EFileKind::All};
};

}  // namespace SDDWin32
