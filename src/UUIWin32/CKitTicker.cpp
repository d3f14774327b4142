/*
 * Links the kit queue's timers to the two states: the states call in to count the timers down, and
 * the queue's hook posts the event that ends the rest.
 */
#include "UUIWin32/CKitTicker.h"

#include "TCSI/Assert.h"
#include "UUII/UUIEvents.h"
#include "kit/PegMessageQueue.h"

namespace UUIWin32 {

CKitTicker::CKitTicker(OMThread* thread, PegMessageQueue& queue)
    : OMReactive(thread),
      m_queue(queue),
      m_restingState(getRootState(), m_ticking),
      m_ticking(getRootState(), m_restingState)
{
    getRootState().setDefault(m_ticking);
    m_queue.setTimersWaitingHook([this] { onTimersWaiting(); });
}

CKitTicker::~CKitTicker()
{
    // The hook holds this object's address, so it must not outlive it.
    m_queue.setTimersWaitingHook(nullptr);
}

void CKitTicker::tick()
{
    m_queue.timerTick();
}

bool CKitTicker::hasTimers() const
{
    return m_queue.getTimerCount() != 0;
}

void CKitTicker::prepareToRest()
{
    m_resting.store(true);
}

void CKitTicker::onTimersWaiting()
{
    // The exchange lets one caller through, so a rest gets one event.
    if (m_resting.exchange(false)) {
        VXK_CHECK(gen(new UUII::evUUIKitTimersWaiting()), "CKitTicker", 1);
    }
}

}  // namespace UUIWin32
