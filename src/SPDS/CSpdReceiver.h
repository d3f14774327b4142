// The port table of a protocol context's receiver: which port takes the datagrams of a channel id, and what waits for a port.
#pragma once

#include "oxf/OMProtected.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace SPDS {

class CProtokollPort;

// Clients register and unregister their channels on their own threads while
// the receiver delivers on the protocol's thread; the table's lock keeps a
// port in the table alive for the whole of a delivery, so a client that has
// unregistered may delete its port at once.
//
// While the machine starts, its services open their channels one after the
// other, some time after the host link answers. A datagram for an id that no
// port holds yet then waits (`holdEarlyMessages`), at most `kMaxHeldBytes` of
// them, and goes to the port that registers its id, in arrival order. What
// cannot wait is refused: the datagram is dropped, and its message (once, at
// its last datagram) goes to `refuse`. The end of the start
// (`endHoldingEarlyMessages`) refuses what still waits; from then on a
// datagram for an id without a port is refused at once. What waits when the
// host leaves is dropped without a word.
class CSpdReceiver {
public:
    static constexpr std::size_t kMaxHeldBytes = 4U * 1024U * 1024U;
    static constexpr std::size_t kMaxHeldDatagrams = 4096;

    CSpdReceiver() = default;
    virtual ~CSpdReceiver();

    CSpdReceiver(const CSpdReceiver&) = delete;
    CSpdReceiver& operator=(const CSpdReceiver&) = delete;

    // Hands the port what waited for its id. A null port, or an id already
    // present, asserts.
    void addPort(CProtokollPort* port);
    // A null port, or an id not present, asserts.
    void removePort(CProtokollPort* port);

    void holdEarlyMessages();
    void endHoldingEarlyMessages();

    // Held while the table is read or changed, and while a port delivers.
    OMProtected& getPortsLock() { return m_portsLock; }

protected:
    // Under the ports lock: the port of `channelId`, or null.
    CProtokollPort* findPort(std::uint8_t channelId) const;
    // Under the ports lock: every port, in ascending id order.
    std::vector<CProtokollPort*> listPorts() const;
    // Complete messages that wait at the ports for their clients.
    std::size_t countWaitingMessages() const;
    // Whether a port has no room for another message (`CProtokollPort::isFull`),
    // or what waits for the ports during the start would fill one.
    bool hasFullQueue() const;
    // One received datagram: to the port of its id, or waiting for it, or refused.
    void deliverDatagram(std::uint8_t channelId, bool last, std::string bytes);
    // Forgets what waits (the host left).
    void dropHeld();
    // A message for `channelId` was refused because no port holds the id;
    // called under the ports lock. Does nothing here.
    virtual void refuse(std::uint8_t channelId);

private:
    struct SHeld {
        std::uint8_t channelId{0};
        bool last{false};
        std::string bytes;
    };

    // Refuses what waits, in arrival order.
    void refuseHeld();

    std::map<std::uint8_t, CProtokollPort*> m_ports;
    mutable OMProtected m_portsLock;
    bool m_holding{false};
    std::vector<SHeld> m_held;
    std::size_t m_heldBytes{0};
};

}  // namespace SPDS
