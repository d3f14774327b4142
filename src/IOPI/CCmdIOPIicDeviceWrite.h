// Script command that writes a text to an I2C device.
#pragma once

#include "IOPI/CIicTransfer.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

class IIicDevice;

// Writes the characters of "AsciiData" at "StartAddress" of
// "IicDeviceName" and succeeds when the device reports them written; a
// device error is traced and the command waits on. Only its first
// execution starts a write.
class CCmdIOPIicDeviceWrite : public CMDI::ICmd, public CIicTransfer::IOwner {
public:
    static constexpr const char* kClassName = "CCmdIOPIicDeviceWrite";

    CCmdIOPIicDeviceWrite();
    ~CCmdIOPIicDeviceWrite() override;

    const char* getClassName() const override { return kClassName; }
    // "IicDeviceName", "StartAddress", "AsciiData".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTransferError(std::int32_t code) override;
    void onTransferDone(const std::vector<std::uint8_t>& data) override;

private:
    std::string m_iicDeviceName;
    std::uint32_t m_startAddress{0};
    std::string m_asciiData;
    IIicDevice* m_point{nullptr};
    CIicTransfer* m_transfer{nullptr};
};

}  // namespace IOPI
