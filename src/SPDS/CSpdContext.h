// The channel bookkeeping of a protocol context: its id ranges and the ports registered in them.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

namespace SPDI {
class IProtokollCB;
class IProtokollPort;
}  // namespace SPDI

namespace SPDS {

class CProtokollPort;
class CSpdReceiver;
class CSpdSender;

// The ports are owned by the clients that registered them. The ports map
// and the receiver's table change together under the receiver's ports lock.
class CSpdContext {
public:
    struct SRange {
        std::uint8_t low{0};
        std::uint8_t high{0};
    };

    CSpdContext() = default;
    virtual ~CSpdContext();

    CSpdContext(const CSpdContext&) = delete;
    CSpdContext& operator=(const CSpdContext&) = delete;

    // Takes the port out of the ports map and the receiver's table, so that
    // later datagrams for its id are dropped; the port itself stays with its
    // owner. A port this context does not hold asserts.
    virtual void removePort(SPDI::IProtokollPort* port);
    // A new port for `channelId`, or null when no range of this context
    // holds the id. An id already registered asserts (null).
    virtual CProtokollPort* createPort(std::uint8_t channelId, SPDI::IProtokollCB* callback);

    // Inclusive.
    void addRange(std::uint8_t low, std::uint8_t high);
    bool holdsId(std::uint8_t channelId) const;
    // The registered ids, ascending.
    std::vector<std::uint8_t> getPortIds() const;

protected:
    void setReceiver(CSpdReceiver* receiver) { m_receiver = receiver; }
    void setSender(CSpdSender* sender) { m_sender = sender; }

private:
    std::vector<SRange> m_ranges;
    std::map<std::uint8_t, CProtokollPort*> m_ports;
    CSpdReceiver* m_receiver{nullptr};
    CSpdSender* m_sender{nullptr};
};

}  // namespace SPDS
