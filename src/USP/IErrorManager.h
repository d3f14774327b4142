// What the processor's objects report their numbered errors and warnings to.
#pragma once

#include "USPI/IErrorHandler.h"

#include <cstdint>

namespace USP {

class IErrorTable;

class IErrorManager : public USPI::IErrorHandler {
public:
    virtual const char* getErrorText(std::int32_t code) = 0;
    virtual IErrorTable* getErrorTable() = 0;
    virtual const char* getWarningText(std::int32_t code) = 0;
    // Null switches reporting off; the handler is not owned.
    virtual void setErrorHandler(USPI::IErrorHandler* handler) = 0;
    virtual void setErrorTable(IErrorTable* table) = 0;
};

}  // namespace USP
