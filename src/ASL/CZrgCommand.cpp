/*
 * Ends an execution after a wrong reply, a time-out or a UART error: either the executor is told
 * so that the command can be repeated, or the client hears the result and finish() closes the
 * command. Each of these paths first releases the writer with onStreamSent(), which has no effect
 * if the writer is already idle. Wrong replies and time-outs are counted apart, so with
 * kRepetitions at 2 a mix of both can take five executions (1 + 2 + 2).
 */
#include "ASL/CZrgCommand.h"

#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/IZrgCommandExecutor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace ASL {

namespace {

constexpr const char* kTimeoutText = "ZRG-Command execution:  Uart Timeout";
constexpr const char* kAbsentText = "ZRG-Command execution: no foot on the line";

}  // namespace

void CZrgCommand::finish()
{
    if (m_executor != nullptr) {
        m_executor->onCommandExecuted(this);
    }
}

void CZrgCommand::failed(const char* name, char firstCharacter)
{
    m_reader.resetUartDevice();
    m_writer.onStreamSent();
    // Counts 0 and 1 lead to a repetition; the third wrong reply finds the count at 2 and is
    // reported to the client.
    if (m_failCount < kRepetitions) {
        if (m_executor != nullptr) {
            m_executor->onCommandFailed(this, m_client);
        }
        ++m_failCount;
        return;
    }
    if (m_client != nullptr) {
        m_client->commandFailed();
    }
    finish();
    if (TCSI::isTraceLevelEnabled(TCSI::Channel::ASL, TCSI::kError)) {
        // The foot's byte is shown as a character; a zero byte would end the text.
        std::string line =
            std::string("ZRG-Command execution command ") + (name != nullptr ? name : "") + " failed. First character:";
        if (firstCharacter != '\0') {
            line += firstCharacter;
        }
        TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, line);
    }
}

void CZrgCommand::readTimeout()
{
    m_reader.resetUartDevice();
    m_writer.onStreamSent();
    if (m_reader.isFootAbsent()) {
        // The line says nobody is there: no repetition, and no time-out to report.
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, kAbsentText);
        // The client gets the same call as after the last repetition, but m_timeoutCount stays
        // unchanged.
        if (m_client != nullptr) {
            m_client->commandTimeout();
        }
        finish();
        return;
    }
    if (m_timeoutCount < kRepetitions) {
        if (m_executor != nullptr) {
            m_executor->onCommandTimeout(this, m_client);
        }
        TCSI::trace(TCSI::Channel::ASL, TCSI::kInfo, TCSI::kDefault, kTimeoutText);
        ++m_timeoutCount;
        return;
    }
    TCSI::trace(TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault, kTimeoutText);
    if (m_client != nullptr) {
        m_client->commandTimeout();
    }
    finish();
}

// No reset is requested here, since the reader resets the point itself on a UART error. Neither
// count is touched: the retry flag alone decides.
void CZrgCommand::streamErrorOccurred(bool retry)
{
    m_writer.onStreamSent();
    if (retry) {
        if (m_executor != nullptr) {
            m_executor->onCommandFailed(this, m_client);
        }
        return;
    }
    if (m_client != nullptr) {
        m_client->commandFailed();
    }
    finish();
}

}  // namespace ASL
