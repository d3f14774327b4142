// Script command that reads one number in a scale's frame format from a UART into a session variable.
#pragma once

#include "IOPI/CUartDevice.h"
#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"

#include <cstdint>
#include <memory>
#include <string>

namespace IOPI {

// Reads byte by byte until a line feed ends a frame of exactly 12
// characters: a sign, five digits, ".", one digit, a blank, "g", CR, LF;
// then "VariableName" takes the number (single precision) and the command
// succeeds. A frame of another form is a framing error: the next line is
// skipped. Ten characters outside the frame's alphabet since the last valid
// frame (counted across executions) fail the command, so does a gap of
// 500 ms without a byte.
class CCmdIOPUartReadNumericValue : public CMDI::ICmd,
                                    public CUartDevice::CUartDeviceReadCB,
                                    public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kClassName = "CCmdIOPUartReadNumericValue";
    static constexpr std::uint32_t kByteTimeoutMs = 500;
    static constexpr std::int32_t kMaxErroneousCharacters = 10;

    CCmdIOPUartReadNumericValue();
    ~CCmdIOPUartReadNumericValue() override;

    const char* getClassName() const override { return kClassName; }
    // "UartDeviceName", "VariableName".
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void readDone() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onTimeout() override;

    // Whether `text` is one whole frame, and its value.
    static bool parseFrame(const std::string& text, float& value);

protected:
    void onCancel() override;

private:
    void arm();
    void endWith(bool successful);

    std::string m_uartDeviceName;
    std::string m_variableName;
    std::unique_ptr<CUartDevice> m_device;
    std::uint8_t m_byte{0};
    std::string m_received;
    std::int32_t m_erroneousCount{0};
    bool m_skip{false};
};

}  // namespace IOPI
