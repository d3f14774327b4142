// The processor's error and warning texts, filled once when the table is made.
#pragma once

#include "USP/IErrorTable.h"

#include <cstdint>
#include <map>
#include <string>

namespace USP {

class CDefaultErrorTable : public IErrorTable {
public:
    CDefaultErrorTable();
    virtual ~CDefaultErrorTable();
    CDefaultErrorTable(const CDefaultErrorTable&) = delete;
    CDefaultErrorTable& operator=(const CDefaultErrorTable&) = delete;

    const char* getErrorText(std::int32_t code) const override;
    const char* getWarningText(std::int32_t code) const override;

    std::size_t getErrorCount() const { return myErrors.size(); }
    std::size_t getWarningCount() const { return myWarnings.size(); }

private:
    // A code already present keeps its first text.
    void addError(std::int32_t code, const char* text);
    void addWarning(std::int32_t code, const char* text);

    std::map<std::int32_t, std::string> myErrors;
    std::map<std::int32_t, std::string> myWarnings;
};

}  // namespace USP
