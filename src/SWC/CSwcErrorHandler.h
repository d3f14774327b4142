// The processor's error sink of the sewing controller: each report becomes one exception message for the sewing screens.
#pragma once

#include "SWCI/CMsgSWCException.h"
#include "USPI/IErrorHandler.h"

#include <cstdint>
#include <string>

namespace SWC {

// "ErrorLevel\r\n Info: " or "WarningLevel\r\n Info: ", then the
// processor's text for the overloads with a text alone, else a fixed
// signature (the warning with an id and a text appends the text to it). The
// code, id and parameter never enter the text. Every call sends exactly one
// message (none while the pool is down to its reserve); whether it reaches a receiver is the message's own rule. As the
// screens show the texts only in their debug setting, each report is also
// written on "SWC": "USP error <code>: <text>" at Error, "USP warning
// <code>: <text>" at Warning (the processor's text, or none).
class CSwcErrorHandler : public USPI::IErrorHandler, public SWCI::CMsgSWCException::CMsgSWCExceptionSender {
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

private:
    // Sends one report unless its pool is down to the program's reserve: a
    // damaged combination can report without end, and the reports must not
    // empty the pool (the log keeps every one).
    void report(const std::string& text);
};

}  // namespace SWC
