// The port table of a protocol context's receiver: which port takes the datagrams of a channel id.
#pragma once

#include "oxf/OMProtected.h"

#include <cstdint>
#include <map>
#include <vector>

namespace SPDS {

class CProtokollPort;

// Clients register and unregister their channels on their own threads while
// the receiver delivers on the protocol's thread; the table's lock keeps a
// port in the table alive for the whole of a delivery, so a client that has
// unregistered may delete its port at once.
class CSpdReceiver {
public:
    CSpdReceiver() = default;
    virtual ~CSpdReceiver();

    CSpdReceiver(const CSpdReceiver&) = delete;
    CSpdReceiver& operator=(const CSpdReceiver&) = delete;

    // A null port, or an id already present, asserts.
    void addPort(CProtokollPort* port);
    // A null port, or an id not present, asserts.
    void removePort(CProtokollPort* port);

    // Held while the table is read or changed, and while a port delivers.
    OMProtected& getPortsLock() { return m_portsLock; }

protected:
    // Under the ports lock: the port of `channelId`, or null.
    CProtokollPort* findPort(std::uint8_t channelId) const;
    // Under the ports lock: every port, in ascending id order.
    std::vector<CProtokollPort*> listPorts() const;

private:
    std::map<std::uint8_t, CProtokollPort*> m_ports;
    mutable OMProtected m_portsLock;
};

}  // namespace SPDS
