// Script command that writes a text to a UART.
#pragma once

#include "IOPI/CUartDevice.h"
#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace IOPI {

// Writes the characters of "AsciiData" (no terminator) and succeeds when
// the UART reports them sent within 100 ms; a UART that cannot be bound
// fails at once.
class CCmdIOPUartWriteAsciiString : public CMDI::ICmd,
                                    public CUartDevice::CUartDeviceWriteCB,
                                    public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "CCmdIOPUartWriteAsciiString";
    static constexpr std::uint32_t kWriteTimeoutMs = 100;

    CCmdIOPUartWriteAsciiString();
    ~CCmdIOPUartWriteAsciiString() override;

    const char* getClassName() const override { return kClassName; }
    // "UartDeviceName", "AsciiData".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void writeDone() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onTimeout() override;

protected:
    void onCancel() override;

private:
    std::string m_uartDeviceName;
    std::string m_asciiData;
    // What is being written: the device keeps pointing into it until done.
    std::string m_sending;
    std::unique_ptr<CUartDevice> m_device;
};

}  // namespace IOPI
