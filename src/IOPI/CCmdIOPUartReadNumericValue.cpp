/*
 * Reads one framed number from a UART, a byte at a time. arm starts the byte timer and posts a
 * read, and readDone stops the timer, judges the byte and either arms again or ends the command. A
 * valid frame sets the session variable and closes the device; a silent line ends in onTimer. The
 * error count and the skip flag outlive a single execution.
 */
#include "IOPI/CCmdIOPUartReadNumericValue.h"

#include "IOPI/ScriptPointAccess.h"
#include "IOPI/SerialCommandTrace.h"
#include "CMDI/CCmdSession.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/TraceTypes.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace IOPI {

namespace {

constexpr std::size_t kFrameLength = 12;
// The sign, five digits, the point and one digit.
constexpr std::size_t kNumberLength = 8;

bool isAccepted(std::uint8_t byte)
{
    // Wider than the frame itself: ";" and NUL pass here without being counted as erroneous, but
    // then make parseFrame refuse the line.
    return (byte >= '0' && byte <= '9') || std::strchr(".;-+ g\n\r", byte) != nullptr || byte == 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

CCmdIOPUartReadNumericValue::CCmdIOPUartReadNumericValue() = default;

CCmdIOPUartReadNumericValue::~CCmdIOPUartReadNumericValue()
{
    stopTimer();
}

void CCmdIOPUartReadNumericValue::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("UartDeviceName", m_uartDeviceName));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("VariableName", m_variableName));
}

bool CCmdIOPUartReadNumericValue::parseFrame(const std::string& text, float& value)
{
    // The length is tested first, so the fixed positions exist. "+00123.4 g\r\n" has its sign at
    // 0, digits at 1 to 5, the point at 6, a digit at 7 and the ending at 8 to 11; its first eight
    // characters give 123.4. On a refusal `value` is left alone.
    if (text.size() != kFrameLength || (text[0] != '+' && text[0] != '-') || text[6] != '.' || !isDigit(text[7]) ||
        text.compare(8, 4, " g\r\n") != 0) {
        return false;
    }
    for (std::size_t i = 1; i <= 5; ++i) {
        if (!isDigit(text[i])) {
            return false;
        }
    }
    value = std::strtof(text.substr(0, kNumberLength).c_str(), nullptr);
    return true;
}

void CCmdIOPUartReadNumericValue::doExecute()
{
    m_received.clear();
    if (m_device == nullptr && getSession() != nullptr) {
        m_device = std::make_unique<CUartDevice>(m_uartDeviceName, getSession()->getThread());
    }
    if (m_device == nullptr) {
        notifyFailed();
        return;
    }
    // Opened once per execution: opening empties the point's buffer, which
    // holds the rest of a frame while its first byte is handled.
    m_device->open();
    arm();
}

void CCmdIOPUartReadNumericValue::arm()
{
    // The timer runs before the read is posted, so that a byte delivered at once finds a timer to
    // stop rather than one started after it.
    startTimerOnce(kByteTimeoutMs);
    // An unbound device never answers: the byte time-out ends the command.
    m_device->read(&m_byte, 1, this);
}

void CCmdIOPUartReadNumericValue::readDone()
{
    // Stopped at each byte and started again by arm: the limit is on the gap between bytes, not on
    // the whole frame.
    stopTimer();
    const std::uint8_t byte = m_byte;
    // While a line is skipped, its bytes are neither checked nor counted as erroneous. The line
    // feed ends the skipping and is dropped too.
    if (m_skip) {
        if (byte == '\n') {
            m_skip = false;
        }
        arm();
        return;
    }
    if (!isAccepted(byte)) {
        traceSerialCommand(TCSI::kError, "Invalid char received: " + formatByte(byte));
        // An erroneous byte is not added to the text, so the frame goes on without it. The tenth
        // one ends the command with no new read and sets the count back for the next execution.
        if (++m_erroneousCount >= kMaxErroneousCharacters) {
            m_erroneousCount = 0;
            traceSerialCommand(TCSI::kError,
                               "CCmdIOPUartReadNumericValue: cmd aborted, too many erroneous characters received");
            notifyFailed();
            return;
        }
        arm();
        return;
    }
    m_received.push_back(static_cast<char>(byte));
    if (byte != '\n') {
        arm();
        return;
    }
    float value = 0.0F;
    if (!parseFrame(m_received, value)) {
        traceSerialCommand(TCSI::kError, "CCmdIOPUartReadNumericValue: framing error");
        m_received.clear();
        // The bad line has already ended with its line feed, so the skipping takes the whole line
        // after it.
        m_skip = true;
        arm();
        return;
    }
    m_erroneousCount = 0;
    if (isSerialCommandTraceEnabled(TCSI::kInfo)) {
        char text[48];
        std::snprintf(text, sizeof text, "%f", static_cast<double>(value));
        traceSerialCommand(TCSI::kInfo, text);
    }
    setSessionVariable(*this, m_variableName, static_cast<double>(value));
    // Closed before the result is reported; the next execution opens the same device object again.
    m_device->close();
    endWith(true);
}

void CCmdIOPUartReadNumericValue::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // The read is called off before the failure is reported, so that m_byte is no longer waited
    // for once the command has ended.
    if (m_device != nullptr) {
        m_device->cancelRead();
    }
    stopTimer();
    onTimeout();
}

void CCmdIOPUartReadNumericValue::onTimeout()
{
    traceSerialCommand(TCSI::kError, "Uart read timeout ");
    notifyFailed();
}

void CCmdIOPUartReadNumericValue::endWith(bool successful)
{
    // Success is reported only while the command still runs; otherwise the failing branch is
    // taken.
    if (successful && isRunning()) {
        notifySuccessful();
    } else {
        notifyFailed();
    }
}

void CCmdIOPUartReadNumericValue::onCancel()
{
    // The timer goes first, so that no time-out is reported for a cancelled command; then the
    // device is closed and deleted, and doExecute creates a new one.
    stopTimer();
    if (m_device != nullptr) {
        m_device->close();
        m_device.reset();
    }
    m_received.clear();
}

}  // namespace IOPI
