// One host-link channel a client has registered: keeps its port and gives it back once.
#pragma once

#include <cstdint>

namespace SPDI {

class IProtokollCB;
class IProtokollPort;
class ISerialProtokollMGR;

// Registers a channel id on the protocol manager and owns the port it gets;
// `close` (or the destructor) unregisters and deletes the port, once.
class CChannelRegistration {
public:
    CChannelRegistration() = default;
    ~CChannelRegistration();

    CChannelRegistration(const CChannelRegistration&) = delete;
    CChannelRegistration& operator=(const CChannelRegistration&) = delete;

    // False without a manager or when no protocol context takes the id.
    bool open(ISerialProtokollMGR* manager, std::uint8_t channelId, IProtokollCB* callback);
    void close();

    // Null while the channel is not open.
    IProtokollPort* getPort() const { return m_port; }

private:
    ISerialProtokollMGR* m_manager{nullptr};
    IProtokollPort* m_port{nullptr};
};

}  // namespace SPDI
