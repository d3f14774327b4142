#include "SYM/evSYMRegisterSubSystem.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMRegisterSubSystem, "evSYMRegisterSubSystem", 48);

namespace SYM {

evSYMRegisterSubSystem::evSYMRegisterSubSystem(SYMI::ISubSystemMGR* manager)
    : OMEvent(SYMI::evSYMRegisterSubSystemId), m_manager(manager)
{
}

}  // namespace SYM
