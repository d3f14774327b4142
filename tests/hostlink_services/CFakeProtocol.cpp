#include "CFakeProtocol.h"

#include "SPDI/IProtokollCB.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"

namespace servicestest {

namespace {

// A reader that owns the bytes of its message.
class COwningReader : public SERI::CBinaryBufferReader {
public:
    explicit COwningReader(std::string bytes) : m_bytes(std::move(bytes))
    {
        setBuffer(m_bytes.data(), static_cast<std::int32_t>(m_bytes.size()));
    }

private:
    std::string m_bytes;
};

class CBytes {
protected:
    std::string m_bytes;
};

// What was written is one message of the port when the writer goes (the
// clients release their writer after each message).
class CRecordingWriter : private CBytes, public SERI::CBinaryBufferWriter {
public:
    explicit CRecordingWriter(CFakePort& port) : SERI::CBinaryBufferWriter(m_bytes), m_port(port) {}
    ~CRecordingWriter() override
    {
        SERI::CBinaryBufferWriter::flush();
        if (!m_bytes.empty()) {
            m_port.addSent(m_bytes);
        }
    }

private:
    CFakePort& m_port;
};

}  // namespace

void CFakePort::receive(MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_inbox.empty()) {
        return;
    }
    reader.reset(new COwningReader(m_inbox.front()));
    m_inbox.pop_front();
}

void CFakePort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer.reset(new CRecordingWriter(*this));
}

void CFakePort::hostSends(const std::string& message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_inbox.push_back(message);
    }
    getCallback()->protokollReceived();
}

std::vector<std::string> CFakePort::takeSent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> sent;
    sent.swap(m_sent);
    return sent;
}

void CFakePort::addSent(const std::string& message)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.push_back(message);
    }
    if (m_reportSent) {
        getCallback()->protokollSent();
    }
}

SPDI::IProtokollPort* CFakeProtocol::registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback)
{
    if (m_refuse) {
        return nullptr;
    }
    auto* port = new CFakePort(channelId, callback);
    m_ports[channelId] = port;
    return port;
}

void CFakeProtocol::unregisterChannel(SPDI::IProtokollPort*& port)
{
    if (port != nullptr) {
        m_ports.erase(port->getId());
    }
}

CFakePort* CFakeProtocol::port(std::uint8_t channelId)
{
    const auto found = m_ports.find(channelId);
    return found != m_ports.end() ? found->second : nullptr;
}

std::string encodeText(const std::string& text)
{
    std::string encoded;
    encoded += static_cast<char>(text.size() & 0xFFU);
    encoded += static_cast<char>((text.size() >> 8) & 0xFFU);
    return encoded + text;
}

std::vector<std::string> decodeTexts(const std::string& message)
{
    std::vector<std::string> texts;
    std::size_t position = 0;
    while (position + 2 <= message.size()) {
        const std::size_t length = static_cast<unsigned char>(message[position]) |
                                   (static_cast<std::size_t>(static_cast<unsigned char>(message[position + 1])) << 8);
        position += 2;
        texts.push_back(message.substr(position, length));
        position += length;
    }
    return texts;
}

}  // namespace servicestest
