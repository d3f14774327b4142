#include "SPDS/evSPDSend.h"

#include "SPDS/CSpdDatagramm.h"

// Every event carries a datagram until the sender takes it, so the datagram
// pool bounds the events as well: a burst that fills the protocol thread's
// queue is refused there (and dropped with a warning) before this pool runs out.
MMU_DEFINE_POOLED_CLASS(SPDS::evSPDSend, "evSPDSend", SPDS::CSpdDatagramm::kPoolSize);

namespace SPDS {

evSPDSend::evSPDSend(CSpdDatagramm* datagram) : OMEvent(SPDI::evSPDSendId), m_datagram(datagram)
{
}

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
