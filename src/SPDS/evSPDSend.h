// A message for the sender's queue (from any thread to the protocol's thread).
#pragma once

#include "SPDI/SPDEventIds.h"
#include "MMU/PooledClass.h"
#include "oxf/OMEvent.h"

namespace SPDS {

class CSpdDatagramm;

// Owns its datagram until the sender takes it, so a message whose event is
// dropped unhandled goes back to the pool.
class evSPDSend : public OMEvent {
public:
    MMU_POOLED_CLASS();

    explicit evSPDSend(CSpdDatagramm* datagram);
    ~evSPDSend() override;

    const char* getClassName() const override { return "evSPDSend"; }
    // The datagram, now owned by the caller; null when it was taken before.
    CSpdDatagramm* takeDatagram() const;

private:
    // Taken out by the handler of a const event.
    mutable CSpdDatagramm* m_datagram{nullptr};
};

}  // namespace SPDS
