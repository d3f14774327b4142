// The data exchange's end of host-link channel 4: announces messages, finds each header, reads bodies, writes and awaits outgoing messages.
#pragma once

#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "MMU/CGenericRcPtr.h"
#include "SPDI/IProtokollCB.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class OMOSEventFlag;

namespace SPDI {
class IProtokollPort;
class ISerialProtokollMGR;
}  // namespace SPDI

namespace ADX {

class CCmdBase;
class IDataReceivedCB;

// Reads run on the service's thread. Each message is the magic, the body
// length and the body; bytes before the magic are dropped. Body bytes pass
// a 256-byte ring that keeps the most recent ones, so the position can move
// back a little. The text reads take the forms the host writes (numbers,
// quoted strings, quoted Base64).
//
// The host is outside input: a message without a magic, a header cut short
// or a body shorter than its header is one Error line on "ADX" and no
// message; a text read that finds nothing it can parse leaves its target
// unchanged with an Error line. Nothing of it reaches the assertion function.
//
// Announcing is level-triggered: an armed client announces a message once
// (`dataReceived`) and is then unarmed; arming it while messages wait that
// were not announced yet announces one at once. Each announcement stands for
// one message that `readNextMessage` then takes, oldest first.
class CADXInputStream final : public BTI::ITypedReader, public SPDI::IProtokollCB {
public:
    static constexpr std::uint8_t kChannelId = 4;
    static constexpr std::size_t kRingSize = 256;
    static constexpr std::size_t kMaxTokenLength = 256;
    // How long a written message waits for the link's report.
    static constexpr int kSentWaitMs = 2000;

    // Registers channel 4 on `manager` with this client as its callback; a
    // missing manager or a refused registration leaves it without a port
    // (nothing is read, writes do nothing).
    CADXInputStream(SPDI::ISerialProtokollMGR* manager, IDataReceivedCB* callback);
    ~CADXInputStream() override;

    // An Error line about a message the host sent that cannot be read (here
    // or where its records are made into a command): one door for all of
    // them, so a host repeating such a message writes at most a line a
    // second, with the count of those left out.
    static void tellUnreadable(const std::string& text);

    CADXInputStream(const CADXInputStream&) = delete;
    CADXInputStream& operator=(const CADXInputStream&) = delete;

    bool hasPort() const { return m_port != nullptr; }

    // Lets the next waiting message be announced once: at once when one
    // waits, else when one arrives. Nothing while an announced message has
    // not been read (or forgotten) yet.
    void armDataReceived();
    // An announcement that was not followed by a fetch (its event came while
    // the service fetches nothing): the message is announced again at the
    // next arming.
    void forgetAnnouncement();
    // Starts reading the oldest waiting message; false (with an Error line
    // unless there is no port) when none waits or its header is bad.
    bool readNextMessage();
    std::int32_t getMessageLength() const { return m_bodyLength; }

    std::int32_t getCurrentPos() const { return m_position; }
    bool hasMoreData() const { return m_position < m_bodyLength; }
    // Forward: up to the end of the body at most. Back: within the ring.
    void setCurrentPos(std::int32_t position);
    // The body length becomes 0.
    void closeMessage();

    // Appends to the outgoing message; with `last` the message is sent and
    // awaited (at most `kSentWaitMs`).
    void writeRaw(const void* bytes, std::int32_t count, bool last);
    // The command's response stream into the outgoing message, exactly
    // `announced` bytes (what the header said): more are cut off, fewer
    // padded with zeros, either with an Error line. Answers the bytes the
    // command wrote.
    std::uint32_t writeCommandStream(CCmdBase& command, std::uint32_t announced, bool last);

    // BTI::ITypedReader
    std::int32_t getPosition() const override { return m_position; }
    bool isAtEnd() const override { return m_position == m_bodyLength; }
    bool isGood() const override { return m_position < m_bodyLength; }
    ITypedReader& readUChar(std::uint8_t& value) override;
    ITypedReader& readByteArray(BTI::CByteArray& value) override;
    ITypedReader& readUShort(std::uint16_t& value) override;
    ITypedReader& readULong(std::uint32_t& value) override;
    ITypedReader& readString(std::string& value) override;
    ITypedReader& readShort(std::int16_t& value) override;
    ITypedReader& readLong(std::int32_t& value) override;
    ITypedReader& readFloat(float& value) override;
    ITypedReader& readDouble(double& value) override;
    ITypedReader& readChar(char& value) override;
    ITypedReader& readBool(bool& value) override;
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    std::int32_t readRawBytes(void* buffer, std::int32_t count) override { return readRaw(buffer, count); }
    void seek(std::int32_t position) override { setCurrentPos(position); }

    // SPDI::IProtokollCB
    void protokollConnectionFailed() override;
    void protokollError() override {}
    void protokollReceived() override;
    void protokollSent() override;

private:
    // A body byte is ready in the ring (false at the end of the body).
    bool fillBuffer();
    bool readByte(std::uint8_t& value);
    // Puts bytes read straight from the message into the ring.
    void keepInRing(const std::uint8_t* bytes, std::size_t count);
    // The next number token into `m_token`; false at the end of the body.
    bool readNumberToken();
    // Whether the scan of `m_token` gave its one value; an Error line when not.
    bool scanned(int count);
    // Skips to the next double quote; false at the end of the body.
    bool skipToQuote();
    // The text between the next two quotes into `text` (a backslash takes the
    // next byte as it is when `escapes`); false, with an Error line naming
    // `what`, when the message ends first.
    bool readQuoted(std::string& text, bool escapes, const char* what);
    bool searchMagic();
    void reportBodyShort();
    // Under the count lock: when armed and a message waits unannounced,
    // counts the announcement and answers true.
    bool takeAnnouncement();
    // Outside the count lock: the announcement; a refused one is forgotten.
    void tellCallback();
    void ensureWriter();

    std::array<std::uint8_t, kRingSize> m_ring{};
    std::uint16_t m_fill{0};
    std::uint16_t m_read{0};
    std::int32_t m_position{0};
    std::array<char, kMaxTokenLength + 1> m_token{};
    std::int32_t m_bodyLength{0};
    bool m_shortReported{false};
    MMU::CRcPtr<BTI::ITypedReader> m_reader;
    MMU::CRcPtr<BTI::ITypedWriter> m_writer;

    // Messages the link has reported and nobody has fetched yet, and how
    // many of them were announced; the link's thread and the service's
    // share them. Leaf lock: the callback is called outside it.
    std::mutex m_countLock;
    std::uint32_t m_pending{0};
    std::uint32_t m_announced{0};
    bool m_armed{true};

    std::unique_ptr<OMOSEventFlag> m_sentFlag;
    IDataReceivedCB* m_callback{nullptr};
    SPDI::ISerialProtokollMGR* m_manager{nullptr};
    SPDI::IProtokollPort* m_port{nullptr};
};

}  // namespace ADX
