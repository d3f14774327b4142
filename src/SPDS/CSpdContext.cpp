/*
 * Creates ports for channel ids within the context's ranges and keeps its own map in step with the
 * receiver's table. Both change under the receiver's ports lock, so the receiver and sender must
 * be set before ports are created.
 */
#include "SPDS/CSpdContext.h"

#include "SPDS/CProtokollPort.h"
#include "SPDS/CSpdReceiver.h"
#include "TCSI/Assert.h"
#include "oxf/OMProtected.h"

namespace SPDS {

namespace {
constexpr const char* kCSpdContextSource = "CSpdContext";
}  // namespace

CSpdContext::~CSpdContext() = default;

void CSpdContext::removePort(SPDI::IProtokollPort* port)
{
    if (!VXK_CHECK(m_receiver != nullptr, kCSpdContextSource, 88)) {
        return;
    }
    auto* protokollPort = dynamic_cast<CProtokollPort*>(port);
    if (!VXK_CHECK(protokollPort != nullptr, kCSpdContextSource, 91)) {
        return;
    }
    OMResourceGuard guard(m_receiver->getPortsLock());
    const auto found = m_ports.find(protokollPort->getId());
    // The pointer is compared as well as the id, so another port with the same id cannot remove
    // the registered one.
    if (!VXK_CHECK(found != m_ports.end() && found->second == protokollPort, kCSpdContextSource, 95)) {
        return;
    }
    m_receiver->removePort(protokollPort);
    m_ports.erase(found);
}

CProtokollPort* CSpdContext::createPort(std::uint8_t channelId, SPDI::IProtokollCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, kCSpdContextSource, 104) ||
        !VXK_CHECK(m_receiver != nullptr, kCSpdContextSource, 105) ||
        !VXK_CHECK(m_sender != nullptr, kCSpdContextSource, 106)) {
        return nullptr;
    }
    if (!holdsId(channelId)) {
        return nullptr;
    }
    OMResourceGuard guard(m_receiver->getPortsLock());
    if (!VXK_CHECK(m_ports.find(channelId) == m_ports.end(), kCSpdContextSource, 112)) {
        return nullptr;
    }
    // Map and receiver hold plain pointers, so a port must be removed before its owner deletes it.
    auto* port = new CProtokollPort(channelId, callback, m_sender);
    m_ports.emplace(channelId, port);
    m_receiver->addPort(port);
    return port;
}

void CSpdContext::addRange(std::uint8_t low, std::uint8_t high)
{
    m_ranges.push_back(SRange{low, high});
}

bool CSpdContext::holdsId(std::uint8_t channelId) const
{
    for (const SRange& range : m_ranges) {
        // Both ends count: a range of 10 to 12 holds 10, 11 and 12, while one with low above high
        // holds nothing.
        if (channelId >= range.low && channelId <= range.high) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint8_t> CSpdContext::getPortIds() const
{
    std::vector<std::uint8_t> ids;
    // Without a receiver there is no lock to take, so the answer is empty.
    if (m_receiver == nullptr) {
        return ids;
    }
    OMResourceGuard guard(m_receiver->getPortsLock());
    ids.reserve(m_ports.size());
    for (const auto& entry : m_ports) {
        ids.push_back(entry.first);
    }
    return ids;
}

}  // namespace SPDS
