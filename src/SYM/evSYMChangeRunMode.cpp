#include "SYM/evSYMChangeRunMode.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMChangeRunMode, "evSYMChangeRunMode", 8);

namespace SYM {

evSYMChangeRunMode::evSYMChangeRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::IChangeRunModeCB* requester)
    : OMEvent(SYMI::evSYMChangeRunModeId), m_runMode(runMode), m_subMode(subMode), m_requester(requester)
{
}

}  // namespace SYM
