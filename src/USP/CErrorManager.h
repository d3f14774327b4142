// Composes the text of each reported error or warning and hands it to the user's error handler.
#pragma once

#include "USP/IErrorManager.h"

#include <cstdint>
#include <string>

namespace USP {

// Whatever overload the processor's objects call, the handler always gets
// (code, final text): the table's text, then "   " and the caller's text, or
// "  ParameterName: " and the parameter's key name. Without a handler a
// report is dropped before its text is looked up.
class CErrorManager : public IErrorManager {
public:
    explicit CErrorManager(IErrorTable& table);
    virtual ~CErrorManager();
    CErrorManager(const CErrorManager&) = delete;
    CErrorManager& operator=(const CErrorManager&) = delete;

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

    // Valid until the next lookup of the same kind.
    const char* getErrorText(std::int32_t code) override;
    IErrorTable* getErrorTable() override { return myErrorTable; }
    const char* getWarningText(std::int32_t code) override;
    void setErrorHandler(USPI::IErrorHandler* handler) override { myErrorHandler = handler; }
    void setErrorTable(IErrorTable* table) override { myErrorTable = table; }

    USPI::IErrorHandler* getErrorHandler() const { return myErrorHandler; }

private:
    void reportError(USPI::EError code, const std::string& addition);
    void reportWarning(USPI::EWarning code, const std::string& addition);

    USPI::IErrorHandler* myErrorHandler{nullptr};
    IErrorTable* myErrorTable{nullptr};
    std::string myErrorText;
    std::string myWarningText;
};

}  // namespace USP
