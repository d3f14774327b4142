#include "ASL/CFillBuffer.h"

#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZRGFootCB.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace ASL {

void CFillBuffer::setPage(std::span<const std::uint8_t> bytes, std::uint16_t startWordAddress)
{
    m_pageSize = bytes.size();
    m_startWordAddress = startWordAddress;
    const std::size_t used = std::min(bytes.size(), kMaxPage) / 2 * 2;
    m_words = static_cast<std::uint8_t>(used / 2);
    m_request[1] = m_words;
    std::copy_n(bytes.begin(), used, m_request.begin() + 2);
}

void CFillBuffer::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    if (m_pageSize < 1 || m_pageSize > kMaxPage) {
        bind(client, executor);
        TCSI::trace(
            TCSI::Channel::ASL, TCSI::kError, TCSI::kDefault,
            "ZRG-Command CFillBuffer: page of " + std::to_string(m_pageSize) + " bytes refused (1 to 256 bytes)");
        if (client != nullptr) {
            client->commandFailed();
        }
        finish();
        return;
    }
    CFixedReplyCommand::execute(client, executor);
}

void CFillBuffer::checkReply()
{
    const std::uint16_t start = static_cast<std::uint16_t>((reply()[1] << 8U) | reply()[2]);
    const std::uint16_t end = static_cast<std::uint16_t>((reply()[3] << 8U) | reply()[4]);
    const auto expectedEnd = static_cast<std::uint16_t>(m_startWordAddress + m_words);
    if (reply()[0] != m_words || start != m_startWordAddress || end != expectedEnd) {
        failedOnFirstByte();
        return;
    }
    succeed();
}

void CFillBuffer::failed(const char* /*name*/, char /*firstCharacter*/)
{
    reader().resetUartDevice();
    writer().onStreamSent();
    failNow();
}

void CFillBuffer::streamErrorOccurred(bool /*retry*/)
{
    writer().onStreamSent();
    failNow();
}

void CFillBuffer::failNow()
{
    if (client() != nullptr) {
        client()->commandFailed();
    }
    finish();
}

}  // namespace ASL
