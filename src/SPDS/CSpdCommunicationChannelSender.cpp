/*
 * Takes messages from client threads and writes them to the byte channel fragment by fragment.
 * `send` puts a datagram into a hand-over list and raises an event; the states then move that list
 * into the queue, make its head current, send its fragments and answer its callback with sent or
 * failed. The hand-over list and its notice flag are guarded by a lock, while the current
 * datagram, the queue and the deadline are used without it and so must stay on the sender's
 * thread.
 */
#include "SPDS/CSpdCommunicationChannelSender.h"

#include "SPDS/CSpdCommunicationChannelContext.h"
#include "SPDS/CSpdDatagramm.h"
#include "SPDS/SpdTrace.h"
#include "SPDS/SPDEvents.h"
#include "SPDI/IProtokollCB.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"
#include "oxf/OMClock.h"

#include <utility>

namespace SPDS {

namespace {
constexpr const char* kCSpdCommunicationChannelSenderSource = "CSpdCommunicationChannelSender";
constexpr std::uint64_t kMicrosPerMilli = 1000;
}  // namespace

// Members are initialised in declaration order and each state is given its parent by reference, so
// a parent must be declared ahead of its sub-states.
CSpdCommunicationChannelSender::CSpdCommunicationChannelSender(OMThread* thread)
    : OMReactive(thread),
      m_started(*this, getRootState()),
      m_disconnected(*this, m_started),
      m_connected(*this, m_started),
      m_sending(*this, m_started),
      m_sendingData(*this, m_sending),
      m_disconnecting(*this, m_sending)
{
    getRootState().setDefault(m_started);
    m_started.setDefault(m_disconnected);
    m_sending.setDefault(m_sendingData);
}

CSpdCommunicationChannelSender::~CSpdCommunicationChannelSender()
{
    // The current and the queued datagrams go back to the pool with their owners.
}

std::int32_t CSpdCommunicationChannelSender::send(std::int32_t channelId, std::string payload,
                                                  SPDI::IProtokollCB* callback)
{
    if (!CSpdDatagramm::checkFreeBlock(channelId)) {
        return 0;
    }
    auto datagram = std::make_unique<CSpdDatagramm>(channelId, std::move(payload), callback);
    {
        OMResourceGuard guard(m_handOverLock);
        m_handedOver.push_back(std::move(datagram));
        // A notice already under way covers this message too, since its handler empties the whole
        // list.
        if (m_handOverNoticed) {
            return 1;
        }
        m_handOverNoticed = true;
    }
    // A notice the thread refuses (its queue full, the behaviour not started
    // or ended) leaves the messages in the list: the next `send` notices
    // again, and the sender also looks into the list before it goes idle.
    if (!gen(new evSPDSend())) {
        OMResourceGuard guard(m_handOverLock);
        m_handOverNoticed = false;
    }
    return 1;
}

void CSpdCommunicationChannelSender::takeHandedOver()
{
    OMResourceGuard guard(m_handOverLock);
    // Cleared under the same lock as the emptying, so a message handed over afterwards raises a
    // new notice instead of being left waiting.
    m_handOverNoticed = false;
    while (!m_handedOver.empty()) {
        m_queue.push_back(std::move(m_handedOver.front()));
        m_handedOver.pop_front();
    }
}

void CSpdCommunicationChannelSender::failHandedOver()
{
    // The list is swapped out so that the callbacks run without the lock; one that calls `send`
    // again fills the now empty member list and does not prolong this loop.
    std::deque<std::unique_ptr<CSpdDatagramm>> failed;
    {
        OMResourceGuard guard(m_handOverLock);
        m_handOverNoticed = false;
        failed.swap(m_handedOver);
    }
    while (!failed.empty()) {
        failDatagram(failed.front().release());
        failed.pop_front();
    }
}

void CSpdCommunicationChannelSender::openChannel()
{
    if (VXK_CHECK(m_context != nullptr, kCSpdCommunicationChannelSenderSource, 201)) {
        m_context->open();
    }
}

void CSpdCommunicationChannelSender::closeChannel()
{
    // The channel may have closed itself (the host left) just before the
    // time-out was taken; its loss report is then already on its way.
    if (VXK_CHECK(m_context != nullptr, kCSpdCommunicationChannelSenderSource, 209)) {
        m_context->close();
    }
}

bool CSpdCommunicationChannelSender::startSending()
{
    takeHandedOver();
    // A datagram that is already current stays as it is, so its fragments do not start over.
    if (m_current == nullptr && !m_queue.empty()) {
        m_current = std::move(m_queue.front());
        m_queue.pop_front();
        m_current->buildFirstFragment();
    }
    return m_current != nullptr;
}

void CSpdCommunicationChannelSender::sendFragment()
{
    if (!VXK_CHECK(m_current != nullptr && m_context != nullptr, kCSpdCommunicationChannelSenderSource, 231)) {
        return;
    }
    const std::string& fragment = m_current->getFragment();
    m_context->send(reinterpret_cast<const std::uint8_t*>(fragment.data()), static_cast<std::int32_t>(fragment.size()));
}

bool CSpdCommunicationChannelSender::buildNextFragment()
{
    return m_current != nullptr && m_current->buildNextFragment();
}

bool CSpdCommunicationChannelSender::completeAndTakeNext()
{
    // The release also empties m_current; otherwise startSending would keep the finished datagram
    // instead of taking the next one.
    completeDatagram(m_current.release());
    // Also what was handed over but not noticed (a refused notice).
    return startSending();
}

// Messages still in the hand-over list are not touched here; they wait for their own notice.
void CSpdCommunicationChannelSender::failAll()
{
    if (m_current != nullptr) {
        failDatagram(m_current.release());
    }
    while (!m_queue.empty()) {
        std::unique_ptr<CSpdDatagramm> datagram = std::move(m_queue.front());
        m_queue.pop_front();
        failDatagram(datagram.release());
    }
}

void CSpdCommunicationChannelSender::failDatagram(CSpdDatagramm* datagram)
{
    // Owned before the check, so the datagram is freed on return, after its callback has been
    // told.
    const std::unique_ptr<CSpdDatagramm> owned(datagram);
    if (VXK_CHECK(owned != nullptr && owned->getCallback() != nullptr, kCSpdCommunicationChannelSenderSource, 270)) {
        owned->getCallback()->protokollConnectionFailed();
    }
}

void CSpdCommunicationChannelSender::completeDatagram(CSpdDatagramm* datagram)
{
    const std::unique_ptr<CSpdDatagramm> owned(datagram);
    if (VXK_CHECK(owned != nullptr && owned->getCallback() != nullptr, kCSpdCommunicationChannelSenderSource, 280)) {
        owned->getCallback()->protokollSent();
    }
}

void CSpdCommunicationChannelSender::armSendTimeout()
{
    // If a fragment at 0 s arms the time-out and the next goes out at 4 s, only the deadline
    // moves, from 10 s to 14 s.
    m_sendDeadlineMicros = OMClock::nowMicros() + std::uint64_t{kSendTimeoutMs} * kMicrosPerMilli;
    if (m_sendTimeout == OMNoTimeout) {
        m_sendTimeout = scheduleTimeout(kSendTimeoutMs, &m_started);
    }
}

bool CSpdCommunicationChannelSender::sendTimeoutPassed()
{
    // This time-out has expired, so its handle is dropped; armSendTimeout would otherwise take it
    // for one still armed.
    m_sendTimeout = OMNoTimeout;
    const std::uint64_t now = OMClock::nowMicros();
    if (now >= m_sendDeadlineMicros) {
        return true;
    }
    // Rounded up so that the new time-out does not fall short of the deadline: 1500 microseconds
    // left give (1500 + 999) / 1000 = 2 ms.
    const std::uint64_t restMs = (m_sendDeadlineMicros - now + kMicrosPerMilli - 1) / kMicrosPerMilli;
    m_sendTimeout = scheduleTimeout(static_cast<std::uint32_t>(restMs), &m_started);
    return false;
}

}  // namespace SPDS
