/*
 * Passes the host link's notifications on to the trace controller, which queues them as events;
 * without a controller they are dropped.
 */
#include "TCS/CMonitorCB.h"

#include "TCS/CTraceController.h"

namespace TCS {

void CMonitorCB::protokollConnectionFailed()
{
    if (m_controller != nullptr) {
        m_controller->onConnectionFailed();
    }
}

void CMonitorCB::protokollError()
{
    // An error is treated as a lost link.
    protokollConnectionFailed();
}

void CMonitorCB::protokollReceived()
{
    if (m_controller != nullptr) {
        m_controller->onMonitorReceived();
    }
}

void CMonitorCB::protokollSent()
{
    if (m_controller != nullptr) {
        m_controller->onMonitorSent();
    }
}

}  // namespace TCS
