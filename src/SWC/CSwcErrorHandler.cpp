/*
 * Reports the stitch processor's errors and warnings in two ways: a log line with the numeric
 * code, then an exception message for the screens. Each overload logs first, so a message that is
 * held back does not take the log line with it. The overloads differ in how they build the message
 * text, from the processor's text, a fixed signature or both.
 */
#include "SWC/CSwcErrorHandler.h"

#include "BTI/ITypedWriter.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>

namespace SWC {

namespace {

constexpr const char* kErrorSwcErrorHandler = "ErrorLevel\r\n Info: ";
constexpr const char* kWarningSwcErrorHandler = "WarningLevel\r\n Info: ";

// The sewing screens show the texts only in their debug setting: each report
// also stays in the log, as "USP error <code>: <text>" at Error or "USP
// warning <code>: <text>" at Warning on "SWC".
void writeReport(std::int32_t level, const char* kind, std::int32_t code, const char* text)
{
    // Checked before the line is opened, so nothing is formatted for a level that is switched off.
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

// Without a text the line ends after the colon: code 12 gives "USP error 12: ".
void logError(USPI::EError code, const char* text = nullptr)
{
    writeReport(TCSI::kError, "error", code, text);
}

void logWarning(USPI::EWarning code, const char* text = nullptr)
{
    writeReport(TCSI::kWarning, "warning", code, text);
}

// A null text yields the head alone; appending a null pointer to a std::string would be undefined.
std::string withText(const char* head, const char* text)
{
    std::string result(head);
    if (text != nullptr) {
        result += text;
    }
    return result;
}

}  // namespace

void CSwcErrorHandler::report(const std::string& text)
{
    // Being static, the door is created at the first report and shared by every handler object, so
    // they are all admitted through the same one.
    static TCSI::COutsideDoor door(TCSI::Channel::SWC, "Processor report");
    // Admission is decided on the message class's own pool before a message is sent. A refused
    // report is dropped here without a retry or a result to the caller.
    if (door.admit(SWCI::CMsgSWCException::getClassPool())) {
        sendMsgSWCException(text);
    }
}

void CSwcErrorHandler::doError(USPI::EError code, const char* text)
{
    logError(code, text);
    report(withText(kErrorSwcErrorHandler, text));
}

// The processor's text goes to the log here, while the message carries the fixed signature in its
// place. The matching warning overload sends both.
void CSwcErrorHandler::doError(USPI::EError code, std::int32_t /*paramId*/, const char* text)
{
    logError(code, text);
    report(std::string(kErrorSwcErrorHandler) +
           "CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId, const char* aText)");
}

void CSwcErrorHandler::doError(USPI::EError code, std::int32_t /*paramId*/)
{
    logError(code);
    report(std::string(kErrorSwcErrorHandler) +
           "CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId)");
}

void CSwcErrorHandler::doError(USPI::EError code, const PARI::CParameterRef& /*param*/)
{
    logError(code);
    report(std::string(kErrorSwcErrorHandler) +
           "CSwcErrorHandler::doError(USPI::EError Code, const PARI::RcParamPtrConst& aParam)");
}

void CSwcErrorHandler::doError(USPI::EError code)
{
    logError(code);
    report(std::string(kErrorSwcErrorHandler) + "CSwcErrorHandler::doError(USPI::EError Code)");
}

void CSwcErrorHandler::doWarning(USPI::EWarning code, const char* text)
{
    logWarning(code, text);
    report(withText(kWarningSwcErrorHandler, text));
}

void CSwcErrorHandler::doWarning(USPI::EWarning code, std::int32_t /*paramId*/, const char* text)
{
    logWarning(code, text);
    // The text follows the signature with no separator, so "abc" ends the message as "aText)abc".
    // The temporary string behind c_str() lives until the full expression ends, and withText has
    // copied it by then.
    report(withText((std::string(kWarningSwcErrorHandler) +
                     "CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId, const char* aText)")
                        .c_str(),
                    text));
}

void CSwcErrorHandler::doWarning(USPI::EWarning code, std::int32_t /*paramId*/)
{
    logWarning(code);
    report(std::string(kWarningSwcErrorHandler) +
           "CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId)");
}

// The parameter is used neither in the log nor in the message; the code reaches the log alone.
void CSwcErrorHandler::doWarning(USPI::EWarning code, const PARI::CParameterRef& /*param*/)
{
    logWarning(code);
    report(std::string(kWarningSwcErrorHandler) +
           "CSwcErrorHandler::doWarning(USPI::EWarning Code, const PARI::RcParamPtrConst& aParam)");
}

void CSwcErrorHandler::doWarning(USPI::EWarning code)
{
    logWarning(code);
    report(std::string(kWarningSwcErrorHandler) + "CSwcErrorHandler::doWarning(USPI::EWarning Code)");
}

}  // namespace SWC
