#include "UUIWin32/CKitTicker.h"

#include "kit/PegMessageQueue.h"

namespace UUIWin32 {

CKitTicker::CKitTicker(OMThread* thread, PegMessageQueue& queue)
    : OMReactive(thread), m_queue(queue), m_ticking(getRootState())
{
    getRootState().setDefault(m_ticking);
}

CKitTicker::~CKitTicker() = default;

void CKitTicker::tick()
{
    m_queue.timerTick();
}

}  // namespace UUIWin32
