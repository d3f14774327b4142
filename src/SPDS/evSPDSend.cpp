#include "SPDS/evSPDSend.h"

#include "SPDS/CSpdDatagramm.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDSend, "evSPDSend", 64);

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
