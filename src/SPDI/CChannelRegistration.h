// One host-link channel a client has registered: keeps its port, tells its owner of what waited before it started, and gives the port back once.
#pragma once

#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "oxf/OMReactive.h"

#include <cstdint>

namespace SPDI {

class IProtokollCB;
class ISerialProtokollMGR;

// Registers a channel id on the protocol manager and owns the port it gets;
// `close` (or the destructor) unregisters and deletes the port, once.
//
// `owner` is the reactive object that serves the channel: the callback posts
// its notices to it. A notice that comes between opening the channel and the
// start of the owner's behaviour is dropped by the framework, so when the
// owner starts, the callback is told once more that messages may wait
// (`protokollReceived`), and a request sent that early is served.
class CChannelRegistration final : private IOMStartObserver {
public:
    CChannelRegistration() = default;
    ~CChannelRegistration();

    CChannelRegistration(const CChannelRegistration&) = delete;
    CChannelRegistration& operator=(const CChannelRegistration&) = delete;

    // False without a manager or when no protocol context takes the id.
    bool open(ISerialProtokollMGR* manager, std::uint8_t channelId, IProtokollCB* callback, OMReactive& owner);
    void close();

    // Null while the channel is not open.
    IProtokollPort* getPort() const { return m_port; }

    // Hands every message waiting at the port, oldest first, to `serve`
    // (called with a `BTI::ITypedReader&` at position 0); nothing while the
    // channel is not open.
    template <typename Serve> void receiveEach(Serve&& serve) const
    {
        if (m_port == nullptr) {
            return;
        }
        for (;;) {
            MMU::CRcPtr<BTI::ITypedReader> reader;
            m_port->receive(reader);
            if (reader.isNull()) {
                return;
            }
            serve(*reader);
        }
    }

private:
    void onBehaviorStarted(OMReactive& reactive) override;

    ISerialProtokollMGR* m_manager{nullptr};
    IProtokollPort* m_port{nullptr};
    IProtokollCB* m_callback{nullptr};
    OMReactive* m_owner{nullptr};
};

}  // namespace SPDI
