// Script command that writes a text to an I2C device.
#pragma once

#include "IOPI/CIicDeviceCommand.h"

#include <string>

namespace IOPI {

// Writes the characters of "AsciiData" at "StartAddress" of
// "IicDeviceName" and succeeds when the device reports them written; a
// device error is traced and the command waits on. Only its first
// execution starts a write.
class CCmdIOPIicDeviceWrite : public CIicDeviceCommand {
public:
    static constexpr const char* kClassName = "CCmdIOPIicDeviceWrite";

    const char* getClassName() const override { return kClassName; }
    // "IicDeviceName", "StartAddress", "AsciiData".
    void describe(SERI::ISerContext& context) override;

protected:
    std::uint32_t getTransferLength() const override { return static_cast<std::uint32_t>(m_asciiData.size()); }
    void startTransfer(IIicDevice& device, std::uint32_t startAddress) override;
    std::string describeDone(const std::vector<std::uint8_t>& data) const override;

private:
    std::string m_asciiData;
};

}  // namespace IOPI
