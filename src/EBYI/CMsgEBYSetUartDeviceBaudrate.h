// Sets the baud rate of a serial device of the module.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace EBYI {

class CMsgEBYSetUartDeviceBaudrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYSetUartDeviceBaudrate() = default;

    // "UartDeviceName", "Baudrate".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getUartDeviceName() const { return m_uartDeviceName; }
    void setUartDeviceName(const std::string& value) { m_uartDeviceName = value; }
    std::int32_t getBaudrate() const { return m_baudrate; }
    void setBaudrate(std::int32_t value) { m_baudrate = value; }

private:
    std::string m_uartDeviceName;
    std::int32_t m_baudrate{0};
};

}  // namespace EBYI
