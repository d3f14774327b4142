// Script command that reads one byte of an I2C device.
#pragma once

#include "IOPI/CIicTransfer.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace IOPI {

class IIicDevice;

// Reads the byte at "StartAddress" of "IicDeviceName" and succeeds when the
// device reports it read; a device error is traced and the command waits
// on. Only its first execution starts a read. A cancel leaves the buffer
// to the device until it has finished with it.
class CCmdIOPIicDeviceRead : public CMDI::ICmd, public CIicTransfer::IOwner {
public:
    static constexpr const char* kClassName = "CCmdIOPIicDeviceRead";

    CCmdIOPIicDeviceRead();
    ~CCmdIOPIicDeviceRead() override;

    const char* getClassName() const override { return kClassName; }
    // "IicDeviceName", "StartAddress".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTransferError(std::int32_t code) override;
    void onTransferDone(const std::vector<std::uint8_t>& data) override;

protected:
    void onCancel() override;

private:
    std::string m_iicDeviceName;
    std::uint32_t m_startAddress{0};
    IIicDevice* m_point{nullptr};
    CIicTransfer* m_transfer{nullptr};
};

}  // namespace IOPI
