#include "SYM/evSYMPrepareModeChange.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMPrepareModeChange, "evSYMPrepareModeChange", 8);

namespace SYM {

evSYMPrepareModeChange::evSYMPrepareModeChange(std::int32_t runMode, std::int32_t subMode)
    : OMEvent(SYMI::evSYMPrepareModeChangeId), m_runMode(runMode), m_subMode(subMode)
{
}

}  // namespace SYM
