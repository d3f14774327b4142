/*
 * Carries crossings from the producer to the drive's thread through a ring under a lock. keep
 * appends and handOver takes them out one by one, with the lock released while an edge is told.
 * m_wakePosted ties both sides together: takeOldest clears it only when it finds the ring empty,
 * under the same lock, so a crossing kept around that moment is either still taken or posts a new
 * wake-up.
 */
#include "UMS/CEncoderCrossings.h"

#include "UMS/CEncoder2Window.h"
#include "UMS/CWindowEncoderManager.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <string>

namespace UMS {

namespace {

constexpr const char* kCEncoderCrossingsSource = "CEncoder2Window";

}  // namespace

CEncoderCrossings::CEncoderCrossings(CWindowEncoderManager& manager, OMThread* thread)
    : OMReactive(thread),
      m_manager(manager),
      m_wake(std::make_unique<evUMSEncoder>(-1, true)),
      m_watching(getRootState())
{
    VXK_CHECK(thread == nullptr || thread != OMThread::getMainThread(), kCEncoderCrossingsSource, 37);
    getRootState().setDefault(m_watching);
    startBehavior();
}

CEncoderCrossings::~CEncoderCrossings()
{
    // The pre-built wake-up may still wait in the queue: nothing is taken
    // after this.
    stopDispatching();
}

void CEncoderCrossings::keep(std::uint32_t index, bool positive)
{
    bool wake = false;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        // A full ring refuses the new crossing and keeps the old ones. Only kept crossings are
        // numbered: after 10 kept and 3 dropped, the next one kept is number 11 with afterGap set.
        if (m_count == kCapacity) {
            ++m_dropped;
            m_gap = true;
        } else {
            // The slot wraps around: with m_first 2047 and m_count 3 it is 2050 % 2048 = 2.
            m_ring[(m_first + m_count) % kCapacity] = SCrossing{index, positive, m_gap, ++m_keptTotal};
            m_gap = false;
            ++m_count;
        }
        wake = !m_wakePosted;
        m_wakePosted = true;
    }
    // The event is posted after the lock is released, which keeps m_lock a leaf lock.
    if (wake && !gen(m_wake.get())) {
        // The thread takes no event (it stops): the next crossing tries again.
        std::lock_guard<std::mutex> guard(m_lock);
        m_wakePosted = false;
    }
}

bool CEncoderCrossings::takeOldest(SCrossing& crossing, std::uint64_t& dropped)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_count == 0) {
        m_wakePosted = false;
        dropped = m_dropped;
        m_dropped = 0;
        return false;
    }
    crossing = m_ring[m_first];
    m_first = (m_first + 1) % kCapacity;
    --m_count;
    return true;
}

void CEncoderCrossings::handOver()
{
    if (m_handingOver) {
        return;
    }
    m_handingOver = true;
    SCrossing crossing;
    std::uint64_t dropped = 0;
    while (takeOldest(crossing, dropped)) {
        if (crossing.afterGap) {
            m_manager.forgetWindowStates();
        }
        m_handedNumber = crossing.number;
        // A crossing whose index has no edge is discarded.
        if (CEncoder2Window* edge = m_manager.getEdge(crossing.index)) {
            edge->crossed(crossing.positive);
        }
    }
    m_handedNumber = 0;
    m_handingOver = false;
    if (dropped != 0) {
        TCSI::trace(TCSI::Channel::UMS, TCSI::kWarning, TCSI::kDefault,
                    "Edge crossings dropped: " + std::to_string(dropped) + ", the drive's thread was " +
                        std::to_string(kCapacity) + " crossings behind");
    }
}

std::uint64_t CEncoderCrossings::getKeptTotal()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_keptTotal;
}

std::size_t CEncoderCrossings::getKeptCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_count;
}

}  // namespace UMS
