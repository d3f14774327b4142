#include "PAC/evPACSerialProtokollReceived.h"

#include "PAC/PACEventIds.h"

MMU_DEFINE_POOLED_CLASS(PAC::evPACSerialProtokollReceived, "evPACSerialProtokollReceived", 32);

namespace PAC {

evPACSerialProtokollReceived::evPACSerialProtokollReceived() : OMEvent(evPACSerialProtokollReceivedId)
{
}

}  // namespace PAC
