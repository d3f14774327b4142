/*
 * Keeps an exception alive while it waits for the handler's thread, so the delivering side may
 * release its own reference meanwhile.
 */
#include "EXMI/EXMIEvents.h"

#include "EXMI/IException.h"

MMU_DEFINE_POOLED_CLASS(EXMI::evEXMIException, "evEXMIException", 32);

namespace EXMI {

evEXMIException::evEXMIException(IException* exceptionValue) : OMEvent(evEXMIExceptionId), exception(exceptionValue)
{
    if (exception != nullptr) {
        exception->addRef();
    }
}

evEXMIException::~evEXMIException()
{
    if (exception != nullptr) {
        exception->release();
    }
}

}  // namespace EXMI
