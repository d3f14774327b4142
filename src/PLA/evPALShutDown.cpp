#include "PLA/evPALShutDown.h"

MMU_DEFINE_POOLED_CLASS(PLA::evPALShutDown, "evPALShutDown", 4);

namespace PLA {

evPALShutDown::evPALShutDown() : OMEvent(PLAI::evPALShutDownId)
{
}

}  // namespace PLA
