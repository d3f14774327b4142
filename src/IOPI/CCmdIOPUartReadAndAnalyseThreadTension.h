// Script command that reads one frame of thread-tension samples from a UART, averages two windows of it and replays it through trace variables.
#pragma once

#include "IOPI/CUartDevice.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace IOPI {

// The device sends each sample as text ("0"-"9", ".", ";") ended by NUL and
// the frame's end as a line feed. Sample i stands at window coordinate
// 210 + 2.5 i; a window is given by its start and width in those
// coordinates. At the line feed a frame of "FrameSize" samples whose two
// windows lie inside it sets "Window1Variable" and "Window2Variable" to
// the windows' averages; then every sample is replayed through
// "ActualValueTraceVariable", with "Window1TraceVariable" and
// "Window2TraceVariable" high (about 100) inside the windows and low
// (about 0) outside. A frame of another size is reported and still
// succeeds; a window outside the frame is reported and fails the command.
// A device that never sends a line feed keeps the command running until it
// is cancelled; a device that cannot be bound fails it at once.
class CCmdIOPUartReadAndAnalyseThreadTension : public CMDI::ICmd, public CUartDevice::CUartDeviceReadCB {
public:
    static constexpr const char* kClassName = "CCmdIOPUartReadAndAnalyseThreadTension";

    // The samples from `first` to `last`, both included; `count` = last - first + 1.
    struct SWindow {
        std::int32_t first{0};
        std::int32_t last{0};
        std::int32_t count{0};
    };
    // The samples a window of `start` and `size` covers (window coordinates).
    static SWindow computeWindow(std::int32_t start, std::int32_t size);

    CCmdIOPUartReadAndAnalyseThreadTension();
    ~CCmdIOPUartReadAndAnalyseThreadTension() override;

    const char* getClassName() const override { return kClassName; }
    // "UartDeviceName", "Window1", "Window1Size", "Window1Variable", "Window2",
    // "Window2Size", "Window2Variable", "ActualValueTraceVariable",
    // "Window1TraceVariable", "Window2TraceVariable", "FrameSize".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void readDone() override;

protected:
    void onCancel() override;

private:
    void prepare();
    void requestByte();
    void storeSample(double value);
    // Answers false when a window lies outside the frame.
    bool analyseFrame();
    void replayFrame();
    void endFrame();

    std::string m_uartDeviceName;
    std::int32_t m_window1{0};
    std::int32_t m_window1Size{0};
    std::string m_window1Variable;
    std::int32_t m_window2{0};
    std::int32_t m_window2Size{0};
    std::string m_window2Variable;
    std::string m_actualValueTraceVariable;
    std::string m_window1TraceVariable;
    std::string m_window2TraceVariable;
    std::int32_t m_frameSize{0};
    std::unique_ptr<CUartDevice> m_device;
    std::uint8_t m_byte{0};
    std::string m_sampleText;
    std::deque<double> m_samples;
};

}  // namespace IOPI
