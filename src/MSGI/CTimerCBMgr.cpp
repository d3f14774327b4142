#include "MSGI/CTimerCBMgr.h"

#include "MSGI/CMsgTimer.h"
#include "MSGI/CMyTimerFactory.h"
#include "MSGI/IMsgReceiverThread.h"
#include "MSGI/MessageDelivery.h"
#include "OSSI/IOSServiceMGR.h"
#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMOSFactory.h"

#include <algorithm>
#include <cstddef>

namespace MSGI {

CTimerCBMgr& CTimerCBMgr::getInstance()
{
    static CTimerCBMgr table;
    return table;
}

CTimerCBMgr::CTimerCBMgr()
{
    buildFreeList();
    // The factory is what makes the tick count these slots; naming it here
    // links it into every program that uses message timers.
    CMyTimerFactory::getInstance();
}

void CTimerCBMgr::initFreeList()
{
    // Nothing left to do: being called made the table, its list and the
    // tick-timer factory.
}

void CTimerCBMgr::buildFreeList()
{
    // The last free slot's next index is `kSlotCount`, the end of the list.
    for (std::uint8_t i = 0; i < kSlotCount; ++i) {
        m_slots[i] = SSlot{};
        m_slots[i].nextFree = static_cast<std::uint8_t>(i + 1);
    }
    m_activeCount = 0;
    m_freeCount = kSlotCount;
    m_freeHead = 0;
}

std::int16_t CTimerCBMgr::start(std::uint32_t ms, CMsgTimer::CMsgTimerReceiver* receiver, bool onBeat)
{
    const std::int16_t slot = startSlot(ms, receiver, onBeat);
    if (slot != kNoSlot) {
        // The framework's tick may rest while no timer runs.
        IOxfTickTimer::wakeRestingFor(receiver->getThreadPart().getDeliveryThread());
    }
    return slot;
}

std::int16_t CTimerCBMgr::startSlot(std::uint32_t ms, CMsgTimer::CMsgTimerReceiver* receiver, bool onBeat)
{
    BTI::CMutexGuard guard(m_mutex);
    std::uint32_t ticks = ms / std::max<std::uint32_t>(m_tickMs, 1);
    if (ticks > kMaxTicks) {
        // Cut to the longest timer rather than to 16 bits, which would make
        // a long timer a short one.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kWarning)) {
            TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kWarning, TCSI::kDefault)
                ->writeText("Message timer of ")
                .writeULong(ms)
                .writeText(" ms is longer than the longest timer, shortened to ")
                .writeULong(kMaxTicks * m_tickMs)
                .writeText(" ms");
        }
        ticks = kMaxTicks;
    }
    // The first expiry counts from the clock: the framework's tick may not
    // have called the ticks that passed while it slept over them.
    if (m_activeCount == 0) {
        m_beat = 0;
    }
    const std::uint64_t behind = IOxfTickTimer::ticksBehind();
    const std::uint64_t period = std::max<std::uint32_t>(ticks, 1);
    const std::uint64_t first = onBeat ? period - (m_beat + behind) % period : period;
    const auto countdown = static_cast<std::uint16_t>(std::min<std::uint64_t>(first + behind, kMaxTicks));
    if (m_freeCount == 0 || receiver == nullptr) {
        // Scripts start timers too, so a full table is an error to report,
        // not a broken contract.
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::MSGI, TCSI::kError)) {
            TCSI::openTraceLine(TCSI::Channel::MSGI, TCSI::kError, TCSI::kDefault)
                ->writeText("All ")
                .writeULong(kSlotCount)
                .writeText(" message timers are in use, timer not started");
        }
        return kNoSlot;
    }
    const std::uint8_t index = m_freeHead;
    if (!m_timerMessages[index]) {
        m_timerMessages[index] = CMsgRef(new CMsgTimer());
    }
    SSlot& slot = m_slots[index];
    m_freeHead = slot.nextFree;
    --m_freeCount;
    slot.receiver = receiver;
    slot.thread = receiver->getThreadPart().getDeliveryThread();
    slot.reload = static_cast<std::uint16_t>(std::max<std::uint32_t>(ticks, 1));
    slot.due = m_beat + countdown;
    m_nextDue = m_activeCount == 0 ? slot.due : std::min(m_nextDue, slot.due);
    slot.startId = ++m_startCounter;
    receiver->m_startId = slot.startId;
    m_active[m_activeCount++] = index;
    return static_cast<std::int16_t>(index);
}

void CTimerCBMgr::stop(std::int16_t slot)
{
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    const auto index = static_cast<std::uint8_t>(slot);
    BTI::CMutexGuard guard(m_mutex);
    const auto end = m_active.begin() + m_activeCount;
    const auto found = std::find(m_active.begin(), end, index);
    // Only a running slot goes back: freeing one twice would put it in the
    // free list twice and hand it to two timers.
    if (found == end) {
        return;
    }
    *found = m_active[m_activeCount - 1];
    --m_activeCount;
    m_slots[index] = SSlot{};
    m_slots[index].nextFree = m_freeHead;
    m_freeHead = index;
    ++m_freeCount;
}

