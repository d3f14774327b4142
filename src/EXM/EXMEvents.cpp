/*
 * Ties an exception's lifetime to its queued event: construction takes a reference and destruction
 * gives it back, so delivered and discarded events balance alike. A null exception is skipped at
 * both ends.
 */
#include "EXM/EXMEvents.h"

#include "EXMI/IException.h"

MMU_DEFINE_POOLED_CLASS(EXM::evEXMPropagate, "evEXMPropagate", 64);
MMU_DEFINE_POOLED_CLASS(EXM::evEXMLowMemory, "evEXMLowMemory", 8);

namespace EXM {

evEXMPropagate::evEXMPropagate(EXMI::IException* exceptionValue)
    : OMEvent(EXMI::evEXMPropagateId), exception(exceptionValue)
{
    if (exception != nullptr) {
        exception->addRef();
    }
}

evEXMPropagate::~evEXMPropagate()
{
    if (exception != nullptr) {
        exception->release();
    }
}

}  // namespace EXM
