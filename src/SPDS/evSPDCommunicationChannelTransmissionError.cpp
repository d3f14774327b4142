/*
 * Defines the pool of 16 blocks for transmission errors; the event carries only its id, with no
 * detail of the cause.
 */
#include "SPDS/evSPDCommunicationChannelTransmissionError.h"

MMU_DEFINE_POOLED_CLASS(SPDS::evSPDCommunicationChannelTransmissionError, "evSPDCommunicationChannelTransmissionError",
                        16);

namespace SPDS {

evSPDCommunicationChannelTransmissionError::evSPDCommunicationChannelTransmissionError()
    : OMEvent(SPDI::evSPDCommunicationChannelTransmissionErrorId)
{
}

}  // namespace SPDS
