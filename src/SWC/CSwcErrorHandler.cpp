#include "SWC/CSwcErrorHandler.h"

#include <string>

namespace SWC {

namespace {

constexpr const char* kError = "ErrorLevel\r\n Info: ";
constexpr const char* kWarning = "WarningLevel\r\n Info: ";

std::string withText(const char* head, const char* text)
{
    std::string result(head);
    if (text != nullptr) {
        result += text;
    }
    return result;
}

}  // namespace

void CSwcErrorHandler::doError(USPI::EError /*code*/, const char* text)
{
    sendMsgSWCException(withText(kError, text));
}

void CSwcErrorHandler::doError(USPI::EError /*code*/, std::int32_t /*paramId*/, const char* /*text*/)
{
    sendMsgSWCException(std::string(kError) +
                        "CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId, const char* aText)");
}

void CSwcErrorHandler::doError(USPI::EError /*code*/, std::int32_t /*paramId*/)
{
    sendMsgSWCException(std::string(kError) + "CSwcErrorHandler::doError(USPI::EError Code, PARI::PARAM_ID aParamId)");
}

void CSwcErrorHandler::doError(USPI::EError /*code*/, const PARI::CParameterRef& /*param*/)
{
    sendMsgSWCException(std::string(kError) +
                        "CSwcErrorHandler::doError(USPI::EError Code, const PARI::RcParamPtrConst& aParam)");
}

void CSwcErrorHandler::doError(USPI::EError /*code*/)
{
    sendMsgSWCException(std::string(kError) + "CSwcErrorHandler::doError(USPI::EError Code)");
}

void CSwcErrorHandler::doWarning(USPI::EWarning /*code*/, const char* text)
{
    sendMsgSWCException(withText(kWarning, text));
}

void CSwcErrorHandler::doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/, const char* text)
{
    sendMsgSWCException(
        withText((std::string(kWarning) +
                  "CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId, const char* aText)")
                     .c_str(),
                 text));
}

void CSwcErrorHandler::doWarning(USPI::EWarning /*code*/, std::int32_t /*paramId*/)
{
    sendMsgSWCException(std::string(kWarning) +
                        "CSwcErrorHandler::doWarning(USPI::EWarning Code, PARI::PARAM_ID aParamId)");
}

void CSwcErrorHandler::doWarning(USPI::EWarning /*code*/, const PARI::CParameterRef& /*param*/)
{
    sendMsgSWCException(std::string(kWarning) +
                        "CSwcErrorHandler::doWarning(USPI::EWarning Code, const PARI::RcParamPtrConst& aParam)");
}

void CSwcErrorHandler::doWarning(USPI::EWarning /*code*/)
{
    sendMsgSWCException(std::string(kWarning) + "CSwcErrorHandler::doWarning(USPI::EWarning Code)");
}

}  // namespace SWC
