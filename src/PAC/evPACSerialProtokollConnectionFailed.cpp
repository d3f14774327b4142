#include "PAC/evPACSerialProtokollConnectionFailed.h"

#include "PAC/PACEventIds.h"

MMU_DEFINE_POOLED_CLASS(PAC::evPACSerialProtokollConnectionFailed, "evPACSerialProtokollConnectionFailed", 16);

namespace PAC {

evPACSerialProtokollConnectionFailed::evPACSerialProtokollConnectionFailed()
    : OMEvent(evPACSerialProtokollConnectionFailedId)
{
}

}  // namespace PAC
