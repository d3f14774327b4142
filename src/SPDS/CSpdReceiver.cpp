#include "SPDS/CSpdReceiver.h"

#include "SPDS/CProtokollPort.h"
#include "TCSI/Assert.h"

namespace SPDS {

CSpdReceiver::~CSpdReceiver() = default;

void CSpdReceiver::addPort(CProtokollPort* port)
{
    OMResourceGuard guard(m_portsLock);
    if (!VXK_CHECK(port != nullptr, "CSpdReceiver", 41)) {
        return;
    }
    const bool inserted = m_ports.emplace(port->getId(), port).second;
    VXK_CHECK(inserted, "CSpdReceiver", 44);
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

}  // namespace SPDS
