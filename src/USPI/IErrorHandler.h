// The sink of the processor's numbered errors and warnings, installed by the processor's user.
#pragma once

#include "USPI/UspErrorCodes.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace USPI {

// The processor's error manager composes the final text and always calls
// the first overload of each kind with it; the other overloads are what the
// processor's objects call on the manager.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void doError(EError code, const char* text) = 0;
    virtual void doError(EError code, std::int32_t paramId, const char* text) = 0;
    virtual void doError(EError code, std::int32_t paramId) = 0;
    virtual void doError(EError code, const PARI::CParameterRef& param) = 0;
    virtual void doError(EError code) = 0;
    virtual void doWarning(EWarning code, const char* text) = 0;
    virtual void doWarning(EWarning code, std::int32_t paramId, const char* text) = 0;
    virtual void doWarning(EWarning code, std::int32_t paramId) = 0;
    virtual void doWarning(EWarning code, const PARI::CParameterRef& param) = 0;
    virtual void doWarning(EWarning code) = 0;
};

}  // namespace USPI
