#include "SYM/evSYMNextStep.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMNextStep, "evSYMNextStep", 48);

namespace SYM {

evSYMNextStep::evSYMNextStep() : OMEvent(SYMI::evSYMNextStepId)
{
}

}  // namespace SYM
