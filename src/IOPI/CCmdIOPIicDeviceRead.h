// Script command that reads one byte of an I2C device.
#pragma once

#include "IOPI/CIicDeviceCommand.h"

namespace IOPI {

// Reads the byte at "StartAddress" of "IicDeviceName" and succeeds when the
// device reports it read; a device error is traced and the command waits
// on. Only its first execution starts a read.
class CCmdIOPIicDeviceRead : public CIicDeviceCommand {
public:
    static constexpr const char* kClassName = "CCmdIOPIicDeviceRead";

    const char* getClassName() const override { return kClassName; }

protected:
    std::uint32_t getTransferLength() const override { return 1; }
    void startTransfer(IIicDevice& device, std::uint32_t startAddress) override;
    std::string describeDone(const std::vector<std::uint8_t>& data) const override;
};

}  // namespace IOPI
