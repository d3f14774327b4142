#include "PAC/evPACSerialProtokollSent.h"

#include "PAC/PACEventIds.h"

MMU_DEFINE_POOLED_CLASS(PAC::evPACSerialProtokollSent, "evPACSerialProtokollSent", 16);

namespace PAC {

evPACSerialProtokollSent::evPACSerialProtokollSent() : OMEvent(evPACSerialProtokollSentId)
{
}

}  // namespace PAC
