#include "SYM/evSYMFatalError.h"

MMU_DEFINE_POOLED_CLASS(SYM::evSYMFatalError, "evSYMFatalError", 48);

namespace SYM {

evSYMFatalError::evSYMFatalError() : OMEvent(SYMI::evSYMFatalErrorId)
{
}

}  // namespace SYM
