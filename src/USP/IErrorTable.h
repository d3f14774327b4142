// The texts of the processor's numbered errors and warnings.
#pragma once

#include <cstdint>

namespace USP {

class IErrorTable {
public:
    // "unknown error" for a code the table does not hold.
    virtual const char* getErrorText(std::int32_t code) const = 0;
    // "unknown warning" for a code the table does not hold.
    virtual const char* getWarningText(std::int32_t code) const = 0;

protected:
    ~IErrorTable() = default;
};

}  // namespace USP
