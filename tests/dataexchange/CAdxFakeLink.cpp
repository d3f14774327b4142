#include "CAdxFakeLink.h"

#include "AdxFormat.h"
#include "HostLinkFormat.h"

#include "SPDI/IProtokollCB.h"
#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"

namespace adxtest {

namespace {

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

class CRecordingWriter : private CBytes, public SERI::CBinaryBufferWriter {
public:
    explicit CRecordingWriter(CAdxFakePort& port) : SERI::CBinaryBufferWriter(m_bytes), m_port(port) {}
    ~CRecordingWriter() override
    {
        SERI::CBinaryBufferWriter::flush();
        if (m_port.isFailingSends()) {
            m_port.getCallback()->protokollConnectionFailed();
            return;
        }
        m_port.addSent(m_bytes);
        m_port.getCallback()->protokollSent();
    }

private:
    CAdxFakePort& m_port;
};

}  // namespace

void CAdxFakePort::receive(MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_inbox.empty()) {
        return;
    }
    reader.reset(new COwningReader(m_inbox.front()));
    m_inbox.pop_front();
}

void CAdxFakePort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer.reset(new CRecordingWriter(*this));
}

void CAdxFakePort::hostSends(const std::string& message)
{
    queueSilently(message);
    getCallback()->protokollReceived();
}

void CAdxFakePort::queueSilently(const std::string& message)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_inbox.push_back(message);
}

std::vector<std::string> CAdxFakePort::takeSent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<std::string> sent;
    sent.swap(m_sent);
    return sent;
}

void CAdxFakePort::addSent(const std::string& message)
{
    std::vector<std::string> answers;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sent.push_back(message);
        answers.swap(m_answers);
    }
    for (const std::string& answer : answers) {
        hostSends(answer);
    }
}

void CAdxFakePort::answerNextSendWith(std::vector<std::string> messages)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers = std::move(messages);
}

CAdxFakeProtocol::~CAdxFakeProtocol() = default;

SPDI::IProtokollPort* CAdxFakeProtocol::registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback)
{
    auto* port = new CAdxFakePort(channelId, callback);
    m_ports[channelId] = port;
    return port;
}

void CAdxFakeProtocol::unregisterChannel(SPDI::IProtokollPort*& port)
{
    if (port != nullptr) {
        m_ports.erase(port->getId());
    }
}

CAdxFakePort* CAdxFakeProtocol::port(std::uint8_t channelId)
{
    const auto found = m_ports.find(channelId);
    return found != m_ports.end() ? found->second : nullptr;
}

std::vector<std::string> describeAll(const std::vector<std::string>& messages)
{
    std::vector<std::string> trees;
    for (const std::string& message : messages) {
        const std::optional<hostlink::SAdxMessage> described = hostlink::describeAdx(message);
        trees.push_back(described ? described->tree : "(undecodable) " + hostlink::toHex(message));
    }
    return trees;
}

}  // namespace adxtest