void CTimerCBMgr::setQuiet(std::int16_t slot, bool quiet)
{
    if (slot < 0 || slot >= kSlotCount) {
        return;
    }
    const OMThread* target = nullptr;
    {
        BTI::CMutexGuard guard(m_mutex);
        SSlot& entry = m_slots[static_cast<std::uint8_t>(slot)];
        if (entry.receiver == nullptr || entry.quiet == quiet) {
            return;
        }
        entry.quiet = quiet;
        if (quiet) {
            return;
        }
        // Expiries the sleeping tick has not counted yet lie in the past:
        // the next one to post is the first still ahead on the beat.
        const std::uint64_t behind = IOxfTickTimer::ticksBehind();
        std::uint64_t countdown = entry.due - m_beat;
        while (countdown <= behind && entry.reload > 0) {
            countdown += entry.reload;
        }
        entry.due = m_beat + std::min<std::uint64_t>(countdown, kMaxTicks);
        m_nextDue = std::min(m_nextDue, entry.due);
        target = entry.receiver->getThreadPart().getDeliveryThread();
    }
    IOxfTickTimer::wakeRestingFor(target);
}

void CTimerCBMgr::tick()
{
    if (!isMessageDeliveryStarted()) {
        return;
    }
    BTI::CMutexGuard guard(m_mutex);
    ++m_beat;
    if (m_beat < m_nextDue) {
        return;
    }
    std::uint64_t nextDue = ~std::uint64_t{0};
    for (std::uint8_t i = 0; i < m_activeCount; ++i) {
        SSlot& slot = m_slots[m_active[i]];
        if (slot.due <= m_beat) {
            if (!slot.quiet) {
                post(slot);
            }
            slot.due = m_beat + slot.reload;
        }
        nextDue = std::min(nextDue, slot.due);
    }
    m_nextDue = nextDue;
}

std::uint64_t CTimerCBMgr::ticksUntilDue(const IOxfTickTimer::Filter* filter)
{
    BTI::CMutexGuard guard(m_mutex);
    if (m_activeCount == 0) {
        return IOxfTickTimer::kNothingDue;
    }
    const OMThread* const only = filter != nullptr ? filter->onlyThread() : nullptr;
    const auto counted = [filter, only](const OMThread* thread, std::uint64_t ticks) {
        if (only != nullptr) {
            return thread == only;
        }
        return filter == nullptr || filter->counts(thread, ticks);
    };
    if (!isMessageDeliveryStarted()) {
        return counted(nullptr, 1) ? 1 : IOxfTickTimer::kNothingDue;
    }
    std::uint64_t ticks = IOxfTickTimer::kNothingDue;
    std::uint64_t quietTicks = IOxfTickTimer::kNothingDue;
    bool anyLoud = false;
    for (std::uint8_t i = 0; i < m_activeCount; ++i) {
        const SSlot& slot = m_slots[m_active[i]];
        const std::uint64_t countdown = slot.due > m_beat ? slot.due - m_beat : 1;
        if (slot.quiet) {
            quietTicks = std::min(quietTicks, countdown);
            continue;
        }
        anyLoud = true;
        if (countdown < ticks && counted(slot.thread, countdown)) {
            ticks = countdown;
        }
    }
    if (anyLoud || quietTicks == IOxfTickTimer::kNothingDue) {
        return ticks;
    }
    return counted(nullptr, quietTicks) ? quietTicks : IOxfTickTimer::kNothingDue;
}

void CTimerCBMgr::post(SSlot& slot)
{
    CMsgTimer::CMsgTimerReceiver& receiver = *slot.receiver;
    if (receiver.m_inFlight.exchange(true, std::memory_order_acq_rel)) {
        return;
    }
    // The time the expiry was due, not when it was posted: a tick called
    // late (or by a thread that had been busy) posts it late, and the
    // receiver sees that lateness too.
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    const std::uint64_t late = IOxfTickTimer::lateMicros();
    receiver.m_postTime.store(now > late ? now - late : now, std::memory_order_relaxed);
    receiver.m_postedStartId = slot.startId;
    if (!receiver.postToOwnThread(*m_timerMessages[static_cast<std::size_t>(&slot - m_slots.data())])) {
        // Lost to a full queue: the next expiry tries again.
        receiver.m_inFlight.store(false, std::memory_order_release);
    }
}

void CTimerCBMgr::setTickMs(std::uint16_t tickMs)
{
    BTI::CMutexGuard guard(m_mutex);
    m_tickMs = tickMs;
}

std::uint8_t CTimerCBMgr::getActiveCount()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_activeCount;
}

std::uint8_t CTimerCBMgr::getFreeCount()
{
    BTI::CMutexGuard guard(m_mutex);
    return m_freeCount;
}

}  // namespace MSGI
