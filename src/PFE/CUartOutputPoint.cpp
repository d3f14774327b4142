#include "PFE/CUartOutputPoint.h"

#include "IOPI/CExceptionHandlerRegistry.h"
#include "IOPI/IUartDeviceCB.h"
#include "PFE/CExpressionNamespace.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/CMutex.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace PFE {

// -- reader -----------------------------------------------------------------

std::int32_t CUartOutputPoint::CStreamReader::read(std::uint8_t* buffer, std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (length < 0 || (buffer == nullptr && length > 0)) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "UART read refused: " + std::to_string(length) + " bytes");
        return 0;
    }
    const std::int32_t copied = std::min(length, m_fillIndex - m_readIndex);
    if (copied > 0) {
        std::memcpy(buffer, m_buffer.data() + m_readIndex, static_cast<std::size_t>(copied));
        m_readIndex += copied;
    }
    std::int32_t answer = length;
    if (copied == length) {
        m_pending = false;
        if (IOPI::IUartDeviceCB* callback = m_owner.m_callback) {
            callback->dataReceived();
        }
    } else {
        m_pendingBuffer = buffer;
        m_delivered = copied;
        m_requested = length;
        m_pending = true;
        answer = -1;
    }
    rewindWhenEmpty();
    return answer;
}

void CUartOutputPoint::CStreamReader::deliver(const std::uint8_t* bytes, std::int32_t count)
{
    OMResourceGuard guard(m_lock);
    if (count <= 0 || bytes == nullptr) {
        return;
    }
    if (m_fillIndex + count > kBufferSize && m_readIndex > 0) {
        // Unread bytes move to the front to make room.
        std::memmove(m_buffer.data(), m_buffer.data() + m_readIndex,
                     static_cast<std::size_t>(m_fillIndex - m_readIndex));
        m_fillIndex -= m_readIndex;
        m_readIndex = 0;
    }
    const std::int32_t room = kBufferSize - m_fillIndex;
    const std::int32_t kept = std::min(count, room);
    std::memcpy(m_buffer.data() + m_fillIndex, bytes, static_cast<std::size_t>(kept));
    m_fillIndex += kept;
    if (kept < count) {
        if (!m_overflowReported) {
            m_overflowReported = true;
            m_owner.reportOverflow(true, count - kept);
        }
    }
    if (m_pending && count == m_requested) {
        moveIntoPending();
    } else {
        m_pending = false;
        m_pendingBuffer = nullptr;
    }
}

void CUartOutputPoint::CStreamReader::reset()
{
    OMResourceGuard guard(m_lock);
    m_readIndex = 0;
    m_fillIndex = 0;
    m_delivered = 0;
    m_requested = 0;
    m_pending = false;
    m_pendingBuffer = nullptr;
    m_overflowReported = false;
}

void CUartOutputPoint::CStreamReader::forgetPendingRead()
{
    OMResourceGuard guard(m_lock);
    m_delivered = 0;
    m_requested = 0;
    m_pending = false;
    m_pendingBuffer = nullptr;
}

std::int32_t CUartOutputPoint::CStreamReader::getAvailable()
{
    OMResourceGuard guard(m_lock);
    return m_fillIndex - m_readIndex;
}

void CUartOutputPoint::CStreamReader::moveIntoPending()
{
    const std::int32_t moved = std::min(m_requested - m_delivered, m_fillIndex - m_readIndex);
    std::memcpy(m_pendingBuffer + m_delivered, m_buffer.data() + m_readIndex, static_cast<std::size_t>(moved));
    m_readIndex += moved;
    m_delivered += moved;
    if (m_delivered == m_requested) {
        m_pending = false;
        m_pendingBuffer = nullptr;
        m_delivered = 0;
        if (IOPI::IUartDeviceCB* callback = m_owner.m_callback) {
            callback->dataReceived();
        }
    }
    rewindWhenEmpty();
}

void CUartOutputPoint::CStreamReader::rewindWhenEmpty()
{
    if (m_readIndex == m_fillIndex) {
        m_readIndex = 0;
        m_fillIndex = 0;
        m_overflowReported = false;
    }
}

// -- writer -----------------------------------------------------------------

