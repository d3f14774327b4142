#include "SPDS/CCommunicationChannelProtokollPort.h"

#include "SPDS/SpdTrace.h"
#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

namespace SPDS {

namespace {
constexpr const char* kCCommunicationChannelProtokollPortSource = "CCommunicationChannelProtokollPort";
}  // namespace

CCommunicationChannelProtokollPort::~CCommunicationChannelProtokollPort() = default;

void CCommunicationChannelProtokollPort::protokollConnectionFailed()
{
    // The main context sends channel-89 messages in order, so the one that
    // failed is the oldest outstanding one; its length must not be reported
    // for a later message.
    OMResourceGuard guard(getLock());
    if (!m_sentLengths.empty()) {
        m_sentLengths.pop_front();
    }
    // Its inner datagram is lost with the host link: the monitor context
    // hears it now, not at the end of its send time-out.
    close();
}

void CCommunicationChannelProtokollPort::protokollError()
{
    // The host link is lost, and with it the monitor behind the tunnel:
    // closing reports the loss to the monitor context, whose ports are told
    // and whose waiting messages fail; its sender opens the tunnel again.
    OMResourceGuard guard(getLock());
    close();
}

void CCommunicationChannelProtokollPort::protokollReceived()
{
    OMResourceGuard guard(getLock());
    fillRequest();
}

void CCommunicationChannelProtokollPort::protokollSent()
{
    OMResourceGuard guard(getLock());
    if (m_sentLengths.empty()) {
        return;
    }
    const std::int32_t length = m_sentLengths.front();
    m_sentLengths.pop_front();
    // A message that went out after the monitor context gave up on it (its
    // time-out closed the tunnel) has nobody waiting any more.
    if (isSendPending()) {
        sendDone(length);
    }
}

void CCommunicationChannelProtokollPort::doClose()
{
    m_pendingBuffer = nullptr;
    m_requestedLength = 0;
    m_currentMessage.reset();
    onDisconnected();
}

bool CCommunicationChannelProtokollPort::doOpen()
{
    if (!VXK_CHECK(m_tunnelPort != nullptr, kCCommunicationChannelProtokollPortSource, 61)) {
        return false;
    }
    onConnected();
    return true;
}

void CCommunicationChannelProtokollPort::doReceive(std::uint8_t* buffer, std::int32_t length)
{
    if (!VXK_CHECK(buffer != nullptr && length > 0, kCCommunicationChannelProtokollPortSource, 70) ||
        !VXK_CHECK(m_pendingBuffer == nullptr, kCCommunicationChannelProtokollPortSource, 71)) {
        return;
    }
    m_pendingBuffer = buffer;
    m_requestedLength = length;
    fillRequest();
}

void CCommunicationChannelProtokollPort::doSend(const std::uint8_t* buffer, std::int32_t length)
{
    if (!VXK_CHECK(buffer != nullptr && length > 0, kCCommunicationChannelProtokollPortSource, 81) ||
        !VXK_CHECK(m_tunnelPort != nullptr, kCCommunicationChannelProtokollPortSource, 82)) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    m_tunnelPort->createWriter(writer);
    VXK_CHECK(writer->writeRaw(buffer, length) == length, kCCommunicationChannelProtokollPortSource, 87);
    m_sentLengths.push_back(length);
    // Releasing the writer sends the bytes as one channel-89 message.
}

void CCommunicationChannelProtokollPort::fillRequest()
{
    if (m_tunnelPort == nullptr) {
        return;
    }
    if (m_currentMessage.isNull()) {
        m_tunnelPort->receive(m_currentMessage);
    }
    if (m_pendingBuffer == nullptr || m_currentMessage.isNull()) {
        return;
    }
    std::uint8_t* buffer = m_pendingBuffer;
    const std::int32_t requested = m_requestedLength;
    m_pendingBuffer = nullptr;
    m_requestedLength = 0;
    const std::int32_t count = m_currentMessage->readRaw(buffer, requested);
    if (count < requested) {
        traceSpd(TCSI::kWarning, "Monitor tunnel message ended inside a datagram; the rest of it is dropped");
        m_currentMessage.reset();
    } else if (m_currentMessage->isAtEnd()) {
        m_currentMessage.reset();
    }
    receiveDone(count);
}

}  // namespace SPDS
