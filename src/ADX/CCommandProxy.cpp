#include "ADX/CCommandProxy.h"

#include "ADX/AdxRecords.h"
#include "ADX/CADXInputStream.h"
#include "ADX/CCmdBase.h"
#include "ADX/CProxyCommand.h"

namespace ADX {

CCommandProxy::CCommandProxy(SPDI::ISerialProtokollMGR* manager, IDataReceivedCB* callback,
                             CADXParamHandler& parameters)
    : m_input(new CADXInputStream(manager, callback)), m_factory(&parameters)
{
}

CCommandProxy::~CCommandProxy() = default;

void CCommandProxy::armDataReceived()
{
    m_input->armDataReceived();
}

CCmdBase* CCommandProxy::fetchCommand()
{
    if (!m_input->readNextMessage()) {
        return nullptr;
    }
    return m_factory.createCommand(m_input, m_input->getMessageLength());
}

void CCommandProxy::sendNotification(const CProxyCommand& notification)
{
    std::string record;
    notification.writeRecord(record);
    sendReply(record);
}

void CCommandProxy::sendReply(const std::string& body)
{
    const std::string header = encodeHeader(static_cast<std::uint32_t>(body.size()));
    m_input->writeRaw(header.data(), static_cast<std::int32_t>(header.size()), false);
    m_input->writeRaw(body.data(), static_cast<std::int32_t>(body.size()), true);
}

void CCommandProxy::sendStreamedReply(std::uint32_t length, const std::string& head, CCmdBase& command)
{
    const std::string header = encodeHeader(length);
    m_input->writeRaw(header.data(), static_cast<std::int32_t>(header.size()), false);
    m_input->writeRaw(head.data(), static_cast<std::int32_t>(head.size()), false);
    const std::uint32_t streamed = length >= head.size() ? length - static_cast<std::uint32_t>(head.size()) : 0;
    m_input->writeCommandStream(command, streamed, true);
}

}  // namespace ADX
