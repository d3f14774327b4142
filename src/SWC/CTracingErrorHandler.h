// The processor's error sink that writes each report as one line on the sewing controller's trace channel.
#pragma once

#include "USPI/IErrorHandler.h"

#include <cstdint>

namespace SWC {

// "USP error <code>: <text>" at Error, "USP warning <code>: <text>" at
// Warning. The processor's error manager composes the text and calls the
// overloads with a text; the others write the code alone.
class CTracingErrorHandler : public USPI::IErrorHandler {
public:
    void doError(USPI::EError code, const char* text) override;
    void doError(USPI::EError code, std::int32_t paramId, const char* text) override;
    void doError(USPI::EError code, std::int32_t paramId) override;
    void doError(USPI::EError code, const PARI::CParameterRef& param) override;
    void doError(USPI::EError code) override;
    void doWarning(USPI::EWarning code, const char* text) override;
    void doWarning(USPI::EWarning code, std::int32_t paramId, const char* text) override;
    void doWarning(USPI::EWarning code, std::int32_t paramId) override;
    void doWarning(USPI::EWarning code, const PARI::CParameterRef& param) override;
    void doWarning(USPI::EWarning code) override;
};

}  // namespace SWC
