/*
 * Collects a frame of samples from a UART byte by byte and evaluates it at the line feed. Each
 * readDone handles one byte and asks for the next, until the line feed leads to endFrame, which
 * averages the windows, replays the samples, empties the frame and reports the result. Callbacks
 * work on the shared m_byte, m_sampleText and m_samples, so only one read may be pending at a
 * time.
 */
#include "IOPI/CCmdIOPUartReadAndAnalyseThreadTension.h"

#include "IOPI/ScriptPointAccess.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "TCSI/TraceTypes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace IOPI {

namespace {

TCSI::CTraceChannel g_channel("CCmdIOPUartReadAndAnalyseThreadTension", TCSI::kWarning);

// Window coordinates: sample i stands at kOrigin + kPitch * i.
constexpr double kOrigin = 210.0;
constexpr double kPitch = 2.5;
// Two equal samples in a row are stored apart by this much.
constexpr double kRepeatOffset = 0.00001;
// The replay's levels inside and outside a window, and their step per sample.
constexpr double kHigh = 100.0;
constexpr double kLow = 0.0;
constexpr double kReplayStep = 0.000001;

void traceLine(std::int32_t level, const std::string& text)
{
    TCSI::trace(g_channel, level, TCSI::kDefault, text);
}

void traceValue(double value)
{
    // The level is checked first so that the formatting is spared for each sample when the trace
    // is off. 64 characters hold even the largest single-precision number in this format.
    if (TCSI::isTraceLevelEnabled(g_channel, TCSI::kInfo)) {
        char text[64];
        std::snprintf(text, sizeof text, "%f", value);
        traceLine(TCSI::kInfo, text);
    }
}

bool isSampleCharacter(std::uint8_t byte)
{
    return (byte >= '0' && byte <= '9') || byte == '.' || byte == ';' || byte == 0;
}

// The number the sample text begins with (0 when it begins with none), in single precision.
double parseSample(const std::string& text)
{
    // Conversion stops at the first character that does not fit a number, so "12.5;" gives 12.5.
    return static_cast<double>(std::strtof(text.c_str(), nullptr));
}

bool covers(const CCmdIOPUartReadAndAnalyseThreadTension::SWindow& window, std::size_t index)
{
    // The index is widened to a signed type because a window's first sample can be negative; an
    // unsigned comparison would turn that into a huge number.
    const auto at = static_cast<std::int64_t>(index);
    return at >= window.first && at <= window.last;
}

}  // namespace

// Start 220 and size 10 give first = (220 - 210) / 2.5 = 4 and t = 10 / -2.5 = -4, so last = 4 + 4
// = 8 and count = 1 + 4 = 5: samples 4 to 8, standing at 220 to 230. A negative size makes t
// positive and can bring count below 1, which analyseFrame rejects.
CCmdIOPUartReadAndAnalyseThreadTension::SWindow CCmdIOPUartReadAndAnalyseThreadTension::computeWindow(
    std::int32_t start, std::int32_t size)
{
    SWindow window;
    window.first = truncateToInt32((static_cast<double>(start) - kOrigin) / kPitch);
    const std::int32_t t = truncateToInt32(static_cast<double>(size) / -kPitch);
    window.last = window.first - t;
    window.count = 1 - t;
    return window;
}

CCmdIOPUartReadAndAnalyseThreadTension::CCmdIOPUartReadAndAnalyseThreadTension() = default;

CCmdIOPUartReadAndAnalyseThreadTension::~CCmdIOPUartReadAndAnalyseThreadTension() = default;

void CCmdIOPUartReadAndAnalyseThreadTension::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UartDeviceName", m_uartDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window1", m_window1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window1Size", m_window1Size));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window1Variable", m_window1Variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window2", m_window2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window2Size", m_window2Size));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window2Variable", m_window2Variable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ActualValueTraceVariable", m_actualValueTraceVariable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window1TraceVariable", m_window1TraceVariable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Window2TraceVariable", m_window2TraceVariable));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("FrameSize", m_frameSize));
}

void CCmdIOPUartReadAndAnalyseThreadTension::forwardToChildren()
{
    prepare();
}

void CCmdIOPUartReadAndAnalyseThreadTension::prepare()
{
    // The device is created and opened once and then kept across executions until a cancel deletes
    // it. Without a session none is created, and doExecute fails on the null pointer.
    if (m_device == nullptr && getSession() != nullptr) {
        m_device = std::make_unique<CUartDevice>(m_uartDeviceName, getSession()->getThread());
        m_device->open();
    }
}

void CCmdIOPUartReadAndAnalyseThreadTension::doExecute()
{
    // A cancel deleted the device; an execution after it prepares again.
    prepare();
    m_sampleText.clear();
    if (m_device == nullptr || !m_device->isBound()) {
        traceLine(TCSI::kError, "No Uart: " + m_uartDeviceName + " existing!");
        notifyFailed();
        return;
    }
    requestByte();
}

void CCmdIOPUartReadAndAnalyseThreadTension::requestByte()
{
    m_device->read(&m_byte, 1, this);
}

