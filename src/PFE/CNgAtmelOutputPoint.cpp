/*
 * Answers a byte-command protocol in place: the first byte of the transfer buffer selects the
 * command and a reply overwrites the buffer. One command selects the page that the page write and
 * page read commands work on, so it must come before them. The plain read path instead builds a
 * status block whose last four bytes hold a running total derived from the counter operand. A
 * mutex guards the page state and the total; client callbacks run after it is released, even when
 * the buffer was null or empty.
 */
#include "PFE/CNgAtmelOutputPoint.h"

#include "IOPI/IStreamerClientCB.h"
#include "PFE/CExpressionNamespace.h"
#include "PFE/CUartOutputPoint.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "BTI/CMutex.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace PFE {

namespace {

constexpr std::uint8_t kAckNgAtmelOutputPoint = 0x06;
constexpr std::uint8_t kSelectPage = 0x40;
constexpr char kVersion[] = "A0100";

void traceRefused(const std::string& pointId, std::uint8_t command, std::size_t length)
{
    TCSI::trace(TCSI::Channel::PFE, TCSI::kError, TCSI::kDefault,
                pointId + ": command " + std::to_string(command) + " in a buffer of " + std::to_string(length) +
                    " bytes refused");
}

}  // namespace

void CNgAtmelOutputPoint::transfer(std::uint8_t* buffer, std::int32_t length, IOPI::IStreamerClientCB* callback)
{
    if (buffer != nullptr && length > 0) {
        std::lock_guard<std::mutex> guard(m_lock);
        execute(buffer, static_cast<std::size_t>(length));
    }
    if (callback != nullptr) {
        callback->onReadDone();
    }
}

bool CNgAtmelOutputPoint::read(std::uint32_t /*address*/, std::uint8_t* buffer, std::int32_t length,
                               IOPI::IStreamerClientCB* callback)
{
    if (buffer != nullptr && length > 0) {
        const std::uint32_t total = nextCounterTotal() + kCounterBase;
        // The total goes out low byte first: a counter of 5 before any wrap gives 10005, sent as
        // 0x15, 0x27, 0, 0.
        const std::uint8_t status[kStatusSize]{0,
                                               0,
                                               0x10,
                                               0x05,
                                               static_cast<std::uint8_t>(total & 0xFFU),
                                               static_cast<std::uint8_t>((total >> 8) & 0xFFU),
                                               static_cast<std::uint8_t>((total >> 16) & 0xFFU),
                                               static_cast<std::uint8_t>(total >> 24)};
        const std::size_t size = static_cast<std::size_t>(length);
        // A longer buffer is zero beyond the block; a shorter one gets only the block's first
        // bytes.
        std::memset(buffer, 0, size);
        std::memcpy(buffer, status, std::min<std::size_t>(size, kStatusSize));
    }
    if (callback != nullptr) {
        callback->onReadDone();
    }
    return true;
}

void CNgAtmelOutputPoint::write(std::uint32_t /*address*/, const std::uint8_t* /*data*/, std::int32_t /*length*/,
                                IOPI::IStreamerClientCB* /*callback*/)
{
}

void CNgAtmelOutputPoint::resolve()
{
    CIicDeviceOutputPoint::resolve();
    takeOperand("BobbinCaseCover");
    takeOperand("HookSwingPosition");
    m_counter = takeOperand("LtoAbCounter");
    takeOperand("LtoCSignal");
}

void CNgAtmelOutputPoint::execute(std::uint8_t* buffer, std::size_t length)
{
    std::vector<std::uint8_t> reply;
    bool refused = false;
    switch (buffer[0]) {
    case kSelectPage:
        if (length >= 3) {
            // Low byte first: 0x10, 0x02 selects address 0x0210.
            m_pageAddress = static_cast<std::uint16_t>(buffer[1] + 256U * buffer[2]);
            // A page starts zero-filled on its first selection. The pointer stays valid because a
            // std::map does not move its elements when others are inserted.
            m_page = &m_pages[m_pageAddress];
            m_readIndex = 0;
            reply = {kAckNgAtmelOutputPoint};
        } else {
            refused = true;
        }
        break;
    case 'e':
    case 'm':
        reply = {kAckNgAtmelOutputPoint};
        break;
    case 'A':
        reply.assign(kVersion, kVersion + 5);
        break;
    case 'L':
    case 'w':
        break;
    case 'M': {
        const std::size_t count = length >= 2 ? buffer[1] : 0;
        // Five bytes are the size of the reply, which can be longer than the data of a short
        // write.
        if (m_page == nullptr || length < 5 || count > kPageSize || length < 2 + count) {
            refused = true;
            break;
        }
        std::memcpy(m_page->data(), buffer + 2, count);
        // The reply gives the count, start and end: 16 bytes at 0x0100 answer 0x10, 0x00, 0x01,
        // 0x10, 0x01.
        const auto end = static_cast<std::uint16_t>(m_pageAddress + count);
        reply = {static_cast<std::uint8_t>(count), static_cast<std::uint8_t>(m_pageAddress & 0xFFU),
                 static_cast<std::uint8_t>(m_pageAddress >> 8), static_cast<std::uint8_t>(end & 0xFFU),
                 static_cast<std::uint8_t>(end >> 8)};
        break;
    }
    case 'R':
        // A selection allows 32 reads of two bytes; a further one is refused until a page is
        // selected again.
        if (m_page == nullptr || m_readIndex + 2U > kPageSize) {
            refused = true;
            break;
        }
        reply = {(*m_page)[m_readIndex], (*m_page)[m_readIndex + 1U]};
        break;
    case 'S':
        reply = {'S', static_cast<std::uint8_t>(kPageSize)};
        break;
    // An unknown command is neither answered nor traced.
    default:
        break;
    }
    if (refused || reply.size() > length) {
        traceRefused(getPoint().PointId, buffer[0], length);
        return;
    }
    // Advanced only once the reply is known to fit, so a read refused for a short buffer skips no
    // data.
    if (buffer[0] == 'R') {
        m_readIndex = static_cast<std::uint16_t>(m_readIndex + 2U);
    }
    if (!reply.empty()) {
        std::memcpy(buffer, reply.data(), reply.size());
    }
}

std::uint32_t CNgAtmelOutputPoint::nextCounterTotal()
{
    double value = 0.0;
    if (m_counter != nullptr) {
        CExpressionNamespace* network = getNamespace();
        if (network != nullptr) {
            // Released before the point's own lock is taken, so this method never holds both.
            BTI::CMutexGuard guard(network->getNetworkLock());
            value = m_counter->getValue();
        } else {
            value = m_counter->getValue();
        }
    }
    const std::int32_t counter = CUartOutputPoint::toInt32(value);
    std::lock_guard<std::mutex> guard(m_lock);
    std::int64_t total = 0;
    // A counter below the last one counts as a wrap, and that call reports the offset alone.
    // Counters of 250, 3 and 3 give totals of 250, 255 and 258.
    if (counter >= m_lastCounter) {
        m_lastCounter = counter;
        total = counter + m_wrapOffset;
    } else {
        m_wrapOffset += kCounterWrap;
        total = m_wrapOffset;
        m_lastCounter = 0;
    }
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(total));
}

}  // namespace PFE
