#include "MGC/CMessageSender.h"

#include "MGC/CSender.h"
#include "MGC/MGCEvents.h"
#include "MSGI/CMsgRef.h"
#include "MSGI/IMessage.h"
#include "MSGI/IMsgFactory.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CObj2XMLStreamer.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/CXML2ObjStreamer.h"
#include "SERI/ISerContext.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/ISerialProtokollMGR.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace MGC {

CMessageSender::CMessageSender(OMThread* thread) : OMReactive(thread), m_initialized(getRootState())
{
    getRootState().setDefault(m_initialized);
}

CMessageSender::~CMessageSender()
{
    releaseMessage();
    unregisterChannel();
}

bool CMessageSender::registerChannel(SPDI::ISerialProtokollMGR* manager)
{
    return m_channel.open(manager, kChannelId, this, *this);
}

void CMessageSender::unregisterChannel()
{
    m_channel.close();
}

void CMessageSender::protokollConnectionFailed()
{
    post(*this, new evMGCSenderSerialProtokollConnectionFailed());
}

void CMessageSender::protokollError()
{
    post(*this, new evMGCSenderSerialProtokollConnectionFailed());
}

void CMessageSender::protokollReceived()
{
    post(*this, new evMGCSenderSerialProtokollReceived());
}

void CMessageSender::protokollSent()
{
    post(*this, new evMGCSenderSerialProtokollSent());
}

void CMessageSender::describe(SERI::ISerContext& context)
{
    context.streamComplexAttribute(SERI::CComplexAttribute("Message", m_message, MSGI::IMsgFactory::getInstance()));
}

void CMessageSender::serveRequests()
{
    if (m_channel.getPort() == nullptr) {
        return;
    }
    for (;;) {
        MMU::CRcPtr<BTI::ITypedReader> reader;
        m_channel.getPort()->receive(reader);
        if (reader.isNull()) {
            return;
        }
        std::string text;
        reader->readString(text);
        const std::string answer = serveRequest(text);
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_channel.getPort()->createWriter(writer);
        writer->writeString(answer);
    }
}

std::string CMessageSender::serveRequest(const std::string& text)
{
    releaseMessage();
    SERI::CStringBufferReader reader(text.data(), static_cast<std::int32_t>(text.size()));
    SERI::CXML2ObjStreamer in(reader);
    in.streamComplexType(*this);
    CSender sender;
    if (in.getState() != SERI::kStateGood || m_message == nullptr) {
        // An unknown class or a bad value: nothing is sent inside the machine.
        TCSI::trace(TCSI::Channel::MGC, TCSI::kError, TCSI::kDefault,
                    "Refused injected message: not a CMessageSender with a valid Message");
        releaseMessage();
    } else {
        // Our reference keeps the message alive through the send.
        const MSGI::CMsgRef keep(m_message);
        sender.send(m_message);
        m_message = nullptr;
    }
    std::string answer;
    {
        SERI::CStringBufferWriter writer(answer);
        SERI::CObj2XMLStreamer out(writer);
        out.streamComplexType(sender);
    }
    return answer;
}

void CMessageSender::releaseMessage()
{
    if (m_message != nullptr) {
        // A message made with count 0 goes with its last reference.
        const MSGI::CMsgRef drop(m_message);
        m_message = nullptr;
    }
}

}  // namespace MGC
