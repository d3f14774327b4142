#include "UUIWin32/CKitTickerStates.h"

#include "UUIWin32/CKitTicker.h"

namespace UUIWin32 {

CKitTicker_ticking::CKitTicker_ticking(OMState& parent) : OMState(parent, "ticking")
{
}

void CKitTicker_ticking::enter()
{
    m_timeout = scheduleTimeout(CKitTicker::kTickMs);
}

void CKitTicker_ticking::exit()
{
    cancelTimeout(m_timeout);
}

bool CKitTicker_ticking::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        m_timeout = OMNoTimeout;
        transitionTo(*this);
        static_cast<CKitTicker&>(getReactive()).tick();
        return true;
    }
    return OMState::handle(event);
}

}  // namespace UUIWin32
