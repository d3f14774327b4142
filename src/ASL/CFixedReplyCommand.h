// A foot command with a fixed request and a reply of fixed length: the part every concrete command shares.
#pragma once

#include "ASL/CZrgCommand.h"

#include <array>
#include <cstdint>

namespace ASL {

// `execute` optionally resets the reader, writes `request()` and reads
// `replyLength` bytes within `timeoutMs`; the reply is judged in `checkReply`.
class CFixedReplyCommand : public CZrgCommand {
public:
    static constexpr std::int32_t kMaxReply = 11;
    static constexpr std::uint8_t kAcknowledge = 0x06;

    CFixedReplyCommand(CZRGReader& reader, CZRGWriter& writer, const char* name, std::int32_t replyLength,
                       std::uint32_t timeoutMs, bool resetReaderFirst = false);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void dataReceived() override { checkReply(); }
    const char* getCommandName() const override { return m_name; }

    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }
    std::int32_t getReplyLength() const { return m_replyLength; }

protected:
    // The bytes to send; they must stay valid until the writer is done.
    virtual const std::uint8_t* request() const = 0;
    virtual std::int32_t requestLength() const = 0;

    const std::uint8_t* reply() const { return m_reply.data(); }
    char firstCharacter() const { return static_cast<char>(m_reply[0]); }
    // `failed` with this command's name and the reply's first byte.
    void failedOnFirstByte() { failed(m_name, firstCharacter()); }
    // `commandDone`, then `finish`.
    void succeed();

private:
    const char* m_name;
    std::int32_t m_replyLength;
    std::uint32_t m_timeoutMs;
    bool m_resetReaderFirst;
    std::array<std::uint8_t, kMaxReply> m_reply{};
};

// A command whose only good reply is the acknowledge byte.
class CAcknowledgedCommand : public CFixedReplyCommand {
public:
    using CFixedReplyCommand::CFixedReplyCommand;
    void checkReply() override;
};

}  // namespace ASL
