// The frame the I2C device script commands share: one transfer with the device named by "IicDeviceName".
#pragma once

#include "IOPI/CIicTransfer.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

class IIicDevice;

// "IicDeviceName" and "StartAddress". Every execution traces that the command
// is not officially supported; only the first one finds the device, opens it
// and starts the command's transfer. A transfer that would not lie within
// the device's size fails the command at once with an Error line, before
// the device sees it. The command succeeds when the device
// reports the transfer done; a device error is traced and the command waits
// on. The transfer is abandoned (freed once the device is done with it) when
// the command is cancelled or goes: the device's late answer reaches nobody.
class CIicDeviceCommand : public CMDI::ICmd, public CIicTransfer::IOwner {
public:
    ~CIicDeviceCommand() override;

    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTransferError(std::int32_t code) override;
    void onTransferDone(const std::vector<std::uint8_t>& data) override;

protected:
    CIicDeviceCommand() = default;

    void onCancel() override;

    // The bytes the transfer moves.
    virtual std::uint32_t getTransferLength() const = 0;
    // Starts the transfer on the opened device at the start address.
    virtual void startTransfer(IIicDevice& device, std::uint32_t startAddress) = 0;
    // The Info line of a transfer done.
    virtual std::string describeDone(const std::vector<std::uint8_t>& data) const = 0;

    CIicTransfer* m_transfer{nullptr};

private:
    std::string m_iicDeviceName;
    std::uint32_t m_startAddress{0};
    IIicDevice* m_point{nullptr};
};

}  // namespace IOPI
