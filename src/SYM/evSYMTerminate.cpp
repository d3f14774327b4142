#include "SYM/evSYMTerminate.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMTerminate, "evSYMTerminate", 8);

namespace SYM {

evSYMTerminate::evSYMTerminate() : OMEvent(SYMI::evSYMTerminateId)
{
}

}  // namespace SYM
