#include "SPDS/SPDEvents.h"

#include "SPDS/CSpdDatagramm.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelReceived, "evSPDCommunicationChannelReceived", 16);
MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelSent, "evSPDCommunicationChannelSent", 16);
// Every event carries a datagram until the sender takes it, so the datagram
// pool bounds the events as well: a burst that fills the protocol thread's
// queue is refused there (and dropped with a warning) before this pool runs out.
MMU_DEFINE_POOLED_CLASS(SPDS::evSPDSend, "evSPDSend", SPDS::CSpdDatagramm::kPoolSize);

namespace SPDS {

evSPDSend::~evSPDSend()
{
    delete m_datagram;
}

CSpdDatagramm* evSPDSend::takeDatagram() const
{
    CSpdDatagramm* datagram = m_datagram;
    m_datagram = nullptr;
    return datagram;
}

}  // namespace SPDS
