/*
 * Turns ten error and warning overloads into calls of one helper that writes a trace line. The
 * overload's kind decides both the trace level and the word in the line, and after tracing control
 * simply returns to the reporter.
 */
#include "SWC/CTracingErrorHandler.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

namespace {

// Codes of both kinds arrive as plain integers, so an equal number is told apart by `kind`. A
// disabled level returns before a line is opened, and a null text is written as empty: error 12
// then reads "USP error 12: ".
void writeReport(std::int32_t level, const char* kind, std::int32_t code, const char* text)
{
    if (!TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, level)) {
        return;
    }
    TCSI::openTraceLine(TCSI::Channel::SWC, level, TCSI::kDefault)
        ->writeText("USP ")
        .writeText(kind)
        .writeText(" ")
        .writeLong(code)
        .writeText(": ")
        .writeText(text != nullptr ? text : "");
}

}  // namespace

void CTracingErrorHandler::doError(USPI::EError code, const char* text)
{
    writeReport(TCSI::kError, "error", code, text);
}

void CTracingErrorHandler::doError(USPI::EError code, std::int32_t /*paramId*/, const char* text)
{
    writeReport(TCSI::kError, "error", code, text);
}

// The parameter id is not written, and the empty text leaves the line ending after the colon and
// space.
void CTracingErrorHandler::doError(USPI::EError code, std::int32_t /*paramId*/)
{
    writeReport(TCSI::kError, "error", code, "");
}

void CTracingErrorHandler::doError(USPI::EError code, const PARI::CParameterRef& /*param*/)
{
    writeReport(TCSI::kError, "error", code, "");
}

void CTracingErrorHandler::doError(USPI::EError code)
{
    writeReport(TCSI::kError, "error", code, "");
}

void CTracingErrorHandler::doWarning(USPI::EWarning code, const char* text)
{
    writeReport(TCSI::kWarning, "warning", code, text);
}

void CTracingErrorHandler::doWarning(USPI::EWarning code, std::int32_t /*paramId*/, const char* text)
{
    writeReport(TCSI::kWarning, "warning", code, text);
}

void CTracingErrorHandler::doWarning(USPI::EWarning code, std::int32_t /*paramId*/)
{
    writeReport(TCSI::kWarning, "warning", code, "");
}

void CTracingErrorHandler::doWarning(USPI::EWarning code, const PARI::CParameterRef& /*param*/)
{
    writeReport(TCSI::kWarning, "warning", code, "");
}

void CTracingErrorHandler::doWarning(USPI::EWarning code)
{
    writeReport(TCSI::kWarning, "warning", code, "");
}

}  // namespace SWC
