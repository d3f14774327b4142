#include "SYM/evSYMSubSystemsRegistered.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMSubSystemsRegistered, "evSYMSubSystemsRegistered", 2);

namespace SYM {

evSYMSubSystemsRegistered::evSYMSubSystemsRegistered() : OMEvent(SYMI::evSYMSubSystemsRegisteredId)
{
}

}  // namespace SYM
