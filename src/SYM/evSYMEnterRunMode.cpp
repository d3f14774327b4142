#include "SYM/evSYMEnterRunMode.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMEnterRunMode, "evSYMEnterRunMode", 8);

namespace SYM {

evSYMEnterRunMode::evSYMEnterRunMode(std::int32_t runMode, std::int32_t subMode)
    : OMEvent(SYMI::evSYMEnterRunModeId), m_runMode(runMode), m_subMode(subMode)
{
}

}  // namespace SYM