void CCmdIOPUartReadAndAnalyseThreadTension::readDone()
{
    // Copied first, because requestByte hands m_byte out again for the next read.
    const std::uint8_t byte = m_byte;
    if (isSampleCharacter(byte)) {
        m_sampleText.push_back(static_cast<char>(byte));
        // NUL ends a sample: "1", "2", ".", "5", NUL stores 12.5. A NUL with no text before it
        // stores 0, so it still counts towards the frame size.
        if (byte == 0) {
            const double value = parseSample(m_sampleText);
            traceValue(value);
            storeSample(value);
            m_sampleText.clear();
        }
        requestByte();
    } else if (byte == '\r') {
        // A carriage return adds nothing and does not end the sample text.
        requestByte();
    } else if (byte == '\n') {
        // No byte is requested here: the frame is complete, and the next execution posts the next
        // read.
        endFrame();
    } else {
        char text[40];
        std::snprintf(text, sizeof text, "Invalid char received: 0x%2x", static_cast<unsigned>(byte));
        traceLine(TCSI::kError, text);
        // The invalid character is reported and dropped; the sample text gathered so far stays and
        // goes on with the next byte.
        requestByte();
    }
}

void CCmdIOPUartReadAndAnalyseThreadTension::storeSample(double value)
{
    // The comparison is with the stored value, not the received one. Three samples of 5 are
    // therefore stored as 5, 5.00001 and 5, since the third differs from the shifted second.
    if (!m_samples.empty() && value == m_samples.back()) {
        m_samples.push_back(value + kRepeatOffset);
    } else {
        m_samples.push_back(value);
    }
}

bool CCmdIOPUartReadAndAnalyseThreadTension::analyseFrame()
{
    const std::size_t count = m_samples.size();
    // With a wrong number of samples the window variables keep their earlier values. The answer is
    // true because it speaks only of the windows.
    if (static_cast<std::int64_t>(count) != m_frameSize) {
        traceLine(TCSI::kError, "received only: " + std::to_string(count) + " values!");
        return true;
    }
    // Both windows are checked before either average is taken: a window
    // from a script that does not fit the frame sets no variable.
    const SWindow windows[] = {computeWindow(m_window1, m_window1Size), computeWindow(m_window2, m_window2Size)};
    bool inside = true;
    // The loop goes on after a misfit, so that both windows are reported when both are wrong.
    for (std::size_t k = 0; k < 2; ++k) {
        const SWindow& window = windows[k];
        // The order matters: first >= 0 and count >= 1 are settled before last is converted to an
        // unsigned type. They also keep the division by count below from meeting zero.
        if (window.first < 0 || window.count < 1 || static_cast<std::size_t>(window.last) >= count) {
            traceLine(TCSI::kError, "Window" + std::to_string(k + 1) + " lies outside the frame: samples " +
                                        std::to_string(window.first) + " to " + std::to_string(window.last) + " of " +
                                        std::to_string(count) + " values!");
            inside = false;
        }
    }
    if (!inside) {
        return false;
    }
    double averages[2] = {0.0, 0.0};
    for (std::size_t k = 0; k < 2; ++k) {
        double sum = 0.0;
        for (std::int32_t i = windows[k].first; i <= windows[k].last; ++i) {
            sum += m_samples[static_cast<std::size_t>(i)];
        }
        averages[k] = sum / windows[k].count;
    }
    setSessionVariable(*this, m_window1Variable, averages[0]);
    setSessionVariable(*this, m_window2Variable, averages[1]);
    return true;
}

// Runs for any frame, even one of the wrong size or with a misfitting window; covers is then
// simply false for samples outside the window. The windows come from the same computeWindow calls
// as in analyseFrame, so the trace shows the samples that were averaged.
void CCmdIOPUartReadAndAnalyseThreadTension::replayFrame()
{
    const SWindow window1 = computeWindow(m_window1, m_window1Size);
    const SWindow window2 = computeWindow(m_window2, m_window2Size);
    double high = kHigh;
    double low = kLow;
    for (std::size_t i = 0; i < m_samples.size(); ++i) {
        // Both levels creep up with each sample, so successive values differ even within a window:
        // sample 0 is traced as 100.000001 or 0.000001, sample 3 as 100.000004 or 0.000004.
        high += kReplayStep;
        low += kReplayStep;
        setSessionVariable(*this, m_actualValueTraceVariable, m_samples[i]);
        setSessionVariable(*this, m_window1TraceVariable, covers(window1, i) ? high : low);
        setSessionVariable(*this, m_window2TraceVariable, covers(window2, i) ? high : low);
    }
}

void CCmdIOPUartReadAndAnalyseThreadTension::endFrame()
{
    // Kept until the end, so that a window that does not fit still gets its replay before the
    // command fails.
    const bool windowsFit = analyseFrame();
    replayFrame();
    for (double sample : m_samples) {
        traceValue(sample);
    }
    // Emptied before the result is reported, so the next execution starts counting at zero.
    m_samples.clear();
    if (windowsFit && isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPUartReadAndAnalyseThreadTension::onCancel()
{
    if (m_device != nullptr) {
        // The device is closed and then deleted; the null pointer makes prepare create a new one
        // at the next execution.
        m_device->close();
        m_device.reset();
    }
    m_sampleText.clear();
}

}  // namespace IOPI