std::int32_t CUartOutputPoint::CStreamWriter::write(const std::uint8_t* buffer, std::int32_t length)
{
    OMResourceGuard guard(m_lock);
    if (length < 0 || (buffer == nullptr && length > 0)) {
        TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                    "UART write refused: " + std::to_string(length) + " bytes");
        return 0;
    }
    const std::int32_t kept = std::min(length, kBufferSize - m_fillIndex);
    if (kept > 0) {
        std::memcpy(m_buffer.data() + m_fillIndex, buffer, static_cast<std::size_t>(kept));
        m_fillIndex += kept;
    }
    if (kept < length && !m_overflowReported) {
        m_overflowReported = true;
        m_owner.reportOverflow(false, length - kept);
    }
    if (IOPI::IUartDeviceCB* callback = m_owner.m_callback) {
        callback->dataSent();
    }
    m_owner.onWritten(length);
    return length;
}

std::int32_t CUartOutputPoint::CStreamWriter::take(std::uint8_t* bytes, std::int32_t count)
{
    OMResourceGuard guard(m_lock);
    const std::int32_t taken = std::clamp(count, 0, m_fillIndex - m_deviceIndex);
    if (taken > 0) {
        std::memcpy(bytes, m_buffer.data() + m_deviceIndex, static_cast<std::size_t>(taken));
        m_deviceIndex += taken;
    }
    if (m_deviceIndex == m_fillIndex) {
        // Everything was taken: the whole buffer is free again.
        m_deviceIndex = 0;
        m_fillIndex = 0;
        m_overflowReported = false;
    }
    return taken;
}

void CUartOutputPoint::CStreamWriter::reset()
{
    OMResourceGuard guard(m_lock);
    m_fillIndex = 0;
    m_deviceIndex = 0;
    m_overflowReported = false;
}

// -- point ------------------------------------------------------------------

CUartOutputPoint::CUartOutputPoint() = default;

CUartOutputPoint::~CUartOutputPoint() = default;

bool CUartOutputPoint::close()
{
    m_reader.reset();
    m_writer.reset();
    return true;
}

bool CUartOutputPoint::claim()
{
    return !m_claimed.exchange(true);
}

bool CUartOutputPoint::registerCB(IOPI::IUartDeviceCB* callback)
{
    OMResourceGuard writerGuard(m_writer.getLock());
    OMResourceGuard readerGuard(m_reader.getLock());
    m_callback = callback;
    return true;
}

bool CUartOutputPoint::release()
{
    m_claimed = false;
    return true;
}

void CUartOutputPoint::registerIOPoints()
{
    m_point.registerPoint(this);
    CExpression::registerIOPoints();
}

void CUartOutputPoint::resolve()
{
    m_point.loadFromExpression(*this);
}

void CUartOutputPoint::onWritten(std::int32_t /*count*/)
{
}

std::vector<std::uint8_t> CUartOutputPoint::takeBlock()
{
    OMResourceGuard guard(m_writer.getLock());
    std::vector<std::uint8_t> block(kBufferSize);
    block.resize(static_cast<std::size_t>(m_writer.take(block.data(), kBufferSize)));
    return block;
}

void CUartOutputPoint::deliverReply(const std::vector<std::uint8_t>& reply)
{
    m_reader.deliver(reply.data(), static_cast<std::int32_t>(reply.size()));
}

std::int32_t CUartOutputPoint::toInt32(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT32_MAX;
    }
    if (value <= -2147483648.0) {
        return INT32_MIN;
    }
    return static_cast<std::int32_t>(value);
}

double CUartOutputPoint::readValue(CExpression* expression)
{
    if (expression == nullptr) {
        return 0.0;
    }
    CExpressionNamespace* network = getNamespace();
    if (network == nullptr) {
        return expression->getValue();
    }
    BTI::CMutexGuard guard(network->getNetworkLock());
    return expression->getValue();
}

void CUartOutputPoint::reportOverflow(bool receiveSide, std::int32_t dropped)
{
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                getPoint().PointId + (receiveSide ? ": UART receive" : ": UART transmit") + " buffer full, " +
                    std::to_string(dropped) + " bytes dropped");
    if (receiveSide) {
        IOPI::CExceptionHandlerRegistry::notifySerialBufferOverflow();
    }
}

}  // namespace PFE
