/*
 * Turns the overloads for errors and warnings into one call on the user's handler. Each overload
 * first checks that a handler is set, then builds its addition to the text and passes it to the
 * report method of its kind, which looks up the table's text, joins the two and calls the handler.
 * The table and the handler can be exchanged between reports.
 */
#include "USP/CErrorManager.h"

#include "USP/IErrorTable.h"

#include "PARI/CParamInfo.h"

namespace USP {

namespace {

std::string textAddition(const char* text)
{
    // A null text counts as empty, so the addition is then just the three blanks.
    return std::string("   ") + (text != nullptr ? text : "");
}

std::string parameterAddition(std::int32_t paramId)
{
    return std::string("  ParameterName: ") + PARI::CParamInfo::getName(paramId);
}

}  // namespace

CErrorManager::CErrorManager(IErrorTable& table) : myErrorTable(&table)
{
}

CErrorManager::~CErrorManager() = default;

void CErrorManager::doError(USPI::EError code, const char* text)
{
    if (myErrorHandler != nullptr) {
        reportError(code, textAddition(text));
    }
}

void CErrorManager::doError(USPI::EError code, std::int32_t paramId, const char* text)
{
    if (myErrorHandler != nullptr) {
        // The caller's text follows the parameter name directly. For a name "N" and a text " too
        // big" the addition is "  ParameterName: N too big", so a caller who wants a gap must
        // bring it along.
        reportError(code, parameterAddition(paramId) + (text != nullptr ? text : ""));
    }
}

void CErrorManager::doError(USPI::EError code, std::int32_t paramId)
{
    if (myErrorHandler != nullptr) {
        reportError(code, parameterAddition(paramId));
    }
}

void CErrorManager::doError(USPI::EError code, const PARI::CParameterRef& /*param*/)
{
    if (myErrorHandler != nullptr) {
        // The parameter adds nothing here: the handler gets the table's text alone.
        reportError(code, std::string());
    }
}

void CErrorManager::doError(USPI::EError code)
{
    if (myErrorHandler != nullptr) {
        reportError(code, std::string());
    }
}

void CErrorManager::doWarning(USPI::EWarning code, const char* text)
{
    if (myErrorHandler != nullptr) {
        reportWarning(code, textAddition(text));
    }
}

void CErrorManager::doWarning(USPI::EWarning code, std::int32_t paramId, const char* text)
{
    if (myErrorHandler != nullptr) {
        reportWarning(code, parameterAddition(paramId) + (text != nullptr ? text : ""));
    }
}

void CErrorManager::doWarning(USPI::EWarning code, std::int32_t paramId)
{
    if (myErrorHandler != nullptr) {
        reportWarning(code, parameterAddition(paramId));
    }
}

void CErrorManager::doWarning(USPI::EWarning code, const PARI::CParameterRef& /*param*/)
{
    if (myErrorHandler != nullptr) {
        reportWarning(code, std::string());
    }
}

void CErrorManager::doWarning(USPI::EWarning code)
{
    if (myErrorHandler != nullptr) {
        reportWarning(code, std::string());
    }
}

const char* CErrorManager::getErrorText(std::int32_t code)
{
    // The text is kept in a member so that the returned pointer outlives the call. Errors and
    // warnings have separate members, so looking up one kind leaves the other's pointer valid.
    myErrorText = (myErrorTable != nullptr) ? myErrorTable->getErrorText(code) : "unknown error";
    return myErrorText.c_str();
}

const char* CErrorManager::getWarningText(std::int32_t code)
{
    myWarningText = (myErrorTable != nullptr) ? myErrorTable->getWarningText(code) : "unknown warning";
    return myWarningText.c_str();
}

// The handler must be set: it is used here without a check, which the overloads have already made.
void CErrorManager::reportError(USPI::EError code, const std::string& addition)
{
    // The full text is a local copy, so a handler that looks up another text during the call does
    // not change the one it was given.
    const std::string text = std::string(getErrorText(code)) + addition;
    myErrorHandler->doError(code, text.c_str());
}

void CErrorManager::reportWarning(USPI::EWarning code, const std::string& addition)
{
    const std::string text = std::string(getWarningText(code)) + addition;
    myErrorHandler->doWarning(code, text.c_str());
}

}  // namespace USP
