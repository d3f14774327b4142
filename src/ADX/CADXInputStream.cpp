#include "ADX/CADXInputStream.h"

#include "ADX/AdxRecords.h"
#include "ADX/CCmdBase.h"
#include "ADX/CADXTextWriter.h"
#include "ADX/IDataReceivedCB.h"
#include "SERI/CBase64.h"
#include "BTI/CByteArray.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/COutsideDoor.h"
#include "oxf/OMOSFactory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

namespace ADX {

namespace {

void traceError(const std::string& text)
{
    CADXInputStream::tellUnreadable(text);
}

bool isNumberChar(std::uint8_t c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// The response stream of a command, written as text into the outgoing
// message: never more than the header announced.
class CMessageStreamWriter final : public CADXTextWriter {
public:
    CMessageStreamWriter(BTI::ITypedWriter& message, std::uint32_t announced) : m_message(message), m_left(announced) {}

    // Zero bytes up to the announced length.
    void padToAnnounced()
    {
        const std::array<char, 64> zeros{};
        while (m_left > 0) {
            const std::uint32_t chunk = std::min<std::uint32_t>(m_left, zeros.size());
            m_message.writeRaw(zeros.data(), static_cast<std::int32_t>(chunk));
            m_left -= chunk;
        }
    }

protected:
    void emit(const char* bytes, std::size_t count) override
    {
        const std::uint32_t taken = std::min<std::uint32_t>(m_left, static_cast<std::uint32_t>(count));
        if (taken > 0) {
            m_message.writeRaw(bytes, static_cast<std::int32_t>(taken));
            m_left -= taken;
        }
    }

private:
    BTI::ITypedWriter& m_message;
    std::uint32_t m_left{0};
};

}  // namespace

void CADXInputStream::tellUnreadable(const std::string& text)
{
    static TCSI::COutsideDoor door(TCSI::Channel::ADX, "Data exchange input");
    door.tell(text);
}

CADXInputStream::CADXInputStream(SPDI::ISerialProtokollMGR* manager, IDataReceivedCB* callback)
    : m_sentFlag(OMOSFactory::instance()->createOMOSEventFlag()), m_callback(callback), m_manager(manager)
{
    if (manager == nullptr) {
        traceError("Data exchange without a host link: channel 4 stays closed");
        return;
    }
    m_port = manager->registerChannel(kChannelId, this);
    if (m_port == nullptr) {
        traceError("Data exchange: channel 4 was refused");
    }
}

CADXInputStream::~CADXInputStream()
{
    m_reader.reset();
    m_writer.reset();
    if (m_manager != nullptr && m_port != nullptr) {
        m_manager->unregisterChannel(m_port);
        delete m_port;
        m_port = nullptr;
    }
}

bool CADXInputStream::takeAnnouncement()
{
    if (!m_armed || m_pending <= m_announced) {
        return false;
    }
    m_armed = false;
    ++m_announced;
    return true;
}

void CADXInputStream::armDataReceived()
{
    bool announce = false;
    {
        std::lock_guard<std::mutex> guard(m_countLock);
        if (m_announced > 0) {
            // A message announced but not read yet: its event is on the way,
            // and the service arms again once it has read it. Armed now, the
            // next message would be announced into the state that reads this
            // one, which does not take a second.
            return;
        }
        m_armed = true;
        announce = takeAnnouncement();
    }
    if (announce) {
        tellCallback();
    }
}

void CADXInputStream::tellCallback()
{
    if (m_callback == nullptr || !m_callback->dataReceived()) {
        forgetAnnouncement();
    }
}

void CADXInputStream::forgetAnnouncement()
{
    std::lock_guard<std::mutex> guard(m_countLock);
    if (m_announced > 0) {
        --m_announced;
    }
}

bool CADXInputStream::readNextMessage()
{
    m_bodyLength = 0;
    m_position = 0;
    m_fill = 0;
    m_read = 0;
    m_shortReported = false;
    m_reader.reset();
    if (m_port == nullptr) {
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(m_countLock);
        m_pending -= m_pending > 0 ? 1 : 0;
        m_announced -= m_announced > 0 ? 1 : 0;
    }
    MMU::CRcPtr<BTI::ITypedReader> message;
    m_port->receive(message);
    if (message.isNull()) {
        traceError("Data exchange: no message waits on channel 4");
        return false;
    }
    m_reader = message;
    if (!searchMagic()) {
        traceError("Data exchange message without a header dropped");
        m_reader.reset();
        return false;
    }
    std::array<std::uint8_t, 4> length{};
    if (m_reader->readRaw(length.data(), 4) != 4) {
        traceError("Data exchange message dropped: its header is cut short");
        m_reader.reset();
        return false;
    }
    const std::uint32_t bodyLength = decodeUInt32(length.data());
    // The body must be there before anything is read or allocated after it:
    // look at its last byte, then come back.
    const std::int32_t bodyStart = m_reader->getPosition();
    if (bodyLength > 0) {
        // The last byte's position is computed only once it fits: a length
        // near 2^31 would overflow the sum.
        const auto maxLength = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max() - bodyStart);
        bool present = bodyLength <= maxLength;
        if (present) {
            const std::int32_t last = bodyStart + static_cast<std::int32_t>(bodyLength - 1);
            m_reader->seek(last);
            present = m_reader->getPosition() == last && m_reader->isGood();
            m_reader->seek(bodyStart);
        }
        if (!present) {
            traceError("Data exchange message dropped: its body is shorter than the " + std::to_string(bodyLength) +
                       " bytes of its header");
            m_reader.reset();
            return false;
        }
    }
    m_bodyLength = static_cast<std::int32_t>(bodyLength);
    return true;
}

bool CADXInputStream::searchMagic()
{
    std::size_t matched = 0;
    std::uint8_t byte = 0;
    while (matched < kMagic.size()) {
        if (m_reader->readRaw(&byte, 1) != 1) {
            return false;
        }
        if (byte == kMagic[matched]) {
            ++matched;
        } else if (matched > 0) {
            // The byte that broke the match may begin the next one.
            matched = byte == kMagic[0] ? 1 : 0;
        }
    }
    return true;
}

void CADXInputStream::reportBodyShort()
{
    if (!m_shortReported) {
        m_shortReported = true;
        traceError("Data exchange message shorter than its header: missing bytes read as 0");
    }
}

bool CADXInputStream::fillBuffer()
{
    if (m_position >= m_bodyLength) {
        return false;
    }
    if (m_read != m_fill) {
        return true;
    }
    std::uint8_t byte = 0;
    if (m_reader.isNull() || m_reader->readRaw(&byte, 1) != 1) {
        reportBodyShort();
        byte = 0;
    }
    m_ring[m_fill] = byte;
    m_fill = static_cast<std::uint16_t>((m_fill + 1) % kRingSize);
    return true;
}

bool CADXInputStream::readByte(std::uint8_t& value)
{
    if (!fillBuffer()) {
        return false;
    }
    value = m_ring[m_read];
    m_read = static_cast<std::uint16_t>((m_read + 1) % kRingSize);
    ++m_position;
    return true;
}

void CADXInputStream::keepInRing(const std::uint8_t* bytes, std::size_t count)
{
    if (count > kRingSize) {
        bytes += count - kRingSize;
        count = kRingSize;
    }
    for (std::size_t index = 0; index < count; ++index) {
        m_ring[m_fill] = bytes[index];
        m_fill = static_cast<std::uint16_t>((m_fill + 1) % kRingSize);
    }
    m_read = m_fill;
}

std::int32_t CADXInputStream::readRaw(void* buffer, std::int32_t count)
{
    if (buffer == nullptr || count <= 0 || m_position >= m_bodyLength) {
        return 0;
    }
    auto* out = static_cast<std::uint8_t*>(buffer);
    const std::int32_t wanted = std::min(count, m_bodyLength - m_position);
    std::int32_t copied = 0;
    // The unread bytes of the ring first.
    while (copied < wanted && m_read != m_fill) {
        out[copied++] = m_ring[m_read];
        m_read = static_cast<std::uint16_t>((m_read + 1) % kRingSize);
        ++m_position;
    }
    if (copied == wanted) {
        return copied;
    }
    const std::int32_t direct = wanted - copied;
    std::int32_t got = m_reader.isNull() ? 0 : m_reader->readRaw(out + copied, direct);
    if (got < direct) {
        reportBodyShort();
        std::memset(out + copied + std::max(got, 0), 0, static_cast<std::size_t>(direct - std::max(got, 0)));
        got = direct;
    }
    keepInRing(out + copied, static_cast<std::size_t>(direct));
    m_position += direct;
    return wanted;
}

void CADXInputStream::setCurrentPos(std::int32_t position)
{
    const std::int64_t distance = static_cast<std::int64_t>(position) - m_position;
    if (distance < 0) {
        // The ring holds the bytes read last; those before the unread ones
        // can be read again.
        const auto back = static_cast<std::uint64_t>(-distance);
        const std::uint64_t unread = (m_fill + kRingSize - m_read) % kRingSize;
        const std::uint64_t kept =
            std::min<std::uint64_t>(static_cast<std::uint64_t>(m_position) + unread, kRingSize - 1);
        if (position < 0 || back > kept - unread) {
            traceError("Data exchange: the read position cannot move back " + std::to_string(back) + " bytes");
            return;
        }
        m_read = static_cast<std::uint16_t>((m_read + kRingSize - back) % kRingSize);
        m_position = position;
        return;
    }
    std::array<std::uint8_t, kRingSize> skipped{};
    std::int64_t left = distance;
    while (left > 0 && m_position < m_bodyLength) {
        const auto chunk = static_cast<std::int32_t>(std::min<std::int64_t>(left, kRingSize));
        const std::int32_t got = readRaw(skipped.data(), chunk);
        if (got <= 0) {
            break;
        }
        left -= got;
    }
}

void CADXInputStream::closeMessage()
{
    m_bodyLength = 0;
}

bool CADXInputStream::readNumberToken()
{
    std::uint8_t byte = 0;
    do {
        if (!readByte(byte)) {
            return false;
        }
    } while (!isNumberChar(byte));
    std::size_t length = 0;
    m_token[length++] = static_cast<char>(byte);
    while (length < kMaxTokenLength && readByte(byte)) {
        if (!isNumberChar(byte)) {
            // Not part of the number: left for the next read.
            setCurrentPos(m_position - 1);
            break;
        }
        m_token[length++] = static_cast<char>(byte);
    }
    m_token[length] = '\0';
    return true;
}

bool CADXInputStream::scanned(int count)
{
    if (count == 1) {
        return true;
    }
    traceError(std::string("Data exchange: '") + m_token.data() + "' is no number");
    return false;
}

BTI::ITypedReader& CADXInputStream::readUChar(std::uint8_t& value)
{
    readByte(value);
    return *this;
}

BTI::ITypedReader& CADXInputStream::readChar(char& value)
{
    std::uint8_t byte = 0;
    if (readByte(byte)) {
        value = static_cast<char>(byte);
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readUShort(std::uint16_t& value)
{
    unsigned short number = 0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%hu", &number))) {
        value = number;
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readULong(std::uint32_t& value)
{
    unsigned long number = 0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%lu", &number))) {
        value = static_cast<std::uint32_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readShort(std::int16_t& value)
{
    short number = 0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%hi", &number))) {
        value = number;
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readLong(std::int32_t& value)
{
    long number = 0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%li", &number))) {
        value = static_cast<std::int32_t>(number);
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readFloat(float& value)
{
    float number = 0.0F;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%e", &number))) {
        value = number;
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readDouble(double& value)
{
    double number = 0.0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%le", &number))) {
        value = number;
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readBool(bool& value)
{
    long number = 0;
    if (readNumberToken() && scanned(std::sscanf(m_token.data(), "%li", &number))) {
        value = (static_cast<unsigned long>(number) & 0xFFU) != 0;
    }
    return *this;
}

bool CADXInputStream::skipToQuote()
{
    std::uint8_t byte = 0;
    do {
        if (!readByte(byte)) {
            return false;
        }
    } while (byte != '"');
    return true;
}

bool CADXInputStream::readQuoted(std::string& text, bool escapes, const char* what)
{
    if (!skipToQuote()) {
        return false;
    }
    const auto pastTheEnd = [what] {
        traceError(std::string("Data exchange: ") + what + " runs past the message");
        return false;
    };
    std::uint8_t byte = 0;
    for (;;) {
        if (!readByte(byte)) {
            return pastTheEnd();
        }
        if (byte == '"') {
            break;
        }
        if (escapes && byte == '\\' && !readByte(byte)) {
            return pastTheEnd();
        }
        text.push_back(static_cast<char>(byte));
    }
    return true;
}

BTI::ITypedReader& CADXInputStream::readString(std::string& value)
{
    std::string text;
    if (readQuoted(text, true, "a quoted text")) {
        value = std::move(text);
    }
    return *this;
}

BTI::ITypedReader& CADXInputStream::readByteArray(BTI::CByteArray& value)
{
    std::string text;
    if (!readQuoted(text, false, "quoted Base64")) {
        return *this;
    }
    std::vector<std::uint8_t> bytes;
    switch (SERI::CBase64::decode(text, bytes)) {
    case SERI::CBase64::Decoded::kComplete:
        value = BTI::CByteArray(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        break;
    case SERI::CBase64::Decoded::kPartialGroup:
        traceError("Data exchange: quoted Base64 ends inside a group");
        value = BTI::CByteArray(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        break;
    case SERI::CBase64::Decoded::kBadCharacter:
        traceError("Data exchange: quoted Base64 holds a character outside its alphabet");
        break;
    }
    return *this;
}

void CADXInputStream::ensureWriter()
{
    if (m_writer.isNull() && m_port != nullptr) {
        m_port->createWriter(m_writer);
    }
}

void CADXInputStream::writeRaw(const void* bytes, std::int32_t count, bool last)
{
    if (m_port == nullptr) {
        return;
    }
    ensureWriter();
    if (!m_writer.isNull() && bytes != nullptr && count > 0) {
        m_writer->writeRaw(bytes, count);
    }
    if (last && !m_writer.isNull()) {
        m_sentFlag->reset();
        // Releasing the writer sends the message.
        m_writer.reset();
        m_sentFlag->wait(kSentWaitMs);
    }
}

std::uint32_t CADXInputStream::writeCommandStream(CCmdBase& command, std::uint32_t announced, bool last)
{
    if (m_port == nullptr) {
        return 0;
    }
    ensureWriter();
    if (m_writer.isNull()) {
        return 0;
    }
    auto* writer = new CMessageStreamWriter(*m_writer, announced);
    MMU::CRcPtr<BTI::ITypedWriter> stream(writer);
    command.writeResponseStream(stream);
    const std::uint32_t written = writer->getCount();
    if (written != announced) {
        // The header is out already: the body keeps its announced length.
        traceError("Data exchange: \"" + command.getName() + "\" wrote " + std::to_string(written) +
                   " bytes of a reply measured at " + std::to_string(announced));
        writer->padToAnnounced();
    }
    stream.reset();
    if (last) {
        writeRaw(nullptr, 0, true);
    }
    return written;
}

void CADXInputStream::protokollConnectionFailed()
{
    m_sentFlag->signal();
}

void CADXInputStream::protokollReceived()
{
    bool announce = false;
    {
        std::lock_guard<std::mutex> guard(m_countLock);
        ++m_pending;
        announce = takeAnnouncement();
    }
    if (announce) {
        tellCallback();
    }
}

void CADXInputStream::protokollSent()
{
    m_sentFlag->signal();
}

}  // namespace ADX
