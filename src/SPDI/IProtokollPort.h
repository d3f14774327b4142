// A client's end of one host-link channel: whole received messages in, whole messages out.
#pragma once

#include "MMU/CGenericRcPtr.h"

#include <cstdint>

namespace BTI {
class ITypedReader;
class ITypedWriter;
}  // namespace BTI

namespace SPDI {

class IProtokollCB;

// The client that registered the channel owns its port and deletes it after
// `ISerialProtokollMGR::unregisterChannel`. Both operations may be called
// from any thread.
class IProtokollPort {
public:
    // A null callback asserts.
    IProtokollPort(std::uint8_t channelId, IProtokollCB* callback);
    virtual ~IProtokollPort();

    IProtokollPort(const IProtokollPort&) = delete;
    IProtokollPort& operator=(const IProtokollPort&) = delete;

    // The oldest complete message, its reader at position 0; `reader` stays
    // empty when no message waits.
    virtual void receive(MMU::CRcPtr<BTI::ITypedReader>& reader) = 0;
    // A writer on this channel: each non-empty flush, and whatever was
    // written since the last flush when the last reference goes, is one
    // message; its outcome comes as `protokollSent` or
    // `protokollConnectionFailed`.
    virtual void createWriter(MMU::CRcPtr<BTI::ITypedWriter>& writer) = 0;

    std::uint8_t getId() const { return m_channelId; }
    IProtokollCB* getCallback() const { return m_callback; }

private:
    std::uint8_t m_channelId{0};
    IProtokollCB* m_callback{nullptr};
};

}  // namespace SPDI
