/*
 * Moves CZRGWriter between idle and writing: a write event starts the transfer, and a sent event
 * ends it and calls the client back through completeWrite(). Events that neither sub-state handles
 * go up to Writer, which reacts only to termination.
 */
#include "ASL/CZRGWriterStates.h"

#include "ASL/ASLEvents.h"
#include "ASL/CZRGWriter.h"
#include "TCSI/Assert.h"

namespace ASL {

CZRGWriter_Writer::CZRGWriter_Writer(CZRGWriter& owner, OMState& parent)
    : OMOwnedState(owner, parent, "Writer", OMStateKind::Or)
{
}

bool CZRGWriter_Writer::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLDoPrepareTerminateId) {
        // Also taken out of writing; no action goes with it, so completeWrite() is not run for a
        // pending write.
        return transitionTo(m_owner.m_terminationPrepared);
    }
    return false;
}

CZRGWriter_idle::CZRGWriter_idle(CZRGWriter& owner, OMState& parent) : OMOwnedState(owner, parent, "idle")
{
}

bool CZRGWriter_idle::handle(const OMEvent& event)
{
    if (event.getId() == ASLI::evASLWriteId) {
        const auto& write = static_cast<const evASLWrite&>(event);
        return transitionTo(m_owner.m_writing, [this, &write] { m_owner.startWrite(write); });
    }
    return false;
}

CZRGWriter_writing::CZRGWriter_writing(CZRGWriter& owner, OMState& parent) : OMOwnedState(owner, parent, "writing")
{
}

bool CZRGWriter_writing::handle(const OMEvent& event)
{
    switch (event.getId()) {
    case ASLI::evASLOnStreamSentId:
        return transitionTo(m_owner.m_idle, [this] { m_owner.completeWrite(); });
    case ASLI::evASLWriteId:
        // write() already refuses a request while a client is set, so this event is unexpected; it
        // is consumed and the running transfer goes on.
        VXK_CHECK(false, "CZRGWriter", 20);
        return true;
    default:
        return false;
    }
}

}  // namespace ASL
