/*
 * Routes received datagrams to the port registered for their channel id. deliverDatagram hands a
 * piece to its port, keeps it in m_held while early messages are held, or refuses it; addPort
 * later hands over the pieces kept for its id. One lock guards the port table, the held pieces and
 * their byte count, so registration and delivery cannot interleave.
 */
#include "SPDS/CSpdReceiver.h"

#include "SPDS/CProtokollPort.h"
#include "TCSI/Assert.h"

#include <utility>

namespace SPDS {

CSpdReceiver::~CSpdReceiver() = default;

void CSpdReceiver::addPort(CProtokollPort* port)
{
    OMResourceGuard guard(m_portsLock);
    if (!VXK_CHECK(port != nullptr, "CSpdReceiver", 41)) {
        return;
    }
    const bool inserted = m_ports.emplace(port->getId(), port).second;
    if (!VXK_CHECK(inserted, "CSpdReceiver", 44)) {
        return;
    }
    std::vector<SHeld> waiting;
    for (SHeld& held : m_held) {
        if (held.channelId == port->getId()) {
            // The size is subtracted before the move, since a moved-from string no longer has a
            // dependable size.
            m_heldBytes -= held.bytes.size();
            port->deliverFragment(held.last, std::move(held.bytes));
        } else {
            waiting.push_back(std::move(held));
        }
    }
    // Pieces for other ids stay behind in their arrival order.
    m_held.swap(waiting);
}

void CSpdReceiver::removePort(CProtokollPort* port)
{
    OMResourceGuard guard(m_portsLock);
    if (!VXK_CHECK(port != nullptr, "CSpdReceiver", 52)) {
        return;
    }
    const auto erased = m_ports.erase(port->getId());
    VXK_CHECK(erased == 1, "CSpdReceiver", 55);
}

void CSpdReceiver::holdEarlyMessages()
{
    OMResourceGuard guard(m_portsLock);
    m_holding = true;
}

void CSpdReceiver::endHoldingEarlyMessages()
{
    OMResourceGuard guard(m_portsLock);
    m_holding = false;
    refuseHeld();
}

CProtokollPort* CSpdReceiver::findPort(std::uint8_t channelId) const
{
    OMResourceGuard guard(m_portsLock);
    const auto found = m_ports.find(channelId);
    return found != m_ports.end() ? found->second : nullptr;
}

std::vector<CProtokollPort*> CSpdReceiver::listPorts() const
{
    OMResourceGuard guard(m_portsLock);
    std::vector<CProtokollPort*> ports;
    ports.reserve(m_ports.size());
    for (const auto& entry : m_ports) {
        ports.push_back(entry.second);
    }
    return ports;
}

std::size_t CSpdReceiver::countWaitingMessages() const
{
    OMResourceGuard guard(m_portsLock);
    std::size_t waiting = 0;
    for (const auto& entry : m_ports) {
        waiting += entry.second->getQueuedCount();
    }
    return waiting;
}

bool CSpdReceiver::hasFullQueue() const
{
    OMResourceGuard guard(m_portsLock);
    // Held entries are counted as datagrams, so a message in three pieces counts three times
    // towards the limit.
    if (m_holding && m_held.size() >= CProtokollPort::kMaxQueuedMessages) {
        return true;
    }
    for (const auto& entry : m_ports) {
        if (entry.second->isFull()) {
            return true;
        }
    }
    return false;
}

void CSpdReceiver::deliverDatagram(std::uint8_t channelId, bool last, std::string bytes)
{
    OMResourceGuard guard(m_portsLock);
    // findPort guards the same lock again, so the lock must let its owner take it more than once.
    if (CProtokollPort* port = findPort(channelId)) {
        port->deliverFragment(last, std::move(bytes));
        return;
    }
    if (m_holding) {
        // Both limits apply: with 4096 pieces held, the next one ends the holding even if it is
        // tiny.
        if (m_held.size() < kMaxHeldDatagrams && m_heldBytes + bytes.size() <= kMaxHeldBytes) {
            m_heldBytes += bytes.size();
            m_held.push_back(SHeld{channelId, last, std::move(bytes)});
            return;
        }
        // Too much for the start: nothing waits any longer, so that no
        // message is handed on with a piece missing.
        m_holding = false;
        refuseHeld();
    }
    // Earlier pieces vanish silently; only the last one reports, which gives one refusal per
    // message.
    if (last) {
        refuse(channelId);
    }
}

// Leaves m_holding as it is, so pieces arriving later in the start can still wait.
void CSpdReceiver::dropHeld()
{
    OMResourceGuard guard(m_portsLock);
    m_held.clear();
    m_heldBytes = 0;
}

void CSpdReceiver::refuse(std::uint8_t /*channelId*/)
{
}

void CSpdReceiver::refuseHeld()
{
    std::vector<SHeld> refused;
    // The list is emptied before the virtual refuse runs, so an override that comes back into this
    // object finds no entries already being refused.
    refused.swap(m_held);
    m_heldBytes = 0;
    for (const SHeld& held : refused) {
        if (held.last) {
            refuse(held.channelId);
        }
    }
}

}  // namespace SPDS
