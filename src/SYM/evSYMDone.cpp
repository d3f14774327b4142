#include "SYM/evSYMDone.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMDone, "evSYMDone", 16);

namespace SYM {

evSYMDone::evSYMDone() : OMEvent(SYMI::evSYMDoneId)
{
}

}  // namespace SYM
