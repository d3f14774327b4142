// A foot command with a fixed request and a reply of fixed length: the part every concrete command shares.
#pragma once

#include "ASL/CZrgCommand.h"

#include <array>
#include <cstdint>
#include <span>

namespace ASL {

// `execute` optionally resets the reader, writes `request()` and reads
// `replyLength` bytes within `timeoutMs`; the reply is judged in `checkReply`.
// The request is the command's `letter` alone unless the command overrides
// `request` (those pass the first byte of their request, or 0 when even that
// changes at run time).
class CFixedReplyCommand : public CZrgCommand {
public:
    static constexpr std::int32_t kMaxReply = 11;
    static constexpr std::uint8_t kAcknowledge = 0x06;

    CFixedReplyCommand(CZRGReader& reader, CZRGWriter& writer, const char* name, std::uint8_t letter,
                       std::int32_t replyLength, std::uint32_t timeoutMs, bool resetReaderFirst = false);

    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void dataReceived() override { checkReply(); }
    const char* getCommandName() const override { return m_name; }

    std::uint32_t getTimeoutMs() const { return m_timeoutMs; }
    std::int32_t getReplyLength() const { return m_replyLength; }

protected:
    // The bytes to send; they must stay valid until the writer is done.
    virtual std::span<const std::uint8_t> request() const { return {&m_letter, 1}; }
    std::uint8_t letter() const { return m_letter; }

    const std::uint8_t* reply() const { return m_reply.data(); }
    char firstCharacter() const { return static_cast<char>(m_reply[0]); }
    // `failed` with this command's name and the reply's first byte.
    void failedOnFirstByte() { failed(m_name, firstCharacter()); }
    // `commandDone`, then `finish`.
    void succeed();

private:
    const char* m_name;
    std::uint8_t m_letter;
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
