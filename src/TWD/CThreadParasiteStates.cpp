#include "TWD/CThreadParasiteStates.h"

#include "TWD/CThreadParasite.h"
#include "TWD/TWDEventIds.h"

namespace TWD {

CThreadParasite_Stopped::CThreadParasite_Stopped(OMState& parent) : OMState(parent, "Stopped")
{
}

CThreadParasite_Working::CThreadParasite_Working(OMState& parent, CThreadParasite& parasite,
                                                 CThreadParasite_Stopped& stopped)
    : OMState(parent, "Working"), m_parasite(parasite), m_stopped(stopped)
{
}

bool CThreadParasite_Working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTWDStopId:
        transitionTo(m_stopped);
        m_parasite.stopTimer();
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace TWD
