#include "SYM/evSYMRegisterModeMaster.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMRegisterModeMaster, "evSYMRegisterModeMaster", 8);

namespace SYM {

evSYMRegisterModeMaster::evSYMRegisterModeMaster(SYMI::IChangeRunModeCB* modeMaster)
    : OMEvent(SYMI::evSYMRegisterModeMasterId), m_modeMaster(modeMaster)
{
}

}  // namespace SYM
