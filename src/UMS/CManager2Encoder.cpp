/*
 * Keeps the bounds of a shaft window, tests positions against them and passes window changes to
 * the registered receivers. init takes the encoder size from the manager and derives the length,
 * on which the position test relies. Edge handling is left to derived classes, which call
 * notifyReceivers with the new state.
 */
#include "UMS/CManager2Encoder.h"

#include "UMS/CWindowCB.h"
#include "UMS/CWindowEncoderManager.h"
#include "IOPI/IDigitalOutput.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>
#include <string>

namespace UMS {

void CManager2Encoder::init(CWindowEncoderManager* manager, const std::string& name)
{
    m_manager = manager;
    m_name = name;
    // Manager and name must be set by now: the length needs the manager's encoder size, and the
    // Error line needs the name.
    computeLength();
}

CMinTimeCB* CManager2Encoder::getMinTimeCallback() const
{
    return m_manager != nullptr ? m_manager->getMinTimeCallback() : nullptr;
}

std::uint32_t CManager2Encoder::getEncoderSize() const
{
    return m_manager != nullptr ? m_manager->getEncoderSize() : kDefaultEncoderSize;
}

bool CManager2Encoder::computeLength()
{
    const std::uint32_t size = getEncoderSize();
    if (m_start >= size || m_stop >= size) {
        // The bounds come from the configuration: an Error line, and the
        // window never holds the shaft.
        TCSI::trace(TCSI::Channel::UMS, TCSI::kError, TCSI::kDefault,
                    "Window " + m_name + ": Start " + std::to_string(m_start) + " or Stop " + std::to_string(m_stop) +
                        " is not below the encoder size " + std::to_string(size));
        // A valid window has at least length 1, so 0 marks a rejected one for contains().
        m_length = 0;
        return false;
    }
    // Both ends count. With size 144, Start 140 and Stop 3 give 3 + 144 - 140 + 1 = 8 positions:
    // 140 to 143 and 0 to 3.
    m_length = m_stop >= m_start ? m_stop - m_start + 1 : m_stop + size - m_start + 1;
    return true;
}

bool CManager2Encoder::contains(std::uint32_t position) const
{
    if (m_length == 0) {
        return false;
    }
    if (m_start < m_stop) {
        return m_start <= position && position <= m_stop;
    }
    // Needs its own case, because the wrapped test below would accept every position when both
    // bounds are equal.
    if (m_start == m_stop) {
        return position == m_start;
    }
    return position >= m_start || position <= m_stop;
}

std::uint32_t CManager2Encoder::enteredPosition(std::uint32_t position, bool positive, std::uint32_t encoderSize)
{
    if (positive) {
        return position;
    }
    return position == 0 ? encoderSize - 1 : position - 1;
}

std::uint32_t CManager2Encoder::timeOrSpeed(std::uint32_t length, std::uint32_t encoderSize, std::uint32_t value)
{
    const std::uint64_t divisor = static_cast<std::uint64_t>(encoderSize) * value;
    if (divisor == 0) {
        return kUnlimitedTimeUs;
    }
    // The division truncates before the factor 10, so results are multiples of 10. Length 8, size
    // 144 and value 100 give 48000000 / 14400 = 3333, hence 33330.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(length) * 6000000U / divisor * 10U);
}

void CManager2Encoder::addReceiver(CWindowCB* receiver, bool /*notifyNow*/)
{
    // Duplicates are not filtered: a receiver added twice is told twice, and removeReceiver takes
    // out one entry per call.
    m_receivers.push_back(receiver);
}

bool CManager2Encoder::removeReceiver(CWindowCB* receiver)
{
    const auto found = std::find(m_receivers.begin(), m_receivers.end(), receiver);
    if (found == m_receivers.end()) {
        return false;
    }
    m_receivers.erase(found);
    return true;
}

void CManager2Encoder::notifyReceivers(bool inWindow, std::int32_t direction)
{
    if (m_probe != nullptr) {
        m_probe->write(inWindow ? 1 : 0);
    }
    // A receiver may leave while it is told.
    const std::vector<CWindowCB*> receivers = m_receivers;
    // A receiver removed during this round is still called from the copy, so it has to stay alive
    // until the round ends.
    for (CWindowCB* receiver : receivers) {
        receiver->onWindowReached(m_name, inWindow, direction, m_windowTimeUs, m_clientData);
    }
}

std::uint32_t CManager2Encoder::windowTimeAtSpeed(std::int32_t /*rpm*/) const
{
    return 0;
}

}  // namespace UMS
