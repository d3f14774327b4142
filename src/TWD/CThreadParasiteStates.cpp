#include "TWD/CThreadParasiteStates.h"

#include "TWD/CThreadParasite.h"
#include "TWD/TWDEventIds.h"

namespace TWD {

CThreadParasite_Stopped::CThreadParasite_Stopped(OMState& parent) : OMState(parent, "Stopped")
{
}

CThreadParasite_Working::CThreadParasite_Working(OMState& parent, CThreadParasite_Stopped& stopped)
    : OMState(parent, "Working"), m_stopped(stopped)
{
}

bool CThreadParasite_Working::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTWDStopId:
        return transitionTo(m_stopped);
    default:
        return OMState::handle(event);
    }
}

CThreadParasite_Resting::CThreadParasite_Resting(OMState& parent, CThreadParasite& parasite,
                                                 CThreadParasite_Watching& watching)
    : OMState(parent, "Resting"), m_parasite(parasite), m_watching(watching)
{
}

bool CThreadParasite_Resting::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTWDWatchChangedId:
        if (m_parasite.takeWatchRequest()) {
            return transitionTo(m_watching);
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

CThreadParasite_Watching::CThreadParasite_Watching(OMState& parent, CThreadParasite& parasite,
                                                   CThreadParasite_Resting& resting)
    : OMState(parent, "Watching"), m_parasite(parasite), m_resting(resting)
{
}

void CThreadParasite_Watching::enter()
{
    m_parasite.beginWatching();
}

void CThreadParasite_Watching::exit()
{
    m_parasite.endWatching();
}

bool CThreadParasite_Watching::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case evTWDWatchChangedId:
        if (!m_parasite.takeWatchRequest()) {
            return transitionTo(m_resting);
        }
        return true;
    default:
        return OMState::handle(event);
    }
}

}  // namespace TWD
