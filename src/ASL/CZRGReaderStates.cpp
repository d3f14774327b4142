/*
 * Chooses the CZRGReader method that runs for each event and the state that follows. The
 * sub-states idle and reading handle what concerns the read itself; an event for which they return
 * false goes on to the enclosing Reader state, which deals with resets, UART errors and
 * termination. The work is passed along as a transition action, so the client and the error data
 * stay in the owner and the states keep only the time-out handle.
 */
#include "ASL/CZRGReaderStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CZRGReader.h"
#include "TCSI/Assert.h"

namespace ASL {

CZRGReader_Reader::CZRGReader_Reader(CZRGReader& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Reader", OMStateKind::Or)
{
}

bool CZRGReader_Reader::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLResetUartDeviceId:
        // The self-transition leaves the current sub-state and comes back in through idle, so a
        // pending read does not outlive a reset.
        return transitionTo(*this, [this] { m_owner.doResetUartDevice(); });
    case ASLI::evASLStreamErrorOccurredId:
        // kErrorKinds is 6, so kLineKind is 7. It is sorted out before the error path because it
        // is no error: the sub-state stays as it is.
        if (static_cast<const evASLStreamErrorOccurred&>(event).getKind() == CZRGReader::kLineKind) {
            m_owner.followPeer();
            return true;
        }
        // Stored before the transition, as handleStreamError() takes no argument.
        m_owner.m_pendingErrorKind = static_cast<const evASLStreamErrorOccurred&>(event).getKind();
        return transitionTo(*this, [this] { m_owner.handleStreamError(); });
    case ASLI::evASLDoPrepareTerminateId:
        return transitionTo(m_owner.m_terminationPrepared);
    default:
        return false;
    }
}

CZRGReader_idle::CZRGReader_idle(CZRGReader& owner, OMState& parent) : OMOwnedState(owner, parent, "idle")
{
}

bool CZRGReader_idle::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLReadId) {
        const auto& read = static_cast<const evASLRead&>(event);
        return transitionTo(m_owner.m_reading, [this, &read] { m_owner.startRead(read); });
    }
    return false;
}

CZRGReader_reading::CZRGReader_reading(CZRGReader& owner, OMState& parent) : OMOwnedState(owner, parent, "reading")
{
}

void CZRGReader_reading::enter()
{
    m_timeout = scheduleTimeout(m_owner.m_timeoutMs);
}

bool CZRGReader_reading::handle(const OMEvent& event)
{
    if (isTimeout(event, m_timeout)) {
        return transitionTo(m_owner.m_idle, [this] { m_owner.timeElapsed(); });
    }
    switch (event.getId()) {
    case ASLI::evASLOnStreamReceivedId:
        return transitionTo(m_owner.m_idle, [this] { m_owner.completeRead(); });
    case ASLI::evASLStreamErrorOccurredId:
        // The line's change: a foot that went ends the read as timed out.
        if (static_cast<const evASLStreamErrorOccurred&>(event).getKind() != CZRGReader::kLineKind) {
            // A real UART error is left to Reader, whose transition also ends this state.
            return false;
        }
        // Must come before the test below, since it renews the flag that isFootAbsent() returns.
        m_owner.followPeer();
        if (m_owner.isFootAbsent()) {
            return transitionTo(m_owner.m_idle, [this] { m_owner.timeElapsed(); });
        }
        return true;
    case ASLI::evASLReadId:
        // A read while one is pending: the new request does not reach the
        // stream, the time-out starts again.
        VXK_CHECK(false, "CZRGReader", 20);
        return transitionTo(*this);
    default:
        return false;
    }
}

}  // namespace ASL
