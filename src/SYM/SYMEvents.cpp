#include "SYM/SYMEvents.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMRegisterSubSystem, "evSYMRegisterSubSystem", 48);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMResolveRelation, "evSYMResolveRelation", 64);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMRegisterModeMaster, "evSYMRegisterModeMaster", 8);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMChangeRunMode, "evSYMChangeRunMode", 8);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMEnterRunMode, "evSYMEnterRunMode", 8);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMPrepareModeChange, "evSYMPrepareModeChange", 8);
MMU_DEFINE_POOLED_CLASS(SYM::evSYMTerminate, "evSYMTerminate", 8);

namespace SYM {

evSYMRegisterSubSystem::evSYMRegisterSubSystem(SYMI::ISubSystemMGR* manager)
    : OMEvent(SYMI::evSYMRegisterSubSystemId), m_manager(manager)
{
}

evSYMResolveRelation::evSYMResolveRelation(SYMI::ISubSystemMGR* usedManager)
    : OMEvent(SYMI::evSYMResolveRelationId), m_usedManager(usedManager)
{
}

evSYMRegisterModeMaster::evSYMRegisterModeMaster(SYMI::IChangeRunModeCB* modeMaster)
    : OMEvent(SYMI::evSYMRegisterModeMasterId), m_modeMaster(modeMaster)
{
}

evSYMChangeRunMode::evSYMChangeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester)
    : OMEvent(SYMI::evSYMChangeRunModeId), m_runMode(runMode), m_subMode(subMode), m_requester(requester)
{
}

evSYMEnterRunMode::evSYMEnterRunMode(std::int32_t runMode, std::int32_t subMode)
    : OMEvent(SYMI::evSYMEnterRunModeId), m_runMode(runMode), m_subMode(subMode)
{
}

evSYMPrepareModeChange::evSYMPrepareModeChange(std::int32_t runMode, std::int32_t subMode)
    : OMEvent(SYMI::evSYMPrepareModeChangeId), m_runMode(runMode), m_subMode(subMode)
{
}

}  // namespace SYM
