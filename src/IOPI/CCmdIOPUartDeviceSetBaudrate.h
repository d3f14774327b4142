// Script command that sets the baud rate of a UART point.
#pragma once

#include "CMDI/ICmd.h"

#include <cstdint>
#include <string>

namespace IOPI {

// Configures "UartDeviceName" with "Baudrate" (the other line settings at
// their defaults) and closes it; fails, without a text, when there is no
// such UART or it refuses the settings.
class CCmdIOPUartDeviceSetBaudrate : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPUartDeviceSetBaudrate";

    const char* getClassName() const override { return kClassName; }
    // "UartDeviceName", "Baudrate".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

private:
    std::string m_uartDeviceName;
    std::int32_t m_baudrate{0};
};

}  // namespace IOPI
