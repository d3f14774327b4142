/*
 * Runs a receiver's timer through a slot of the shared timer manager and filters the expiry
 * messages that come back. The slot number is the state: `kNoSlot` means idle, and a receiver
 * holds at most one slot. The start variants differ only in the flags they pass on.
 */
#include "MSGI/CMsgTimer.h"

#include "MSGI/CTimerCBMgr.h"
#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

// One message for each slot of the timer table.
MMU_DEFINE_POOLED_CLASS(MSGI::CMsgTimer, "CMsgTimer", MSGI::CTimerCBMgr::kSlotCount);

namespace MSGI {

void CMsgTimer::describe(SERI::ISerContext& /*context*/)
{
    ::assertionFailed("CMsgTimer", 61);
}

IMsgChannel* CMsgTimer::getChannel() const
{
    ::assertionFailed("CMsgTimer", 67);
    return nullptr;
}

CMsgTimer::CMsgTimerReceiver::CMsgTimerReceiver() : IMsgReceiver(nullptr)
{
}

CMsgTimer::CMsgTimerReceiver::~CMsgTimerReceiver()
{
    stopTimer();
}

bool CMsgTimer::CMsgTimerReceiver::startTimerOnce(std::uint32_t ms)
{
    return startTimer(ms, true, false);
}

bool CMsgTimer::CMsgTimerReceiver::startTimerPeriodic(std::uint32_t ms)
{
    return startTimer(ms, false, false);
}

bool CMsgTimer::CMsgTimerReceiver::startTimerOnBeat(std::uint32_t ms)
{
    return startTimer(ms, false, true);
}

bool CMsgTimer::CMsgTimerReceiver::startTimer(std::uint32_t ms, bool once, bool onBeat)
{
    // A running timer must be stopped before it is started again.
    if (!VXK_CHECK(m_slot == kNoSlot, "CMsgTimer", 92)) {
        return false;
    }
    m_once = once;
    m_quiet = false;
    m_slot = CTimerCBMgr::getInstance().start(ms, this, onBeat);
    // After a failed start the receiver is idle again and a later start may be tried.
    if (m_slot == kNoSlot) {
        m_once = false;
        return false;
    }
    return true;
}

void CMsgTimer::CMsgTimerReceiver::stopTimer()
{
    if (m_slot == kNoSlot) {
        return;
    }
    m_once = false;
    m_quiet = false;
    CTimerCBMgr::getInstance().stop(m_slot);
    m_slot = kNoSlot;
}

void CMsgTimer::CMsgTimerReceiver::setTimerQuiet(bool quiet)
{
    // Quiet applies only to a running repeating timer, and the manager is called only on a change.
    if (m_slot == kNoSlot || m_once || m_quiet == quiet) {
        return;
    }
    m_quiet = quiet;
    CTimerCBMgr::getInstance().setQuiet(m_slot, quiet);
}

std::int32_t CMsgTimer::CMsgTimerReceiver::getTimeSincePost() const
{
    std::uint64_t now = 0;
    OSSI::getTimeStamp(now);
    return OSSI::getElapsedMicros(m_postTime.load(std::memory_order_relaxed), now);
}

void CMsgTimer::CMsgTimerReceiver::receive(const IMessage& message)
{
    // Drops an expiry left over from an earlier start: posted under start id 3 and handled when
    // the current id is 4, it never reaches the handler.
    if (m_slot != kNoSlot && m_postedStartId == m_startId) {
        // The slot is given back before the handler runs, so the handler can start the timer again
        // without failing the check in `startTimer`.
        if (m_once) {
            m_once = false;
            CTimerCBMgr::getInstance().stop(m_slot);
            m_slot = kNoSlot;
        }
        message.accept(*this);
    }
    // Cleared for dropped messages too, and last, so a thread that reads the flag with acquire
    // also sees the handler's writes.
    m_inFlight.store(false, std::memory_order_release);
}

}  // namespace MSGI
