/*
 * Plays the device at the far end of a serial line. A read parks its buffer as the one pending
 * read, and bytes from the device collect in an inbox until they can fill it; a write is recorded
 * and may in turn produce bytes for that inbox. All state sits behind one recursive mutex, which
 * stays held while the callback and the responder run, so both may call back into the point on the
 * same thread.
 */
#include "CTestUartPoint.h"

#include "IOPI/IUartDeviceCB.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace cmdtest {

CTestUartPoint::CTestUartPoint() : m_reader(*this), m_writer(*this)
{
}

// Drops only the receiving side: the claim, the callback and the recorded writes survive a close.
bool CTestUartPoint::close()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_pendingBuffer = nullptr;
    m_pendingLength = 0;
    m_inbox.clear();
    return true;
}

bool CTestUartPoint::claim()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (m_claimed) {
        return false;
    }
    m_claimed = true;
    return true;
}

bool CTestUartPoint::registerCB(IOPI::IUartDeviceCB* callback)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_callback = callback;
    return true;
}

bool CTestUartPoint::configure(const IOPI::UartSettings& settings)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_baudRate = settings.baudRate;
    // Counted, and the baud rate kept, even when the answer is set to false, so a test can see
    // refused attempts too.
    ++m_configureCount;
    return m_configureResult;
}

bool CTestUartPoint::release()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_claimed = false;
    return true;
}

void CTestUartPoint::deviceSends(const std::string& bytes)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_inbox += bytes;
    // At most one read completes per call and surplus bytes wait for the next. With a read of 4
    // pending, 3 bytes complete nothing; 2 more fill it and leave 1 in the inbox.
    if (serveRead()) {
        notifyReceived();
    }
}

std::string CTestUartPoint::takeWritten()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return std::exchange(m_written, {});
}

void CTestUartPoint::setLoopBack(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_loopBack = on;
}

void CTestUartPoint::setResponder(Responder responder)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void CTestUartPoint::setAnswerWrites(bool on)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_answerWrites = on;
}

void CTestUartPoint::setConfigureResult(bool result)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_configureResult = result;
}

bool CTestUartPoint::isClaimed()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_claimed;
}

std::int32_t CTestUartPoint::getBaudRate()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_baudRate;
}

int CTestUartPoint::getConfigureCount()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_configureCount;
}

bool CTestUartPoint::hasCallback()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_callback != nullptr;
}

std::int32_t CTestUartPoint::CReader::read(std::uint8_t* buffer, std::int32_t length)
{
    std::lock_guard<std::recursive_mutex> lock(m_point.m_mutex);
    // Parked before trying, so immediate and late completion share one path. The buffer must stay
    // valid until it is filled or the point is closed; a new read replaces one still pending.
    m_point.m_pendingBuffer = buffer;
    m_point.m_pendingLength = length;
    if (!m_point.serveRead()) {
        return -1;
    }
    m_point.notifyReceived();
    return length;
}

std::int32_t CTestUartPoint::CWriter::write(const std::uint8_t* buffer, std::int32_t length)
{
    std::lock_guard<std::recursive_mutex> lock(m_point.m_mutex);
    // A negative length counts as no bytes; cast directly, it would become a huge size.
    const std::string bytes(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(std::max(length, 0)));
    m_point.m_written += bytes;
    // The sent report comes before any loop-back or answer, so the callback hears dataSent before
    // the dataReceived this write causes.
    if (m_point.m_answerWrites) {
        m_point.notifySent();
    }
    if (m_point.m_loopBack) {
        m_point.deviceSends(bytes);
    }
    if (m_point.m_responder) {
        const std::string answer = m_point.m_responder(bytes);
        if (!answer.empty()) {
            m_point.deviceSends(answer);
        }
    }
    return length;
}

bool CTestUartPoint::serveRead()
{
    // A null buffer means that no read is pending. A length of 0 with a real buffer is served at
    // once, even from an empty inbox.
    if (m_pendingBuffer == nullptr || m_inbox.size() < static_cast<std::size_t>(m_pendingLength)) {
        return false;
    }
    std::memcpy(m_pendingBuffer, m_inbox.data(), static_cast<std::size_t>(m_pendingLength));
    m_inbox.erase(0, static_cast<std::size_t>(m_pendingLength));
    // Cleared before the caller notifies, so a read started inside dataReceived is not wiped out.
    m_pendingBuffer = nullptr;
    m_pendingLength = 0;
    return true;
}

void CTestUartPoint::notifyReceived()
{
    if (m_callback != nullptr) {
        m_callback->dataReceived();
    }
}

IOPI::IUartDevice::Peer CTestUartPoint::getPeer()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_peer;
}

void CTestUartPoint::setPeer(Peer peer)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (peer == m_peer) {
        return;
    }
    // Stored before the report, so getPeer called from peerChanged already gives the new value.
    m_peer = peer;
    if (m_callback != nullptr) {
        m_callback->peerChanged();
    }
}

void CTestUartPoint::notifySent()
{
    if (m_callback != nullptr) {
        m_callback->dataSent();
    }
}

}  // namespace cmdtest
