#include "ASL/CFixedReplyCommand.h"

#include "ASL/CZRGReader.h"
#include "ASL/CZRGWriter.h"
#include "ASL/IZRGFootCB.h"
#include "TCSI/Assert.h"

#include <algorithm>

namespace ASL {

CFixedReplyCommand::CFixedReplyCommand(CZRGReader& reader, CZRGWriter& writer, const char* name, std::uint8_t letter,
                                       std::int32_t replyLength, std::uint32_t timeoutMs, bool resetReaderFirst)
    : CZrgCommand(reader, writer),
      m_name(name),
      m_letter(letter),
      m_replyLength(std::clamp(replyLength, std::int32_t{1}, kMaxReply)),
      m_timeoutMs(timeoutMs),
      m_resetReaderFirst(resetReaderFirst)
{
    static_cast<void>(VXK_CHECK(replyLength >= 1 && replyLength <= kMaxReply, "CFixedReplyCommand", 1));
}

void CFixedReplyCommand::execute(IZRGFootCB* client, IZrgCommandExecutor* executor)
{
    bind(client, executor);
    m_reply.fill(0);
    if (m_resetReaderFirst) {
        reader().resetUartDevice();
    }
    const std::span<const std::uint8_t> bytes = request();
    writer().write(bytes.data(), static_cast<std::int32_t>(bytes.size()), this);
    reader().read(m_reply.data(), m_replyLength, this, m_timeoutMs);
}

void CFixedReplyCommand::succeed()
{
    if (client() != nullptr) {
        client()->commandDone();
    }
    finish();
}

void CAcknowledgedCommand::checkReply()
{
    if (reply()[0] != kAcknowledge) {
        failedOnFirstByte();
        return;
    }
    succeed();
}

}  // namespace ASL
