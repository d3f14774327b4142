#include "SYM/evSYMSystemInitialized.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMSystemInitialized, "evSYMSystemInitialized", 48);

namespace SYM {

evSYMSystemInitialized::evSYMSystemInitialized() : OMEvent(SYMI::evSYMSystemInitializedId)
{
}

}  // namespace SYM
