/*
 * Reports passes of a single encoder position to window receivers. init() looks up the edge object
 * for that position, the first receiver attaches the trigger to it and the removal of the last one
 * detaches it, so the edge is watched only while someone listens.
 */
#include "UMS/CTrigger2Encoder.h"

#include "UMS/CEncoder2Window.h"
#include "UMS/CWindowEncoderManager.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

namespace UMS {

void CTrigger2Encoder::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Trigger", m_start));
    m_stop = m_start;
}

void CTrigger2Encoder::init(CWindowEncoderManager* manager, const std::string& name)
{
    CManager2Encoder::init(manager, name);
    m_inWindow = false;
    // A null edge is allowed: receivers can still be added and removed, but nothing is attached
    // for them.
    m_edge = manager != nullptr && m_length != 0 ? manager->getEdge(m_start) : nullptr;
}

void CTrigger2Encoder::addReceiver(CWindowCB* receiver, bool notifyNow)
{
    // Tested before the base class adds the receiver, as the list would no longer be empty
    // afterwards.
    if (m_receivers.empty() && m_edge != nullptr) {
        m_edge->attach(this);
    }
    m_active = true;
    CManager2Encoder::addReceiver(receiver, notifyNow);
    if (notifyNow) {
        notifyReceivers(false, m_manager != nullptr ? m_manager->getDirection() : 0);
    }
}

bool CTrigger2Encoder::removeReceiver(CWindowCB* receiver)
{
    const bool found = CManager2Encoder::removeReceiver(receiver);
    if (found && m_receivers.empty()) {
        m_active = false;
        if (m_edge != nullptr) {
            m_edge->detach(this);
        }
    }
    return found;
}

void CTrigger2Encoder::onEdge(std::uint32_t /*position*/, bool positive)
{
    // A single position has no extent, so no leaving is reported: a forward pass gives true and 1,
    // a backward one true and -1.
    notifyReceivers(true, positive ? 1 : -1);
}

}  // namespace UMS
