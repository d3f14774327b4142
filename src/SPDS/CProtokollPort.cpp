#include "SPDS/CProtokollPort.h"

#include "SPDS/CSpdReader.h"
#include "SPDS/CSpdWriter.h"
#include "SPDS/SpdTrace.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/SpdChannelIds.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace SPDS {

CProtokollPort::CProtokollPort(std::uint8_t channelId, SPDI::IProtokollCB* callback, CSpdSender* sender)
    : IProtokollPort(channelId, callback), m_sender(sender)
{
}

CProtokollPort::~CProtokollPort() = default;

void CProtokollPort::receive(MMU::CRcPtr<BTI::ITypedReader>& reader)
{
    OMResourceGuard guard(m_lock);
    if (m_received.empty()) {
        reader.reset();
        return;
    }
    CSpdReader* message = m_received.front().release();
    m_received.pop_front();
    m_queuedBytes -= message->getBytes().size();
    m_dropped = 0;
    reader.reset(message);
}

void CProtokollPort::createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer)
{
    writer.reset(new CSpdWriter(getId(), getCallback(), m_sender));
}

void CProtokollPort::deliverFragment(bool last, std::string bytes)
{
    {
        OMResourceGuard guard(m_lock);
        if (m_discarding) {
            m_discarding = !last;
            return;
        }
        if (m_assembledSize + bytes.size() > SPDI::kMaxMessageSize) {
            traceSpd(TCSI::kError, "Host link message discarded: longer than the largest accepted on channel ",
                     std::to_string(getId()));
            dropAssembly();
            m_discarding = !last;
            return;
        }
        m_assembledSize += bytes.size();
        m_assembly.push_back(std::move(bytes));
        if (!last) {
            return;
        }
        std::string whole;
        if (m_assembly.size() == 1) {
            whole = std::move(m_assembly.front());
        } else {
            whole.reserve(m_assembledSize);
            for (const std::string& piece : m_assembly) {
                whole.append(piece);
            }
        }
        dropAssembly();
        makeRoomFor(whole.size());
        m_queuedBytes += whole.size();
        m_received.push_back(std::make_unique<CSpdReader>(std::move(whole)));
    }
    // Outside the lock: the tunnel's callback takes its own lock, which it
    // holds when it fetches from this port.
    getCallback()->protokollReceived();
}

void CProtokollPort::connectionLost()
{
    {
        OMResourceGuard guard(m_lock);
        dropAssembly();
        m_discarding = false;
        // What the departed host sent and nobody took yet is not served:
        // its answers would go to the next host (and a burst of them would
        // take the datagrams the next host's answers need).
        m_received.clear();
        m_queuedBytes = 0;
        m_dropped = 0;
    }
    getCallback()->protokollError();
}

void CProtokollPort::dropAssembly()
{
    m_assembly.clear();
    m_assembledSize = 0;
}

void CProtokollPort::makeRoomFor(std::size_t incoming)
{
    constexpr std::uint64_t kReportEvery = 1024;
    while (!m_received.empty() &&
           (m_received.size() >= kMaxQueuedMessages || m_queuedBytes + incoming > kMaxQueuedBytes)) {
        m_queuedBytes -= m_received.front()->getBytes().size();
        m_received.pop_front();
        if (m_dropped++ % kReportEvery == 0) {
            traceSpd(TCSI::kError,
                     "Host link messages dropped, nobody takes them and the queue is full: channel " +
                         std::to_string(getId()) + ", dropped ",
                     std::to_string(m_dropped));
        }
    }
}

bool CProtokollPort::isFull()
{
    OMResourceGuard guard(m_lock);
    return m_received.size() >= kMaxQueuedMessages || m_queuedBytes >= kMaxQueuedBytes / 2U;
}

std::size_t CProtokollPort::getQueuedCount()
{
    OMResourceGuard guard(m_lock);
    return m_received.size();
}

}  // namespace SPDS
